#include "editing/shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editing/commands.h"

namespace quarrion {
namespace {

TEST(Shortcuts, KeysAreReadInAnyLetterCaseAndOrderAndWrittenOneWay) {
  const std::pair<const char*, const char*> keys[] = {
      {"ctrl+u", "Ctrl+U"},          {"Shift+Ctrl+s", "Ctrl+Shift+S"}, {"control+alt+delete", "Ctrl+Alt+Del"},
      {" F7 ", "F7"},                {"f12", "F12"},                   {"Meta+Shift+Alt+Ctrl+x", "Ctrl+Alt+Shift+Meta+X"},
      {"Ctrl++", "Ctrl++"},          {"+", "+"},                       {"Ctrl+,", "Ctrl+,"},
      {"ctrl + pageup", "Ctrl+PgUp"}, {"escape", "Esc"},               {"Shift+Tab", "Shift+Tab"},
  };
  for (const auto& [text, canonical] : keys) EXPECT_EQ(CanonicalKey(text), std::optional<std::string>(canonical)) << text;
  for (const char* text : {"", " ", "Ctrl+", "Ctrl+Frob", "Hyper+A", "F0", "F36", "F01", "+A", "Ctrl++A", "++", "Ctrl+Shift",
                           "Ctrl+AB", "\xc3\xa9"})
    EXPECT_EQ(CanonicalKey(text), std::nullopt) << text;
}

TEST(Shortcuts, AValueHoldsAlternativesSeparatedByCommas) {
  EXPECT_EQ(ParseKeys("Ctrl+Shift+Z, ctrl+y"), (std::vector<std::string>{"Ctrl+Shift+Z", "Ctrl+Y"}));
  EXPECT_EQ(ParseKeys("Ctrl+,, Ctrl+X"), (std::vector<std::string>{"Ctrl+,", "Ctrl+X"}));
  EXPECT_EQ(ParseKeys("Ctrl+U, ctrl+u"), (std::vector<std::string>{"Ctrl+U"}));
  EXPECT_EQ(ParseKeys("  "), std::vector<std::string>{});  // no key at all
  EXPECT_EQ(ParseKeys("Ctrl+U, Frob"), std::nullopt);
}

const std::vector<std::string>& KeysOf(const ShortcutsInForce& s, const std::string& name) {
  static const std::vector<std::string> none;
  const auto it = s.keys.find(name);
  return it == s.keys.end() ? none : it->second;
}

TEST(Shortcuts, TheDefaultsTakeNoKeyTwice) {
  const ShortcutsInForce s = ResolveShortcuts({});
  EXPECT_TRUE(s.notes.empty()) << s.notes.front();
  const std::pair<const char*, std::vector<std::string>> defaults[] = {
      {"open-level", {"Ctrl+O"}}, {"save", {"Ctrl+S"}},         {"save-to-pack", {"Ctrl+Shift+S"}},
      {"exit", {"Ctrl+Q"}},       {"undo", {"Ctrl+Z"}},         {"redo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
      {"check-level", {"F7"}},    {"keyboard-shortcuts", {"F1"}}, {"zoom-in", {"Ctrl+=", "Ctrl++"}},
      {"zoom-out", {"Ctrl+-"}},   {"actual-size", {"Ctrl+0"}},
      {"try-level", {"F5"}},
      {"cut", {"Ctrl+X"}},        {"copy", {"Ctrl+C"}},         {"paste", {"Ctrl+V"}},
      {"delete", {"Del"}},        {"select-all", {"Ctrl+A"}},   {"select-none", {"Ctrl+Shift+A"}},
      {"paint-tool", {"P"}},      {"select-tool", {"S"}},       {"rectangle-tool", {"R"}},
      {"flood-fill-tool", {"G"}}};
  for (const auto& [name, keys] : defaults) EXPECT_EQ(KeysOf(s, name), keys) << name;
  EXPECT_EQ(s.keys.size(), std::size(defaults));
}

TEST(Shortcuts, TheSettingsReplaceADefaultAndTakeItsKeyFromAnother) {
  const ShortcutsInForce s = ResolveShortcuts({{"undo", "Ctrl+S"}, {"exit", ""}, {"border", "ctrl+b, F9"}});
  EXPECT_EQ(KeysOf(s, "undo"), std::vector<std::string>{"Ctrl+S"});
  EXPECT_EQ(KeysOf(s, "save"), std::vector<std::string>{});  // its default is undo's now
  EXPECT_EQ(KeysOf(s, "exit"), std::vector<std::string>{});  // an empty value: no shortcut
  EXPECT_EQ(KeysOf(s, "border"), (std::vector<std::string>{"Ctrl+B", "F9"}));
  EXPECT_EQ(s.notes, std::vector<std::string>{"the default shortcut Ctrl+S of save is the shortcut of undo; ignored"});
  // Ctrl+Z is free now: nothing runs on it.
  for (const auto& [name, keys] : s.keys) EXPECT_EQ(std::count(keys.begin(), keys.end(), "Ctrl+Z"), 0) << name;
}

TEST(Shortcuts, WhatCannotBeTakenIsNotedAndTheRestStays) {
  const ShortcutsInForce s = ResolveShortcuts({{"undo", "Ctrl+U"},
                                               {"redo", "Ctrl+U, Ctrl+R"},  // Ctrl+U is undo's, earlier in the table
                                               {"save", "Ctrl+Frob"},
                                               {"floor", "Left"},
                                               {"paint-everything", "Ctrl+P"}});
  EXPECT_EQ(KeysOf(s, "undo"), std::vector<std::string>{"Ctrl+U"});
  EXPECT_EQ(KeysOf(s, "redo"), std::vector<std::string>{"Ctrl+R"});
  EXPECT_EQ(KeysOf(s, "save"), std::vector<std::string>{"Ctrl+S"});  // keeps its default
  EXPECT_EQ(KeysOf(s, "floor"), std::vector<std::string>{});
  EXPECT_EQ(s.notes, (std::vector<std::string>{
                         "[Shortcuts] paint-everything=Ctrl+P: no command is named \"paint-everything\"; ignored",
                         "[Shortcuts] save=Ctrl+Frob: not a key; save keeps its default",
                         "[Shortcuts] redo=Ctrl+U, Ctrl+R: Ctrl+U is the shortcut of undo already; ignored",
                         "[Shortcuts] floor=Left: Left is kept for the map and the dialogs; ignored",
                     }));
}

TEST(Shortcuts, ThePlatformsDefaultsAreCheckedLikeTheTables) {
  // A platform that puts Quit on Ctrl+S as well: save comes first in the table and keeps it.
  const ShortcutsInForce s = ResolveShortcuts({}, [](const Command& c) {
    return c.name == "exit" ? std::string("Ctrl+S, Ctrl+Q") : TableKeys(c);
  });
  EXPECT_EQ(KeysOf(s, "exit"), std::vector<std::string>{"Ctrl+Q"});
  EXPECT_EQ(KeysOf(s, "save"), std::vector<std::string>{"Ctrl+S"});
  EXPECT_EQ(s.notes, std::vector<std::string>{"the default shortcut Ctrl+S of exit is the shortcut of save; ignored"});
}

}  // namespace
}  // namespace quarrion
