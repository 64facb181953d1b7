#include "levelfile/level_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "levelfile/band_text.h"
#include "levelfile/function_block_writer.h"
#include "levelfile/lua_text.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::LevelFixtureEditor;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The lines from the first one that begins with the prefix.
std::vector<std::string> LinesFrom(const std::string& text, const std::string& prefix) {
  auto lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return {lines.begin() + static_cast<long>(i), lines.end()};
  return {};
}

std::string LineStarting(const std::string& text, const std::string& prefix) {
  const auto lines = LinesFrom(text, prefix);
  return lines.empty() ? "<none>" : lines.front();
}

TEST(FormatLevel, WritesTheDemoLevelByteForByte) {
  LevelFixtureEditor f;
  f.BuildDemo();
  EXPECT_EQ(FormatLevel(f.editor), testing::ReadFileText(testing::LevelFixture("worked_example.lua")));
}

TEST(FormatLevel, FreshMapWritesEveryFloorColumnFirstAndEndsInNineEmptyLines) {
  LevelFixtureEditor f;
  f.ChangeSettings([&](LevelSettings& s) { s.forceX = " -3x"; });
  f.ChangeSettings([&](LevelSettings& s) { s.forceY = "abc"; });
  const std::string text = FormatLevel(f.editor);
  const auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 11u + 260u + 9u);
  EXPECT_EQ(lines[0], "-- NAME=");
  EXPECT_EQ(lines[1], "-- AUTHOR=");
  EXPECT_EQ(lines[8], "vexlor.ConserveLevel=TRUE");
  EXPECT_EQ(lines[10], "vexlor.AddConstantForce(-3,0)");
  EXPECT_EQ(lines[11], "set_floor(\"fl-normal\", 00, 00)");
  EXPECT_EQ(lines[12], "set_floor(\"fl-normal\", 00, 01)");
  EXPECT_EQ(lines[23], "set_floor(\"fl-normal\", 00, 12)");
  EXPECT_EQ(lines[24], "set_floor(\"fl-normal\", 01, 00)");
  for (std::size_t i = lines.size() - 9; i < lines.size(); ++i) EXPECT_EQ(lines[i], "");
  EXPECT_EQ(lines[lines.size() - 10], "set_floor(\"fl-normal\", 19, 12)");
}

TEST(FormatLevel, ObjectsOutsideTheLevelSizeAreNotWritten) {
  LevelFixtureEditor f;
  f.EraseFloors();
  f.Place("st-brick", 19, 12);
  f.Place("st-brick", 20, 0);
  f.Place("st-brick", 0, 13);
  f.Place("ac-blackball", 0, 0);
  const std::string text = FormatLevel(f.editor);
  EXPECT_EQ(LineStarting(text, "set_stone"), "set_stone(\"st-brick\", 19, 12)");
  EXPECT_EQ(LinesFrom(text, "set_stone").size(), 1u + 9u);
  EXPECT_EQ(LineStarting(text, "set_actor"), "set_actor(\"ac-blackball\", 00.5, 00.5)");
  // A size a file gave that the grid cannot hold visits the grid alone.
  f.SetSize(5000, -4);
  EXPECT_EQ(LineStarting(FormatLevel(f.editor), "levelw"), "levelw=5000");
}

struct AttributeCase {
  ObjectKind kind;
  Attribute attribute;
  std::string value;
  std::string written;
};

TEST(FormatLevel, AttributeValuesAreLuaLiteralsAndItemTargetsAimAtTheCellCentre) {
  const AttributeCase cases[] = {
      {ObjectKind::Items, kAttrTargetx, "12", "targetx=\"12.5\""},
      {ObjectKind::Items, kAttrTargety, "12.5", "targety=\"12.5\""},
      {ObjectKind::Items, kAttrTargetx, "1.0", "targetx=\"1.0\""},
      {ObjectKind::Stones, kAttrTargetx, "12", "targetx=\"12\""},
      {ObjectKind::Stones, kAttrText, "50% \"off\"", "text=\"50% \\\"off\\\"\""},
      {ObjectKind::Stones, kAttrText, "trailing\\", "text=\"trailing\\\\\""},
      {ObjectKind::Stones, kAttrText, "a,b=c", "text=\"a,b=c\""},
      {ObjectKind::Stones, kAttrText, "line\nbreak\ttab\r", "text=\"line\\nbreak\\ttab\\r\""},
      {ObjectKind::Stones, kAttrText, std::string("\x01") + "7\x7f", "text=\"\\0017\\127\""},
      {ObjectKind::Stones, kAttrText, "\"), os.exit() --", "text=\"\\\"), os.exit() --\""},
      {ObjectKind::Stones, kAttrText, "caf\xc3\xa9", "text=\"caf\xc3\xa9\""},
      // Bytes that are no UTF-8 (a Latin-1 file's e-acute, a character cut short) read back as escapes.
      {ObjectKind::Stones, kAttrText, "caf\xe9 \xe2\x82", "text=\"caf\\233 \\226\\130\""},
  };
  for (const auto& c : cases) {
    LevelFixtureEditor f;
    f.Place(c.kind == ObjectKind::Items ? "it-key" : "st-brick", 1, 2);
    f.Set(c.kind, 1, 2, c.attribute, c.value);
    const std::string prefix = c.kind == ObjectKind::Items ? "set_item" : "set_stone";
    const std::string head = prefix + (c.kind == ObjectKind::Items ? "(\"it-key\", 01, 02, {" : "(\"st-brick\", 01, 02, {");
    EXPECT_EQ(LineStarting(FormatLevel(f.editor), prefix), head + c.written + "})") << c.value;
  }
}

