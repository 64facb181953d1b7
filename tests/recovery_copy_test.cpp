// The recovery copy: written within seconds of a change, never through a
// link or over a node that is not a file, offered at the next start with the
// level it holds and its time, and never offered again once answered.

#include "editing/recovery_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editing/level_saving.h"
#include "editing/unsaved_work.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::LevelFixtureEditor;

struct CopyFixture : LevelFixtureEditor {
  CopyFixture() : before(fs::current_path()) {
    fs::create_directories(dir / "packs");
    editor.recovery.directory = dir / "state";
  }
  ~CopyFixture() { fs::current_path(before); }
  // A change of its own each time: a brick on the next cell.
  void Change() {
    const LevelDocument::Step step(editor.document, "Paint");
    const int n = changes++;
    editor.document.SetObject(ObjectKind::Stones, CellIndex(3 + n % 50, 3 + n / 50), "st-brick", Image("st-brick"),
                              nullptr);
  }
  fs::path Copy() const { return RecoveryCopyPath(editor.recovery); }
  // The copy holds the level as it is now (after the copy's own lines).
  bool CopyHolds() const {
    const std::string text = testing::ReadFileText(Copy());
    const std::string level = FormatLevel(editor);
    return fs::is_regular_file(fs::symlink_status(Copy())) && text.size() >= level.size() &&
           text.compare(text.size() - level.size(), level.size(), level) == 0;
  }
  int LogLinesWith(std::string_view part) const {
    int n = 0;
    for (const std::string& line : editor.log.lines().items()) n += line.find(part) != std::string::npos;
    return n;
  }
  int changes = 0;
  testing::TempDir dir;
  fs::path before;
  const std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
};

// A process id no process has any more.
pid_t GonePid() {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  return gone;
}

fs::path OrphanName(const CopyFixture& f, pid_t pid) {
  return f.dir / "state" / ("recovery-" + std::to_string(pid) + ".lua");
}

// Christmas 2026, 14:03 local time, as the copy's modification time.
void SetChangedAtChristmas(const fs::path& file) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 25;
  local.tm_hour = 14;
  local.tm_min = 3;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(RecoveryCopy, AChangeReachesTheCopyWithinFiveSeconds) {
  CopyFixture f;
  KeepRecoveryCopy(f.editor, f.t0);
  EXPECT_FALSE(fs::exists(f.Copy()));  // nothing changed yet
  f.Change();
  KeepRecoveryCopy(f.editor, f.t0);
  KeepRecoveryCopy(f.editor, f.t0 + seconds(1));
  ASSERT_TRUE(f.CopyHolds());
  // A change long after the first copy is kept as soon, not half a minute later.
  f.Change();
  KeepRecoveryCopy(f.editor, f.t0 + seconds(10));
  KeepRecoveryCopy(f.editor, f.t0 + seconds(11));
  EXPECT_TRUE(f.CopyHolds());
  // A run of changes is not written at each of them, but while it goes on
  // at the latest five seconds after its first change.
  for (int ms = 0; ms <= 5000; ms += 500) {
    f.Change();
    KeepRecoveryCopy(f.editor, f.t0 + seconds(20) + milliseconds(ms));
    if (ms == 2000) {
      EXPECT_FALSE(f.CopyHolds());
    }
  }
  EXPECT_TRUE(f.CopyHolds());

  ASSERT_TRUE(WriteLevelFile(f.editor, f.dir / "saved.lua"));
  EXPECT_FALSE(fs::exists(f.Copy()));

  // A copy that cannot be written is logged once, and tried again later.
  f.editor.recovery.directory = f.dir / "saved.lua" / "state";  // under a file: cannot be made
  f.Change();
  f.editor.log.Clear();
  for (int s = 100; s <= 200; s += 2) KeepRecoveryCopy(f.editor, f.t0 + seconds(s));
  EXPECT_EQ(f.editor.log.lines().count(), 1);
  f.editor.recovery.directory = f.dir / "state";
  KeepRecoveryCopy(f.editor, f.t0 + seconds(300));
  EXPECT_TRUE(f.CopyHolds());
}

