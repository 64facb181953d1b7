#include "editing/function_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarrion {
namespace {

using Names = std::vector<std::string>;

// The lists a function editor lays its rows out from, with a few names in an
// order that shows which way round they are taken.
struct EditorLists {
  EditorLists() {
    for (const char* name : {"door1", "laser", "door2"}) referrers.append(name);
    for (const char* name : {"fl-normal", "st-wood", "ac-blackball", "fl-water", "it-key", "st-brick", "it-coin"})
      imageNames.append(name);
  }
  FunctionEditorSources sources() const { return {referrers, imageNames}; }

  TextList referrers;
  TextList imageNames;
};

LevelFunction NamedFunction(std::string_view name) {
  LevelFunction function;
  function.name = name;
  function.number = 1;
  return function;
}

void Type(FunctionEditorRow& row, std::string_view command, std::string_view target, std::string_view param1,
          std::string_view param2) {
  row.command = command;
  row.target = target;
  row.param1 = param1;
  row.param2 = param2;
}

TEST(FunctionEditor, NewFunctionOpensEmptyAtSlotZero) {
  const EditorLists lists;
  const FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  EXPECT_EQ(form.caption, "doors");
  EXPECT_EQ(form.name, "doors");
  for (const FunctionEditorRow& row : form.rows) {
    EXPECT_EQ(row.command, "");
    EXPECT_EQ(row.target, "");
    EXPECT_EQ(row.param1, "");
    EXPECT_EQ(row.param2, "");
    EXPECT_TRUE(row.targetItems.empty());
    EXPECT_EQ(row.targetLabel, "Target");
    EXPECT_EQ(row.param1Label, "Param 1");
    EXPECT_EQ(row.param2Label, "Param 2");
    EXPECT_EQ(row.slot, 0);
    EXPECT_EQ(row.slotText, "0");
  }
  EXPECT_EQ(form.parameterItems, (Names{"open", "close", "openclose", "on", "off", "onoff", "callback", "trigger"}));
  EXPECT_EQ(form.commandItems,
            (Names{"kill_stone", "set_actor", "set_floor", "set_item", "set_stone", "vexlor.SendMessage"}));
  EXPECT_EQ(form.record, NamedFunction("doors"));
}

TEST(FunctionEditor, OpeningLaysEveryRowOutByItsFirstCommand) {
  const EditorLists lists;
  LevelFunction function = NamedFunction("doors");
  function.command[EntryIndex(0, 1)] = "kill_stone";
  function.param1[EntryIndex(0, 1)] = "4";
  function.command[EntryIndex(0, 3)] = "vexlor.SendMessage";
  function.target[EntryIndex(0, 3)] = "laser";
  function.command[EntryIndex(1, 2)] = "set_item";  // not the shown slot
  const FunctionEditorForm form = OpenFunctionEditor(function, lists.sources());
  EXPECT_EQ(form.rows[0].targetLabel, "Target");
  EXPECT_EQ(form.rows[1].targetLabel, "not used");
  EXPECT_EQ(form.rows[1].param1, "4");
  EXPECT_EQ(form.rows[1].param2, "0");
  EXPECT_EQ(form.rows[2].command, "");
  EXPECT_TRUE(form.rows[2].targetItems.empty());
  EXPECT_EQ(form.rows[3].target, "laser");
  EXPECT_EQ(form.rows[3].targetItems, (Names{"door2", "laser", "door1"}));
}

TEST(FunctionEditor, SliderSavesTheShownSlotAndShowsTheChosenOne) {
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  Type(form.rows[0], "set_stone", "st-wood", "5", "7");
  Type(form.rows[2], "kill_stone", "", "1", "2");  // another row's typing is saved too

  MoveSlider(form, 0, 3, lists.sources());
  const LevelFunction& record = form.record;
  EXPECT_EQ(record.command[0], "set_stone");
  EXPECT_EQ(record.target[0], "st-wood");
  EXPECT_EQ(record.param1[0], "5");
  EXPECT_EQ(record.param2[0], "7");
  EXPECT_EQ(record.command[2], "kill_stone");
  EXPECT_EQ(record.command[12], "");
  EXPECT_EQ(form.rows[0].slot, 3);
  EXPECT_EQ(form.rows[0].slotText, "3");
  EXPECT_EQ(form.rows[0].command, "");
  EXPECT_EQ(form.rows[0].target, "");
  EXPECT_EQ(form.rows[0].param1, "");
  EXPECT_EQ(form.rows[2].command, "kill_stone");  // its slot did not move
  EXPECT_EQ(form.rows[1].slot, 0);

  MoveSlider(form, 0, 0, lists.sources());
  EXPECT_EQ(form.rows[0].slotText, "0");
  EXPECT_EQ(form.rows[0].command, "set_stone");
  EXPECT_EQ(form.rows[0].target, "st-wood");
  EXPECT_EQ(form.rows[0].param1, "5");
  EXPECT_EQ(form.rows[0].param2, "7");
  EXPECT_EQ(form.rows[0].targetItems, (Names{"st-brick", "st-wood"}));
  EXPECT_EQ(record.command[12], "");  // the empty slot 3 stayed empty
}

TEST(FunctionEditor, SliderAtTheShownSlotDoesNothingAndStaysInRange) {
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  form.rows[1].command = "set_actor";
  MoveSlider(form, 1, 0, lists.sources());
  EXPECT_EQ(form.record.command[EntryIndex(0, 1)], "");  // no save
  EXPECT_EQ(form.rows[1].param1Label, "Param 1");        // no show

  MoveSlider(form, 1, 99, lists.sources());
  EXPECT_EQ(form.rows[1].slot, 7);
  EXPECT_EQ(form.rows[1].slotText, "7");
  EXPECT_EQ(form.record.command[EntryIndex(0, 1)], "set_actor");
  MoveSlider(form, 1, -5, lists.sources());
  EXPECT_EQ(form.rows[1].slot, 0);
  EXPECT_EQ(form.rows[1].slotText, "0");
  MoveSlider(form, 4, 3, lists.sources());  // there is no fifth set
  MoveSlider(form, -1, 3, lists.sources());
  for (const FunctionEditorRow& row : form.rows) EXPECT_EQ(row.slot, 0);
}

// A row before "set FN": labels and lists as a new row has them, a target
// list that a layout either keeps or replaces, and typed texts.
struct LayoutCase {
  const char* command;
  const char* param1;
  const char* param2;
  Names targetItems;
  const char* target;
  const char* targetLabel;
  const char* param1Label;
  const char* param2Label;
  const char* shownParam1;
  const char* shownParam2;
};

TEST(FunctionEditor, SetFnLaysTheRowOutByItsCommand) {
  const Names kept = {"kept"};
  const Names referrers = {"door2", "laser", "door1"};
  const Names floors = {"fl-water", "fl-normal"};
  // clang-format off
  const LayoutCase cases[] = {
      {"kill_stone", "abc", "12x", kept, "", "not used", "TargetX", "TargetY", "0", "12"},
      {"kill_stone", "  -3", "+4", kept, "", "not used", "TargetX", "TargetY", "-3", "4"},
      {"vexlor.SendMessage", "open", "x1", referrers, "st-wood", "Referrer", "CMD 1", "CMD 2", "open", "x1"},
      {"set_floor", "5", "7", floors, "st-wood", "Target", "TargetX", "TargetY", "5", "7"},
      {"set_actor", "", "9 ", {"ac-blackball"}, "st-wood", "Target", "TargetX", "TargetY", "0", "9"},
      {"set_item", "1", "2", {"it-coin", "it-key"}, "st-wood", "Target", "TargetX", "TargetY", "1", "2"},
      {"set_stone", "1", "2", {"st-brick", "st-wood"}, "st-wood", "Target", "TargetX", "TargetY", "1", "2"},
      {"set_fog", "x", "", floors, "st-wood", "Target", "TargetX", "TargetY", "0", "0"},  // a beginning is enough
      {"set_x", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
      {"set_", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
      {"", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
      {"Kill_stone", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
      {"kill_stones", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
      {"vexlor.sendmessage", "abc", "", kept, "st-wood", "Target", "Param 1", "Param 2", "abc", ""},
  };
  // clang-format on
  const EditorLists lists;
  for (const LayoutCase& c : cases) {
    FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
    FunctionEditorRow& row = form.rows[1];
    row.targetItems = kept;
    Type(row, c.command, "st-wood", c.param1, c.param2);
    ApplyCommand(form, 1, lists.sources());
    EXPECT_EQ(row.command, c.command);
    EXPECT_EQ(row.targetItems, c.targetItems) << c.command;
    EXPECT_EQ(row.target, c.target) << c.command;
    EXPECT_EQ(row.targetLabel, c.targetLabel) << c.command;
    EXPECT_EQ(row.param1Label, c.param1Label) << c.command;
    EXPECT_EQ(row.param2Label, c.param2Label) << c.command;
    EXPECT_EQ(row.param1, c.shownParam1) << c.command;
    EXPECT_EQ(row.param2, c.shownParam2) << c.command;
    // The record holds what was typed until the next save takes the shown texts.
    EXPECT_EQ(form.record.param1[EntryIndex(0, 1)], c.param1) << c.command;
    EXPECT_EQ(form.record.target[EntryIndex(0, 1)], "st-wood") << c.command;
    FunctionEditorOk(form);
    EXPECT_EQ(form.record.param1[EntryIndex(0, 1)], c.shownParam1) << c.command;
    EXPECT_EQ(form.record.target[EntryIndex(0, 1)], c.target) << c.command;
  }
}

// What set FN did, in the words of the row's new layout.
TEST(FunctionEditor, SetFnTellsHowItLaidTheRowOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"kill_stone", "kill_stone: target not used; parameters are X and Y"},
      {"set_stone", "set_stone: target is the stone to place; parameters are X and Y"},
      {"set_fog", "set_fog: target is the floor to place; parameters are X and Y"},
      {"set_actor", "set_actor: target is the actor to place; parameters are X and Y"},
      {"set_item", "set_item: target is the item to place; parameters are X and Y"},
      {"vexlor.SendMessage",
       "vexlor.SendMessage: target is the named object; parameters are the message and its argument"},
      {"set_x", "set_x: no command the editor knows; the row stays as it was"},
      {"", "No command in this slot"},
  };
  const EditorLists lists;
  for (const auto& [command, note] : cases) {
    FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
    EXPECT_EQ(form.status, "");
    form.rows[2].command = command;
    ApplyCommand(form, 2, lists.sources());
    EXPECT_EQ(form.status, note) << command;
    // Moving a slider shows another slot: the note was about the one before.
    MoveSlider(form, 2, 1, lists.sources());
    EXPECT_EQ(form.status, "") << command;
  }
}

TEST(FunctionEditor, UnknownCommandKeepsTheLayoutItHad) {
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  FunctionEditorRow& row = form.rows[0];
  row.command = "vexlor.SendMessage";
  ApplyCommand(form, 0, lists.sources());
  row.command = "set_x";
  row.param1 = "open";
  ApplyCommand(form, 0, lists.sources());
  EXPECT_EQ(row.targetItems, (Names{"door2", "laser", "door1"}));
  EXPECT_EQ(row.targetLabel, "Referrer");
  EXPECT_EQ(row.param1Label, "CMD 1");
  EXPECT_EQ(row.param1, "open");
  EXPECT_EQ(form.record.command[0], "set_x");  // kept in the record all the same
}

TEST(FunctionEditor, EachKnownCommandSetsEveryLabelOfItsRow) {
  struct Step { const char* command; Names targetItems; const char* labels[3]; };
  const Step steps[] = {
      {"kill_stone", {}, {"not used", "TargetX", "TargetY"}},
      {"set_stone", {"st-brick", "st-wood"}, {"Target", "TargetX", "TargetY"}},
      {"vexlor.SendMessage", {"door2", "laser", "door1"}, {"Referrer", "CMD 1", "CMD 2"}},
      {"kill_stone", {"door2", "laser", "door1"}, {"not used", "TargetX", "TargetY"}},
      {"set_item", {"it-coin", "it-key"}, {"Target", "TargetX", "TargetY"}},
  };
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  FunctionEditorRow& row = form.rows[3];
  for (const Step& s : steps) {
    row.command = s.command;
    ApplyCommand(form, 3, lists.sources());
    EXPECT_EQ(row.targetItems, s.targetItems) << s.command;
    EXPECT_EQ(row.targetLabel, s.labels[0]) << s.command;
    EXPECT_EQ(row.param1Label, s.labels[1]) << s.command;
    EXPECT_EQ(row.param2Label, s.labels[2]) << s.command;
  }
}

TEST(FunctionEditor, TypingLaysTheRowOutOnlyAtTheNextShow) {
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  form.rows[0].command = "kill_stone";
  EXPECT_EQ(form.rows[0].targetLabel, "Target");
  MoveSlider(form, 3, 2, lists.sources());  // any save and show takes the typed word
  EXPECT_EQ(form.record.command[0], "kill_stone");
  EXPECT_EQ(form.rows[0].targetLabel, "not used");
}

TEST(FunctionEditor, OkCountsTheLeadingSetsThatHoldCommands) {
  struct Slot { int slot; int set; };
  struct Case { std::vector<Slot> commands; int setsUsed; };
  const Case cases[] = {
      {{}, 0},
      {{{0, 0}, {1, 0}}, 1},
      {{{0, 0}, {1, 0}, {0, 2}}, 1},
      {{{0, 1}}, 0},
      {{{7, 0}, {3, 1}}, 2},
      {{{0, 0}, {7, 1}, {0, 2}, {5, 3}}, 4},
  };
  const EditorLists lists;
  for (const Case& c : cases) {
    FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
    for (const Slot& s : c.commands) {
      MoveSlider(form, s.set, s.slot, lists.sources());
      form.rows[static_cast<std::size_t>(s.set)].command = "set_stone";
    }
    FunctionEditorOk(form);
    EXPECT_EQ(form.record.setsUsed, c.setsUsed) << c.commands.size() << " commands";
    for (const Slot& s : c.commands) EXPECT_EQ(form.record.command[EntryIndex(s.slot, s.set)], "set_stone");
  }
}

TEST(FunctionEditor, NameFieldRenamesTheFunction) {
  const EditorLists lists;
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  form.name = "gates";
  FunctionEditorOk(form);
  EXPECT_EQ(form.record.name, "gates");
  EXPECT_EQ(form.record.number, 1);
  EXPECT_EQ(form.caption, "doors");
}

TEST(FunctionEditor, SavesAtMost31CharactersOfEachText) {
  const EditorLists lists;
  const std::string longText(40, 'w');
  const std::string cut(31, 'w');
  FunctionEditorForm form = OpenFunctionEditor(NamedFunction("doors"), lists.sources());
  form.name = longText;
  Type(form.rows[2], "set_" + longText, longText, longText, longText);
  ApplyCommand(form, 2, lists.sources());
  const std::size_t e = EntryIndex(0, 2);
  EXPECT_EQ(form.record.name, cut);
  EXPECT_EQ(form.record.command[e], ("set_" + longText).substr(0, 31));
  EXPECT_EQ(form.record.target[e], cut);
  EXPECT_EQ(form.record.param1[e], cut);
  EXPECT_EQ(form.record.param2[e], cut);
  EXPECT_EQ(form.name, cut);  // shown as stored
  EXPECT_EQ(form.rows[2].target, cut);
}

TEST(FunctionEditor, LuaFunctionNames) {
  struct Case { const char* text; bool callable; };
  for (const Case& c : {Case{"doors", true}, Case{"_x1", true}, Case{"a_b", true}, Case{"Door2", true},
                        Case{"ender", true}, Case{"", false}, Case{"1st", false}, Case{"open door", false},
                        Case{"end", false}, Case{"while", false}, Case{"goto", false}, Case{"a.b", false},
                        Case{"x-y", false}, Case{"t\xc3\xbcr", false},
                        // Globals the level or the game needs: the function would replace them.
                        Case{"vexlor", false}, Case{"os", false}, Case{"io", false}, Case{"print", false},
                        Case{"create_world", false}, Case{"set_stone", false}, Case{"set_doors", false},
                        Case{"kill_item", false}, Case{"AddRubberBand", false}, Case{"levelw", false},
                        Case{"levelh", false}, Case{"flag", false}, Case{"oxyd_shuffle", false},
                        // Letter case counts in Lua; a reserved name inside another is no clash.
                        Case{"Flag", true}, Case{"OS", true}, Case{"settle", true}, Case{"my_set_stone", true},
                        Case{"vexlor2", true}})
    EXPECT_EQ(IsLuaFunctionName(c.text), c.callable) << c.text;
}

}  // namespace
}  // namespace quarrion
