// The level check: a table of small level files, one per mistake, each beside
// the problems it must give; a clean level that gives none; and the rules
// that a file cannot show (order, what is about cells outside the level,
// band ends found as Rebuild band links finds them).

#include "editing/level_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <sstream>

#include "bmp_builder.h"
#include "companion/level_cli.h"
#include "editing/level_saving.h"
#include "editing/rubber_bands.h"
#include "levelfile/source_lines.h"
#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::LevelFixtureEditor;
using testing::ReadFileText;

std::filesystem::path CheckFixture(const std::string& name) {
  return std::filesystem::path(QUARRION_FIXTURES) / "check" / name;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string Shown(const LevelProblem& p) {
  return (p.line > 0 ? "line " + std::to_string(p.line) + ": " : std::string()) + ProblemText(p);
}

// One fixture per rule, and the clean level.
const char* const kFixtures[] = {"clean",    "callback", "message", "duplicate", "band",
                                 "commands", "words",    "uncalled", "missing",  "no_actor", "reserved"};

TEST(LevelCheck, EachFixtureGivesTheProblemsBesideIt) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    LevelFixtureEditor f;
    SourceLines lines;
    ReadLevelText(f.editor, ReadFileText(CheckFixture(std::string(name) + ".lua")), {}, &lines);
    std::vector<std::string> got;
    for (const LevelProblem& p : CheckLevel(f.editor.document, f.editor.images, &lines)) got.push_back(Shown(p));
    EXPECT_EQ(got, Lines(ReadFileText(CheckFixture(std::string(name) + ".expected"))));
  }
}

TEST(LevelCheck, EveryFixtureIsInTheTable) {
  std::set<std::string> listed(std::begin(kFixtures), std::end(kFixtures));
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(CheckFixture("")))
    if (entry.path().extension() == ".lua") present.insert(entry.path().stem().string());
  EXPECT_EQ(present, listed);
}

struct CheckFixtureEditor : LevelFixtureEditor {
  void Put(const std::string& image, int x, int y, std::string_view name = {}) {
    Place(image, x, y);
    if (!name.empty()) Set(*KindFromPrefix(image), x, y, kAttrName, name);
  }
  std::vector<LevelProblem> Check() const { return CheckLevel(editor.document, editor.images); }
};

TEST(LevelCheck, ErrorsComeFirstAndEachProblemSaysWhereItIs) {
  CheckFixtureEditor f;
  f.Put("ac-blackball", 1, 1, "ball");
  f.Put("st-brick", 3, 2);
  f.Set(ObjectKind::Stones, 3, 2, kAttrAction, "opne");  // warning, earlier in the file than the error
  f.Put("st-brick", 6, 2);
  f.Set(ObjectKind::Stones, 6, 2, kAttrAction, "callback");
  f.Set(ObjectKind::Stones, 6, 2, kAttrTarget, "go");
  const int go = f.AddFunction("go");
  f.SetCommand(go, 2, 1, "vexlor.SendMessage", "ghost", "open", "");
  // Commands in a set the writer does not write never run.
  f.SetCommand(go, 0, 3, "set_stone", "st-nothing", "99", "99");
  f.SetSetsUsed(go, 2);
  // Outside the level size nothing is saved, so nothing there counts.
  f.Put("st-brick", 30, 2);
  f.Set(ObjectKind::Stones, 30, 2, kAttrAction, "callback");

  const auto history = f.editor.document.history().count();
  const std::string before = FormatLevel(f.editor);
  const auto problems = f.Check();
  EXPECT_EQ(FormatLevel(f.editor), before);
  EXPECT_EQ(f.editor.document.history().count(), history);

  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rule, ProblemRule::MessageToNobody);
  EXPECT_EQ(problems[0].function, go);
  EXPECT_EQ(problems[0].entry, EntryIndex(2, 1));
  EXPECT_EQ(problems[0].cell(), -1);
  EXPECT_EQ(problems[0].line, 0);
  EXPECT_EQ(ProblemText(problems[0]), "error: function go: set 2, command 3: vexlor.SendMessage: no object is named \"ghost\"");
  EXPECT_EQ(problems[1].rule, ProblemRule::UnknownActionWord);
  EXPECT_EQ(problems[1].cell(), CellIndex(3, 2));
  EXPECT_EQ(problems[1].kind, ObjectKind::Stones);
  EXPECT_EQ(ProblemCount(problems), "1 error, 1 warning");
  EXPECT_EQ(ProblemCount({}), "no problems");
}