TEST(RecoveryCopy, TheShellIsToldWhenToComeBack) {
  CopyFixture f;
  EXPECT_FALSE(KeepRecoveryCopy(f.editor, f.t0));
  f.Change();
  const auto due = KeepRecoveryCopy(f.editor, f.t0);
  ASSERT_TRUE(due);
  EXPECT_GT(*due, milliseconds(0));
  EXPECT_LE(*due, milliseconds(kRecoveryLatest));
  EXPECT_FALSE(fs::exists(f.Copy()));
  EXPECT_FALSE(KeepRecoveryCopy(f.editor, f.t0 + *due));  // written: nothing more to come back for
  EXPECT_TRUE(f.CopyHolds());
  // Undone back to what was saved: the copy has nothing to give any more.
  ASSERT_TRUE(f.editor.document.Undo());
  EXPECT_FALSE(KeepRecoveryCopy(f.editor, f.t0 + seconds(2)));
  EXPECT_FALSE(fs::exists(f.Copy()));
}

TEST(RecoveryCopy, ALinkOrOtherNodeInItsPlaceIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& copy, const fs::path& mine)> plant;
    fs::file_type type;
  };
  const Case cases[] = {
      {"a link to a file of the user's", [](const fs::path& c, const fs::path& m) { fs::create_symlink(m, c); },
       fs::file_type::symlink},
      {"a link to nowhere",
       [](const fs::path& c, const fs::path& m) { fs::create_symlink(m.parent_path() / "new.txt", c); },
       fs::file_type::symlink},
      {"a FIFO", [](const fs::path& c, const fs::path&) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); },
       fs::file_type::fifo},
      {"a directory", [](const fs::path& c, const fs::path&) { fs::create_directory(c); },
       fs::file_type::directory},
  };
  for (const Case& c : cases) {
    CopyFixture f;
    fs::create_directories(f.dir / "state");
    const fs::path mine = f.dir.Write("notes.txt", "my own notes");
    c.plant(f.Copy(), mine);
    f.Change();
    for (int s : {0, 1, 5, 40, 80}) KeepRecoveryCopy(f.editor, f.t0 + seconds(s));
    EXPECT_EQ(testing::ReadFileText(mine), "my own notes") << c.what;
    EXPECT_FALSE(fs::exists(f.dir / "new.txt")) << c.what;
    EXPECT_EQ(fs::symlink_status(f.Copy()).type(), c.type) << c.what;
    EXPECT_EQ(f.LogLinesWith("could not write the recovery copy"), 1) << c.what;
    EXPECT_EQ(f.LogLinesWith("not a regular file"), 1) << c.what;
    // Nothing of the write is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir / "state"), fs::directory_iterator()), 1) << c.what;
  }
}

