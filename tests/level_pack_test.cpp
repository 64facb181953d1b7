#include "levelfile/level_pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "editing/deferred_picture.h"
#include "editing/level_saving.h"
#include "editor_fixture.h"
#include "levelfile/safe_names.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::EditorFixture;
using testing::TempDir;

TEST(PackNames, FileNamesFromUserTextStayInTheirDirectory) {
  struct Case {
    const char* author;
    const char* mapName;
    const char* base;
  } cases[] = {
      {"Ann", "Demo", "Ann_Demo"},
      {"", "", "_vyk_0000"},
      {"Ann", "Demo.LUA", "Ann_Demo.LUA"},
      {"..", "x", "_.._x"},
      {".hidden", "", "_.hidden_0000"},
      {"a/b", "..\\..\\evil", "a_b_.._.._evil"},
      {"Ann", "../../etc/passwd", "Ann_.._.._etc_passwd"},
      {"Ann", "say \"hi\"", "Ann_say _hi_"},
      {"Ann", "tab\there\nnew", "Ann_tab_here_new"},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelBaseName(c.author, c.mapName), c.base) << c.author << "|" << c.mapName;

  EXPECT_EQ(SafeFileBaseName(""), "_");
  EXPECT_EQ(SafeFileBaseName("."), "_.");
  EXPECT_EQ(SafeFileBaseName(".."), "_..");
  EXPECT_EQ(SafeFileBaseName("a.b"), "a.b");

  EXPECT_EQ(LevelFileName("Ann_Demo"), "Ann_Demo.lua");
  EXPECT_EQ(LevelFileName("Ann_Demo.LUA"), "Ann_Demo.LUA");
  EXPECT_EQ(LevelFileName("Ann_Demo.Lua"), "Ann_Demo.Lua");
  EXPECT_EQ(LevelFileName("lua"), "lua.lua");
}

TEST(PackNames, PackIndexAndPackNameFromTheTypedName) {
  struct Case {
    const char* typed;
    const char* indexFile;
    const char* pack;
  } cases[] = {
      {"MyPack", "index_mypack.txt", "mypack"},
      {"Index_Foo.TXT", "index_foo.txt", "foo"},
      {"index_bar.txt", "index_bar.txt", "bar"},
      {"foo.txt.bak", "index_foo.txt.bak", "foo"},
      {"/some/where/MyPack", "index_mypack.txt", "mypack"},
      {"..\\..\\Up", "index_up.txt", "up"},
      {"a\"b", "index_a_b.txt", "a_b"},
      {"", "index_.txt", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackIndexFileName(c.typed), c.indexFile) << c.typed;
    EXPECT_EQ(PackName(PackIndexFileName(c.typed)), c.pack) << c.typed;
  }
  EXPECT_EQ(PackRegistrationText("index_mypack.txt", "mypack"),
            "\r\nvexlor.AddLevelPack( \"levels/index_mypack.txt\", \"mypack\")\r\n");
}

TEST(PackEntries, ReadsFieldsByKeyAndNeverBorrowsFromOtherText) {
  struct Case {
    const char* line;
    PackEntry entry;
  } cases[] = {
      {"{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"999, no one\"}",
       {"Ann_Demo", "Demo", "Ann", "999, no one"}},
      // Keys in any order, and missing keys give empty fields.
      {"{par_time=\"12\" file=\"x\"}", {"x", "", "", "12"}},
      // A value holding key text: only a key outside quotes counts.
      {"{file=\"Ann_x author=y\" name=\"x author=y\" author=\"Ann\" par_time=\"1\"}",
       {"Ann_x author=y", "x author=y", "Ann", "1"}},
      // No closing quote: the value runs to the end of the line.
      {"{file=\"open", {"open", "", "", ""}},
      // Unquoted values end at a blank or "}".
      {"{file=abc name=def}", {"abc", "def", "", ""}},
      // An odd quote inside a value (an old file): later keys are still found.
      {"{file=\"a\" name=\"x\"y\" author=\"Ann\" par_time=\"9\"}", {"a", "x", "Ann", "9"}},
      // "filename=" is not the "name=" key, "profile=" not the "file=" key.
      {"{file=\"f\" filename=\"g\"}", {"f", "", "", ""}},
  };
  for (const Case& c : cases) {
    auto entry = ReadPackEntry(c.line);
    ASSERT_TRUE(entry) << c.line;
    EXPECT_EQ(*entry, c.entry) << c.line;
  }
  EXPECT_FALSE(ReadPackEntry(""));
  EXPECT_FALSE(ReadPackEntry("-- my pack, profile=\"x\""));
  EXPECT_FALSE(ReadPackEntry("{name=\"no file key\"}"));

  const std::string longName(5000, 'n');
  auto entry = ReadPackEntry("{file=\"f\" name=\"" + longName + "\" author=\"A\" par_time=\"1\"}");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, longName);
  EXPECT_EQ(entry->author, "A");
}

