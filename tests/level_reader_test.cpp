#include "editing/level_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "levelfile/function_block_writer.h"
#include "levelfile/level_writer.h"
#include "levelfile/lua_text.h"
#include "level_file_support.h"
#include "model/text_util.h"
#include "editing/viewport.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::LevelFixtureEditor;

std::string Crlf(std::string_view lines) {
  std::string out;
  for (const char c : lines) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Each fixture NAME.lua is read and dumped; NAME.expected holds the dump.
TEST(ReadLevelText, FixturesReadAsExpected) {
  for (const char* name : {"worked_example", "hand_written", "quoted_values"}) {
    LevelFixtureEditor f;
    const std::string text = testing::ReadFileText(testing::LevelFixture(std::string(name) + ".lua"));
    const std::string expected = testing::ReadFileText(testing::LevelFixture(std::string(name) + ".expected"));
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_EQ(testing::ReadAndDump(f, text), expected) << name;
  }
}

TEST(ReadLevelText, StartsFromAResetMapAndKeepsSettingsTheFileDoesNotSet) {
  LevelFixtureEditor f;
  f.BuildDemo();
  f.ChangeSettings([&](LevelSettings& s) { s.author = "kept"; });
  f.ChangeSettings([&](LevelSettings& s) { s.forceX = "4"; });
  EXPECT_EQ(ReadLevelText(f.editor, "-- NAME=Other\n"), 1);
  const LevelDocument& m = f.editor.document;
  EXPECT_EQ(m.settings().mapName, "Other");
  EXPECT_EQ(m.settings().author, "kept");
  EXPECT_EQ(m.settings().forceX, "4");
  EXPECT_TRUE(m.settings().resetAfterDeath);
  EXPECT_FALSE(m.settings().shuffleOxyds);  // unticked before every read
  EXPECT_EQ(m.functions().count(), 0);
  EXPECT_EQ(m.bands().count(), 0);
  EXPECT_TRUE(m.referrers().empty());
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 5).imageIndex, f.Image("fl-normal"));  // floors come back
  EXPECT_TRUE(f.At(ObjectKind::Actors, 2, 3).empty());
  EXPECT_EQ(f.editor.log.lines().items().back(), "all done.");
}

struct SizeCase {
  std::string lines;
  int width;
  int height;
  int button;
};

TEST(ReadLevelText, SizeLinesRunTheMapSizeCommandOnlyForTheNineSizes) {
  const SizeCase cases[] = {
      {"levelw=39\nlevelh=25\n", 39, 25, 10005},
      {"levelw=58\n", 58, 13, 10007},
      {"levelw=30\n", 30, 13, 0},
      {"levelw=500\nlevelh=0\n", 20, 13, 10001},  // outside the grid: not stored
      {"levelh = 37\n", 20, 37, 10003},
  };
  for (const auto& c : cases) {
    LevelFixtureEditor f;
    f.editor.view.x = 3;
    ReadLevelText(f.editor, c.lines);
    EXPECT_EQ(f.editor.document.levelw(), c.width) << c.lines;
    EXPECT_EQ(f.editor.document.levelh(), c.height) << c.lines;
    EXPECT_EQ(f.editor.view.mapSizeButton, c.button) << c.lines;
    EXPECT_EQ(f.desktop.Called("show minimap"), c.button != 0) << c.lines;
    EXPECT_EQ(f.editor.view.x, c.button != 0 ? 0 : 3) << c.lines;
  }
}

TEST(ReadLevelText, SizeLinesRedrawTheWindowsOnceAFileNotOnceALine) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "levelw=39\nlevelh=25\n";
  LevelFixtureEditor f;
  f.editor.view.x = 3;
  f.desktop.refreshes = 0;
  f.desktop.ClearCalls();
  ReadLevelText(f.editor, text);
  EXPECT_EQ(f.editor.document.levelw(), 39);
  EXPECT_EQ(f.editor.view.mapSizeButton, 10005);
  EXPECT_EQ(f.editor.view.x, 0);
  EXPECT_TRUE(f.desktop.Called("show minimap"));
  EXPECT_LE(f.desktop.refreshes, 3);
  EXPECT_LE(f.desktop.calls.size(), 8u);
}

struct SettingCase {
  std::string line;
  bool resetAfterDeath;  // starting from true
  std::string log;       // the line logged before "all done.", or empty for none
};