// The writer puts a record's texts sixteen bytes at a time where it can:
// escapes and UTF-8 characters on each side of a block's edge, and texts of
// every length up to the limit, come out as the plain literal of each.
TEST(FormatLevel, LongValuesComeOutAsTheirLiteralsWhereverTheirEscapesFall) {
  const std::string e = "\xc3\xa9";  // two bytes
  const std::vector<std::string> values = {
      std::string(15, 'a') + "\"" + std::string(15, 'b'), std::string(16, 'a') + "\\" + std::string(14, 'b'),
      std::string(14, 'a') + e + std::string(15, 'b'),    std::string(15, 'a') + e + std::string(15, 'b'),
      std::string(16, 'a') + "\xe9" + std::string(14, 'b'), std::string(30, 'x') + "\"",
      std::string(16, 'a'),                              std::string(17, 'z'),
      "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",            [&] { std::string s; for (int i = 0; i < 31; ++i) s += e; return s; }(),
      std::string(15, 'a') + "\n" + e + "\x01",          "short",
  };
  for (std::size_t first = 0; first < values.size(); ++first) {
    LevelFixtureEditor f;
    f.Place("st-brick", 1, 2);
    // A record of several texts, so that most lie inside its memory with a block to spare.
    const Attribute keys[] = {kAttrName, kAttrText, kAttrTarget, kAttrAction, kAttrSignal, kAttrType};
    std::string expected = "set_stone(\"st-brick\", 01, 02, {";
    for (std::size_t k = 0; k < std::size(keys); ++k) {
      const std::string& value = values[(first + k) % values.size()];
      f.Set(ObjectKind::Stones, 1, 2, keys[k], value);
      const std::string kept(f.editor.document.cell(ObjectKind::Stones, CellIndex(1, 2)).attribute(keys[k]).view());
      expected += (k == 0 ? "" : ", ") + std::string(kAttributeNames[static_cast<std::size_t>(keys[k])]) + "=" +
                  LuaString(kept);
    }
    EXPECT_EQ(LineStarting(FormatLevel(f.editor), "set_stone"), expected + "})") << "from value " << first;
  }
}

TEST(FormatLevel, AttributesFollowTheTableOrderAndMirrorNamesStayInLuaForm) {
  LevelFixtureEditor f;
  f.Place("st-mirror-p_02", 4, 5);
  f.Set(ObjectKind::Stones, 4, 5, kAttrType, "t");
  f.Set(ObjectKind::Stones, 4, 5, kAttrName, "m");
  f.Set(ObjectKind::Stones, 4, 5, kAttrTrigger, "x");
  EXPECT_EQ(LineStarting(FormatLevel(f.editor), "set_stone"),
            "set_stone(\"st-mirror-p\\\\\", 04, 05, {name=\"m\", trigger=\"x\", type=\"t\"})");
}

TEST(FormatLevel, HeaderTextsStayOnTheirLine) {
  LevelFixtureEditor f;
  f.ChangeSettings([&](LevelSettings& s) { s.mapName = "Two\r\nlines"; });
  f.ChangeSettings([&](LevelSettings& s) { s.author = "a\nb=c"; });
  const auto lines = Lines(FormatLevel(f.editor));
  EXPECT_EQ(lines[0], "-- NAME=Two  lines");
  EXPECT_EQ(lines[1], "-- AUTHOR=a b=c");
  EXPECT_EQ(lines[2], "");
}