TEST(PackEntries, WrittenValuesCannotBreakTheLine) {
  EXPECT_EQ(FormatPackEntry(SavedLevelEntry("Ann", "Demo")),
            "{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"999, no one\"}\r\n");
  EXPECT_EQ(FormatPackEntry(SavedLevelEntry("", "")),
            "{file=\"_vyk_0000\" name=\"\" author=\"_vyk\" par_time=\"999, no one\"}\r\n");
  const PackEntry odd = SavedLevelEntry("A\"n\\n", "say \"hi\"\r\nnext");
  const std::string line = FormatPackEntry(odd);
  EXPECT_EQ(line, "{file=\"A_n_n_say _hi___next\" name=\"say 'hi'  next\" author=\"A'n\\n\" par_time=\"999, no one\"}\r\n");
  // What was written reads back as written.
  auto back = ReadPackEntry(std::string_view(line).substr(0, line.size() - 2));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "say 'hi'  next");
  EXPECT_EQ(back->author, "A'n\\n");
}

TEST(PackRewrite, ReplacesTheLevelsEntryAndKeepsEverythingElse) {
  const std::string old =
      "-- levels of the cave pack\r\n"
      "{file=\"ann_demo\" name=\"Old\" author=\"Ann\" par_time=\"12\"}\r\n"
      "\r\n"
      "{file=\"Bob_Maze\" name=\"Maze\"}\n"
      "{file=\"Cy_Hill\" name=\"Hill\" author=\"Cy\" par_time=\"30, Cy\"}";
  const std::string expected =
      "-- levels of the cave pack\r\n"
      "\r\n"
      "{file=\"Bob_Maze\" name=\"Maze\" author=\"\" par_time=\"\"}\r\n"
      "{file=\"Cy_Hill\" name=\"Hill\" author=\"Cy\" par_time=\"30, Cy\"}\r\n"
      "{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"999, no one\"}\r\n";
  const PackEntry saved = SavedLevelEntry("Ann", "Demo");
  const std::string once = RewritePackIndex(old, saved);
  EXPECT_EQ(once, expected);
  // Saving again keeps one entry, still last.
  EXPECT_EQ(RewritePackIndex(once, saved), expected);
  EXPECT_EQ(RewritePackIndex("", saved), FormatPackEntry(saved));
}