TEST(ReadLevelText, SettingLines) {
  const SettingCase cases[] = {
      {"vexlor.ConserveLevel = True", false, "level will NOT reset after death."},
      {"vexlor.ConserveLevel=FALSE", true, "level will reset after death."},
      {"vexlor.ConserveLevel=maybe", true, ""},
      {"vexlor.ConserveLevel", true, ""},
      {"vexlor.AddConstantForce( -2 , 7x)", true, "vexlor.AddConstantForce(-2,7x)"},
      {"oxyd_shuffle()", true, "oxyd stones will shuffle."},
  };
  for (const auto& c : cases) {
    LevelFixtureEditor f;
    f.ChangeSettings([&](LevelSettings& s) { s.resetAfterDeath = true; });
    f.editor.log.Clear();
    ReadLevelText(f.editor, c.line);
    EXPECT_EQ(f.editor.document.settings().resetAfterDeath, c.resetAfterDeath) << c.line;
    const auto& log = f.editor.log.lines();
    EXPECT_EQ(log.count() == 2 ? log.at(0) : "", c.log) << c.line;
  }
  LevelFixtureEditor f;
  ReadLevelText(f.editor, "vexlor.AddConstantForce( -2 , 7x)\noxyd_shuffle()\n");
  EXPECT_EQ(f.editor.document.settings().forceX, "-2");
  EXPECT_EQ(f.editor.document.settings().forceY, "7");
  EXPECT_TRUE(f.editor.document.settings().shuffleOxyds);
}

TEST(ReadLevelText, LongLinesAreReadWhole) {
  LevelFixtureEditor f;
  std::string line = "set_stone(\"st-brick\", 04, 05, {";
  for (int a = 0; a < kAttributeCount; ++a)
    line += (a ? ", " : "") + std::string(kAttributeNames[static_cast<std::size_t>(a)]) + "=\"" +
            std::string(25, static_cast<char>('a' + a % 26)) + "\"";
  line += "})";
  ASSERT_GT(line.size(), 700u);
  ReadLevelText(f.editor, line + "\r\n");
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 5).imageIndex, f.Image("st-brick"));
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 5).attribute(kAttrType), std::string(25, 'a' + 22));
  EXPECT_EQ(f.editor.document.referrers().count(), 1);
}

TEST(ReadLevelText, ABlankLineEndsAFunctionAndTheLinesAfterItAreOrdinaryLines) {
  LevelFixtureEditor f;
  ReadLevelText(f.editor, Crlf("function f()\n"
                               "if %flag[1] == 0 then\n"
                               "set_stone(\"st-brick\", \"3\", \"4\");\n"
                               "\n"
                               "set_stone(\"st-brick\", 03, 04)\n"
                               "end\n"
                               "function g()\n"
                               "end\n"));
  ASSERT_EQ(f.editor.document.functions().count(), 2);
  const LevelFunction& fn = f.editor.document.functions().at(0);
  EXPECT_EQ(fn.command[0], "set_stone");
  EXPECT_EQ(fn.param2[0], "4");
  EXPECT_EQ(fn.setsUsed, 1);
  EXPECT_EQ(f.At(ObjectKind::Stones, 3, 4).imageIndex, f.Image("st-brick"));
  EXPECT_EQ(f.editor.document.functions().at(1).name, "g");
  EXPECT_EQ(f.editor.document.functions().at(1).number, 2);
  const std::vector<std::string> log = {"newFunction()", "newFunction()", "all done."};
  EXPECT_EQ(f.editor.log.lines().items(), log);
}

TEST(ReadLevelText, MoreFunctionsThanTheFirstRoomAndMoreSetsThanFourAreSafe) {
  LevelFixtureEditor f;
  std::string text;
  for (int i = 0; i < 70; ++i) text += "function f" + std::to_string(i) + "()\nend\n";
  text += "function many()\nif a then\nkill_stone(1, 1);\n";
  for (int k = 1; k < 7; ++k) text += "elseif b then\nkill_stone(" + std::to_string(k) + ", 1);\n";
  for (int s = 0; s < 10; ++s) text += "kill_stone(9, 9);\n";
  text += "end\nend\n";
  ReadLevelText(f.editor, text);
  ASSERT_EQ(f.editor.document.functions().count(), 71);
  EXPECT_EQ(f.editor.document.functions().at(69).number, 70);
  const LevelFunction& many = f.editor.document.functions().at(70);
  EXPECT_EQ(many.setsUsed, 4);
  EXPECT_EQ(many.param1[static_cast<std::size_t>(EntryIndex(0, 3))], "3");
  EXPECT_TRUE(many.param1[static_cast<std::size_t>(EntryIndex(1, 3))].empty());
}

struct CommandCase {
  std::string line;
  std::string target, param1, param2;
  std::string written;  // the line the writer makes of what was read
};