TEST(FormatLevel, BandsAreWrittenLastFirstFromTheirEndsWithTheirForce) {
  LevelFixtureEditor f;
  f.ChangeSettings([&](LevelSettings& s) { s.shuffleOxyds = true; });
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"A\"), vexlor.GetNamedObject(\"B\"), 10)", "5");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"C\"), vexlor.GetStone(05,03), 10)", "x");
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"q\"u,o\\\"), vexlor.GetNamedObject(\"x,y\"), 10)", "123");
  // Names that hold the text between the ends: one reading, written from it.
  f.AddBand("AddRubberBand(vexlor.GetNamedObject(\"\"), vexlor.x(1),\"), vexlor.GetStone(01,02), 10)", "2");
  const auto lines = LinesFrom(FormatLevel(f.editor), "oxyd_shuffle()");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "AddRubberBand(vexlor.GetNamedObject(\"\\\"), vexlor.x(1),\"), vexlor.GetStone(01,02),02)");
  EXPECT_EQ(lines[2], "AddRubberBand(vexlor.GetNamedObject(\"q\\\"u,o\\\\\"), vexlor.GetNamedObject(\"x,y\"),123)");
  EXPECT_EQ(lines[3], "AddRubberBand(vexlor.GetNamedObject(\"C\"), vexlor.GetStone(05,03),00)");
  EXPECT_EQ(lines[4], "AddRubberBand(vexlor.GetNamedObject(\"A\"), vexlor.GetNamedObject(\"B\"),05)");
}

// A band text whose ends cannot be read (a line of someone else's file, or
// names that split the text in two places) is never written as code: it
// becomes a comment line that reads back as the same band text.
TEST(FormatLevel, BandTextsWithoutEndsAreWrittenAsComments) {
  const std::string twoReadings =
      "AddRubberBand(vexlor.GetNamedObject(\"a\"), vexlor.GetNamedObject(\"b\"), vexlor.GetNamedObject(\"c\"), 10)";
  struct Case {
    std::string text, line;
  } cases[] = {
      {"AddRubberBand(ball, wall, 1)", "-- AddRubberBand(ball, wall, 1)"},
      {"AddRubberBand(os.execute(\"touch x\"),1,2)", "-- AddRubberBand(os.execute(\"touch x\"),1,2)"},
      {"os.execute(\"touch x\") -- AddRubberBand", "-- os.execute(\"touch x\") -- AddRubberBand"},
      {"-- AddRubberBand by hand", "-- AddRubberBand by hand"},
      {"--[[ AddRubberBand", "-- --[[ AddRubberBand"},
      {"AddRubberBand(x)\ros.exit(1)", "-- AddRubberBand(x) os.exit(1)"},
      {twoReadings, "-- " + twoReadings},
  };
  for (const Case& c : cases) {
    LevelFixtureEditor f;
    f.EraseFloors();
    f.AddBand(c.text, "7");
    std::vector<std::string> notes;
    const auto lines = LinesFrom(FormatLevel(f.editor.document, f.editor.images, &notes), "vexlor.AddConstantForce(");
    ASSERT_GE(lines.size(), 2u) << c.text;
    EXPECT_EQ(lines[1], c.line) << c.text;
    EXPECT_EQ(notes, std::vector<std::string>{"band " + f.editor.document.bands().labels.at(0) +
                                              " is no band the editor can read back; written as a comment"});

    // Read back, the comment is the band text again, and is written the same.
    LevelFixtureEditor g;
    ReadLevelText(g.editor, FormatLevel(f.editor));
    ASSERT_EQ(g.editor.document.bands().count(), 1) << c.text;
    EXPECT_EQ(g.editor.document.bands().texts.at(0), c.line);
    EXPECT_NE(FormatLevel(g.editor).find("\r\n" + c.line + "\r\n"), std::string::npos) << c.text;
  }
}

