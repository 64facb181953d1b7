// The palette window: grid shapes, window size, paint, and the mouse.

#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "tiles/catalogue.h"
#include "editing/current_item.h"
#include "editing/palette_layout.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(PaletteGrid, ShapesForEntryCounts) {
  struct Case {
    int n, columns, rows;
  } cases[] = {
      {0, 1, 0},   {1, 2, 1},   {2, 2, 1},    {3, 2, 2},    {4, 2, 2},    {5, 3, 2},   {9, 3, 3},
      {12, 4, 3},  {14, 4, 4},  {16, 4, 4},   {17, 5, 4},   {23, 5, 5},   {25, 5, 5},  {28, 6, 5},
      {200, 15, 14}, {225, 15, 15}, {226, 16, 15}, {256, 17, 16}, {-3, 1, 0},
  };
  for (const Case& c : cases) {
    const PaletteGrid grid = PaletteGridShape(c.n);
    EXPECT_EQ(grid.columns, c.columns) << c.n;
    EXPECT_EQ(grid.rows, c.rows) << c.n;
  }
  // Every shape holds its entries.
  for (int n = 1; n < 2000; ++n) {
    const PaletteGrid grid = PaletteGridShape(n);
    EXPECT_GE(grid.columns * grid.rows, n) << n;
  }
}

TEST(PaletteGrid, EveryCatalogueGroupGetsItsShape) {
  for (const CatalogueGroup& group : Catalogue()) {
    const PaletteGrid grid = PaletteGridShape(static_cast<int>(group.members.size()));
    EXPECT_EQ(grid.columns, group.columns) << group.title;
    EXPECT_EQ(grid.rows, group.rows) << group.title;
  }
}

TEST(PaletteGrid, WindowSizeForTwentyFiveEntries) {
  const PaletteGrid grid = PaletteGridShape(25);
  EXPECT_EQ(PaletteClientWidth(grid), 184);  // 160 pixels of pictures + 24
  EXPECT_EQ(PaletteClientHeight(grid), 184);
  EXPECT_EQ(PaletteWindowWidth(grid), 184 + 2 * kPaletteBorder);
  EXPECT_EQ(PaletteWindowHeight(grid), 184 + kPaletteCaptionHeight + 2 * kPaletteBorder);
  EXPECT_EQ(PaletteClientHeight(PaletteGridShape(0)), 24);
}

struct PaletteFixture : EditorFixture {
  PaletteFixture() {
    for (const CatalogueGroup& group : Catalogue())
      if (group.title == "Slopes 1") LoadGroupIntoPalette(editor, group);
    // Give the members pictures: 8 gradients around "no item".
    for (int i = 1; i <= 8; ++i)
      editor.images.AddImage("fl-gradient" + std::to_string(i), testing::SolidPicture(Rgb(10 * i, 0, 0)));
    editor.catalogue.current.text = "---";  // no current item among the entries: every frame is the plain one
    Picture out;
    PaintPalette(editor.catalogue, editor.images, out, kBackground);
    painted = out;
  }
  static constexpr Pixel kBackground = Rgb(240, 240, 240);
  Picture painted;
};

TEST(PalettePaint, FramesPicturesAndTheEmptyPlaceholder) {
  PaletteFixture f;
  const Picture& p = f.painted;
  ASSERT_EQ(f.editor.catalogue.paletteGrid, (PaletteGrid{9, 3, 3}));
  ASSERT_EQ(p.width, 3 * 32 + 24);
  ASSERT_EQ(p.height, 3 * 32 + 24);
  const Pixel black = Rgb(0, 0, 0);
  // Entry 0 ("fl-gradient5"): its frame from (8, 8) to (39, 39), its picture from (9, 9).
  EXPECT_EQ(p.at(8, 8), black);
  EXPECT_EQ(p.at(39, 20), black);
  EXPECT_EQ(p.at(20, 39), black);
  EXPECT_EQ(p.at(9, 9), Rgb(50, 0, 0));
  EXPECT_EQ(p.at(38, 38), Rgb(50, 0, 0));
  EXPECT_EQ(p.at(7, 7), PaletteFixture::kBackground);
  // Entry 4 is "no item": an empty frame in the middle.
  EXPECT_EQ(p.at(40, 40), black);
  EXPECT_EQ(p.at(71, 71), black);
  EXPECT_EQ(p.at(55, 55), PaletteFixture::kBackground);
  // The last picture's far column shows past its frame, one border width right.
  EXPECT_EQ(p.at(104, 80), Rgb(80, 0, 0));  // entry 8, fl-gradient8
  EXPECT_EQ(p.at(105, 80), PaletteFixture::kBackground);
}