// Every argument but the last runs to the next ",", the last to the next ")",
// so a ")" inside an earlier argument stays in it. A quoted argument is read
// whole, escapes undone; "kill_" arguments are written back as integers only.
TEST(ReadLevelText, FunctionArgumentsRunToTheirSeparators) {
  const CommandCase cases[] = {
      {"kill_stone(1); os.exit(3), 2);", "", "1);os.exit(3)", "2", "kill_stone(1, 2);"},
      {"kill_stone(4, 5) or x(6);", "", "4", "5", "kill_stone(4, 5);"},
      {"kill_stone(7);", "", "7", "", "kill_stone(7, 0);"},  // too few: as far as it goes
      {"set_stone(st-wood(1), 5, 3);", "st-wood(1)", "5", "3", "set_stone(\"st-wood(1)\", \"5\", \"3\");"},
      {"set_item(\"a), \\\"b\\\"\", \"x)\", \"y, z\");", "a), \"b\"", "x)", "y, z",
       "set_item(\"a), \\\"b\\\"\", \"x)\", \"y, z\");"},
      {"set_stone(\"st-brick\");", "st-brick", "", "", "set_stone(\"st-brick\", \"\", \"\");"},
      {"vexlor.SendMessage(vexlor.GetNamedObject(\"door\"), open(1), 2);", "door", "open(1)", "2",
       "vexlor.SendMessage(vexlor.GetNamedObject(\"door\"), \"open(1)\", \"2\");"},
  };
  for (const auto& c : cases) {
    LevelFixtureEditor f;
    ReadLevelText(f.editor, "function f()\nif %flag[1] == 0 then\n" + c.line + "\nend\nend\n");
    ASSERT_EQ(f.editor.document.functions().count(), 1) << c.line;
    const LevelFunction& fn = f.editor.document.functions().at(0);
    EXPECT_EQ(fn.target[0], c.target) << c.line;
    EXPECT_EQ(fn.param1[0], c.param1) << c.line;
    EXPECT_EQ(fn.param2[0], c.param2) << c.line;
    EXPECT_EQ(FormatCommandLine(fn, 0), c.written) << c.line;
  }
}

// The reader strips an object line only up to its table and reads the table
// from the line as it stands, skipping its blanks: every line reads as the
// same line without its blanks outside quotes, the notes included, also
// where the coordinates or the table's end lie in odd places.
TEST(ReadLevelText, AnObjectLineReadsAsItsTextWithoutBlanksOutsideQuotes) {
  const std::string lines[] = {
      "set_stone( \"st-brick\" , 1 , 2 , { na me = \"a b\" , tar get=\"x, y\" } )",
      "set_stone(\"st-brick\", 5 {name=\"x\", y=3})",
      "set_stone(\"st-brick\"{name=\"x\"}, 1, 2)",
      "set_stone(\"st-brick\", 1, 2, {name = \"a}\", text = \"b\" } trailing, {name=\"c\"})",
      "set_stone(\"st-brick\", 1, 2, {name=\"open)",
      "set_stone(\"st-brick\", 1, 2, {name=\"x\", text = \"esc\\\" }\"  , action = call back)",
      "set_{stone(\"st-brick\", 1, 2, {name=\"x\"})",
      "set_stone(\"st-brick\", 1, 2, {\"na me\"=\"q\", name=v a l, = \"w\", text=})",
      "set_stone(\"st-brick\", 1 2, 3, {name=\"x\"})",
      " set_item (\"it-key\",06,07,{targetx = 1 2 , flavor = \"\\9\" })",
      "set_stone(\"st-brick\", 1, 2, {name=\"bad \\q escape\"})",
  };
  for (const std::string& line : lines) {
    LevelFixtureEditor f, g;
    EXPECT_EQ(testing::ReadAndDump(f, line + "\r\n"), testing::ReadAndDump(g, StripBlanksOutsideQuotes(line) + "\r\n"))
        << line;
  }
  LevelFixtureEditor f;
  ReadLevelText(f.editor, lines[0] + "\r\n" + lines[1] + "\r\n");
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 2).attribute(kAttrName), "a b");
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 2).attribute(kAttrTarget), "x, y");
  EXPECT_EQ(f.At(ObjectKind::Stones, 5, 0).attribute(kAttrName), "x");
}

// An overlay's name ("_" first) names no object: its line places nothing.
// (Its position in the overlay list was once taken for an image index, and
// "_1red" placed the second image, fl-water.)
TEST(ReadLevelText, ALineNamingAnOverlayPlacesNothing) {
  LevelFixtureEditor f;
  f.editor.images.AddOverlay("_0blue", nullptr);
  f.editor.images.AddOverlay("_1red", nullptr);
  ReadLevelText(f.editor, "set_stone(\"_1red\", 2, 3)\r\nset_item(\"_0blue\", 4, 4)\r\n");
  EXPECT_EQ(f.Cell(ObjectKind::Floors, 2, 3).objectName, std::string_view("fl-normal"));
  EXPECT_TRUE(f.Cell(ObjectKind::Stones, 2, 3).empty());
  EXPECT_TRUE(f.Cell(ObjectKind::Items, 4, 4).empty());
}

