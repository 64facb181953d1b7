// The keyboard's cell cursor: the keys move it and the view follows; Space,
// Ctrl+Space and Shift+Space act at it as clicks do, one named step each; a
// screen reader's description of its cell.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/cell_cursor.h"
#include "editing/current_item.h"
#include "editing/history_commands.h"
#include "editing/pointer.h"
#include "editing/rubber_bands.h"
#include "editing/status_line.h"
#include "editing/viewport.h"
#include "levelfile/level_objects.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(CellCursor, KeysMoveItAndTheViewFollows) {
  EditorFixture f;
  MapSizeCommand(f.editor, 8);  // 58 x 37: offsets up to 38 x 24
  struct Case {
    ViewKey key;
    std::pair<int, int> cursorFrom, viewFrom, cursor, view;
  } cases[] = {
      {ViewKey::Right, {0, 0}, {0, 0}, {1, 0}, {0, 0}},     // inside the view: the view stays
      {ViewKey::Left, {0, 0}, {0, 0}, {0, 0}, {0, 0}},      // the level's edge
      {ViewKey::Right, {19, 4}, {0, 0}, {20, 4}, {1, 0}},   // one past the view's edge: the view by one
      {ViewKey::Down, {3, 12}, {0, 0}, {3, 13}, {0, 1}},
      {ViewKey::Up, {3, 5}, {0, 5}, {3, 4}, {0, 4}},
      {ViewKey::Right, {57, 0}, {38, 0}, {57, 0}, {38, 0}},
      {ViewKey::Down, {0, 36}, {0, 24}, {0, 36}, {0, 24}},
      {ViewKey::PageDown, {2, 3}, {0, 0}, {2, 16}, {0, 13}},  // a page moves both
      {ViewKey::PageDown, {2, 30}, {0, 24}, {2, 36}, {0, 24}},  // at the end the cursor goes on alone
      {ViewKey::PageUp, {2, 20}, {0, 10}, {2, 7}, {0, 0}},
      {ViewKey::Home, {7, 30}, {4, 24}, {7, 0}, {4, 0}},
      {ViewKey::End, {7, 2}, {4, 0}, {7, 36}, {4, 24}},
      {ViewKey::Right, {50, 30}, {0, 0}, {51, 30}, {32, 18}},  // a cursor out of sight brings the view to it
  };
  for (const Case& c : cases) {
    f.editor.view.cursorX = c.cursorFrom.first;
    f.editor.view.cursorY = c.cursorFrom.second;
    SetViewOffsets(f.editor, c.viewFrom.first, c.viewFrom.second);
    MoveCursor(f.editor, c.key);
    EXPECT_EQ(std::make_pair(f.editor.view.cursorX, f.editor.view.cursorY), c.cursor) << static_cast<int>(c.key);
    EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), c.view) << static_cast<int>(c.key);
  }
  // A smaller level takes the cursor back inside it.
  MapSizeCommand(f.editor, 0);
  EXPECT_EQ(std::make_pair(f.editor.view.cursorX, f.editor.view.cursorY), std::make_pair(19, 12));
}

TEST(CellCursor, SpaceCtrlSpaceAndShiftSpaceActAsClicksOneStepEach) {
  EditorFixture f;
  SetCurrentItem(f.editor, "st-brick");
  f.editor.view.cursorX = 4;
  f.editor.view.cursorY = 3;
  CursorClick(f.editor, false, false);
  MoveCursor(f.editor, ViewKey::Right);
  CursorClick(f.editor, false, false);
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 3).objectName.view(), "st-brick");
  EXPECT_EQ(f.At(ObjectKind::Stones, 5, 3).objectName.view(), "st-brick");
  EXPECT_EQ(UndoText(f.editor.document), "Undo Paint");
  UndoStep(f.editor);  // two keys, two steps
  EXPECT_TRUE(f.At(ObjectKind::Stones, 5, 3).empty());
  EXPECT_FALSE(f.At(ObjectKind::Stones, 4, 3).empty());

  MoveCursor(f.editor, ViewKey::Left);
  CursorClick(f.editor, true, false);  // Ctrl+Space erases the topmost object
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 3).empty());
  EXPECT_EQ(UndoText(f.editor.document), "Undo Erase");

  f.Place("it-key", 6, 6);
  SetCurrentItem(f.editor, "st-brick");
  SetCursor(f.editor, 6, 6);
  const int steps = f.editor.document.history().doneCount();
  CursorClick(f.editor, false, true);  // Shift+Space picks, and changes nothing
  EXPECT_EQ(f.editor.catalogue.current.text, "it-key");
  EXPECT_EQ(f.editor.document.history().doneCount(), steps);
}

TEST(CellCursor, InRubberBandModeSpaceIsTheBandClick) {
  EditorFixture f;
  f.Place("ac-blackball", 2, 2);
  f.Place("ac-whiteball", 5, 2);
  DispatchCommand(f.editor, command::kRubberband);
  SetCursor(f.editor, 2, 2);
  CursorClick(f.editor, false, false);
  SetCursor(f.editor, 5, 2);
  CursorClick(f.editor, false, false);
  EXPECT_EQ(f.editor.document.bands().count(), 1);
}

TEST(CellCursor, ItsCellIsDescribedAndTheStatusTellsOfItAfterAKey) {
  EditorFixture f;
  f.Place("st-oxyd", 12, 4);
  MapSizeCommand(f.editor, 8);
  SetCursor(f.editor, 12, 4);
  EXPECT_EQ(CursorDescription(f.editor.document, f.editor.view), "x 12, y 4: st-oxyd on fl-normal");
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    EraseCell(f.editor.document, ObjectKind::Stones, CellIndex(12, 4));
    EraseCell(f.editor.document, ObjectKind::Floors, CellIndex(12, 4));
  }
  EXPECT_EQ(CursorDescription(f.editor.document, f.editor.view), "x 12, y 4: empty");

  PointerMoved(f.editor, ViewGeometry(), 32 * 3 + 5, 32 * 2 + 5, false, false);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 3, y 2");
  MoveCursor(f.editor, ViewKey::Down);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 12, y 5");
  PointerMoved(f.editor, ViewGeometry(), 32 * 3 + 5, 32 * 2 + 5, false, false);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 3, y 2");
}

}  // namespace
}  // namespace quarrion
