// Level files run by a real Lua 5.4 with a recording stub of the game: what
// the game would build must be the level that was written, whatever the
// texts typed into it, and each level function must run its sets in turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tiles/object_names.h"
#include "level_file_support.h"
#include "editing/level_reader.h"
#include "levelfile/band_text.h"
#include "levelfile/level_writer.h"
#include "lua_stub.h"
#include "editing/function_editor.h"
#include "editing/property_dialogs.h"
#include "editing/rubber_bands.h"
#include "model/text_util.h"
#include "editing/viewport.h"

namespace quarrion {
namespace {

using testing::LevelFixtureEditor;
using testing::LuaLevelRun;
using testing::LuaRecord;

struct BandEndsForTest {
  std::string first;
  std::string second;  // empty for a band to a stone
  int x = 0;
  int y = 0;
  std::string force;
};

// The band text as the rubber-band clicks build it: the names as they are.
std::string ClickBandText(const BandEndsForTest& b) {
  std::string text = "AddRubberBand(vexlor.GetNamedObject(\"" + b.first + "\"), ";
  if (b.second.empty()) return text + "vexlor.GetStone(" + TwoDigits(b.x) + "," + TwoDigits(b.y) + "), 10)";
  return text + "vexlor.GetNamedObject(\"" + b.second + "\"), 10)";
}

void AddBand(LevelFixtureEditor& f, const BandEndsForTest& b) { f.AddBand(ClickBandText(b), b.force); }

// What the game should see while the file runs, from the model alone.
std::vector<LuaRecord> ExpectedBuild(const Editor& e, const std::vector<BandEndsForTest>& bands) {
  const LevelDocument& m = e.document;
  std::vector<LuaRecord> out;
  out.push_back({"create_world", std::to_string(m.levelw()), std::to_string(m.levelh())});
  out.push_back({"AddConstantForce", std::to_string(ReadInteger(m.settings().forceX)),
                 std::to_string(ReadInteger(m.settings().forceY))});
  const std::pair<ObjectKind, const char*> layers[] = {{ObjectKind::Actors, "set_actor"},
                                                       {ObjectKind::Floors, "set_floor"},
                                                       {ObjectKind::Stones, "set_stone"},
                                                       {ObjectKind::Items, "set_item"}};
  for (const auto& [kind, call] : layers) {
    for (int x = 0; x < m.levelw(); ++x) {
      for (int y = 0; y < m.levelh(); ++y) {
        const CellObject& c = m.cell(kind, CellIndex(x, y));
        if (c.empty()) continue;
        std::string name;
        LevelNameOfImage(e.images, c.imageIndex, name);
        // A level name is Lua source: the mirrors' "\\" is one backslash in the game.
        for (std::size_t at = name.find("\\\\"); at != std::string::npos; at = name.find("\\\\", at + 1))
          name.erase(at, 1);
        const std::string half = kind == ObjectKind::Actors ? ".5" : "";
        LuaRecord r = {call, name, std::to_string(x) + half, std::to_string(y) + half};
        for (int a = 0; a < kAttributeCount; ++a) {
          std::string value(c.attribute(a).view());
          if (value.empty()) continue;
          if (kind == ObjectKind::Items && (a == kAttrTargetx || a == kAttrTargety) &&
              value.find('.') == std::string::npos)
            value += ".5";
          r.push_back(std::string(kAttributeNames[static_cast<std::size_t>(a)]));
          r.push_back(value);
        }
        out.push_back(r);
      }
    }
  }
  if (m.settings().shuffleOxyds) out.push_back({"oxyd_shuffle"});
  for (auto b = bands.rbegin(); b != bands.rend(); ++b)
    out.push_back({"AddRubberBand", "object:" + b->first,
                   b->second.empty() ? "stone:" + std::to_string(b->x) + "," + std::to_string(b->y)
                                     : "object:" + b->second,
                   std::to_string(ReadInteger(b->force))});
  return out;
}

// What one set of a function does when it runs.
std::vector<LuaRecord> ExpectedSet(const LevelFunction& f, int set) {
  std::vector<LuaRecord> out;
  for (int slot = 0; slot < kSlotsPerSet; ++slot) {
    const auto e = static_cast<std::size_t>(EntryIndex(slot, set));
    const std::string command(f.command[e].view());
    if (command == "vexlor.SendMessage")
      out.push_back({"SendMessage", "object:" + f.target[e].str(), f.param1[e].str(), f.param2[e].str()});
    else if (StartsWith(command, "set_"))
      out.push_back({command, f.target[e].str(), f.param1[e].str(), f.param2[e].str()});
    else if (StartsWith(command, "kill_"))
      out.push_back({command, std::to_string(ReadInteger(f.param1[e].view())),
                     std::to_string(ReadInteger(f.param2[e].view()))});
  }
  return out;
}

// Runs the file in the form given, then calls every function three rounds of
// its sets: call i (from 1) must run set i mod S. In the Lua 5 form numbers
// come back as Lua prints them, which for the texts of these levels is the
// text itself ("0", "10.5", "1.0").
void ExpectLevelRunsAsWritten(const Editor& e, const std::vector<BandEndsForTest>& bands, const std::string& label,
                              LuaForm form = LuaForm::Lua4) {
  SCOPED_TRACE(label + (form == LuaForm::Lua5 ? " (Lua 5 form)" : ""));
  const std::string text = FormatLevel(e.document, e.images, nullptr, form);
  LuaLevelRun lua(form);
  ASSERT_EQ(lua.Run(text), "") << text;
  EXPECT_EQ(lua.TakeRecords(), ExpectedBuild(e, bands));
  EXPECT_EQ(lua.ConserveLevel(), e.document.settings().resetAfterDeath ? "false" : "true");
  for (int i = 0; i < e.document.functions().count(); ++i) {
    const LevelFunction& f = e.document.functions().at(i);
    const int sets = f.setsUsed;
    for (int call = 1; call <= 3 * std::max(sets, 1); ++call) {
      ASSERT_EQ(lua.Call(LuaName(f.name.view())), "") << f.name.view();
      const auto expected = sets == 0 ? std::vector<LuaRecord>{} : ExpectedSet(f, call % sets);
      EXPECT_EQ(lua.TakeRecords(), expected) << f.name.view() << " call " << call;
    }
  }
}

struct LuaLevelCase {
  std::string name;
  std::function<void(LevelFixtureEditor&)> build;
  std::vector<BandEndsForTest> bands;
};

std::vector<LuaLevelCase> Cases() {
  std::vector<LuaLevelCase> cases;
  cases.push_back({"worked example", [](LevelFixtureEditor& f) { f.BuildDemo(); }, {{"ball", "", 7, 4, "10"}}});

  cases.push_back({"texts that are not plain",
                   [](LevelFixtureEditor& f) {
                     LevelSettings s = f.editor.document.settings();
                     s.mapName = "Name\nwith = a \"line\" break";
                     s.author = "]] --[[";
                     s.forceX = "-7 N";
                     s.forceY = "3";
                     f.editor.document.SetSettings(s);
                     SetMapSize(f.editor, 39, 25);
                     f.Place("st-mirror-p_02", 38, 24);
                     f.Set(ObjectKind::Stones, 38, 24, kAttrText, "He said \"hi\", 100%");
                     f.Set(ObjectKind::Stones, 38, 24, kAttrTarget, "ends in a \\");
                     f.Set(ObjectKind::Stones, 38, 24, kAttrAction, "\"); os.exit(1) --");
                     f.Place("it-key", 0, 0);
                     f.Set(ObjectKind::Items, 0, 0, kAttrTargetx, "5");
                     f.Set(ObjectKind::Items, 0, 0, kAttrTargety, "a,b=c");
                     f.Set(ObjectKind::Items, 0, 0, kAttrText, std::string("ctl\x01" "2\t\r\n\x7f") + "caf\xc3\xa9");
                     f.Place("ac-blackball", 1, 1);
                     f.Set(ObjectKind::Actors, 1, 1, kAttrName, "ball \"1\", \\");
                     f.Place("ac-whiteball", 20, 20);
                     f.Set(ObjectKind::Actors, 20, 20, kAttrName, "w,h=i%te");
                     const int fn = f.AddFunction("on/off switch");
                     f.SetCommand(fn, 0, 0, "vexlor.SendMessage", "ball \"1\", \\", "on", "\"x\"");
                     f.SetCommand(fn, 1, 0, "set_stone", "st-brick", "3\"); os.exit(", "%d");
                     f.SetCommand(fn, 0, 1, "kill_stone", "", "12); os.exit(1", "4 --");
                     f.SetCommand(fn, 1, 1, "set_item", "it-key", "1", "2");
                     f.SetSetsUsed(fn, 2);
                   },
                   {{"ball \"1\", \\", "w,h=i%te", 0, 0, "5"}, {"w,h=i%te", "", 38, 24, "x"}}});

  // Names that hold the text between a band's ends, or the end of a band:
  // the band is still written from its ends, with the names as literals.
  const std::string call = "\"), vexlor.x(os.exit(7)),";
  const std::string tail = "w\"), 10) os.exit(8) --";
  cases.push_back({"actor names that hold band syntax",
                   [=](LevelFixtureEditor& f) {
                     f.Place("ac-blackball", 1, 1);
                     f.Set(ObjectKind::Actors, 1, 1, kAttrName, call);
                     f.Place("ac-whiteball", 3, 1);
                     f.Set(ObjectKind::Actors, 3, 1, kAttrName, tail);
                     f.Place("st-brick", 5, 5);
                   },
                   {{call, tail, 0, 0, "10"}, {tail, call, 0, 0, "4"}, {call, "", 5, 5, "3"}}});

  cases.push_back({"more than 15 functions and every set count",
                   [](LevelFixtureEditor& f) {
                     f.ChangeSettings([&](LevelSettings& s) { s.resetAfterDeath = true; });
                     f.ChangeSettings([&](LevelSettings& s) { s.shuffleOxyds = true; });
                     SetMapSize(f.editor, 58, 37);
                     f.EraseFloors();
                     f.Place("fl-water", 57, 36);
                     for (int i = 0; i < 16; ++i) f.SetSetsUsed(f.AddFunction("pad" + std::to_string(i)), 1);
                     const int idle = f.AddFunction("idle");  // number 17
                     f.SetSetsUsed(idle, 0);
                     const int four = f.AddFunction("four");
                     for (int set = 0; set < 4; ++set)
                       for (int slot = 0; slot < kSlotsPerSet; slot += 3)
                         f.SetCommand(four, slot, set, "kill_stone", "", std::to_string(set),
                                                        std::to_string(slot));
                     f.SetSetsUsed(four, 4);
                     const int odd = f.AddFunction("odd");
                     f.SetCommand(odd, 0, 0, "set_floor", "fl-water", "1", "1");
                     f.SetCommand(odd, 0, 1, "vexlor.NoSuchCall", "x", "", "");
                     f.SetSetsUsed(odd, 2);
                   },
                   {}});

  // A number in every attribute that holds one, and numbers where names and
  // words go, which stay strings.
  cases.push_back({"numbers in every attribute",
                   [](LevelFixtureEditor& f) {
                     f.Place("ac-blackball", 1, 1);
                     for (const auto& [a, v] : std::vector<std::pair<Attribute, const char*>>{
                              {kAttrName, "7"}, {kAttrPlayer, "0"}, {kAttrMouseforce, "1"}, {kAttrControllers, "2"},
                              {kAttrForce, "-2.5"}, {kAttrRange, "4"}})
                       f.Set(ObjectKind::Actors, 1, 1, a, v);
                     f.Place("st-brick", 2, 2);
                     for (const auto& [a, v] : std::vector<std::pair<Attribute, const char*>>{
                              {kAttrText, "42"}, {kAttrTarget, "3"}, {kAttrAction, "1"}, {kAttrSignal, "0"},
                              {kAttrTrigger, "1"}, {kAttrOn, "0"}, {kAttrOrientation, "3"}, {kAttrFlavor, "2"},
                              {kAttrColor, "1"}, {kAttrLength, "5"}, {kAttrStrength, "10.25"}, {kAttrInterval, "2"},
                              {kAttrLoop, "1"}, {kAttrInvisible, "0"}, {kAttrTargetx, "10"}, {kAttrTargety, "1.0"},
                              {kAttrType, "5"}})
                       f.Set(ObjectKind::Stones, 2, 2, a, v);
                     f.Place("it-vortex-open", 3, 3);
                     f.Set(ObjectKind::Items, 3, 3, kAttrTargetx, "10");
                     f.Set(ObjectKind::Items, 3, 3, kAttrTargety, "-1.5");
                     f.Set(ObjectKind::Items, 3, 3, kAttrStrength, "1e3");
                     f.Set(ObjectKind::Items, 3, 3, kAttrRange, "0x10");
                     const int fn = f.AddFunction("numbers");
                     f.SetCommand(fn, 0, 0, "set_stone", "st-brick", "4", "5");
                     f.SetCommand(fn, 0, 1, "vexlor.SendMessage", "7", "1", "0");
                     f.SetCommand(fn, 0, 2, "kill_stone", "", "2", "2");
                     f.SetSetsUsed(fn, 3);
                   },
                   {{"7", "", 2, 2, "3"}}});
  return cases;
}

TEST(LuaLevel, TheGameBuildsTheLevelThatWasWritten) {
  for (const auto& c : Cases()) {
    LevelFixtureEditor f;
    {
      const LevelDocument::Unrecorded building(f.editor.document);
      c.build(f);
      f.editor.document.SetBands(BandList{});  // the bands of the case, in the clicks' form
      for (const auto& b : c.bands) AddBand(f, b);
    }
    for (const LuaForm form : {LuaForm::Lua4, LuaForm::Lua5}) {
      ExpectLevelRunsAsWritten(f.editor, c.bands, c.name, form);

      // Read back, the level runs the same, with its bands in reverse order.
      LevelFixtureEditor g;
      ReadLevelText(g.editor, FormatLevel(f.editor.document, f.editor.images, nullptr, form));
      ExpectLevelRunsAsWritten(g.editor, std::vector<BandEndsForTest>(c.bands.rbegin(), c.bands.rend()),
                               c.name + " read back", form);
    }
  }
}

// What the Lua 5 form mends, as today's game meets the old form: "%flag"
// does not compile, and a number written as a string is refused.
TEST(LuaLevel, TheOldFormFailsInLua5WhereTheLua5FormRuns) {
  LevelFixtureEditor f;
  f.BuildDemo();
  const std::string old = FormatLevel(f.editor);
  EXPECT_NE(LuaLevelRun(LuaForm::Lua5).Compile(old).find("unexpected symbol near '%'"), std::string::npos);
  std::string withoutFunctions = old.substr(0, old.find("\r\n\r\nfunction"));
  EXPECT_NE(LuaLevelRun(LuaForm::Lua5).Run(withoutFunctions).find("attribute 'player' write failed: value type mismatch"),
            std::string::npos);
  EXPECT_EQ(LuaLevelRun(LuaForm::Lua5).Run(FormatLevel(f.editor.document, f.editor.images, nullptr, LuaForm::Lua5)),
            "");
}

TEST(LuaLevel, WhatTheReaderMadeOfOddFilesIsWrittenAsValidLua) {
  for (const char* name : {"hand_written", "quoted_values", "worked_example"}) {
    LevelFixtureEditor f;
    ReadLevelText(f.editor, testing::ReadFileText(testing::LevelFixture(std::string(name) + ".lua")));
    const std::string text = FormatLevel(f.editor);
    LuaLevelRun lua;
    EXPECT_EQ(lua.Compile(text), "") << name << "\n" << text;
  }
}

TEST(LuaLevel, FilesWithoutTheWidenedFlagTableFailAtFunction16) {
  // What the widened table mends: with 15 entries function 16 has no counter.
  LevelFixtureEditor f;
  for (int i = 0; i < 16; ++i) f.SetSetsUsed(f.AddFunction("f" + std::to_string(i)), 1);
  std::string text = FormatLevel(f.editor);
  const std::string wide = "local flag = {" + std::string("0") + [] {
    std::string s;
    for (int i = 1; i < 16; ++i) s += ",0";
    return s;
  }() + "}";
  const std::size_t at = text.find(wide);
  ASSERT_NE(at, std::string::npos);
  LuaLevelRun good;
  ASSERT_EQ(good.Run(text), "");
  EXPECT_EQ(good.Call("f15"), "");
  text.replace(at, wide.size(), "local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}");
  LuaLevelRun narrow;
  ASSERT_EQ(narrow.Run(text), "");
  EXPECT_NE(narrow.Call("f15"), "");
}


// What a designer does in the dialogs: names a door under Referrer, points a
// switch's Target at a new function, and fills the function with one command
// in the function editor; the written level then sends exactly that message.
TEST(LuaLevel, ASwitchFunctionMadeInTheDialogsSendsItsMessage) {
  testing::EditorFixture f({"fl-normal", "st-door-h", "st-switch"});
  Editor& e = f.editor;
  f.Place("st-door-h", 5, 3);
  f.Place("st-switch", 2, 2);

  auto door = OpenProperties(e, CellIndex(5, 3), false);
  ASSERT_TRUE(door);
  door->texts[property::kReferrer] = "door";
  PropertiesOk(e, *door);

  auto lever = OpenProperties(e, CellIndex(2, 2), false);
  ASSERT_TRUE(lever);
  lever->texts[property::kTarget] = "doors";
  const auto position = PressFunction(e, *lever);
  ASSERT_TRUE(position);
  const FunctionEditorSources sources{e.document.referrers(), e.images.imageNames()};
  FunctionEditorForm editor = OpenFunctionEditor(e.document.functions().at(*position), sources);
  editor.rows[0].command = "vexlor.SendMessage";
  ApplyCommand(editor, 0, sources);
  ASSERT_FALSE(editor.rows[0].targetItems.empty());
  editor.rows[0].target = editor.rows[0].targetItems.front();  // the newest name: "door"
  editor.rows[0].param1 = "openclose";
  FunctionEditorOk(editor);
  FunctionEdited(e, *position, editor.record);
  PropertiesOk(e, *lever);  // Action reads "callback" since Function was pressed

  const std::string text = FormatLevel(e);
  testing::LuaLevelRun lua;
  ASSERT_EQ(lua.Run(text), "") << text;
  lua.TakeRecords();
  ASSERT_EQ(lua.Call("doors"), "");
  EXPECT_EQ(lua.TakeRecords(), (std::vector<testing::LuaRecord>{{"SendMessage", "object:door", "openclose", ""}}))
      << text;
  EXPECT_NE(text.find("set_stone(\"st-switch\", 02, 02, {target=\"doors\", action=\"callback\"})"),
            std::string::npos)
      << text;
}


// The records of os and io calls the stub made instead of running them.
std::vector<LuaRecord> SystemCalls(const std::vector<LuaRecord>& records) {
  std::vector<LuaRecord> calls;
  for (const LuaRecord& r : records)
    if (StartsWith(r.front(), "os.") || StartsWith(r.front(), "io.")) calls.push_back(r);
  return calls;
}

// An actor named in its dialog with a text that closes the band's first end
// early, and a band made from it by clicks: the level adds that band, calls
// nothing else, and reads back with the same names.
TEST(LuaLevel, AnActorNameNeverBecomesCodeInItsBandLine) {
  testing::EditorFixture f({"fl-normal", "st-brick", "ac-blackball", "ac-whiteball"});
  Editor& e = f.editor;
  const std::string name = "\"), vexlor.x(os.exit(7)),";
  f.Place("ac-blackball", 1, 1);
  f.Place("ac-whiteball", 4, 1);
  auto actor = OpenProperties(e, CellIndex(1, 1), false);
  ASSERT_TRUE(actor);
  actor->texts[property::kReferrer] = name;
  PropertiesOk(e, *actor);
  ASSERT_EQ(e.document.cell(ObjectKind::Actors, CellIndex(1, 1)).attribute(kAttrName), name);
  e.modes.rubberBandMode = true;
  BandClick(e, CellIndex(1, 1));
  BandClick(e, CellIndex(4, 1));
  ASSERT_EQ(e.document.bands().count(), 1);

  const std::string text = FormatLevel(e);
  testing::LuaLevelRun lua;
  ASSERT_EQ(lua.Run(text), "") << text;
  const auto records = lua.TakeRecords();
  EXPECT_EQ(SystemCalls(records), std::vector<LuaRecord>{}) << text;
  EXPECT_EQ(records.back(), (LuaRecord{"AddRubberBand", "object:" + name, "object:Rub0000", "10"})) << text;

  testing::EditorFixture g({"fl-normal", "st-brick", "ac-blackball", "ac-whiteball"});
  ReadLevelText(g.editor, text);
  ASSERT_EQ(g.editor.document.bands().count(), 1);
  const auto ends = ParseBandText(g.editor.document.bands().texts.at(0));
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->first, name);
  EXPECT_EQ(ends->second, "Rub0000");
  EXPECT_EQ(g.At(ObjectKind::Actors, 4, 1).bandFrom, CellIndex(1, 1));  // its ends are found by the name
}

// A tile whose file name holds a quote: the name stays one string of the
// object line, and the object reads back onto its cell.
TEST(LuaLevel, ATileNameNeverBecomesCode) {
  const std::string tile = "st-x\") os.exit(5) set_stone(\"a";
  testing::EditorFixture f({"fl-normal", tile});
  f.Place(tile, 1, 1);
  const std::string text = FormatLevel(f.editor);
  EXPECT_NE(text.find("set_stone(\"st-x\\\") os.exit(5) set_stone(\\\"a\", 01, 01)\r\n"), std::string::npos) << text;
  testing::LuaLevelRun lua;
  ASSERT_EQ(lua.Run(text), "") << text;
  const auto records = lua.TakeRecords();
  EXPECT_EQ(SystemCalls(records), std::vector<LuaRecord>{}) << text;
  EXPECT_NE(std::find(records.begin(), records.end(), LuaRecord{"set_stone", tile, "1", "1"}), records.end()) << text;

  testing::EditorFixture g({"fl-normal", tile});
  ReadLevelText(g.editor, text);
  EXPECT_EQ(g.At(ObjectKind::Stones, 1, 1).imageIndex, g.Image(tile));
}

// Bands made by clicks in band mode, one given another force in the window:
// the written level adds exactly those bands with those forces.
TEST(LuaLevel, BandsMadeByClicksAreAddedWithTheirForces) {
  testing::EditorFixture f({"fl-normal", "st-brick", "ac-blackball", "ac-whiteball"});
  Editor& e = f.editor;
  f.Place("ac-blackball", 1, 1);
  f.Place("ac-whiteball", 4, 1);
  f.Place("st-brick", 5, 3);
  e.modes.rubberBandMode = true;
  BandClick(e, CellIndex(1, 1));
  BandClick(e, CellIndex(4, 1));
  BandClick(e, CellIndex(4, 1));
  BandClick(e, CellIndex(5, 3));
  SelectBand(e, 1);
  e.modes.rubber.forceText = "25";
  SetBandForce(e);

  testing::LuaLevelRun lua;
  const std::string text = FormatLevel(e);
  ASSERT_EQ(lua.Run(text), "") << text;
  std::vector<testing::LuaRecord> bands;
  for (const auto& record : lua.TakeRecords())
    if (record.front() == "AddRubberBand") bands.push_back(record);
  // The writer adds them from the last to the first.
  const std::vector<testing::LuaRecord> expected = {{"AddRubberBand", "object:Rub0001", "stone:5,3", "25"},
                                                     {"AddRubberBand", "object:Rub0000", "object:Rub0001", "10"}};
  EXPECT_EQ(bands, expected) << text;
}

}  // namespace
}  // namespace quarrion