// A name of 20 e-acute is 40 bytes but 20 characters: it is kept whole, and
// the referrer list holds the same name. One of 40 is cut to 31, between two
// characters. Either is written as valid UTF-8 and reads back the same.
TEST(ReadLevelText, TextsHoldThirtyOneCharactersWhateverTheirBytes) {
  std::string twenty, forty;
  for (int i = 0; i < 40; ++i) (i < 20 ? twenty : forty) += "\xc3\xa9";
  forty = twenty + forty;
  for (const auto& [given, kept, noted] :
       {std::tuple{twenty, twenty, false}, std::tuple{forty, forty.substr(0, 62), true}}) {
    LevelFixtureEditor f;
    ReaderNotes notes;
    ReadLevelText(f.editor, "set_item(\"it-key\", 06, 07, {name=\"" + given + "\", text=\"" + given + "\"})\r\n",
                  &notes);
    EXPECT_EQ(f.At(ObjectKind::Items, 6, 7).attribute(kAttrName), kept);
    EXPECT_EQ(f.At(ObjectKind::Items, 6, 7).attribute(kAttrText), kept);
    EXPECT_EQ(f.editor.document.referrers().items(), std::vector<std::string>{kept});
    EXPECT_EQ(notes.kept().size(), noted ? 2u : 0u);
    const std::string file = FormatLevel(f.editor);
    EXPECT_TRUE(IsUtf8(file));
    LevelFixtureEditor g;
    ReadLevelText(g.editor, file);
    EXPECT_EQ(g.At(ObjectKind::Items, 6, 7).attribute(kAttrName), kept);
    EXPECT_EQ(g.editor.document.referrers().items(), std::vector<std::string>{kept});
  }
}

// The table is read only up to a "}" that stands outside quotes; a line
// without one keeps its object but not its table.
TEST(ReadLevelText, AnAttributeTableNeedsItsClosingBrace) {
  const std::pair<std::string, std::string> cases[] = {
      {"set_item(\"it-key\", 06, 07, {name=\"shut\"})", "shut"},
      {"set_item(\"it-key\", 06, 07, {name=\"a}b\"}", "a}b"},
      {"set_item(\"it-key\", 06, 07, {name=\"open\"", ""},
      {"set_item(\"it-key\", 06, 07, {name=\"open\", text=\"}\"", ""},
      {"set_item(\"it-key\", 06, 07, {name=\"unclosed})", ""},
  };
  for (const auto& [line, name] : cases) {
    LevelFixtureEditor f;
    ReadLevelText(f.editor, line + "\r\n");
    EXPECT_EQ(f.At(ObjectKind::Items, 6, 7).imageIndex, f.Image("it-key")) << line;
    EXPECT_EQ(f.At(ObjectKind::Items, 6, 7).attribute(kAttrName), name) << line;
    EXPECT_EQ(f.editor.document.referrers().count(), name.empty() ? 0 : 1) << line;
    const std::string file = FormatLevel(f.editor);
    const std::size_t at = file.find("set_item(\"it-key\"");
    ASSERT_NE(at, std::string::npos) << file;
    const std::string written = file.substr(at, file.find('\n', at) - at);
    EXPECT_EQ(written.find('{') != std::string::npos, !name.empty()) << written;
  }
}

TEST(ReaderNotes, AnExcerptIsCutAfterItsBytesAndNeverInsideACharacter) {
  const std::string a118(118, 'a');
  const struct {
    std::string text, excerpt;
  } cases[] = {
      {"short", "short"},
      {std::string(120, 'a'), std::string(120, 'a')},
      {std::string(121, 'a'), std::string(120, 'a') + "..."},
      {a118 + "a\xc3\xa9" "b", a118 + "a..."},                  // an e-acute across the cut goes whole
      {a118 + "\xc3\xa9" "b", a118 + "\xc3\xa9..."},            // one that ends at the cut stays
      {a118.substr(1) + "\xf0\x9f\x98\x80" "b", a118.substr(1) + "..."},  // four bytes, the cut after the third
      {std::string(120, 'a') + "\xc3\xa9", std::string(120, 'a') + "..."},
      {std::string(130, '\x80'), std::string(120, '\x80') + "..."},  // no UTF-8: cut where it falls
  };
  for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.text;
}

