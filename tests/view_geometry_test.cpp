// The pointer over the map view: which cell a pixel belongs to, the column and
// row display, the cursor, and where clicks land.

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/current_item.h"
#include "editing/pointer.h"
#include "editing/view_geometry.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

struct CellCase {
  int left, top, x, y;
  std::optional<ViewCell> expected;
};

TEST(ViewGeometry, EveryCornerOfTheView) {
  const CellCase cases[] = {
      // Widget-local coordinates: the view starts at (0, 0).
      {0, 0, 0, 0, ViewCell{0, 0}},
      {0, 0, 31, 31, ViewCell{0, 0}},    // last pixel of the first cell
      {0, 0, 32, 0, ViewCell{1, 0}},     // first pixel of the next cell
      {0, 0, 0, 32, ViewCell{0, 1}},
      {0, 0, 36, 5, ViewCell{1, 0}},     // column 1 begins at pixel 32
      {0, 0, 639, 415, ViewCell{19, 12}},
      {0, 0, 640, 0, std::nullopt},      // just right of the view
      {0, 0, 0, 416, std::nullopt},      // just below
      {0, 0, -1, 0, std::nullopt},       // just left: no column
      {0, 0, 0, -1, std::nullopt},       // just above: no row
      {0, 0, -31, -31, std::nullopt},    // rounded down, not towards 0
      {0, 0, 639, 416, std::nullopt},
      {0, 0, INT_MAX, INT_MAX, std::nullopt},
      {0, 0, INT_MIN, INT_MIN, std::nullopt},
      // A view whose top-left pixel is at (9, 9) of its window.
      {9, 9, 8, 9, std::nullopt},
      {9, 9, 9, 9, ViewCell{0, 0}},
      {9, 9, 40, 40, ViewCell{0, 0}},
      {9, 9, 41, 41, ViewCell{1, 1}},
      {9, 9, 648, 424, ViewCell{19, 12}},
      {9, 9, 649, 424, std::nullopt},
      {9, 9, 648, 425, std::nullopt},
      // Extreme origins cannot overflow the subtraction.
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, std::nullopt},
      {INT_MAX - 10, 0, INT_MAX, 0, ViewCell{0, 0}},
  };
  for (const CellCase& c : cases) {
    const ViewGeometry geometry(c.left, c.top);
    EXPECT_EQ(geometry.CellAt(c.x, c.y), c.expected) << "origin " << c.left << "," << c.top << " point " << c.x
                                                      << "," << c.y;
  }
}

TEST(ViewGeometry, CellsAreDrawnWhereTheyAreHit) {
  const ViewGeometry geometry(9, 9);
  for (int column = 0; column < kViewColumns; ++column)
    for (int row = 0; row < kViewRows; ++row) {
      const int x = geometry.CellLeft(column), y = geometry.CellTop(row);
      EXPECT_EQ(geometry.CellAt(x, y), (ViewCell{column, row}));
      EXPECT_EQ(geometry.CellAt(x + 31, y + 31), (ViewCell{column, row}));
    }
}

