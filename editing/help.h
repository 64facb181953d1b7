#pragma once
// What the Help menu tells: the commands' shortcuts in force, the mouse
// actions and the keys of the windows, and the facts of the About box.

#include <filesystem>
#include <string>
#include <vector>

#include "editing/shortcuts.h"

namespace quarrion {

// One row of the shortcut list: where, what to press, what it does.
struct HelpEntry {
  std::string where;
  std::string keys;
  std::string action;
};

// One row for each command with a shortcut in force, in the order of the
// command table: its menu (the main window for a button's command), its keys
// and what it does.
std::vector<HelpEntry> CommandHelp(const ShortcutMap& inForce);

// The mouse actions and keys of the map view, the palette, the group list,
// the mini map and the main window, in the order a designer meets them.
const std::vector<HelpEntry>& MouseAndKeyHelp();

// The program's version ("1.0"), as the build sets it, and its licence, the
// GNU General Public License, version 3 or later (the text is in LICENSE).
std::string ProgramVersion();
std::string ProgramLicence();

// The About box's lines: name and version, what it is, the licence, the Qt
// version the program runs on, and the tile directory in use with its count
// of tiles read.
struct AboutFacts {
  std::string qtVersion;
  std::filesystem::path tileDirectory;
  int tiles = 0;
};
std::vector<std::string> AboutLines(const AboutFacts& facts);

}  // namespace quarrion