TEST(ReaderNotes, AReadingKeepsTheFirstThousandNotesEachWithAnExcerptOfItsLine) {
  // One object line whose 2,500 keys are no attributes, a note each, then one more note.
  std::string line = "set_stone(\"st-brick\", 05, 03, {" + std::string(60, 'k') + "=1, ";
  for (int i = 1; i < 2500; ++i) line += "key" + std::to_string(i) + "=1, ";
  line += "name=\"door\"})";
  LevelFixtureEditor f;
  ReaderNotes notes;
  ReadLevelText(f.editor, "levelw=20\r\n" + line + "\r\nxx\r\n", &notes);
  EXPECT_EQ(notes.count(), 2501u);
  EXPECT_EQ(notes.more(), 1501u);
  ASSERT_EQ(notes.kept().size(), 1000u);
  for (const ReaderNote& n : notes.kept()) {
    EXPECT_EQ(n.line, 2);
    EXPECT_EQ(n.text, line.substr(0, 120) + "...");
  }
  // A name in a note is cut short too, so the note still says what became of it.
  EXPECT_EQ(notes.kept()[0].why, "\"" + std::string(40, 'k') + "...\" is no attribute; ignored");
  EXPECT_EQ(notes.kept()[1].why, "\"key1\" is no attribute; ignored");
  // The line gave what it could past the notes.
  EXPECT_EQ(f.Cell(ObjectKind::Stones, 5, 3).attribute(kAttrName).view(), "door");
}

TEST(ReadLevelText, LogsTheFirstThousandLinesOfAReadingAndCountsTheRest) {
  const std::string name(300, 'n');
  std::string text = "-- NAME=" + name + "\r\n";
  for (int i = 0; i < 1200; ++i) text += "oxyd_shuffle()\r\n";
  LevelFixtureEditor f;
  f.editor.log.Clear();
  ReadLevelText(f.editor, text);
  EXPECT_EQ(f.editor.document.settings().mapName, name);
  EXPECT_TRUE(f.editor.document.settings().shuffleOxyds);
  const auto& log = f.editor.log.lines().items();
  ASSERT_EQ(log.size(), 1002u);
  EXPECT_EQ(log[0], "map name: " + name.substr(0, 120) + "...");
  EXPECT_EQ(log[999], "oxyd stones will shuffle.");
  EXPECT_EQ(log[1000], "and 201 more lines like these");
  EXPECT_EQ(log[1001], "all done.");
}

// The reader on its own, as quarrion-level uses it: a document and an image
// table, and a report of what the editor would do after the reading.
TEST(ReadLevel, ReadsIntoADocumentAndReportsWhatTheEditorDoesAfter) {
  ImageTable images;
  for (const char* name : {"fl-normal", "st-brick", "it-key"}) images.AddImage(name, testing::SolidPicture(Rgb(1, 2, 3)));
  const struct {
    std::string text;
    bool sizeLineRead, mapSizeRead;
    ObjectKind kind;  // given Actors
  } cases[] = {
      {"-- NAME=Plain\n", false, false, ObjectKind::Actors},
      {"levelw=30\n", true, false, ObjectKind::Actors},
      // 39 x 13 after the first line is a map size, though 39 x 20 is none.
      {"levelw=39\nlevelh=20\n", true, true, ObjectKind::Actors},
      {"set_item(\"it-key\", 1, 1)\nset_stone(\"st-brick\", 2, 1)\n", false, false, ObjectKind::Stones},
  };
  for (const auto& c : cases) {
    LevelDocument level;
    LevelReadOptions options;
    options.kind = ObjectKind::Actors;
    const LevelReadReport report = ReadLevel(level, images, c.text, options);
    EXPECT_EQ(report.sizeLineRead, c.sizeLineRead) << c.text;
    EXPECT_EQ(report.mapSizeRead, c.mapSizeRead) << c.text;
    EXPECT_EQ(report.kind, c.kind) << c.text;
    EXPECT_EQ(level.cell(ObjectKind::Floors, CellIndex(5, 5)).imageIndex, 0) << c.text;  // reset to fl-normal
  }
  LevelDocument level;
  const LevelReadReport report = ReadLevel(level, images, "-- NAME=Cave\nfunction f()\nend\nset_item(\"it-key\", 3, 4)\n");
  EXPECT_EQ(level.settings().mapName, "Cave");
  EXPECT_EQ(level.cell(ObjectKind::Items, CellIndex(3, 4)).imageIndex, 2);
  EXPECT_EQ(report.log.lines().items(), (std::vector<std::string>{"map name: Cave", "newFunction()"}));
}

