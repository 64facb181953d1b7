// The main window's commands by number: every menu item and its button twin,
// the list notifications and the log window's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "editor_fixture.h"
#include "editing/current_item.h"
#include "editing/commands.h"
#include "resources/menu_template.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

// A single fixture runs through the whole table, so each row starts from the layer the row before
// it left. A menu number and its button twin stand next to each other and must end in the same
// state. The checked item is one stored number, so a new choice replaces the old mark.
TEST(Commands, LayerFiltersLeaveExactlyOneMenuItemChecked) {
  struct Case {
    int number;
    // The menu item that carries the check mark, also in the button rows: 5017 is expected after
    // kAllFloors and after kFloorsButton alike.
    int checked;
    ObjectKind kind;
    const char* first;  // the palette's first entry, now the current item
    // Palette entries of that kind among the fixture's default images, so changing those images
    // changes these numbers.
    int count;
  } cases[] = {
      {command::kAllFloors, 5017, ObjectKind::Floors, "fl-normal", 5},
      {command::kFloorsButton, 5017, ObjectKind::Floors, "fl-normal", 5},
      {command::kAllStones, 5019, ObjectKind::Stones, "st-brick", 4},
      {command::kStonesButton, 5019, ObjectKind::Stones, "st-brick", 4},
      {command::kAllItems, 5018, ObjectKind::Items, "it-key", 2},
      {command::kItemsButton, 5018, ObjectKind::Items, "it-key", 2},
      {command::kAllActors, 5016, ObjectKind::Actors, "ac-blackball", 2},
      {command::kActorsButton, 5016, ObjectKind::Actors, "ac-blackball", 2},
  };
  EditorFixture f;
  for (const Case& c : cases) {
    EXPECT_TRUE(DispatchCommand(f.editor, c.number));
    EXPECT_EQ(f.editor.modes.checkedLayerMenu, c.checked) << c.number;
    EXPECT_EQ(f.editor.catalogue.current.kind, c.kind) << c.number;
    EXPECT_EQ(f.editor.catalogue.current.text, c.first) << c.number;
    EXPECT_EQ(f.editor.catalogue.palette.entries.count(), c.count) << c.number;
  }
}

TEST(Commands, LayerWithoutImagesStillSetsTheKind) {
  // The fixture gets one floor image and no item image, so the items filter below has nothing to
  // list.
  EditorFixture f({"fl-normal"});
  // Starting from another kind makes the last check mean something: Items can then come only from
  // the command, not from a leftover value.
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  DispatchCommand(f.editor, command::kItemsButton);
  EXPECT_EQ(f.editor.catalogue.palette.entries.count(), 0);
  EXPECT_EQ(f.editor.catalogue.current.text, "");
  // With an empty palette there is no first entry to take over: the text becomes empty and the
  // image index -1, while the kind still follows the filter.
  EXPECT_EQ(f.editor.catalogue.current.imageIndex, -1);
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Items);
}

TEST(Commands, GridAndExpertToggleBackAndForth) {
  EditorFixture f;
  DispatchCommand(f.editor, command::kShowGrid);
  EXPECT_TRUE(f.editor.view.gridShown);
  // Switching the grid must also reach the desktop as a "view" call, not just flip the flag.
  EXPECT_TRUE(f.desktop.Called("view"));
  DispatchCommand(f.editor, command::kShowGrid);
  EXPECT_FALSE(f.editor.view.gridShown);

  EXPECT_EQ(f.editor.modes.caption, "Quarrion 1.0");
  DispatchCommand(f.editor, command::kExpertButton);
  EXPECT_TRUE(f.editor.modes.expertMode);
  EXPECT_EQ(f.editor.modes.caption, "Quarrion 1.0 EXPERT");
  DispatchCommand(f.editor, command::kExpertButton);
  EXPECT_FALSE(f.editor.modes.expertMode);
  EXPECT_EQ(f.editor.modes.caption, "Quarrion 1.0");
}

TEST(Commands, RubberBandModeSwapsPaletteAndBandWindow) {
  // A new fixture for each number, so the menu item and the button both begin with the mode off
  // and go through the same on and off cycle.
  for (int number : {command::kRubberband, command::kRubberbandButton}) {
    EditorFixture f;
    // A value other than zero, so that a reset by either switch of the mode would show in the last
    // check.
    f.editor.modes.bandClickState = 1;
    DispatchCommand(f.editor, number);
    EXPECT_TRUE(f.editor.modes.rubberBandMode);
    // The whole list is compared, so order counts: the window that leaves is hidden before the
    // other is shown, and the view comes last.
    EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"hide palette", "show rubberband", "view"}));
    f.desktop.ClearCalls();
    DispatchCommand(f.editor, number);
    EXPECT_FALSE(f.editor.modes.rubberBandMode);
    EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"hide rubberband", "show palette", "view"}));
    EXPECT_EQ(f.editor.modes.bandClickState, 1);  // the band click state is not touched
  }
}

