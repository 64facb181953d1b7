#include "resources/menu_template.h"

#include "resources/embedded.h"
#include "resources/template_tokens.h"

namespace quarrion {
namespace {

constexpr std::size_t kMaxPopups = 16;
constexpr std::size_t kMaxItems = 64;

}  // namespace

const MenuItem* MenuTemplate::item(int command) const {
  for (const auto& popup : popups)
    for (const auto& i : popup.items)
      if (!i.separator && i.command == command) return &i;
  return nullptr;
}

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text, TemplateError* error) {
  MenuTemplate menu;
  bool started = false;
  TemplateError fault;
  auto fail = [&](int line, std::string why) {
    fault = {line, std::move(why)};
    return false;
  };
  const bool ok = ForEachTemplateLine(text, [&](int line, std::string_view raw) {
    std::string why;
    auto tokens = SplitTemplateLine(raw, &why);
    if (!tokens) return fail(line, why);
    const auto& t = *tokens;
    if (t[0].quoted) return fail(line, "a line begins with a keyword, not a text");
    if (!started) {
      if (t[0].text != "menu" || t.size() != 2 || t[1].quoted) return fail(line, "a menu begins with \"menu NAME\"");
      menu.name = t[1].text;
      started = true;
      return true;
    }
    if (t[0].text == "popup") {
      if (t.size() != 2 || !t[1].quoted) return fail(line, "popup takes one text");
      if (menu.popups.size() == kMaxPopups) return fail(line, "more than 16 popups");
      menu.popups.push_back({t[1].text, {}});
      return true;
    }
    if (menu.popups.empty()) return fail(line, "an item before the first popup");
    auto& items = menu.popups.back().items;
    if (items.size() == kMaxItems) return fail(line, "more than 64 items in a popup");
    if (t[0].text == "separator") {
      if (t.size() != 1) return fail(line, "separator takes nothing");
      MenuItem separator;
      separator.separator = true;
      items.push_back(std::move(separator));
      return true;
    }
    if (t[0].text != "item") return fail(line, "unknown keyword " + t[0].text);
    if (t.size() < 3 || !t[2].quoted) return fail(line, "item takes a command number and a text");
    const auto number = TemplateNumber(t[1]);
    if (!number || *number < 1 || *number > 65535) return fail(line, "a command number is 1 to 65535");
    if (menu.item(*number)) return fail(line, "command " + t[1].text + " is used twice");
    MenuItem item;
    item.command = *number;
    item.text = t[2].text;
    for (std::size_t i = 3; i < t.size(); ++i) {
      const std::string& flag = t[i].text;
      if (t[i].quoted) return fail(line, "unexpected text after the item's text");
      if (flag == "checkable") item.checkable = true;
      else return fail(line, "unknown item flag " + flag);
    }
    items.push_back(std::move(item));
    return true;
  });
  if (!ok || !started) {
    if (error) *error = ok ? TemplateError{0, "the text holds no menu"} : fault;
    return std::nullopt;
  }
  return menu;
}

std::optional<MenuTemplate> LoadMenuTemplate(std::string_view name, TemplateError* error) {
  const std::string_view text = EmbeddedResource(name);
  if (text.empty()) {
    if (error) *error = {0, "no menu named " + std::string(name)};
    return std::nullopt;
  }
  auto menu = ParseMenuTemplate(text, error);
  if (menu && menu->name != name) {
    if (error) *error = {1, "the menu " + std::string(name) + " calls itself " + menu->name};
    return std::nullopt;
  }
  return menu;
}

}  // namespace quarrion
