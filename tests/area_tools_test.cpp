// The selection, the Rectangle and Flood Fill tools, Fill and Checker on a
// selection, and the layers the view hides, driven through the map's pointer
// calls as the shell makes them.

#include "editing/area_tools.h"

#include <functional>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/cell_rendering.h"
#include "editing/clipboard_cells.h"
#include "editing/commands.h"
#include "editing/current_item.h"
#include "editing/history_commands.h"
#include "editing/level_reader.h"
#include "editing/mini_map.h"
#include "editing/pointer.h"
#include "editing/viewport.h"
#include "levelfile/level_writer.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

constexpr ViewGeometry kView{};

// A press on grid cell (x0, y0) of the unscrolled view, a drag to (x1, y1), the release.
void Drag(Editor& e, int x0, int y0, int x1, int y1, bool ctrl = false, bool shift = false) {
  LeftClick(e, kView, x0 * 32 + 16, y0 * 32 + 16, ctrl, shift);
  LeftDrag(e, kView, x1 * 32 + 16, y1 * 32 + 16);
  LeftRelease(e);
}

std::string Selected(const Selection& s) {
  std::string out;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) out += s.contains(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(SelectTool, DragsReplaceShiftAddsCtrlTakesAway) {
  EditorFixture f;
  Editor& e = f.editor;
  DispatchCommand(e, command::kSelectTool);
  Drag(e, 3, 2, 1, 1);  // corners in either order
  EXPECT_EQ(Selected(e.tools.selection), "......\n.###..\n.###..\n......\n");
  Drag(e, 5, 0, 5, 3, false, true);
  EXPECT_EQ(Selected(e.tools.selection), ".....#\n.###.#\n.###.#\n.....#\n");
  Drag(e, 2, 0, 2, 3, true, false);
  EXPECT_EQ(Selected(e.tools.selection), ".....#\n.#.#.#\n.#.#.#\n.....#\n");
  EXPECT_EQ(e.tools.selection.count(), 8);
  const CellBounds b = e.tools.selection.bounds();
  EXPECT_EQ((std::array{b.left, b.top, b.right, b.bottom}), (std::array{1, 0, 5, 3}));
  Drag(e, 0, 3, 0, 3);  // a plain click starts anew
  EXPECT_EQ(Selected(e.tools.selection), "......\n......\n......\n#.....\n");
  // Nothing of it is a step of the level.
  EXPECT_FALSE(e.document.history().canUndo());

  DispatchCommand(e, command::kSelectAll);
  EXPECT_EQ(e.tools.selection.count(), 20 * 13);
  EXPECT_FALSE(e.tools.selection.contains(20, 0));
  DispatchCommand(e, command::kSelectNone);
  EXPECT_TRUE(e.tools.selection.empty());
  EXPECT_FALSE(IsEnabled(*FindCommand("copy"), e));
}

TEST(SelectTool, RectanglesOffTheGridHoldNoCell) {
  Selection s;
  s.SetRectangle(-5, -5, -1, 3, true);
  EXPECT_TRUE(s.empty());
  s.SetRectangle(98, 98, 140, 120, true);
  EXPECT_EQ(s.count(), 4);
  s.SetRectangle(0, 0, 99, 99, false);
  EXPECT_TRUE(s.empty());
}

// The selection and a paste under way are of the level they were made on: a
// new level drops them, a smaller one keeps only the cells inside it.
TEST(SelectTool, KeepsToTheLevel) {
  EditorFixture f;
  Editor& e = f.editor;
  auto selectAndPaste = [&] {
    SelectAll(e);
    e.tools.stamp = std::make_shared<Stamp>(TakeStamp(e));
  };
  MapSizeCommand(e, 8);
  selectAndPaste();
  MapSizeCommand(e, 0);
  EXPECT_EQ(e.tools.selection.count(), 20 * 13);
  EXPECT_FALSE(e.tools.selection.contains(20, 12));
  UndoStep(e);
  SelectAll(e);
  UndoStep(e);  // back to 20 x 13 by the history
  EXPECT_EQ(e.tools.selection.count(), 20 * 13);

  const std::pair<const char*, std::function<void()>> newLevels[] = {
      {"reset", [&] { ResetMap(e); }},
      {"read", [&] { ReadLevelText(e, "levelw=20\nlevelh=13\ncreate_world(levelw, levelh)\n"); }},
  };
  for (const auto& [what, make] : newLevels) {
    selectAndPaste();
    make();
    EXPECT_TRUE(e.tools.selection.empty()) << what;
    EXPECT_FALSE(e.tools.stamp) << what;
  }
}

TEST(RectangleTool, EveryCellOfTheDragOneStepUndoneWhole) {
  EditorFixture f;
  Editor& e = f.editor;
  SetCurrentItem(e, "st-brick");
  DispatchCommand(e, command::kRectangleTool);
  LeftClick(e, kView, 4 * 32 + 16, 3 * 32 + 16, false, false);
  LeftDrag(e, kView, 2 * 32 + 16, 2 * 32 + 16);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 3, 3).empty());  // nothing placed before the release
  EXPECT_EQ(DragRectangle(e.tools.drag).width(), 3);
  LeftDrag(e, kView, 1 * 32 + 16, 1 * 32 + 16);
  LeftRelease(e);
  int bricks = 0;
  for (int cell = 0; cell < kCellCount; ++cell) bricks += !e.document.cell(ObjectKind::Stones, cell).empty();
  EXPECT_EQ(bricks, 4 * 3);
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 1).objectName, "st-brick");
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 3).objectName, "st-brick");
  EXPECT_EQ(e.document.history().undoName(), "Rectangle");
  UndoStep(e);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 1, 1).empty());
  EXPECT_FALSE(e.document.history().canUndo());
  // The Fill switch serves the next click, whatever tool is in use.
  e.modes.fillSwitch = true;
  LeftClick(e, kView, 5 * 32 + 16, 5 * 32 + 16, false, false);
  LeftRelease(e);
  EXPECT_EQ(e.document.history().undoName(), "Fill");
  EXPECT_FALSE(e.modes.fillSwitch);
}