TEST(RecoveryCopy, ItsDirectoryIsOpenToTheUserAlone) {
  for (const bool existed : {false, true}) {
    CopyFixture f;
    if (existed) {
      fs::create_directories(f.dir / "state");
      fs::permissions(f.dir / "state", fs::perms(0755));
    }
    f.Change();
    KeepRecoveryCopy(f.editor, f.t0);
    KeepRecoveryCopy(f.editor, f.t0 + seconds(5));
    ASSERT_TRUE(f.CopyHolds()) << existed;
    EXPECT_EQ(fs::status(f.dir / "state").permissions() & fs::perms::all, fs::perms::owner_all) << existed;
    EXPECT_EQ(fs::status(f.Copy()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(RecoveryCopy, OfferedWhenItsEditorIsGoneAndRestoredAsModified) {
  CopyFixture f;
  fs::create_directories(f.dir / "state");
  // A copy of a process that has ended, and one of a process that runs; this
  // one, as an editor before this version wrote it, has no lines of its own.
  const pid_t gone = GonePid();
  const std::string level = "-- NAME=Lost Work\r\n";
  f.dir.Write("state/recovery-" + std::to_string(getppid()) + ".lua", level);
  EXPECT_FALSE(OrphanedRecoveryCopy(f.editor.recovery));
  const fs::path orphan = f.dir.Write("state/recovery-" + std::to_string(gone) + ".lua", level);
  ASSERT_EQ(OrphanedRecoveryCopy(f.editor.recovery), orphan);
  SetChangedAtChristmas(orphan);
  // What a write cut short by the crash left.
  const fs::path unfinished = f.dir.Write("state/recovery-" + std::to_string(gone) + ".lua.tmp", "-- NAME");

  f.desktop.answers.push_back(0);  // Restore
  OfferRecovery(f.editor);
  EXPECT_EQ(f.desktop.questions.back(),
            "Quarrion did not end normally while editing \"Lost Work\" (no file, changed 2026-12-25 14:03). "
            "Restore it?");
  EXPECT_EQ(f.editor.document.settings().mapName, "Lost Work");
  EXPECT_TRUE(f.editor.document.modified());
  EXPECT_TRUE(f.editor.files.level.empty());
  EXPECT_FALSE(fs::exists(orphan));
  EXPECT_FALSE(fs::exists(unfinished));
  EXPECT_FALSE(OrphanedRecoveryCopy(f.editor.recovery));
  // The restored level is this editor's now: its copy is there at once.
  EXPECT_TRUE(f.CopyHolds());
}

TEST(RecoveryCopy, TheQuestionNamesTheLevelAndRestoreGivesBackItsFileAndPack) {
  struct Case {
    fs::path file;
    fs::path pack;
    std::string shown;
  };
  const Case cases[] = {
      {"/home/me/levels/door_duel.lua", "/home/me/levels/index_mine.txt", "door_duel.lua"},
      {"", "", "no file"},
      // Line breaks and quotes in a path stay inside the copy's comment lines.
      {"/home/me/x\nos.exit(3)\n--[[.lua", "/home/me/p\r\n]]\"--/index_a.txt", "x\\x0aos.exit(3)\\x0a--[[.lua"},
  };
  for (const Case& c : cases) {
    CopyFixture f;
    {
      const LevelDocument::Step step(f.editor.document, "Map Name");
      f.editor.document.ChangeSettings([](LevelSettings& s) { s.mapName = "Door Duel"; });
    }
    f.editor.files.level = c.file;
    f.editor.files.pack = c.pack;
    f.Change();
    KeepRecoveryCopy(f.editor, f.t0);
    KeepRecoveryCopy(f.editor, f.t0 + seconds(5));
    ASSERT_TRUE(f.CopyHolds()) << c.shown;
    // Before the level only whole comment lines.
    const std::string text = testing::ReadFileText(f.Copy());
    const std::string head = text.substr(0, text.size() - FormatLevel(f.editor).size());
    std::size_t lines = 0;
    for (std::size_t start = 0; start < head.size(); ++lines) {
      const std::size_t end = head.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << c.shown;
      const std::string line = head.substr(start, end - start);
      EXPECT_EQ(line.rfind("-- ", 0), 0u) << line;
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
      start = end + 2;
    }
    EXPECT_EQ(lines, 2u) << c.shown;

    // The editor is gone; the next one offers its copy.
    const fs::path orphan = OrphanName(f, GonePid());
    fs::rename(f.Copy(), orphan);
    SetChangedAtChristmas(orphan);
    CopyFixture g;
    g.editor.recovery.directory = f.dir / "state";
    g.desktop.answers.push_back(0);  // Restore
    OfferRecovery(g.editor);
    ASSERT_EQ(g.desktop.questions.size(), 1u);
    EXPECT_EQ(g.desktop.questions[0], "Quarrion did not end normally while editing \"Door Duel\" (" + c.shown +
                                          ", changed 2026-12-25 14:03). Restore it?");
    EXPECT_EQ(g.editor.files.level, c.file);
    EXPECT_EQ(g.editor.files.pack, c.pack);
    EXPECT_TRUE(g.editor.document.modified());
    EXPECT_EQ(FormatLevel(g.editor), FormatLevel(f.editor));
    EXPECT_FALSE(fs::exists(orphan));
  }
}

TEST(RecoveryCopy, ARestoredLevelIsSavedWhereItWasWithoutAsking) {
  CopyFixture f;
  f.Change();
  const fs::path index = f.dir / "packs" / "index_mine.txt";
  ASSERT_TRUE(SaveIntoLevelPack(f.editor, index));
  const fs::path file = f.editor.files.level;
  f.Change();
  KeepRecoveryCopy(f.editor, f.t0);
  KeepRecoveryCopy(f.editor, f.t0 + seconds(5));
  ASSERT_TRUE(f.CopyHolds());
  fs::rename(f.Copy(), OrphanName(f, GonePid()));

  CopyFixture g;
  g.editor.recovery.directory = f.dir / "state";
  g.desktop.answers.push_back(0);  // Restore
  OfferRecovery(g.editor);
  ASSERT_TRUE(SaveLevel(g.editor));
  EXPECT_TRUE(g.desktop.dialogs.empty());
  EXPECT_EQ(g.editor.files.level, file);
  EXPECT_EQ(testing::ReadFileText(file), FormatLevel(g.editor));
  EXPECT_FALSE(g.editor.document.modified());
  EXPECT_TRUE(fs::is_empty(f.dir / "state"));
}

TEST(RecoveryCopy, OnlyARegularFileIsOffered) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& copy, const fs::path& level)> plant;
  };
  const Case cases[] = {
      {"a directory",
       [](const fs::path& c, const fs::path&) {
         fs::create_directories(c);
         std::ofstream(c / "inside.txt") << "x";
       }},
      {"a FIFO", [](const fs::path& c, const fs::path&) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); }},
      {"a link to a level", [](const fs::path& c, const fs::path& l) { fs::create_symlink(l, c); }},
  };
  for (const Case& c : cases) {
    CopyFixture f;
    fs::create_directories(f.dir / "state");
    const fs::path level = f.dir.Write("mine.lua", "-- NAME=Mine\r\n");
    const fs::path orphan = f.dir / "state" / "recovery-999999.lua";
    c.plant(orphan, level);
    const fs::file_type type = fs::symlink_status(orphan).type();
    EXPECT_FALSE(OrphanedRecoveryCopy(f.editor.recovery)) << c.what;
    OfferRecovery(f.editor);
    EXPECT_TRUE(f.desktop.questions.empty()) << c.what;
    EXPECT_EQ(fs::symlink_status(orphan).type(), type) << c.what;
    EXPECT_EQ(testing::ReadFileText(level), "-- NAME=Mine\r\n") << c.what;
  }
}

