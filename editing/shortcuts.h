#pragma once
// The keys that run the commands: the table's defaults, overridden by the
// [Shortcuts] group of the user's settings file, keyed by command name
// ("undo=Ctrl+U"). Keys are in the portable text form of the toolkit: up to
// four modifiers (Ctrl, Alt, Shift, Meta) and one key joined by "+", such as
// "Ctrl+Shift+S", "F7", "Ctrl+,"; a command's alternatives are separated by
// commas ("Ctrl+Shift+Z, Ctrl+Y"). The settings file itself is the shell's to
// read; what it says is checked here.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct Command;

// The keys of each command, by command name, in the canonical form.
using ShortcutMap = std::map<std::string, std::vector<std::string>, std::less<>>;

// One key in the canonical form: the modifiers in the order Ctrl, Alt, Shift,
// Meta, the key as the toolkit spells it ("A", "F7", "PgUp", "Del"), letter
// case of the words not counting ("ctrl+pageup" is "Ctrl+PgUp"). Nothing when
// the text is not one key.
std::optional<std::string> CanonicalKey(std::string_view text);

// The alternatives of one value ("Ctrl+Shift+Z, Ctrl+Y"), each canonical; an
// empty value is no key at all. Nothing when any of them is not a key.
std::optional<std::vector<std::string>> ParseKeys(std::string_view text);

// The keys of the main window that no command may take: the map's keys and
// the dialogs' Return and Tab.
bool IsReservedKey(std::string_view canonicalKey);

struct ShortcutsInForce {
  ShortcutMap keys;                // every command that has a key now
  std::vector<std::string> notes;  // for the log: what in the settings was not taken, and why
};

// A command's default keys in the text form; the shell gives the platform's
// keys for a standard key.
using DefaultKeys = std::function<std::string(const Command&)>;
// The table's own text of a command's default keys.
std::string TableKeys(const Command& command);

// The shortcuts in force for the settings' [Shortcuts] entries (name to
// value). A name that is no command, and a value that is not keys, are noted
// and leave the defaults. A key may run one command only: the settings' keys
// are taken first, then the defaults, each in the order of the table, and a
// key already taken, or one the main window keeps for itself, is noted and
// ignored for the later command.
ShortcutsInForce ResolveShortcuts(const std::map<std::string, std::string>& settings,
                                  const DefaultKeys& defaults = TableKeys);

}  // namespace quarrion