TEST(Commands, LogMenuAndHideButtonAgree) {
  EditorFixture f;
  DispatchCommand(f.editor, command::kLogWindow);
  EXPECT_TRUE(f.editor.modes.logShown);
  EXPECT_TRUE(f.desktop.Called("show log"));
  // The recorded calls pile up until cleared. Without clearing between the steps, the "show log"
  // of the first command could satisfy the check at the end of the test.
  f.desktop.ClearCalls();
  EXPECT_TRUE(LogWindowCommand(f.editor, command::kLogHideButton));
  EXPECT_FALSE(f.editor.modes.logShown);  // the menu check follows the flag
  EXPECT_TRUE(f.desktop.Called("hide log"));
  f.desktop.ClearCalls();
  DispatchCommand(f.editor, command::kLogWindowTwin);  // the next "Log Window" shows it again
  EXPECT_TRUE(f.editor.modes.logShown);
  EXPECT_TRUE(f.desktop.Called("show log"));
}

TEST(Commands, LogClearStartsTheListAgain) {
  EditorFixture f;
  f.editor.log.Append("one");
  f.editor.log.Append("two");
  EXPECT_TRUE(LogWindowCommand(f.editor, command::kLogClearButton));
  EXPECT_TRUE(f.editor.log.lines().empty());
  f.editor.log.Append("three");
  // Index 0 shows that nothing from before the clear is left in front of the new line; at() throws
  // if the line was not added at all.
  EXPECT_EQ(f.editor.log.lines().at(0), "three");
  // The log window's handler reports false for a number that is not one of its own buttons, here
  // one of the main window's.
  EXPECT_FALSE(LogWindowCommand(f.editor, command::kExitButton));
}

TEST(Commands, ExitOnlyAsksTheShellToClose) {
  for (int number : {command::kExit, command::kExitButton}) {
    EditorFixture f;
    // The flag is checked before the command too, so the test fails if it was set from the start.
    EXPECT_FALSE(f.editor.modes.quitRequested);
    DispatchCommand(f.editor, number);
    EXPECT_TRUE(f.editor.modes.quitRequested);
  }
}

TEST(Commands, ResetMapAndItsTwin) {
  for (int number : {command::kResetMap, command::kResetMapTwin}) {
    EditorFixture f;
    // The stone gives the reset something to remove. Afterwards the same cell must hold no stone
    // and the standard floor.
    f.Place("st-brick", 2, 2);
    DispatchCommand(f.editor, number);
    EXPECT_TRUE(f.At(ObjectKind::Stones, 2, 2).empty());
    EXPECT_EQ(f.At(ObjectKind::Floors, 2, 2).objectName, "fl-normal");
  }
}

TEST(Commands, AreaToolsUseTheCurrentItemAndThePaletteSelection) {
  EditorFixture f;
  // At 20 x 13 the last cell is (19, 12), so the two corners checked below are opposite ends of
  // the border, and (5, 5) lies inside it.
  f.SetSize(20, 13);
  SetCurrentItem(f.editor, "st-brick");
  DispatchCommand(f.editor, command::kBorderButton);
  EXPECT_EQ(f.At(ObjectKind::Stones, 0, 0).objectName, "st-brick");
  EXPECT_EQ(f.At(ObjectKind::Stones, 19, 12).objectName, "st-brick");
  EXPECT_TRUE(f.At(ObjectKind::Stones, 5, 5).empty());

  SetCurrentItem(f.editor, "fl-water");
  DispatchCommand(f.editor, command::kFloorButton);
  // Cell (99, 99) is far outside the 20 x 13 level: the floor fill also covers cells beyond the
  // current size, not just those in use.
  EXPECT_EQ(f.At(ObjectKind::Floors, 99, 99).objectName, "fl-water");

  // The clicks below go by position in the palette, so the floors must be listed first; otherwise
  // 2 and 3 would name other entries or none.
  DispatchCommand(f.editor, command::kAllFloors);
  ClickPaletteEntry(f.editor, 2, false);  // fl-black
  ClickPaletteEntry(f.editor, 3, true);   // Ctrl: fl-white joins the selection
  DispatchCommand(f.editor, command::kCheckerButton);
  // The pattern follows the parity of x + y: (0, 0) and (1, 1) give 0 and 2 and match, while (1,
  // 0) gives 1 and differs. Which of the two floors comes first is left open.
  EXPECT_NE(f.At(ObjectKind::Floors, 0, 0).objectName, f.At(ObjectKind::Floors, 1, 0).objectName);
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).objectName, f.At(ObjectKind::Floors, 1, 1).objectName);
}