TEST(PackRewrite, KeepsEveryEntryWhateverItsLineEndsAndNeighbours) {
  const std::string a = "{file=\"A_a\" name=\"a\" author=\"A\" par_time=\"1\"}";
  const std::string b = "{file=\"B_b\" name=\"b {x}\" author=\"B\" par_time=\"2\"}";
  const std::string c = "{file=\"C_c\" name=\"c\" author=\"C\" par_time=\"3\"}";
  const PackEntry saved = SavedLevelEntry("Ann", "Demo");
  const std::string expected = a + "\r\n" + b + "\r\n" + c + "\r\n" + FormatPackEntry(saved);
  struct Case {
    const char* what;
    std::string index;
  } cases[] = {
      {"CR alone", a + "\r" + b + "\r" + c + "\r"},
      {"LF alone", a + "\n" + b + "\n" + c},
      {"mixed ends", a + "\r\n" + b + "\r" + c + "\n"},
      {"one line", a + b + c},
      {"one line with blanks", a + " " + b + "  " + c + "\r\n"},
      {"two on one line", a + "\r" + b + c},
  };
  for (const Case& k : cases) {
    const std::string once = RewritePackIndex(k.index, saved);
    EXPECT_EQ(once, expected) << k.what;
    EXPECT_EQ(RewritePackIndex(once, saved), once) << k.what;
  }
  // A line that holds no second entry stays one line, braces and all.
  EXPECT_EQ(PackIndexPieces("-- {a} {b}\r" + a + " {note}"),
            (std::vector<std::string_view>{"-- {a} {b}", a + " {note}"}));
}

// The pack a level file belongs to: the one index beside it that lists it,
// whatever the letter case and wherever on its line the entry stands.
TEST(PackListing, IsTheOneIndexBesideTheLevelThatListsIt) {
  TempDir dir;
  const fs::path level = dir.Write("Ann_Demo.lua", "levelw=20\r\n");
  EXPECT_TRUE(FindPackListing(level).empty());
  dir.Write("index_other.txt", "{file=\"Bob_Maze\"}\r\n");
  dir.Write("index_cave.lua", "{file=\"Ann_Demo\"}\r\n");  // no pack index: not .txt
  dir.Write("cave.txt", "{file=\"Ann_Demo\"}\r\n");        // nor without "index_"
  EXPECT_TRUE(FindPackListing(level).empty());
  const fs::path cave = dir.Write("index_cave.txt", "{file=\"Bob_Maze\"} {file=\"ann_demo\" name=\"Demo\"}\n");
  EXPECT_EQ(FindPackListing(level), cave);
  dir.Write("index_more.txt", "{file=\"ANN_DEMO\"}\r\n");
  EXPECT_TRUE(FindPackListing(level).empty());  // two packs list it: neither is known
}

// Runs the save in a scratch directory; the process's working directory is
// never moved.
struct PackSave : ::testing::Test {
  PackSave() : saved(fs::current_path()) {}

  void Save(std::optional<fs::path> answer) {
    f.desktop.fileAnswers.push_back(std::move(answer));
    SaveToLevelPack(f.editor);
  }
  std::vector<std::string> Log() const { return f.editor.log.lines().items(); }

  fs::path saved;
  TempDir dir;
  EditorFixture f;
};

TEST_F(PackSave, NewPackIsCreatedRegisteredAndGetsTheLevel) {
  f.ChangeSettings([&](LevelSettings& s) { s.author = "Ann"; });
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "Demo"; });
  dir.Write("index.lua", "vexlor.AddLevelPack( \"levels/index_old.txt\", \"old\")");
  Save(dir / "MyPack");

  EXPECT_EQ(f.desktop.dialogs, std::vector<std::string>{"save Vexlor Map-Packs index_*.txt"});
  EXPECT_EQ(Log(), (std::vector<std::string>{"registering new level pack ...", "level pack <index_mypack.txt> registered.",
                                            "creating level pack ...", "<index_mypack.txt> updated."}));
  EXPECT_EQ(TempDir::Read(dir / "index_mypack.txt"),
            "{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"999, no one\"}\r\n");
  EXPECT_EQ(TempDir::Read(dir / "index.lua"),
            "vexlor.AddLevelPack( \"levels/index_old.txt\", \"old\")"
            "\r\nvexlor.AddLevelPack( \"levels/index_mypack.txt\", \"mypack\")\r\n");
  EXPECT_TRUE(fs::exists(dir / "Ann_Demo.lua"));
  // The pack's directory is the one chosen last; the process's working directory stays.
  EXPECT_EQ(f.editor.files.directories.chosen, dir.path());
  EXPECT_EQ(fs::current_path(), saved);
  EXPECT_TRUE(f.editor.modes.deferredPicture);
  EXPECT_TRUE(f.desktop.messages.empty());
  // Nothing but what the game reads, the map picture once it is drawn: no
  // lock file or scratch file is left behind.
  ASSERT_TRUE(ServeDeferredPicture(f.editor));
  std::set<std::string> files;
  for (const auto& e : fs::directory_iterator(dir.path())) files.insert(e.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"Ann_Demo.lua", "Ann_Demo.png", "index.lua", "index_mypack.txt"}));
}