TEST(ReadLevelFile, AFileThatCannotBeReadLeavesTheLevelAndSaysWhy) {
  LevelFixtureEditor f;
  f.BuildDemo();
  f.ChangeSettings([&](LevelSettings& s) { s.shuffleOxyds = true; });
  f.editor.log.Clear();
  const std::string before = FormatLevel(f.editor);
  ReaderNotes notes;
  testing::TempDir dir;
  EXPECT_EQ(ReadLevelFile(f.editor, dir / "missing.lua", &notes), 0);
  EXPECT_EQ(ReadLevelFile(f.editor, dir.path()), 0);  // a directory reads as nothing
  if (std::filesystem::exists("/dev/zero")) {
    EXPECT_EQ(ReadLevelFile(f.editor, "/dev/zero"), 0);  // nor does an endless file
  }
  EXPECT_EQ(FormatLevel(f.editor), before);
  EXPECT_TRUE(f.editor.document.settings().shuffleOxyds);
  ASSERT_GE(f.editor.log.lines().count(), 2);
  EXPECT_EQ(f.editor.log.lines().at(0), "could not read missing.lua: No such file or directory");
  ASSERT_GE(f.desktop.messages.size(), 2u);
  EXPECT_EQ(f.desktop.messages.at(0), "could not read missing.lua: No such file or directory");
  EXPECT_EQ(f.desktop.messages.at(1).rfind("could not read ", 0), 0u);
  ASSERT_EQ(notes.count(), 1u);
  EXPECT_EQ(notes.kept()[0].line, 0);
}

// Writer -> reader -> writer gives the same file, apart from what the reader
// is known to change: bands come back in reverse order, so a second round
// trip gives the first file again.
TEST(LevelRoundTrip, WriterReaderWriterKeepsTheFile) {
  LevelFixtureEditor f;
  f.BuildDemo();
  FloorWith(f.editor, "fl-normal");  // a floor left empty comes back as fl-normal
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "Round \"trip\" = 100%"; });
  f.ChangeSettings([&](LevelSettings& s) { s.forceX = "-3"; });
  f.ChangeSettings([&](LevelSettings& s) { s.forceY = "12"; });
  f.ChangeSettings([&](LevelSettings& s) { s.resetAfterDeath = false; });
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    SetMapSize(f.editor, 39, 25);
  }
  f.Place("st-mirror-p_02", 30, 20);
  f.Set(ObjectKind::Stones, 30, 20, kAttrText, "say \"hi\", then = \\ {x}");
  f.Set(ObjectKind::Stones, 30, 20, kAttrTarget, "trail\\");
  f.Place("it-key", 1, 1);
  f.Set(ObjectKind::Items, 1, 1, kAttrTargetx, "12");
  f.Set(ObjectKind::Items, 1, 1, kAttrText, "tab\there\nnew\x01" "9");
  f.Place("ac-whiteball", 10, 10);
  f.Set(ObjectKind::Actors, 10, 10, kAttrName, "white, \"one\"");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetNamedObject(\"white, \"one\"\"), 10)", "25");
  const int fn = f.AddFunction("second one");
  f.SetCommand(fn, 0, 0, "vexlor.SendMessage", "white, \"one\"", "on", "a b");
  f.SetCommand(fn, 1, 0, "set_item", "it-key", "5", "6");
  f.SetCommand(fn, 0, 1, "kill_stone", "", "30", "20");
  f.SetCommand(fn, 0, 2, "set_stone", "st-brick", "1", "2");
  f.SetSetsUsed(fn, 3);
  for (int i = 0; i < 15; ++i) f.SetSetsUsed(f.AddFunction("pad" + std::to_string(i)), 1);

  const std::string first = FormatLevel(f.editor);
  LevelFixtureEditor g;
  ASSERT_EQ(ReadLevelText(g.editor, first), 1);
  const std::string second = FormatLevel(g.editor);
  LevelFixtureEditor h;
  ReadLevelText(h.editor, second);
  EXPECT_EQ(FormatLevel(h.editor), first);

  // One pass differs from the first file only in the order of the bands.
  std::string reordered = second;
  const std::string a = "AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetStone(07,04),10)\r\n";
  const std::string b =
      "AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetNamedObject(\"white, \\\"one\\\"\"),25)\r\n";
  ASSERT_NE(first.find(b + a), std::string::npos) << first;
  ASSERT_NE(second.find(a + b), std::string::npos) << second;
  reordered.replace(reordered.find(a + b), (a + b).size(), b + a);
  EXPECT_EQ(reordered, first);

  // The model came back with the listed differences.
  const LevelDocument& m = g.editor.document;
  EXPECT_EQ(m.settings(), f.editor.document.settings());
  EXPECT_EQ(m.levelw(), 39);
  EXPECT_EQ(m.bands().labels.at(0), "Rubber 01");
  EXPECT_EQ(m.bands().labels.at(1), "Rubber 02");
  EXPECT_EQ(m.bands().forces.at(0), "25");
  EXPECT_EQ(m.bands().forces.at(1), "10");
  EXPECT_EQ(m.functions().at(1).name, "second_one");
  EXPECT_EQ(m.functions().at(1).target[0], "white, \"one\"");
  EXPECT_EQ(m.functions().at(1).param2[0], "a b");
  EXPECT_EQ(m.functions().at(1).setsUsed, 3);
  EXPECT_EQ(g.At(ObjectKind::Items, 1, 1).attribute(kAttrTargetx), "12.5");
  EXPECT_EQ(g.At(ObjectKind::Items, 1, 1).attribute(kAttrText), f.At(ObjectKind::Items, 1, 1).attribute(kAttrText));
  EXPECT_EQ(g.At(ObjectKind::Stones, 30, 20).attribute(kAttrText), "say \"hi\", then = \\ {x}");
  EXPECT_EQ(g.At(ObjectKind::Stones, 30, 20).imageIndex, g.Image("st-mirror-p_02"));
  const std::vector<std::string> referrers = {"ball", "white, \"one\"", "door", "oxyd"};
  EXPECT_EQ(m.referrers().items(), referrers);
  // The band's ends are found by the names as they are.
  EXPECT_EQ(g.At(ObjectKind::Actors, 10, 10).bandFrom, CellIndex(2, 3));
  EXPECT_EQ(g.At(ObjectKind::Actors, 2, 3).bandTo, CellIndex(10, 10));
}