TEST(FormatLevel, FunctionBlocks) {
  LevelFixtureEditor f;
  const int empty = f.AddFunction("idle");
  f.SetSetsUsed(empty, 0);
  const int two = f.AddFunction("my switch");
  f.SetCommand(two, 0, 0, "set_stone", "st-brick", "3", "4");
  f.SetCommand(two, 1, 0, "kill_stone", "ignored", "7abc", "");
  f.SetCommand(two, 2, 0, "vexlor.SendMessage", "d\"o", "open", "a\\");
  f.SetCommand(two, 0, 1, "print", "x", "", "");
  f.SetSetsUsed(two, 2);
  const auto lines = LinesFrom(FormatLevel(f.editor), "function idle()");
  const std::vector<std::string> expected = {
      "function idle()",
      "%flag[1] = %flag[1] + 1",
      "if %flag[1] == 0 then %flag[1] = 0",
      "end",
      "end",
      "",
      "",
      "function my_switch()",
      "%flag[2] = %flag[2] + 1",
      "if %flag[2] == 2 then %flag[2] = 0",
      "end",
      "if %flag[2] == 0 then",
      "set_stone(\"st-brick\", \"3\", \"4\");",
      "kill_stone(7, 0);",
      "vexlor.SendMessage(vexlor.GetNamedObject(\"d\\\"o\"), \"open\", \"a\\\\\");",
      "elseif %flag[2] == 1 then",
      "end",
      "end",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

TEST(FormatLevel, NamesOutsideStringsArePlainLuaNames) {
  const std::pair<std::string, std::string> names[] = {
      {"doors", "doors"}, {"my func()", "my_func__"}, {"1st", "_1st"}, {"end", "_end"},
      {"", "_"},          {"a.b", "a_b"},            {"x]]--", "x____"}};
  for (const auto& [name, written] : names) EXPECT_EQ(LuaName(name), written) << name;

  LevelFunction f;
  f.number = 1;
  LevelFixtureEditor::SetCommand(f, 0, 0, "set_st-one()", "a", "1", "2");
  LevelFixtureEditor::SetCommand(f, 1, 0, "kill_\"x", "", "-3", "+4;");
  EXPECT_EQ(FormatCommandLine(f, EntryIndex(0, 0)), "set_st_one__(\"a\", \"1\", \"2\");");
  EXPECT_EQ(FormatCommandLine(f, EntryIndex(1, 0)), "kill__x(-3, 4);");
  EXPECT_EQ(FormatCommandLine(f, EntryIndex(2, 0)), "");
}

TEST(FormatLevel, FlagTableHasOneEntryPerFunctionButNeverFewerThan15) {
  for (const int count : {0, 3, 15, 16, 70}) {
    LevelFixtureEditor f;
    for (int i = 0; i < count; ++i) f.AddFunction("f" + std::to_string(i));
    const std::string line = LineStarting(FormatLevel(f.editor), "local flag");
    const auto zeros = std::count(line.begin(), line.end(), '0');
    EXPECT_EQ(zeros, std::max(15, count)) << count;
  }
}

TEST(FormatLevel, DamagedSetCountNeverReachesPastFourSets) {
  LevelFixtureEditor f;
  const int fn = f.AddFunction("f");
  f.SetSetsUsed(fn, 9);
  const std::string text = FormatLevel(f.editor);
  EXPECT_EQ(LineStarting(text, "if %flag[1] =="), "if %flag[1] == 4 then %flag[1] = 0");
  EXPECT_EQ(LineStarting(text, "elseif %flag[1] == 3"), "elseif %flag[1] == 3 then");
  EXPECT_EQ(LineStarting(text, "elseif %flag[1] == 4"), "<none>");
}

TEST(WriteLevelFile, WritesAndAsksForThePictureLeavingTheToolWindows) {
  testing::TempDir dir;
  LevelFixtureEditor f;
  f.BuildDemo();
  const auto path = dir / "demo.lua";
  ASSERT_TRUE(WriteLevelFile(f.editor, path));
  EXPECT_EQ(testing::TempDir::Read(path), FormatLevel(f.editor));
  const std::vector<std::string> calls = {"view"};
  EXPECT_EQ(f.desktop.calls, calls);
  EXPECT_TRUE(f.editor.modes.deferredPicture);
  EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(WriteLevelFile, ABandWrittenAsACommentIsLogged) {
  testing::TempDir dir;
  LevelFixtureEditor f;
  f.AddBand("AddRubberBand(os.execute(\"touch x\"),1,2)", "2");
  ASSERT_TRUE(WriteLevelFile(f.editor, dir / "odd.lua"));
  ASSERT_FALSE(f.editor.log.lines().items().empty());
  EXPECT_EQ(f.editor.log.lines().items().back(),
            "band " + f.editor.document.bands().labels.at(0) + " is no band the editor can read back; written as a comment");
}

TEST(WriteLevelFile, FailureKeepsTheOldFileSaysWhyAndAsksForNoPicture) {
  testing::TempDir dir;
  LevelFixtureEditor f;
  f.BuildDemo();
  // The target is a directory holding a file: the rename cannot replace it.
  const auto target = dir / "level.lua";
  std::filesystem::create_directory(target);
  const auto inside = dir.Write("level.lua/keep.txt", "old");
  const auto missing = dir / "no-such-dir" / "level.lua";
  for (const auto& path : {target, missing}) {
    f.desktop.ClearCalls();
    f.desktop.messages.clear();
    f.editor.log.Clear();
    EXPECT_FALSE(WriteLevelFile(f.editor, path));
    ASSERT_EQ(f.desktop.messages.size(), 1u);
    const std::string& message = f.desktop.messages[0];
    EXPECT_EQ(message.rfind("could not write " + path.string() + ": ", 0), 0u) << message;
    EXPECT_GT(message.size(), ("could not write " + path.string() + ": ").size());
    EXPECT_EQ(f.editor.log.lines().at(f.editor.log.lines().count() - 1), message);
    EXPECT_TRUE(f.desktop.calls.empty());
    EXPECT_FALSE(f.editor.modes.deferredPicture);
  }
  EXPECT_EQ(testing::TempDir::Read(inside), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);  // no temporary file left
}

}  // namespace
}  // namespace quarrion