TEST_F(PackSave, APipeOrALinkToOneInTheLevelsOrThePicturesPlaceIsNotReplaced) {
  f.ChangeSettings([&](LevelSettings& s) {
    s.author = "Ann";
    s.mapName = "Demo";
  });
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const char* how : {"pipe", "link"}) {
    if (std::string(how) == "pipe") ASSERT_EQ(::mkfifo((dir / "Ann_Demo.lua").c_str(), 0600), 0);
    else fs::create_symlink("pipe", dir / "Ann_Demo.lua");
    f.editor.log.Clear();
    Save(dir / "Cave");
    EXPECT_EQ(Log().back(), "could not write Ann_Demo.lua: not a regular file") << how;
    EXPECT_FALSE(fs::exists(dir / "index_cave.txt")) << how;
    EXPECT_FALSE(fs::exists(dir / "index.lua")) << how;
    EXPECT_FALSE(f.editor.modes.deferredPicture) << how;
    EXPECT_EQ(fs::symlink_status(dir / "Ann_Demo.lua").type(),
              std::string(how) == "pipe" ? fs::file_type::fifo : fs::file_type::symlink);
    fs::remove(dir / "Ann_Demo.lua");
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

  // The level saves; its picture does not replace the pipe in its place.
  fs::create_symlink("pipe", dir / "Ann_Demo.png");
  Save(dir / "Cave");
  ASSERT_TRUE(fs::is_regular_file(dir / "Ann_Demo.lua"));
  f.editor.log.Clear();
  ServeDeferredPicture(f.editor);
  EXPECT_EQ(Log().front(), "could not write Ann_Demo.png: not a regular file");
  EXPECT_TRUE(fs::is_symlink(dir / "Ann_Demo.png"));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
}

TEST_F(PackSave, ExistingPackIsRewrittenWithoutANewRegistration) {
  f.ChangeSettings([&](LevelSettings& s) { s.author = "Ann"; });
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "Demo"; });
  const std::string registry = "x" + PackRegistrationText("index_cave.txt", "cave");
  dir.Write("index.lua", registry);
  dir.Write("index_cave.txt", "{file=\"ANN_DEMO\" name=\"Old\" author=\"Ann\" par_time=\"3\"}\r\n"
                              "{file=\"Bob_Maze\" name=\"Maze\" author=\"Bob\" par_time=\"5\"}\r\n");
  Save(dir / "index_cave.txt");
  Save(dir / "Cave");

  EXPECT_EQ(Log(), (std::vector<std::string>{"opening existing level pack ...", "<index_cave.txt> updated.",
                                            "opening existing level pack ...", "<index_cave.txt> updated."}));
  EXPECT_EQ(TempDir::Read(dir / "index_cave.txt"),
            "{file=\"Bob_Maze\" name=\"Maze\" author=\"Bob\" par_time=\"5\"}\r\n"
            "{file=\"Ann_Demo\" name=\"Demo\" author=\"Ann\" par_time=\"999, no one\"}\r\n");
  EXPECT_EQ(TempDir::Read(dir / "index.lua"), registry);
}