// A 58 x 37 level the editor wrote earlier, with every attribute, escapes,
// UTF-8 texts, a mirror, empty floors, bands of both kinds and 18 functions,
// beside what reading and writing it back gave then: it still gives exactly
// those bytes (the empty floors come back as fl-normal, the bands reversed).
TEST(LevelRoundTrip, ALevelWrittenEarlierReadsAndWritesBackAsBefore) {
  const std::string earlier = testing::ReadFileText(testing::LevelFixture("written_before.lua"));
  const std::string expected = testing::ReadFileText(testing::LevelFixture("written_before.read_and_written.lua"));
  ASSERT_GT(earlier.size(), 100000u);
  LevelFixtureEditor f;
  ASSERT_EQ(ReadLevelText(f.editor, earlier), 1);
  const std::string written = FormatLevel(f.editor);
  const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
  const std::size_t at = static_cast<std::size_t>(differ.first - written.begin());
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_EQ(at, written.size()) << "first difference: \"" << written.substr(at > 40 ? at - 40 : 0, 80)
                                << "\" where the file had \"" << expected.substr(at > 40 ? at - 40 : 0, 80) << "\"";
}

TEST(LevelRoundTrip, AFunctionWithoutSetsComesBackWithOne) {
  LevelFixtureEditor f;
  f.AddFunction("idle");
  LevelFixtureEditor g;
  ReadLevelText(g.editor, FormatLevel(f.editor));
  ASSERT_EQ(g.editor.document.functions().count(), 1);
  EXPECT_EQ(g.editor.document.functions().at(0).setsUsed, 1);
}

TEST(RebuildBandLinks, LinksEndsByName) {
  LevelFixtureEditor f;
  const LevelDocument::Unrecorded building(f.editor.document);  // as the reader rebuilds them
  f.Place("ac-blackball", 2, 3);
  f.Set(ObjectKind::Actors, 2, 3, kAttrName, "a");
  f.Place("ac-whiteball", 6, 1);
  f.Set(ObjectKind::Actors, 6, 1, kAttrName, "b");
  f.Place("ac-whiteball", 9, 9);  // erased below: its band shows no more
  f.Set(ObjectKind::Actors, 9, 9, kAttrName, "gone");
  f.editor.catalogue.current.kind = ObjectKind::Actors;
  EraseObject(f.editor.document, f.editor.catalogue.current, CellIndex(9, 9));
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"a\"), vexlor.GetNamedObject(\"b\"), 10)", "10");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"b\"), vexlor.GetStone(07,04), 10)", "10");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"gone\"), vexlor.GetStone(01,01), 10)", "10");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"a\"), vexlor.GetStone(150,04), 10)", "10");
  f.AddBand("garbage", "10");
  f.editor.document.SetBandLinks(ObjectKind::Stones, CellIndex(1, 1), 5, kNoLink);  // stale: cleared by the rebuild

  RebuildBandLinks(f.editor);
  EXPECT_EQ(f.At(ObjectKind::Actors, 6, 1).bandFrom, CellIndex(2, 3));
  EXPECT_EQ(f.At(ObjectKind::Actors, 2, 3).bandTo, CellIndex(6, 1));
  EXPECT_EQ(f.At(ObjectKind::Actors, 6, 1).bandTo, CellIndex(7, 4));
  EXPECT_EQ(f.At(ObjectKind::Stones, 7, 4).bandFrom, CellIndex(6, 1));
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 1).bandFrom, kNoLink);
  EXPECT_TRUE(f.desktop.Called("view"));
}

