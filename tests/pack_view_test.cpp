// The Level Pack window's core: its rows, its own history, and an index
// another program changed.

#include "editing/pack_view.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/commands.h"
#include "editing/history_commands.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::EditorFixture;
using testing::TempDir;

std::string Entry(const std::string& file, const std::string& par) {
  return "{file=\"" + file + "\" name=\"" + file + "\" author=\"x\" par_time=\"" + par + "\"}\r\n";
}

struct PackFixture : EditorFixture {
  PackFixture() {
    index = dir.Write("index_five.txt", Entry("a", "1") + Entry("b", "2") + Entry("c", "3") + Entry("d", "4") + Entry("e", "5"));
    for (const char* level : {"a.lua", "b.lua", "c.lua", "e.lua"}) dir.Write(level, "-- NAME=x\r\n");
    dir.Write("x_c.png", "a picture");  // named from author and map name, as a save names it
    dir.Write("e.png", "a picture");    // named from the level file
    ShowPack(editor, index);
  }
  std::string Index() const { return TempDir::Read(index); }
  TempDir dir;
  std::filesystem::path index;
};

TEST(PackView, RowsShowEachEntryItsLevelFileAndPicture) {
  PackFixture f;
  const auto& rows = f.editor.packView.rows;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].entry.parTime, "3");
  EXPECT_EQ(rows[2].levelFile, f.dir / "c.lua");
  EXPECT_EQ(rows[2].picture, f.dir / "x_c.png");
  EXPECT_EQ(rows[4].picture, f.dir / "e.png");
  EXPECT_TRUE(rows[0].picture.empty());
  EXPECT_TRUE(rows[3].missing);
  EXPECT_FALSE(rows[0].missing);
  f.dir.Write("index_other.txt", "");
  f.dir.Write("notes.txt", "");
  EXPECT_EQ(PackIndexesIn(f.dir.path()), (std::vector<std::filesystem::path>{f.dir / "index_five.txt", f.dir / "index_other.txt"}));
}

TEST(PackView, StepsAreThePacksOwnAndUndoFindsTheirEntriesAfterOtherChanges) {
  PackFixture f;
  Editor& editor = f.editor;
  ASSERT_TRUE(MovePackEntry(editor, 5, 1));
  ASSERT_TRUE(SetPackEntryParTime(editor, 3, "0:45"));
  EXPECT_EQ(f.Index(), Entry("e", "5") + Entry("a", "1") + Entry("b", "0:45") + Entry("c", "3") + Entry("d", "4"));
  EXPECT_EQ(PackUndoText(editor.packView), "Undo Par Time");
  // The level's history has nothing of it, and the level is not modified.
  EXPECT_FALSE(editor.document.history().canUndo());
  EXPECT_FALSE(editor.document.modified());

  // Another program takes "a" out; the window reads the index again before it writes.
  f.dir.Write("index_five.txt", Entry("e", "5") + Entry("b", "0:45") + Entry("c", "3") + Entry("d", "4"));
  EXPECT_FALSE(RemovePackEntry(editor, 4));
  EXPECT_EQ(editor.log.lines().items().back(),
            "<index_five.txt> was changed by another program: it was read again and nothing was changed.");
  EXPECT_EQ(editor.packView.rows.size(), 4u);
  EXPECT_EQ(f.Index(), Entry("e", "5") + Entry("b", "0:45") + Entry("c", "3") + Entry("d", "4"));

  // The steps name their entries by their text: undo finds "b" and "e" where they are now.
  editor.packView.focused = true;
  EXPECT_TRUE(DispatchCommand(editor, command::kUndo));
  EXPECT_EQ(f.Index(), Entry("e", "5") + Entry("b", "2") + Entry("c", "3") + Entry("d", "4"));
  EXPECT_EQ(PackUndoText(editor.packView), "Undo Move in Pack");
  EXPECT_TRUE(DispatchCommand(editor, command::kUndo));
  EXPECT_EQ(f.Index(), Entry("b", "2") + Entry("c", "3") + Entry("d", "4") + Entry("e", "5"));
  EXPECT_EQ(PackRedoText(editor.packView), "Redo Move in Pack");
  EXPECT_TRUE(DispatchCommand(editor, command::kRedo));
  EXPECT_EQ(f.Index(), Entry("e", "5") + Entry("b", "2") + Entry("c", "3") + Entry("d", "4"));

  ASSERT_TRUE(RemovePackEntry(editor, 1));
  EXPECT_EQ(PackUndoText(editor.packView), "Undo Remove from Pack");
  EXPECT_EQ(PackRedoText(editor.packView), "Redo");  // a new step ends what could be redone
  EXPECT_TRUE(UndoPackChange(editor));
  EXPECT_EQ(f.Index(), Entry("e", "5") + Entry("b", "2") + Entry("c", "3") + Entry("d", "4"));

  // With the keyboard elsewhere, Undo is the level's again.
  editor.packView.focused = false;
  const std::string before = f.Index();
  EXPECT_EQ(UndoText(editor.document), "Undo");
  DispatchCommand(editor, command::kUndo);
  EXPECT_EQ(f.Index(), before);
  // Another pack starts a history of its own.
  ShowPack(editor, f.dir.Write("index_two.txt", Entry("q", "1")));
  EXPECT_FALSE(editor.packView.history.canUndo());
}

}  // namespace
}  // namespace quarrion