TEST_F(PackSave, AnotherLevelsFileIsReplacedOnlyWhenTheUserSaysSo) {
  f.ChangeSettings([&](LevelSettings& s) { s.author = "Tester"; });
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "Door Duel"; });
  f.ChangeSettings([&](LevelSettings& s) { s.forceX = "5"; });
  Save(dir / "Duel");
  const std::string duel = TempDir::Read(dir / "Tester_Door Duel.lua");
  const std::string index = TempDir::Read(dir / "index_duel.txt");
  // Saving the level's own file again asks nothing.
  Save(dir / "Duel");
  EXPECT_TRUE(f.desktop.questions.empty());

  // Reset Map keeps the map name and author, so a new level would take the file.
  f.editor.files.level.clear();
  f.editor.files.pack.clear();
  const std::string question =
      "The pack already holds a level in Tester_Door Duel.lua (map \"Door Duel\" by Tester). Replace it?";
  for (int answer : {1, -1}) {  // Cancel, and the box escaped
    f.desktop.answers.push_back(answer);
    Save(dir / "Duel");
    ASSERT_FALSE(f.desktop.questions.empty());
    EXPECT_EQ(f.desktop.questions.back(), question);
    EXPECT_EQ(TempDir::Read(dir / "Tester_Door Duel.lua"), duel);
    EXPECT_EQ(TempDir::Read(dir / "index_duel.txt"), index);
    EXPECT_TRUE(f.editor.files.level.empty());
  }
  f.ChangeSettings([&](LevelSettings& s) { s.forceX = ""; });
  f.desktop.answers.push_back(0);  // Replace
  Save(dir / "Duel");
  EXPECT_NE(TempDir::Read(dir / "Tester_Door Duel.lua"), duel);
  EXPECT_FALSE(f.editor.files.level.empty());

  // Without an entry, the names come from the level file itself.
  dir.Write("index_duel.txt", "");
  f.editor.files.level.clear();
  EXPECT_EQ(OtherLevelQuestion(f.editor.files, dir / "Tester_Door Duel.lua", dir / "index_duel.txt"), question);
  EXPECT_EQ(OtherLevelQuestion(f.editor.files, dir / "missing.lua", dir / "index_duel.txt"), std::nullopt);
}

TEST_F(PackSave, AnExistingPackWithoutItsRegistrationIsRegisteredOnce) {
  // A save that died between making the index and registering it.
  dir.Write("index.lua", "-- packs\r\nvexlor.AddLevelPack( \"levels/index_other.txt\", \"other\")\r\n");
  dir.Write("index_cave.txt", "{file=\"Bob_Maze\" name=\"Maze\" author=\"Bob\" par_time=\"5\"}\r\n");
  Save(dir / "Cave");
  Save(dir / "Cave");
  EXPECT_EQ(Log(), (std::vector<std::string>{"opening existing level pack ...", "level pack <index_cave.txt> registered.",
                                            "<index_cave.txt> updated.", "opening existing level pack ...",
                                            "<index_cave.txt> updated."}));
  EXPECT_EQ(TempDir::Read(dir / "index.lua"),
            "-- packs\r\nvexlor.AddLevelPack( \"levels/index_other.txt\", \"other\")\r\n"
            "\r\nvexlor.AddLevelPack( \"levels/index_cave.txt\", \"cave\")\r\n");
  EXPECT_TRUE(HasPackRegistration(TempDir::Read(dir / "index.lua"), "index_cave.txt", "cave"));
  EXPECT_FALSE(HasPackRegistration("vexlor.AddLevelPack( \"levels/index_cave.txt\", \"cave\") -- x", "index_cave.txt", "cave"));
  EXPECT_FALSE(HasPackRegistration("", "index_cave.txt", "cave"));
}

TEST_F(PackSave, LevelsDirectoryIsWhereTheDialogStartsAndCancelDoesNothing) {
  testing::RecordingDesktop desktop;
  Editor editor(desktop);
  fs::create_directory(dir / "levels");
  editor.settings.levelsDirectory = (dir / "levels").string();
  SaveToLevelPack(editor);
  EXPECT_EQ(desktop.dialogStarts, std::vector<fs::path>{dir / "levels"});
  EXPECT_TRUE(editor.log.lines().empty());
  EXPECT_TRUE(fs::is_empty(dir / "levels"));
  EXPECT_FALSE(editor.modes.deferredPicture);
}

