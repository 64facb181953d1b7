#pragma once
// A menu as data: popups in order, each with its items (command number and
// text), separators, and whether an item carries a check mark.
//
//   menu IDR_MENU1
//   popup "File"
//   item 5003 "Open LUA file"
//   separator
//   item 5017 "All Floors" checkable

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/dialog_template.h"

namespace quarrion {

struct MenuItem {
  bool separator = false;
  int command = 0;
  std::string text;
  bool checkable = false;
};

struct MenuPopup {
  std::string title;
  std::vector<MenuItem> items;
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuPopup> popups;
  // The item with that command number, or null.
  const MenuItem* item(int command) const;
};

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text, TemplateError* error = nullptr);
std::optional<MenuTemplate> LoadMenuTemplate(std::string_view name, TemplateError* error = nullptr);

}  // namespace quarrion