TEST(LevelCheck, BandEndsAreFoundAsRebuildBandLinksFindsThem) {
  CheckFixtureEditor f;
  f.Put("ac-blackball", 2, 5, "a");
  f.Put("ac-whiteball", 7, 1, "b");
  f.Put("ac-blackball", 9, 9);  // unnamed: a band text with an empty name finds it
  f.Put("ac-whiteball", 30, 1, "far");  // outside the level: no end
  const std::string_view texts[] = {
      R"(AddRubberBand(vexlor.GetNamedObject("a"), vexlor.GetNamedObject("b"), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject("b"), vexlor.GetNamedObject("a"), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject("a"), vexlor.GetNamedObject("far"), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject("A"), vexlor.GetNamedObject("b"), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject(""), vexlor.GetNamedObject("a"), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject("a"), vexlor.GetStone(12,03), 10))",  // no stone needs to be there
      R"(AddRubberBand(vexlor.GetNamedObject("a"), vexlor.GetStone(120,03), 10))",
      R"(AddRubberBand(vexlor.GetNamedObject("a")))",
  };
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    for (std::string_view text : texts) f.editor.document.AppendBand(text, "Rubber", "10");
  }
  std::set<int> missing;
  for (const LevelProblem& p : f.Check())
    if (p.rule == ProblemRule::BandEndMissing) missing.insert(p.band);
  for (int b = 0; b < f.editor.document.bands().count(); ++b) {
    SCOPED_TRACE(texts[b]);
    EXPECT_EQ(missing.count(b) == 1, !CellsOfBand(f.editor.document, b).has_value());
  }
  EXPECT_EQ(missing, (std::set<int>{2, 3, 6, 7}));
}

TEST(LevelCheck, AnEmptyTileSetKnowsNothingAndSoRefusesNoObject) {
  testing::EditorFixture empty(std::vector<std::string>{});
  const LevelDocument::Unrecorded building(empty.editor.document);
  const int f = empty.editor.document.CreateFunction(empty.editor.log);
  LevelFunction record = empty.editor.document.functions().at(f);
  record.command[0] = "set_stone";
  record.target[0] = "st-anything";
  record.param1[0] = "1";
  record.param2[0] = "1";
  record.setsUsed = 1;
  empty.editor.document.SetFunction(f, record);
  for (const LevelProblem& p : CheckLevel(empty.editor.document, empty.editor.images))
    EXPECT_NE(p.rule, ProblemRule::UnknownObject) << ProblemText(p);
}

// A save lists the level's errors in the log first, and goes ahead all the same.
TEST(LevelCheck, ASaveLogsTheErrorsAndStillSaves) {
  CheckFixtureEditor f;
  f.Put("ac-blackball", 1, 1, "ball");
  f.Put("st-brick", 4, 4, "ball");
  f.Set(ObjectKind::Stones, 4, 4, kAttrAction, "opne");  // a warning: not logged
  testing::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  const bool saved = SaveIntoLevelPack(f.editor, dir / "index_cave.txt");
  std::filesystem::current_path(before);
  EXPECT_TRUE(saved);
  const TextList& log = f.editor.log.lines();
  const int first = log.find("level check: 1 error; saved all the same");
  ASSERT_GE(first, 0);
  ASSERT_LT(first + 1, log.count());
  EXPECT_EQ(log.at(first + 1), "error: name \"ball\": 2 objects bear it: at (1, 1), (4, 4); the game finds only one of them");
  EXPECT_FALSE(f.editor.document.modified());

  // A level without errors adds no line.
  CheckFixtureEditor clean;
  clean.Put("ac-blackball", 1, 1);
  const int lines = clean.editor.log.lines().count();
  EXPECT_EQ(LogLevelErrors(clean.editor), 0);
  EXPECT_EQ(clean.editor.log.lines().count(), lines);
}

// quarrion-level check prints the problems after the reading diagnostics,
// and --strict fails on an error but not on warnings alone.
TEST(LevelCheck, CompanionPrintsProblemsAndStrictFailsOnErrors) {
  testing::TempDir dir;
  std::filesystem::create_directory(dir / "gfx");
  testing::BmpFields bmp;
  bmp.width = 1;
  bmp.pixels = {0, 0, 255, 0};
  const auto bytes = testing::MakeBmp(bmp);
  for (const std::string& name : testing::LevelImages())
    dir.Write("gfx/" + name + ".bmp", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--gfx", (dir / "gfx").string()});
    std::ostringstream out, err;
    const int status = RunLevelCli(args, out, err);
    return std::pair(status, out.str());
  };
  const std::string clean = CheckFixture("clean.lua").string();
  const std::string warnings = CheckFixture("words.lua").string();
  const std::string errors = CheckFixture("callback.lua").string();

  const auto [status, out] = run({"check", errors});
  EXPECT_EQ(status, 0);
  const std::size_t notes = out.find("  lines passed over or used in part: 0\n");
  const std::size_t problems = out.find(
      "  problems: 3 errors\n"
      "    line 6: error: st-brick at (1, 7): its callback names no function (the target is empty)\n"
      "    line 5: error: st-brick at (4, 4): its callback target \"nothere\" is no level function\n");
  EXPECT_NE(notes, std::string::npos) << out;
  EXPECT_NE(problems, std::string::npos) << out;
  EXPECT_LT(notes, problems);
  EXPECT_NE(run({"check", clean}).second.find("  problems: no problems\n"), std::string::npos);

  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"check", "--strict", clean}, 0},
      {{"check", "--strict", warnings}, 0},
      {{"check", "--strict", errors}, 1},
      {{"check", "--strict", clean, errors, warnings}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.args).first, c.status) << c.args.back();
}

}  // namespace
}  // namespace quarrion