TEST_F(PackSave, HostileNamesWriteOnlyInsideThePackDirectory) {
  fs::create_directory(dir / "pack");
  f.ChangeSettings([&](LevelSettings& s) { s.author = ".."; });
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "../../escape"; });
  Save(dir / "pack" / "../pack/Cave");
  EXPECT_TRUE(fs::exists(dir / "pack" / "_.._.._.._escape.lua"));
  EXPECT_TRUE(fs::exists(dir / "pack" / "index_cave.txt"));
  EXPECT_EQ(TempDir::Read(dir / "pack" / "index_cave.txt"),
            "{file=\"_.._.._.._escape\" name=\"../../escape\" author=\"..\" par_time=\"999, no one\"}\r\n");
  EXPECT_FALSE(fs::exists(dir / "escape.lua"));
}

TEST_F(PackSave, FailuresKeepTheOldFilesAndSaySo) {
  // The chosen directory is gone: nothing is written anywhere.
  Save(dir / "gone" / "Cave");
  EXPECT_EQ(Log(), std::vector<std::string>{"could not change to " + (dir / "gone").string() +
                                            ": No such file or directory"});
  EXPECT_EQ(f.desktop.messages, Log());
  EXPECT_TRUE(fs::is_empty(dir.path()));
  f.editor.log.Clear();
  f.desktop.messages.clear();

  // A pack index that cannot be read is never replaced.
  fs::create_directory(dir / "index_dir.txt");
  Save(dir / "index_dir.txt");
  EXPECT_EQ(Log().back(), "could not read index_dir.txt: is a directory");
  EXPECT_EQ(f.desktop.messages, std::vector<std::string>{Log().back()});
  // A pipe of that name is not opened at all (it would wait for a writer).
  ASSERT_EQ(::mkfifo((dir / "index_pipe.txt").c_str(), 0600), 0);
  Save(dir / "index_pipe.txt");
  EXPECT_EQ(Log().back(), "could not read index_pipe.txt: not a plain file");
  f.desktop.messages.pop_back();

  // index.lua cannot be read: no registration, no stray pack index, no
  // level file; the next save registers the pack afresh.
  fs::create_directory(dir / "index.lua");
  Save(dir / "Fresh");
  EXPECT_EQ(Log().back(), "could not read index.lua: is a directory");
  EXPECT_FALSE(fs::exists(dir / "index_fresh.txt"));
  EXPECT_FALSE(fs::exists(dir / "_vyk_0000.lua"));
  EXPECT_FALSE(f.editor.modes.deferredPicture);
  EXPECT_EQ(f.desktop.messages.size(), 2u);

  // A pack index its owner made read-only stays as it was, even for root,
  // and so does everything else of that save.
  fs::remove(dir / "index.lua");
  dir.Write("index_ro.txt", "keep me\r\n");
  fs::permissions(dir / "index_ro.txt", fs::perms::owner_read | fs::perms::group_read);
  f.editor.log.Clear();
  Save(dir / "ro");
  EXPECT_EQ(Log(), (std::vector<std::string>{"opening existing level pack ...",
                                            "could not write index_ro.txt: Permission denied"}));
  EXPECT_EQ(TempDir::Read(dir / "index_ro.txt"), "keep me\r\n");
  EXPECT_FALSE(fs::exists(dir / "_vyk_0000.lua"));
  EXPECT_FALSE(fs::exists(dir / "index.lua"));
  EXPECT_FALSE(f.editor.modes.deferredPicture);

  // Names of up to 255 bytes save: the temporary names do not grow with them.
  const std::string longTyped(245, 'p');
  const std::string longIndex = "index_" + longTyped + ".txt";
  ASSERT_EQ(longIndex.size(), 255u);
  f.editor.log.Clear();
  Save(dir / longTyped);
  EXPECT_EQ(Log().back(), "<" + longIndex + "> updated.");
  EXPECT_EQ(TempDir::Read(dir / longIndex), FormatPackEntry(SavedLevelEntry("", "")));
}

}  // namespace
}  // namespace quarrion