TEST(Commands, ListNotifications) {
  EditorFixture f;
  DispatchCommand(f.editor, command::kAllStones);
  // Selecting directly in the palette stands for the list control's own change; the current item
  // follows once the notification is dispatched.
  f.editor.catalogue.palette.Select(2, true);  // st-door-h
  // A deliberately wrong kind, so that Stones afterwards proves the notification sets the kind
  // along with the text.
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  DispatchCommand(f.editor, command::kPaletteList);
  EXPECT_EQ(f.editor.catalogue.current.text, "st-door-h");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Stones);

  // The variant-name list is hidden and so never has a selection: its
  // notification is accepted and changes nothing.
  f.editor.images.AddVariant("it-key#2", testing::SolidPicture(Rgb(1, 1, 1)));
  EXPECT_TRUE(DispatchCommand(f.editor, command::kVariantList));
  EXPECT_EQ(f.editor.catalogue.current.text, "st-door-h");
  EXPECT_EQ(f.editor.catalogue.current.kind, ObjectKind::Stones);
}

TEST(Commands, DoubleClickOnlyInTheGroupList) {
  EditorFixture f;
  // The group list has to be filled before a selection in it can refer to a group.
  FillGroupList(f.editor);
  f.editor.catalogue.groupSelection = 0;  // "Players"
  // A group is already selected here, yet a double click reported for the palette list must not
  // open it: the palette stays empty.
  ListDoubleClick(f.editor, command::kPaletteList);
  EXPECT_EQ(f.editor.catalogue.palette.entries.count(), 0);
  ListDoubleClick(f.editor, command::kGroupList);
  EXPECT_EQ(f.editor.catalogue.palette.entries.count(), 5);
  EXPECT_EQ(f.editor.catalogue.current.text, "ac-blackball");
}

TEST(Commands, OpenAndSaveAskForTheirFiles) {
  EditorFixture f;
  f.Place("st-brick", 1, 1);
  // Cancelled dialogs: nothing is read, written or changed.
  for (int number : {command::kOpenLevel, command::kOpenLevelTwin, command::kSaveToPack, command::kSaveToPackTwin})
    EXPECT_TRUE(DispatchCommand(f.editor, number));
  // One dialog for each number in the loop's order, so each twin is seen to ask for the same kind
  // of file as its menu item.
  EXPECT_EQ(f.desktop.dialogs,
            (std::vector<std::string>{"open Vexlor Maps *.lua", "open Vexlor Maps *.lua",
                                      "save Vexlor Map-Packs index_*.txt", "save Vexlor Map-Packs index_*.txt"}));
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 1).objectName, "st-brick");
}

TEST(Commands, UnknownNumbersChangeNothing) {
  EditorFixture f;
  f.Place("st-brick", 1, 1);
  // 0 matters here: the command table uses it for "no twin", so a lookup that compared twins
  // without excluding it would run some command.
  for (int number : {0, -1, 5000, 5023, 10000, 10010, 10028, 10181}) {
    EXPECT_FALSE(DispatchCommand(f.editor, number)) << number;
    EXPECT_TRUE(f.desktop.calls.empty()) << number;
    EXPECT_EQ(f.At(ObjectKind::Stones, 1, 1).objectName, "st-brick");
    EXPECT_EQ(f.editor.document.levelw(), 20);
  }
}

TEST(Commands, TheTemplateCommandsOpenTheirDialogs) {
  EditorFixture f;
  EXPECT_TRUE(DispatchCommand(f.editor, command::kNewFromTemplate));
  EXPECT_TRUE(DispatchCommand(f.editor, command::kSaveAsTemplate));
  EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"template chooser", "template saver"}));
}

TEST(Commands, TheLevelCheckAndTheHelpWindowsOpenThroughTheDesktop) {
  EditorFixture f;
  for (int number : {command::kCheckLevel, command::kKeyboardShortcuts, command::kAbout})
    EXPECT_TRUE(DispatchCommand(f.editor, number));
  EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"open level check", "open keyboard shortcuts", "open about"}));
}