TEST(PointerDisplay, ShowsViewPositionsOrDash) {
  EditorFixture f;
  f.SetSize(58, 37);
  f.editor.view.x = 30;  // scrolled: still view positions, not grid cells
  f.editor.view.y = 20;
  const ViewGeometry geometry;
  struct Case {
    int x, y;
    const char* column;
    const char* row;
  } cases[] = {{0, 0, "0", "0"}, {639, 415, "19", "12"}, {100, 40, "3", "1"}, {640, 10, "-", "-"},
               {10, 416, "-", "-"}, {-1, 10, "-", "-"}};
  for (const Case& c : cases) {
    PointerMoved(f.editor, geometry, c.x, c.y, false, false);
    EXPECT_EQ(f.editor.view.pointer.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(f.editor.view.pointer.row, c.row) << c.x << "," << c.y;
  }
}

TEST(PointerCursor, FollowsOptionModeAndKeys) {
  EditorFixture f;
  struct Case {
    int option;
    bool bandMode;
    int bandState;
    bool ctrl, shift;
    CursorShape expected;
  } cases[] = {
      {0, false, 0, true, false, CursorShape::Arrow},  // EE_Cursor=0: the arrow, whatever is held
      {0, true, 1, false, true, CursorShape::Arrow},
      {1, false, 0, false, false, CursorShape::Paint},
      {1, false, 0, true, false, CursorShape::Erase},
      {1, false, 0, false, true, CursorShape::Pick},
      {1, false, 0, true, true, CursorShape::Erase},   // Ctrl wins over Shift
      {1, true, 0, true, false, CursorShape::BandStart},
      {1, true, 1, false, false, CursorShape::BandEnd},
  };
  for (const Case& c : cases) {
    f.editor.settings.cursorOption = c.option;
    f.editor.modes.rubberBandMode = c.bandMode;
    f.editor.modes.bandClickState = c.bandState;
    f.editor.view.pointer.cursor = CursorShape::Arrow;
    PointerMoved(f.editor, ViewGeometry(), 50, 50, c.ctrl, c.shift);
    EXPECT_EQ(f.editor.view.pointer.cursor, c.expected) << "option " << c.option << " ctrl " << c.ctrl;
  }
}

TEST(PointerCursor, KeysGiveFeedbackOnlyWithTheOption) {
  EditorFixture f;
  KeyDown(f.editor.view, f.editor.settings, Key::Control);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::Arrow);
  f.editor.settings.cursorOption = 2;
  KeyDown(f.editor.view, f.editor.settings, Key::Control);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::Erase);
  KeyDown(f.editor.view, f.editor.settings, Key::Shift);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::Pick);
  KeyDown(f.editor.view, f.editor.settings, Key::Other);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::Pick);
  KeyUp(f.editor.view, f.editor.settings, Key::Other);  // any key up
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::Paint);
}

TEST(PointerClick, PaintsTheCellUnderThePointerAndNothingOutside) {
  EditorFixture f;
  f.SetSize(39, 25);
  f.editor.view.x = 3;
  f.editor.view.y = 2;
  SetCurrentItem(f.editor, "st-brick");
  const ViewGeometry geometry;
  LeftClick(f.editor, geometry, 63, 32, false, false);  // right edge of view column 1, row 1
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 3).objectName, "st-brick");
  EXPECT_TRUE(f.At(ObjectKind::Stones, 5, 3).empty());
  EXPECT_TRUE(f.desktop.Called("cell 1,1"));

  f.desktop.ClearCalls();
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 416}}) LeftClick(f.editor, geometry, x, y, false, false);
  EXPECT_TRUE(f.desktop.calls.empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 3, 2).empty());  // view cell (0, 0) was not painted

  SetCurrentItem(f.editor, "it-key");
  LeftClick(f.editor, geometry, 32, 63, false, true);  // Shift picks from view cell (1, 1) again
  EXPECT_EQ(f.editor.catalogue.current.text, "st-brick");

  LeftClick(f.editor, geometry, 63, 32, true, false);  // Ctrl erases the same cell
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 3).empty());

  f.editor.modes.rubberBandMode = true;  // band clicks are not built: nothing is placed
  LeftClick(f.editor, geometry, 63, 32, false, false);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 3).empty());
}

TEST(PointerClick, RightClickNamesTheGridCellOrNothing) {
  EditorFixture f;
  f.SetSize(39, f.editor.document.levelh());
  f.editor.view.x = 19;
  EXPECT_EQ(RightClick(f.editor.view, ViewGeometry(), 0, 0, false), CellIndex(19, 0));
  EXPECT_EQ(RightClick(f.editor.view, ViewGeometry(), 639, 415, false), CellIndex(38, 12));
  EXPECT_EQ(RightClick(f.editor.view, ViewGeometry(), 640, 0, false), std::nullopt);
}

TEST(ModeDisplay, RubberbandOrTheCurrentKind) {
  EditorFixture f;
  f.editor.catalogue.current.kind = ObjectKind::Items;
  EXPECT_EQ(ModeDisplay(f.editor.modes, f.editor.catalogue.current), "Items");
  f.editor.modes.rubberBandMode = true;
  EXPECT_EQ(ModeDisplay(f.editor.modes, f.editor.catalogue.current), "Rubberband");
}

}  // namespace
}  // namespace quarrion
