#include "editing/shortcuts.h"

#include <utility>

#include "editing/commands.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The keys with names, as the toolkit spells them, and the other spellings a
// user may write for some of them.
constexpr std::string_view kNamedKeys[] = {
    "Space", "Esc",  "Tab",     "Backtab", "Backspace", "Return",   "Enter",   "Ins",        "Del",
    "Pause", "Print", "SysReq", "Home",    "End",       "Left",     "Up",      "Right",      "Down",
    "PgUp",  "PgDown", "CapsLock", "NumLock", "ScrollLock", "Menu", "Help"};
constexpr std::pair<std::string_view, std::string_view> kOtherSpellings[] = {
    {"escape", "Esc"}, {"insert", "Ins"}, {"delete", "Del"}, {"pageup", "PgUp"}, {"pagedown", "PgDown"}};

std::optional<std::string> CanonicalKeyName(std::string_view key) {
  if (key.size() == 1) {
    const char c = key.front();
    if (c < '!' || c > '~') return std::nullopt;
    return std::string(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  const std::string lower = ToLowerAscii(key);
  if (lower.size() <= 3 && lower.front() == 'f') {
    int number = 0;
    for (std::size_t i = 1; i < lower.size(); ++i) {
      if (lower[i] < '0' || lower[i] > '9') return std::nullopt;
      number = number * 10 + (lower[i] - '0');
    }
    if (number < 1 || number > 35 || lower[1] == '0') return std::nullopt;
    return "F" + std::to_string(number);
  }
  for (std::string_view name : kNamedKeys)
    if (ToLowerAscii(name) == lower) return std::string(name);
  for (const auto& [other, name] : kOtherSpellings)
    if (other == lower) return std::string(name);
  return std::nullopt;
}

// The modifiers in their canonical order.
constexpr std::pair<std::string_view, std::string_view> kModifiers[] = {
    {"ctrl", "Ctrl"}, {"alt", "Alt"}, {"shift", "Shift"}, {"meta", "Meta"}};

constexpr std::string_view kReservedKeys[] = {"Left", "Right", "Up",  "Down",   "PgUp",    "PgDown",   "Home",
                                              "End",  "Return", "Enter", "Tab", "Backtab", "Shift+Tab",
                                              // the cell cursor's: place, erase, pick, the cell's properties
                                              "Space", "Ctrl+Space", "Shift+Space", "Menu", "Shift+F10"};

}  // namespace

std::optional<std::string> CanonicalKey(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  // The key is after the last "+", unless the key is "+" itself ("Ctrl++").
  std::string_view modifiers;
  std::string_view key;
  if (text.back() == '+') {
    if (text.size() > 1 && text[text.size() - 2] != '+') return std::nullopt;  // "Ctrl+": no key
    key = text.substr(text.size() - 1);
    modifiers = text.size() > 1 ? text.substr(0, text.size() - 2) : std::string_view();
    if (text.size() > 1 && modifiers.empty()) return std::nullopt;  // "++"
  } else {
    const std::size_t plus = text.rfind('+');
    key = Trimmed(plus == std::string_view::npos ? text : text.substr(plus + 1));
    if (plus != std::string_view::npos) {
      modifiers = text.substr(0, plus);
      if (Trimmed(modifiers).empty()) return std::nullopt;  // "+A"
    }
  }
  const auto name = CanonicalKeyName(key);
  if (!name) return std::nullopt;

  bool held[std::size(kModifiers)] = {};
  while (!modifiers.empty()) {
    const std::size_t plus = modifiers.find('+');
    const std::string word = ToLowerAscii(Trimmed(modifiers.substr(0, plus)));
    modifiers = plus == std::string_view::npos ? std::string_view() : modifiers.substr(plus + 1);
    bool known = false;
    for (std::size_t i = 0; i < std::size(kModifiers); ++i)
      if (word == kModifiers[i].first || (i == 0 && word == "control")) held[i] = known = true;
    if (!known) return std::nullopt;
    if (plus != std::string_view::npos && Trimmed(modifiers).empty()) return std::nullopt;  // "Ctrl++A"
  }
  std::string canonical;
  for (std::size_t i = 0; i < std::size(kModifiers); ++i)
    if (held[i]) canonical += std::string(kModifiers[i].second) + "+";
  return canonical + *name;
}

std::optional<std::vector<std::string>> ParseKeys(std::string_view text) {
  std::vector<std::string> keys;
  std::string part;
  auto finish = [&]() {
    if (Trimmed(part).empty()) return true;
    auto key = CanonicalKey(part);
    if (!key) return false;
    bool again = false;
    for (const std::string& k : keys) again = again || k == *key;
    if (!again) keys.push_back(std::move(*key));
    part.clear();
    return true;
  };
  for (char c : text) {
    // A comma separates alternatives, unless it is the key itself: alone, or after a "+".
    const std::string_view sofar = Trimmed(part);
    if (c == ',' && !sofar.empty() && sofar.back() != '+') {
      if (!finish()) return std::nullopt;
      part.clear();
      continue;
    }
    part.push_back(c);
  }
  if (!finish()) return std::nullopt;
  return keys;
}

bool IsReservedKey(std::string_view canonicalKey) {
  for (std::string_view reserved : kReservedKeys)
    if (reserved == canonicalKey) return true;
  return false;
}

std::string TableKeys(const Command& command) { return std::string(command.shortcut.keys); }

ShortcutsInForce ResolveShortcuts(const std::map<std::string, std::string>& settings, const DefaultKeys& defaults) {
  ShortcutsInForce result;
  auto entry = [](const std::string& name, const std::string& value) { return "[Shortcuts] " + name + "=" + value + ": "; };
  for (const auto& [name, value] : settings)
    if (!FindCommand(std::string_view(name)))
      result.notes.push_back(entry(name, value) + "no command is named \"" + name + "\"; ignored");

  std::map<std::string_view, std::vector<std::string>> chosen;
  for (const Command& c : Commands()) {
    const auto it = settings.find(std::string(c.name));
    if (it == settings.end()) continue;
    if (auto keys = ParseKeys(it->second)) chosen[c.name] = std::move(*keys);
    else result.notes.push_back(entry(it->first, it->second) + "not a key; " + std::string(c.name) + " keeps its default");
  }

  std::map<std::string, std::string_view> owner;  // key to command name
  // why(key, other): the note for a key of this command that cannot be taken.
  auto take = [&](const Command& c, const std::vector<std::string>& keys, auto why) {
    for (const std::string& key : keys) {
      if (IsReservedKey(key)) {
        result.notes.push_back(why(key, std::string_view()));
        continue;
      }
      const auto [it, taken] = owner.emplace(key, c.name);
      if (taken) result.keys[std::string(c.name)].push_back(key);
      else if (it->second != c.name) result.notes.push_back(why(key, it->second));
    }
  };
  for (const Command& c : Commands()) {
    const auto it = chosen.find(c.name);
    if (it == chosen.end()) continue;
    const std::string& value = settings.at(std::string(c.name));
    take(c, it->second, [&](const std::string& key, std::string_view other) {
      return entry(std::string(c.name), value) + key +
             (other.empty() ? " is kept for the map and the dialogs" : " is the shortcut of " + std::string(other) + " already") +
             "; ignored";
    });
  }
  for (const Command& c : Commands()) {
    if (chosen.contains(c.name)) continue;
    const std::string text = defaults(c);
    const auto keys = ParseKeys(text);
    if (!keys) {
      result.notes.push_back("the default shortcut " + text + " of " + std::string(c.name) + " is not a key; ignored");
      continue;
    }
    take(c, *keys, [&](const std::string& key, std::string_view other) {
      return "the default shortcut " + key + " of " + std::string(c.name) +
             (other.empty() ? " is kept for the map and the dialogs" : " is the shortcut of " + std::string(other)) +
             "; ignored";
    });
  }
  return result;
}

}  // namespace quarrion
