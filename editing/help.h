#pragma once
// What the Help menu tells: the mouse actions and keys that no menu item
// shows, and the facts of the About box.

#include <filesystem>
#include <string>
#include <vector>

namespace quarrion {

// One row of the shortcut list: where, what to press, what it does.
struct HelpEntry {
  std::string where;
  std::string keys;
  std::string action;
};

// The mouse actions and keys of the map view, the palette, the group list,
// the mini map and the main window, in the order a designer meets them. The
// menu items' shortcuts come from the menus themselves.
const std::vector<HelpEntry>& MouseAndKeyHelp();

// What a menu item with a shortcut does, for the list: its text, but Undo and
// Redo by what they do rather than the step they would take now.
std::string MenuItemAction(int command, std::string text);

// The program's version ("1.0") and its licence statement, as the build sets them.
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