// Every name is a settings key of its own, every number and twin finds its
// command and no other.
TEST(CommandTable, NamesAndNumbersFindOneCommandEach) {
  std::set<std::string_view> names;
  std::set<int> numbers;
  // Taken by reference, because the checks below compare the address of the table's own entry with
  // what FindCommand returns; a copy would never match.
  for (const Command& c : Commands()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_EQ(c.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string_view::npos) << c.name;
    EXPECT_EQ(FindCommand(c.name), &c);
    // An assertion that ends the test, since the loop below skips 0 as a missing twin and would
    // silently leave such a command's number unchecked.
    ASSERT_NE(c.number, 0) << c.name;
    for (int number : {c.number, c.twin}) {
      if (number == 0) continue;
      EXPECT_TRUE(numbers.insert(number).second) << c.name << " " << number;
      EXPECT_EQ(FindCommand(number), &c) << number;
    }
    EXPECT_NE(c.run, nullptr) << c.name;
    EXPECT_FALSE(c.label.empty()) << c.name;
  }
  EXPECT_EQ(FindCommand("no-such-command"), nullptr);
  EXPECT_EQ(FindCommand(command::kPaletteList), nullptr);  // a list notification, not a command
}

// The man page names every command a user can give keys to.
TEST(CommandTable, TheManPageNamesEveryCommand) {
  std::ifstream in(std::string(QUARRION_FIXTURES) + "/../../packaging/quarrion.1");
  ASSERT_TRUE(in);
  // Whole words are collected and compared, so a short name is not counted as present just because
  // a longer word contains it.
  std::set<std::string> words;
  for (std::string word; in >> word;) {
    // Only the backslash is erased and the search starts again, so "map\-size\-1x1" becomes
    // "map-size-1x1" after two passes. The loop ends because each pass removes one match.
    for (std::size_t dash; (dash = word.find("\\-")) != std::string::npos;) word.erase(dash, 1);  // "\-": a plain "-"
    while (!word.empty() && (word.back() == ',' || word.back() == '.')) word.pop_back();
    words.insert(word);
  }
  for (const Command& c : Commands()) {
    // The map sizes go as "map-size-1x1 to map-size-3x3".
    if (c.name.starts_with("map-size-") && c.name != "map-size-1x1" && c.name != "map-size-3x3") continue;
    EXPECT_TRUE(words.contains(std::string(c.name))) << c.name;
  }
}

// The menu resource IDR_MENU1 is the menus the table lays out: its popups in
// its order, each with its items, texts, check marks and separators, among
// the editor's own items.
TEST(CommandTable, HoldsTheMenuResourceInItsOrder) {
  const auto menu = LoadMenuTemplate("IDR_MENU1");
  ASSERT_TRUE(menu);
  // Flattens a menu into one string, so a mismatch prints both menus in full. A checkable item 12
  // with text "A" becomes " 12* A", and a separator becomes " -".
  auto describe = [](const std::vector<MenuItem>& items) {
    std::string out;
    for (const MenuItem& item : items)
      out += item.separator ? std::string(" -") : " " + std::to_string(item.command) + (item.checkable ? "*" : "") + " " + item.text;
    return out;
  };
  std::vector<std::string> resourceTitles;
  for (const MenuPopup& popup : menu->popups) {
    resourceTitles.push_back(popup.title);
    std::vector<MenuItem> fromTable;
    for (const Command& c : Commands()) {
      // Skips commands of other menus and those the resource does not hold. A skipped command's
      // separator is left out with it, since this test comes before the separator is added.
      if (c.menu != popup.title || !menu->item(c.number)) continue;
      MenuItem item;
      // The same object serves first as the separator and then as the item, so the flag must be
      // cleared again or the item would be described as " -".
      if (c.separatorBefore) {
        item.separator = true;
        fromTable.push_back(item);
        item.separator = false;
      }
      item.command = c.number;
      item.text = c.label;
      item.checkable = c.checked != nullptr;
      fromTable.push_back(item);
    }
    EXPECT_EQ(describe(fromTable), describe(popup.items)) << popup.title;
  }
  // Neighbouring repeats are folded into one title. Commands in menus A, A, B, A give A, B, A, so
  // a menu whose commands are not kept together in the table fails the comparison.
  std::vector<std::string> tableTitles;
  for (const Command& c : Commands())
    if (std::find(resourceTitles.begin(), resourceTitles.end(), c.menu) != resourceTitles.end() &&
        (tableTitles.empty() || tableTitles.back() != c.menu))
      tableTitles.emplace_back(c.menu);
  EXPECT_EQ(tableTitles, resourceTitles);
}