TEST(RecoveryCopy, AnAnsweredCopyIsNeverOfferedAgain) {
  enum Answer { kRestore = 0, kDiscard = 1 };
  for (const int answer : {kRestore, kDiscard}) {
    for (const bool removable : {true, false}) {
      CopyFixture f;
      fs::create_directories(f.dir / "state");
      const fs::path orphan = f.dir.Write("state/recovery-999999.lua", "-- NAME=Lost Work\r\n");
      // Something takes the copy's place while the question is open, and that cannot be removed.
      if (!removable) {
        f.desktop.whileAsking = [&] {
          fs::remove(orphan);
          fs::create_directories(orphan / "inside");
        };
      }
      f.desktop.answers.push_back(answer);
      OfferRecovery(f.editor);
      ASSERT_EQ(f.desktop.questions.size(), 1u);
      EXPECT_FALSE(fs::exists(orphan)) << answer << removable;
      EXPECT_EQ(fs::exists(f.dir / "state" / "recovery-999999.lua.stale"), !removable) << answer << removable;
      CopyFixture g;
      g.editor.recovery.directory = f.dir / "state";
      OfferRecovery(g.editor);
      EXPECT_TRUE(g.desktop.questions.empty()) << answer << removable;
    }
  }
}

}  // namespace
}  // namespace quarrion