TEST(OpenLevelCommand, ReadsTheChosenFileFromTheLevelsDirectory) {
  testing::TempDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::create_directory(dir / "levels");
  dir.Write("levels/one.lua", "-- NAME=One\r\nlevelw=20\r\n");
  LevelFixtureEditor f;
  f.editor.settings.levelsDirectory = (dir / "levels").string();
  f.desktop.fileAnswers.push_back(std::filesystem::path("one.lua"));
  OpenLevelCommand(f.editor);
  EXPECT_EQ(f.desktop.dialogStarts, std::vector<std::filesystem::path>{dir / "levels"});
  EXPECT_EQ(f.editor.files.directories.chosen, dir / "levels");
  EXPECT_EQ(f.editor.files.level, dir / "levels" / "one.lua");
  EXPECT_EQ(f.editor.document.settings().mapName, "One");
  ASSERT_EQ(f.desktop.dialogs.size(), 1u);
  EXPECT_EQ(f.desktop.dialogs[0], "open Vexlor Maps *.lua");

  // Cancel reads nothing; a levels directory that is gone is logged.
  f.editor.settings.levelsDirectory = (dir / "gone").string();
  f.editor.log.Clear();
  OpenLevelCommand(f.editor);
  EXPECT_EQ(f.editor.document.settings().mapName, "One");
  ASSERT_EQ(f.editor.log.lines().count(), 1);
  EXPECT_EQ(f.editor.log.lines().at(0).rfind("could not change to " + (dir / "gone").string() + ": ", 0), 0u);
  EXPECT_EQ(f.desktop.dialogStarts.back(), dir / "levels");  // where the last file was chosen
  EXPECT_EQ(std::filesystem::current_path(), before);
}


TEST(OpenLevelCommand, CommentsAndBlankLinesAreNoLinesItCouldNotUse) {
  testing::TempDir dir;
  LevelFixtureEditor f;
  f.desktop.fileAnswers.push_back(dir.Write("quiet.lua", "-- hello\r\n\r\n   \r\n\t\t\t\t\r\n--no blank\r\nlevelw=20\r\n"));
  OpenLevelCommand(f.editor);
  EXPECT_TRUE(f.desktop.messages.empty()) << f.desktop.messages.front();
  // A line meant for the level still counts, however short.
  f.desktop.fileAnswers.push_back(dir.Write("loud.lua", "-- hello\r\nlevelw=20\r\nx=1\r\n"));
  OpenLevelCommand(f.editor);
  ASSERT_EQ(f.desktop.messages.size(), 1u);
  EXPECT_EQ(f.desktop.messages[0], "1 line of loud.lua could not be used; see the log.");
}

TEST(OpenLevelCommand, TellsWhatTheFileCouldNotGiveAndRefusesWhatIsNoLevel) {
  testing::TempDir dir;
  dir.Write("cave.lua", "-- NAME=Cave\r\nlevelw=20\r\nset_stone(\"st-nothing\", 1, 1)\r\nrubbish \x01 here\r\n");
  dir.Write("notes.lua", "-- NAME=Not a level\r\nprint(\"hello\")\r\n");
  LevelFixtureEditor f;
  f.desktop.fileAnswers.push_back(dir / "cave.lua");
  OpenLevelCommand(f.editor);
  EXPECT_EQ(f.editor.document.settings().mapName, "Cave");
  ASSERT_EQ(f.desktop.messages.size(), 1u);
  EXPECT_EQ(f.desktop.messages[0], "2 lines of cave.lua could not be used; see the log.");
  const auto& log = f.editor.log.lines().items();
  EXPECT_NE(std::find(log.begin(), log.end(), "line 3: no picture for \"st-nothing\"; nothing placed: "
                                                "set_stone(\"st-nothing\", 1, 1)"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "line 4: not a level line: rubbish \\x01 here"), log.end());

  // Past a thousand lines the log and the box count the rest.
  std::string many = "levelw=20\r\n";
  for (int i = 0; i < 1250; ++i) many += "xx\r\n";
  f.desktop.fileAnswers.push_back(dir.Write("many.lua", many));
  f.editor.log.Clear();
  OpenLevelCommand(f.editor);
  EXPECT_EQ(f.desktop.messages.back(),
            "1000 lines of many.lua could not be used, and 250 more lines like these; see the log.");
  const auto& manyLog = f.editor.log.lines().items();
  EXPECT_EQ(std::count_if(manyLog.begin(), manyLog.end(), [](const std::string& l) { return l.rfind("line ", 0) == 0; }),
            1000);
  EXPECT_EQ(manyLog.back(), "and 250 more lines like these");

  // A file with no size line and no object line is no level: the level stays.
  f.desktop.fileAnswers.push_back(dir / "notes.lua");
  OpenLevelCommand(f.editor);
  EXPECT_EQ(f.editor.document.settings().mapName, "Cave");
  EXPECT_EQ(f.desktop.messages.back(), "notes.lua is not a level file.");
}

}  // namespace
}  // namespace quarrion