TEST(FloodFillTool, TakesTheRegionJoinedThroughTheFourSides) {
  EditorFixture f;
  Editor& e = f.editor;
  // A ring of water around (2, 2); (5, 5) touches the ring only at a corner.
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {5, 5}})
    f.Place("fl-water", x, y);
  e.catalogue.current.kind = ObjectKind::Floors;
  SetCurrentItem(e, "fl-black");
  DispatchCommand(e, command::kFloodFillTool);
  LeftClick(e, kView, 1 * 32 + 16, 1 * 32 + 16, false, false);
  LeftRelease(e);
  for (const auto& [x, y] : {std::pair{1, 1}, {3, 1}, {2, 3}, {3, 3}})
    EXPECT_EQ(f.At(ObjectKind::Floors, x, y).objectName, "fl-black") << x << "," << y;
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 2).objectName, "fl-normal");  // inside the ring
  EXPECT_EQ(f.At(ObjectKind::Floors, 4, 4).objectName, "fl-water");   // a corner is no side
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).objectName, "fl-normal");
  EXPECT_EQ(e.document.history().undoName(), "Flood Fill");

  // On the rest of the level's normal floor, the whole of it but the ring's
  // inside; the grid past the level's edge is not the level's, and stays.
  LeftClick(e, kView, 0, 0, false, false);
  int black = 0;
  for (int cell = 0; cell < kCellCount; ++cell) black += f.At(ObjectKind::Floors, CellX(cell), CellY(cell)).objectName == "fl-black";
  EXPECT_EQ(black, 20 * 13 - 1 - 2);  // all but (2, 2) and the two water floors off the ring
  EXPECT_EQ(f.At(ObjectKind::Floors, 20, 0).objectName, "fl-normal");
}

TEST(AreaTools, FillAndCheckerKeepToTheSelection) {
  EditorFixture f;
  Editor& e = f.editor;
  e.tools.selection.SetRectangle(2, 2, 3, 3, true);
  e.catalogue.current.kind = ObjectKind::Floors;
  SetCurrentItem(e, "fl-water");
  e.modes.fillSwitch = true;
  ClickCell(e, 0, 0, false, false);  // the target is the clicked cell's, which may lie outside
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 2).objectName, "fl-water");
  EXPECT_EQ(f.At(ObjectKind::Floors, 3, 3).objectName, "fl-water");
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).objectName, "fl-normal");
  EXPECT_EQ(f.At(ObjectKind::Floors, 4, 2).objectName, "fl-normal");

  CheckerWith(e, "fl-black", "fl-white");
  // The pattern of the whole grid, on the selected cells only.
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 2).objectName, "fl-black");
  EXPECT_EQ(f.At(ObjectKind::Floors, 3, 2).objectName, "fl-white");
  EXPECT_EQ(f.At(ObjectKind::Floors, 1, 2).objectName, "fl-normal");
  EXPECT_EQ(e.document.history().undoName(), "Checker");
}

TEST(HiddenLayers, TheMouseNeitherPlacesNorPicksThere) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("st-brick", 2, 2);
  f.Place("it-key", 3, 3);
  DispatchCommand(e, command::kShowStones);
  EXPECT_FALSE(e.view.layers(ObjectKind::Stones));
  EXPECT_FALSE(IsChecked(*FindCommand("show-stones"), e));

  SetCurrentItem(e, "st-door-h");
  ClickCell(e, 4, 4, false, false);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 4).empty());
  ClickCell(e, 2, 2, true, false);  // Ctrl: the floor is the topmost shown
  EXPECT_EQ(f.At(ObjectKind::Stones, 2, 2).objectName, "st-brick");
  EXPECT_TRUE(f.At(ObjectKind::Floors, 2, 2).empty());
  ClickCell(e, 2, 2, false, true);  // Shift: nothing shown is left to pick
  EXPECT_EQ(e.catalogue.current.text, "no item");
  DispatchCommand(e, command::kShowItems);
  ClickCell(e, 3, 3, false, true);  // the floor under the hidden key
  EXPECT_EQ(e.catalogue.current.text, "fl-normal");

  // Not drawn in the view or the mini map; written all the same.
  Picture view, shownView;
  PaintView(e, view);
  EXPECT_EQ(view.pixels[static_cast<std::size_t>(2 * 32 + 16 + (2 * 32 + 16) * 640)], kEmptyFloorColour);
  Picture mini;
  PaintMiniMap(e.document, e.view, mini, Rgb(1, 2, 3));
  EXPECT_EQ(mini.pixels[static_cast<std::size_t>(2 * 4 + 2 * 4 * mini.width)], Rgb(1, 2, 3));
  const std::string file = FormatLevel(e.document, e.images);
  EXPECT_NE(file.find("set_stone(\"st-brick\", 02, 02)"), std::string::npos);
  EXPECT_NE(file.find("set_item(\"it-key\", 03, 03)"), std::string::npos);
  DispatchCommand(e, command::kShowStones);
  PaintView(e, shownView);
  EXPECT_EQ(shownView.pixels[static_cast<std::size_t>(2 * 32 + 16 + (2 * 32 + 16) * 640)],
            e.images.pictureOfImage(f.Image("st-brick"))->pixels[0]);
}

}  // namespace
}  // namespace quarrion