TEST(PalettePaint, TheCurrentItemAndTheCheckerPicksAreFramed) {
  PaletteFixture f;
  f.editor.catalogue.current.text = f.editor.catalogue.palette.entries.at(4);  // "no item", in the middle
  f.editor.catalogue.palette.Select(0, true);
  f.editor.catalogue.palette.Select(8, true);
  Picture p;
  PaintPalette(f.editor.catalogue, f.editor.images, p, PaletteFixture::kBackground);
  // Two pixels wide, over the black frame and the picture's edge.
  for (const auto& [x, y] : {std::pair{40, 40}, {41, 41}, {71, 55}, {70, 55}})
    EXPECT_EQ(p.at(x, y), kPaletteCurrentColour) << x << "," << y;
  EXPECT_EQ(p.at(42, 42), PaletteFixture::kBackground);
  for (const auto& [x, y] : {std::pair{8, 8}, {9, 20}, {72, 72}, {103, 103}})
    EXPECT_EQ(p.at(x, y), kPalettePickedColour) << x << "," << y;
  EXPECT_EQ(p.at(20, 20), Rgb(50, 0, 0));  // the picture itself stays
  EXPECT_EQ(p.at(8 + 32, 8), Rgb(0, 0, 0));  // an entry neither current nor picked keeps its black frame
}

TEST(PalettePaint, PositionsPastTheLastEntryStayBlank) {
  EditorFixture f;
  FilterPaletteByPrefix(f.editor, "fl-");  // 5 entries: 3 x 2
  Picture out;
  PaintPalette(f.editor.catalogue, f.editor.images, out, Rgb(1, 1, 1));
  EXPECT_EQ(f.editor.catalogue.paletteGrid, (PaletteGrid{5, 3, 2}));
  EXPECT_EQ(out.at(71, 40), Rgb(0, 0, 0));  // entry 4's frame, second column
  EXPECT_EQ(out.at(80, 50), Rgb(1, 1, 1));  // the sixth place has no frame
  EXPECT_EQ(out.at(103, 71), Rgb(1, 1, 1));
}

TEST(PaletteMouse, EntryUnderThePointer) {
  PaletteFixture f;  // 3 x 3, 9 entries
  struct Case {
    int x, y, entry;
  } cases[] = {
      {0, 0, 0},     // the margin belongs to the first column and row
      {8, 8, 0},     {39, 39, 0},  {40, 8, 1},  {103, 8, 2}, {8, 40, 3},
      {103, 103, 8}, {104, 8, -1},  // the right margin is over no entry, not the next row
      {119, 40, -1}, {8, 104, -1}, {-100, 8, -1},
      // Left of or above the window is over no entry, however near.
      {-1, 8, -1},   {8, -1, -1},  {-23, -23, -1}, {-1, -1, -1}, {INT_MIN, INT_MIN, -1}, {INT_MAX, INT_MAX, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PaletteEntryAt(f.editor.catalogue, c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST(PaletteMouse, HoverTitle) {
  EditorFixture f;
  FilterPaletteByPrefix(f.editor, "fl-");  // 5 entries in 3 x 2
  Picture out;
  PaintPalette(f.editor.catalogue, f.editor.images, out, Rgb(1, 1, 1));
  EXPECT_EQ(PaletteHoverTitle(f.editor.catalogue, 45, 45), "fl-abyss");
  EXPECT_EQ(PaletteHoverTitle(f.editor.catalogue, 80, 45), std::nullopt);  // the empty sixth place
}

TEST(PaletteMouse, ClicksSelectAndSetTheCurrentItem) {
  PaletteFixture f;
  f.editor.catalogue.current.kind = ObjectKind::Items;
  PaletteClick(f.editor, 50, 50, false);  // "no item"
  EXPECT_EQ(f.editor.catalogue.current.text, "no item");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Items);
  EXPECT_EQ(f.editor.catalogue.current.imageIndex, -1);
  EXPECT_EQ(f.editor.catalogue.palette.SelectedPositions(9), (std::vector<int>{4}));

  PaletteClick(f.editor, 10, 10, false);
  EXPECT_EQ(f.editor.catalogue.current.text, "fl-gradient5");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Floors);
  PaletteClick(f.editor, 90, 90, true);  // Ctrl alone adds
  EXPECT_EQ(f.editor.catalogue.palette.SelectedPositions(9), (std::vector<int>{0, 8}));
  PaletteClick(f.editor, 50, 10, false);  // Ctrl with Shift counts as plain: the shell passes false
  EXPECT_EQ(f.editor.catalogue.palette.SelectedPositions(9), (std::vector<int>{1}));
  PaletteClick(f.editor, 110, 10, true);  // the right margin: nothing
  EXPECT_EQ(f.editor.catalogue.palette.SelectedPositions(9), (std::vector<int>{1}));
  PaletteClick(f.editor, -5, 10, false);  // released just outside the window: nothing
  PaletteClick(f.editor, 10, -20, false);
  EXPECT_EQ(f.editor.catalogue.palette.SelectedPositions(9), (std::vector<int>{1}));
  EXPECT_EQ(f.editor.catalogue.current.text, "fl-gradient1");
}

}  // namespace
}  // namespace quarrion