// Alt and a letter reach every menu item: each label has one mnemonic, and
// no two items of a menu share a letter. "&&" is a plain "&".
TEST(CommandTable, EveryMenuItemHasAMnemonicOfItsOwnInItsMenu) {
  std::map<std::string_view, std::set<char>> taken;
  for (const Command& c : Commands()) {
    // A command without a menu has no item to reach by letter, so it needs no mnemonic.
    if (c.menu.empty()) continue;
    std::vector<char> letters;
    // The index moves on inside the condition, so "&&" is consumed as a pair and its second "&"
    // cannot start a mnemonic: "Salt && &Pepper" yields just 'p'. A "&" at the very end stops at
    // the length check before anything is read past it.
    for (std::size_t i = 0; i < c.label.size(); ++i)
      if (c.label[i] == '&' && ++i < c.label.size() && c.label[i] != '&')
        letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c.label[i]))));
    // Must end the test on failure, because front() below is undefined on an empty vector.
    ASSERT_EQ(letters.size(), 1u) << c.label;
    EXPECT_TRUE(taken[c.menu].insert(letters.front()).second) << c.menu << ": " << c.label;
  }
  EXPECT_EQ(WithoutMnemonic("Save LUA to map &pack"), "Save LUA to map pack");
  EXPECT_EQ(WithoutMnemonic("Salt && &Pepper"), "Salt & Pepper");
  // A "&" with nothing after it marks no letter and is simply dropped.
  EXPECT_EQ(WithoutMnemonic("trailing &"), "trailing ");
}

TEST(CommandTable, UndoAndRedoAreEnabledAndNamedByTheHistory) {
  EditorFixture f;
  // FindCommand gives null for an unknown name, so these names must stay in the table for the
  // dereference to be valid.
  const Command& undo = *FindCommand("undo");
  const Command& redo = *FindCommand("redo");
  EXPECT_FALSE(IsEnabled(undo, f.editor));
  EXPECT_EQ(TextOf(undo, f.editor), "Undo");
  {
    // The braces end the step before the history is asked about it. The step's name is what later
    // follows "Undo" and "Redo" in the menu text.
    const LevelDocument::Step step(f.editor.document, "Paint");
    f.Place("st-brick", 1, 1);
  }
  EXPECT_TRUE(IsEnabled(undo, f.editor));
  EXPECT_EQ(TextOf(undo, f.editor), "Undo Paint");
  EXPECT_FALSE(IsEnabled(redo, f.editor));
  RunCommand(f.editor, undo);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 1, 1).empty());
  EXPECT_EQ(TextOf(redo, f.editor), "Redo Paint");
  // A command that is not enabled does nothing, by name or by number.
  RunCommand(f.editor, undo);
  // True means the number belongs to a command, not that the command did anything: undo is
  // disabled at this point, and the redo it left behind stays available.
  EXPECT_TRUE(DispatchCommand(f.editor, command::kUndo));
  EXPECT_TRUE(f.At(ObjectKind::Stones, 1, 1).empty());
  EXPECT_TRUE(IsEnabled(redo, f.editor));
}

TEST(CommandTable, ChecksFollowTheState) {
  EditorFixture f;
  const Command& floors = *FindCommand("all-floors");
  const Command& grid = *FindCommand("show-grid");
  EXPECT_FALSE(IsChecked(floors, f.editor));
  // The button's number is dispatched, but the mark is asked of the menu command: both look at the
  // same state.
  DispatchCommand(f.editor, command::kFloorsButton);
  EXPECT_TRUE(IsChecked(floors, f.editor));
  EXPECT_FALSE(IsChecked(*FindCommand("all-actors"), f.editor));
  RunCommand(f.editor, grid);
  EXPECT_TRUE(f.editor.view.gridShown);
  EXPECT_FALSE(IsChecked(grid, f.editor));  // "Show Grid" never carries a check mark
  EXPECT_FALSE(IsChecked(*FindCommand("rubber-band-mode"), f.editor));
  RunCommand(f.editor, *FindCommand("rubber-band-mode"));
  EXPECT_TRUE(IsChecked(*FindCommand("rubber-band-mode"), f.editor));
}

}  // namespace
}  // namespace quarrion
