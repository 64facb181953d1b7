// Never losing work: the caption, the question before changes are thrown
// away, and Save into the known pack (the recovery copy has a test of its own).

#include "editing/unsaved_work.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/commands.h"
#include "editing/level_saving.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::LevelFixtureEditor;

struct WorkFixture : LevelFixtureEditor {
  WorkFixture() : before(fs::current_path()) {
    fs::create_directories(dir / "packs");
    editor.recovery.directory = dir / "state";
  }
  ~WorkFixture() { fs::current_path(before); }
  // A change of its own each time: a brick on the next cell.
  void Change() {
    const LevelDocument::Step step(editor.document, "Paint");
    editor.document.SetObject(ObjectKind::Stones, CellIndex(3 + changes++, 3), "st-brick", Image("st-brick"), nullptr);
  }
  int changes = 0;
  testing::TempDir dir;
  fs::path before;
};

TEST(UnsavedWork, TheCaptionNamesTheFileAndTheChanges) {
  WorkFixture f;
  EXPECT_EQ(WindowCaption(f.editor.modes, f.editor.files, f.editor.document), "Quarrion 1.0");
  f.Change();
  EXPECT_EQ(WindowCaption(f.editor.modes, f.editor.files, f.editor.document), "Quarrion 1.0 *");
  ASSERT_TRUE(WriteLevelFile(f.editor, f.dir / "cave.lua"));
  EXPECT_EQ(WindowCaption(f.editor.modes, f.editor.files, f.editor.document), "Quarrion 1.0 - cave.lua");
  f.Change();
  DispatchCommand(f.editor, command::kExpertButton);
  EXPECT_EQ(WindowCaption(f.editor.modes, f.editor.files, f.editor.document), "Quarrion 1.0 EXPERT - cave.lua *");
  DispatchCommand(f.editor, command::kResetMap);  // Discard
  EXPECT_EQ(WindowCaption(f.editor.modes, f.editor.files, f.editor.document), "Quarrion 1.0 EXPERT *");
}

TEST(UnsavedWork, EveryCommandThatThrowsChangesAwayAsksFirst) {
  struct Command {
    int number;
    std::function<bool(WorkFixture&)> wentOn;
  };
  const Command commands[] = {
      {command::kExit, [](WorkFixture& f) { return f.editor.modes.quitRequested; }},
      {command::kResetMap, [](WorkFixture& f) { return f.At(ObjectKind::Stones, 3, 3).empty(); }},
      {command::kOpenLevel, [](WorkFixture& f) { return !f.desktop.dialogs.empty() && f.desktop.dialogs.back().rfind("open", 0) == 0; }},
      {command::kNewFromTemplate, [](WorkFixture& f) { return f.desktop.Called("template chooser"); }},
  };
  enum Answer { kSave = 0, kDiscard = 1, kCancel = 2, kEscape = -1 };
  struct Case {
    bool modified;
    int answer;
    bool saveWorks;
    bool asked;
    bool goesOn;
  };
  const Case cases[] = {
      {false, kCancel, true, false, true},  {true, kSave, true, true, true},   {true, kSave, false, true, false},
      {true, kDiscard, true, true, true},   {true, kCancel, true, true, false}, {true, kEscape, true, true, false},
  };
  for (const Command& command : commands) {
    for (const Case& c : cases) {
      WorkFixture f;
      if (c.modified) f.Change();
      f.desktop.answers.push_back(c.answer);
      // Save asks for the pack (none is known yet): a chosen index saves, a cancel does not.
      if (c.saveWorks) f.desktop.fileAnswers.push_back(f.dir / "packs" / "index_mine.txt");
      else f.desktop.fileAnswers.push_back(std::nullopt);
      const std::string trace = std::to_string(command.number) + " modified " + std::to_string(c.modified) +
                                " answer " + std::to_string(c.answer);
      DispatchCommand(f.editor, command.number);
      EXPECT_EQ(f.desktop.questions.size(), c.asked ? 1u : 0u) << trace;
      if (c.asked) {
        EXPECT_EQ(f.desktop.questions[0], "The level has changes that are not saved. Save them?");
      }
      EXPECT_EQ(command.wentOn(f), c.goesOn) << trace;
      if (c.answer == kSave && c.saveWorks && c.asked) {
        EXPECT_TRUE(fs::exists(f.dir / "packs" / "index_mine.txt")) << trace;
      }
    }
  }
}

TEST(UnsavedWork, SaveGoesIntoTheKnownPackWithoutAsking) {
  WorkFixture f;
  f.Change();
  // No pack known: Save asks as "Save LUA to map pack" does.
  f.desktop.fileAnswers.push_back(f.dir / "packs" / "index_mine.txt");
  ASSERT_TRUE(SaveLevel(f.editor));
  EXPECT_EQ(f.desktop.dialogs.size(), 1u);
  EXPECT_FALSE(f.editor.document.modified());
  // Known now: again without a dialog.
  f.Change();
  ASSERT_TRUE(SaveLevel(f.editor));
  EXPECT_EQ(f.desktop.dialogs.size(), 1u);
  EXPECT_FALSE(f.editor.document.modified());

  // Opened from a level file that one pack index beside it lists: that pack.
  LevelFixtureEditor g;
  const fs::path level = f.editor.files.level;
  ASSERT_EQ(ReadLevelFile(g.editor, level), 1);
  EXPECT_EQ(g.editor.files.pack, fs::absolute(f.dir / "packs" / "index_mine.txt"));
  // Two packs listing it: not known.
  fs::copy_file(f.dir / "packs" / "index_mine.txt", f.dir / "packs" / "index_other.txt");
  ASSERT_EQ(ReadLevelFile(g.editor, level), 1);
  EXPECT_TRUE(g.editor.files.pack.empty());

  // A pack whose directory is gone: Save asks again.
  fs::current_path(f.dir.path());
  fs::remove_all(f.dir / "packs");
  f.Change();
  f.desktop.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(SaveLevel(f.editor));
  EXPECT_EQ(f.desktop.dialogs.size(), 2u);
}

}  // namespace
}  // namespace quarrion
