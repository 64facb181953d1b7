#include "resources/menu_template.h"

#include <gtest/gtest.h>

namespace quarrion {
namespace {

// One line per popup: its title, then its items as number (with * for a
// check mark) or "-" for a separator.
std::string Describe(const MenuTemplate& menu) {
  std::string out;
  for (const auto& popup : menu.popups) {
    out += popup.title + ":";
    for (const auto& item : popup.items) {
      if (item.separator) {
        out += " -";
        continue;
      }
      out += " " + std::to_string(item.command) + (item.checkable ? "*" : "");
    }
    out += "\n";
  }
  return out;
}

TEST(MenuTemplate, MainMenuInOrderWithChecks) {
  const auto menu = LoadMenuTemplate("IDR_MENU1");
  ASSERT_TRUE(menu);
  EXPECT_EQ(Describe(*menu),
            "File: 5003 5006 6041 6042* - 5004 - 5001\n"
            "Mode: 5017* 5019* 5018* 5016* - 5020*\n"
            "Window: 5022* 5021\n"
            "Templates: 5002 5005\n"
            "Map Size: 5007 5008 5009 5010 5011 5012 5013 5014 5015\n");
  const std::pair<int, const char*> texts[] = {
      {5003, "Open LUA file"}, {5006, "Save LUA to map pack"}, {5004, "Reset Map"},  {5001, "Exit"},
      {5017, "All Floors"},    {5019, "All Stones"},           {5018, "All Items"},  {5016, "All Actors"},
      {5020, "Rubberband"},    {5022, "Log Window"},           {5021, "Show Grid"},  {5002, "New from Template"},
      {5005, "Save as Template"}, {5007, "1x1"},               {5015, "3x3"}};
  for (const auto& [command, text] : texts) EXPECT_EQ(menu->item(command)->text, text) << command;
}

TEST(MenuTemplate, RejectsBrokenMenus) {
  const std::pair<const char*, const char*> cases[] = {
      {"popup \"File\"\n", "a menu begins with \"menu NAME\""},
      {"menu M\nitem 1 \"x\"\n", "an item before the first popup"},
      {"menu M\npopup \"F\"\nitem x \"x\"\n", "a command number is 1 to 65535"},
      {"menu M\npopup \"F\"\nitem 1 \"x\"\nitem 1 \"y\"\n", "command 1 is used twice"},
      {"menu M\npopup \"F\"\nitem 1 \"x\" bold\n", "unknown item flag bold"},
      {"", "the text holds no menu"},
  };
  for (const auto& [text, why] : cases) {
    TemplateError error;
    EXPECT_FALSE(ParseMenuTemplate(text, &error)) << text;
    EXPECT_EQ(error.why, why);
  }
}

}  // namespace
}  // namespace quarrion
