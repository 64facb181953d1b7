// The status bar's texts for the cell under the pointer and the level.

#include "editing/status_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/level_saving.h"
#include "editing/pointer.h"
#include "editing/viewport.h"
#include "editor_fixture.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(StatusLine, ThePointersCellItsObjectsTheSizeAndTheUndoStep) {
  EditorFixture f;
  f.Place("st-oxyd", 25, 4);
  f.Place("ac-blackball", 26, 4);
  f.Place("it-key", 26, 4);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).undo, "");  // nothing to undo yet
  MapSizeCommand(f.editor, 8);       // 58 x 37, as a step
  SetViewOffsets(f.editor, 10, 2);
  const ViewGeometry view;
  struct Case {
    int viewColumn, viewRow;
    const char* position;
    const char* objects;
  };
  const Case cases[] = {
      {15, 2, "x 25, y 4", "st-oxyd on fl-normal"},
      {16, 2, "x 26, y 4", "ac-blackball on it-key on fl-normal"},
      {0, 0, "x 10, y 2", "fl-normal"},
  };
  for (const Case& c : cases) {
    PointerMoved(f.editor, view, 32 * c.viewColumn + 5, 32 * c.viewRow + 5, false, false);
    const StatusTexts s = StatusOf(f.editor.document, f.editor.view, f.editor.files);
    EXPECT_EQ(s.position, c.position);
    EXPECT_EQ(s.objects, c.objects) << c.position;
    EXPECT_EQ(s.size, "58 x 37");
    EXPECT_EQ(s.undo, "Undo Map Size");
  }
  PointerMoved(f.editor, view, -1, -1, false, false);  // off the view
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "");
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).objects, "");
}

// The pointer stays where it is while the view moves under it: the status
// tells of the cell it is over now.
TEST(StatusLine, FollowsTheViewMovingUnderThePointer) {
  EditorFixture f;
  f.Place("st-oxyd", 4, 3);
  MapSizeCommand(f.editor, 8);  // 58 x 37
  PointerMoved(f.editor, ViewGeometry(), 32 * 3 + 5, 32 * 2 + 5, false, false);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 3, y 2");
  ScrollByKey(f.editor, ViewKey::Right);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 4, y 2");
  Wheel(f.editor, -120, false);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 4, y 3");
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).objects, "st-oxyd on fl-normal");
  SetViewOffsets(f.editor, 38, 24);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "x 41, y 26");
  // Off the view it is over no cell, wherever the view is.
  PointerMoved(f.editor, ViewGeometry(), -1, -1, false, false);
  ScrollByKey(f.editor, ViewKey::Home);
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).position, "");
}

TEST(StatusLine, SaysHowManyErrorsTheSavedLevelHas) {
  testing::EditorFixture f;
  const auto before = std::filesystem::current_path();
  testing::TempDir dir;
  f.Place("st-brick", 2, 2);
  f.Place("ac-blackball", 3, 3);
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(2, 2), kAttrAction, "callback");
    f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(2, 2), kAttrTarget, "nowhere");
  }
  ASSERT_TRUE(SaveIntoLevelPack(f.editor, dir / "index_mine.txt"));
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).check, "1 error in the saved level");
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(2, 2), kAttrAction, "");
  }
  ASSERT_TRUE(SaveIntoLevelPack(f.editor, dir / "index_mine.txt"));
  EXPECT_EQ(StatusOf(f.editor.document, f.editor.view, f.editor.files).check, "");
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace quarrion
