#include "editing/help.h"

#include "editing/commands.h"

namespace quarrion {

const std::vector<HelpEntry>& MouseAndKeyHelp() {
  static const std::vector<HelpEntry> kHelp = {
      {"Map", "Click", "Put the current item into the cell (with Fill on: fill every cell of the layer that holds the same object)"},
      {"Map", "Drag", "Paint every cell the pointer passes over, as one step"},
      {"Map", "Ctrl+Click", "Erase the topmost object of the cell"},
      {"Map", "Ctrl+Drag", "Erase the topmost object of every cell the pointer passes over"},
      {"Map", "Shift+Click", "Make the cell's topmost object the current item"},
      {"Map", "Right click", "Open the property dialog of the cell's topmost object"},
      {"Map", "Ctrl+Right click", "Open the property dialog of the current kind's object in the cell"},
      {"Map", "Wheel", "Scroll the view up or down by one cell"},
      {"Map", "Ctrl+Wheel", "Scroll the view left or right by one cell"},
      {"Map", "Click, click (Rubberband mode)", "Tie the actor of the first cell to the actor or stone of the second"},
      {"Map", "Left, Right, Up, Down", "Scroll the view by one cell"},
      {"Map", "Page Up, Page Down", "Scroll the view by a page"},
      {"Map", "Home, End", "Scroll to the level's first or last row"},
      {"Palette", "Click", "Make the tile the current item"},
      {"Palette", "Ctrl+Click", "Pick one more tile for Checker"},
      {"Groups", "Double click", "Show the group's objects in the palette"},
      {"Mini Map", "Click or drag", "Move the view to that part of the level"},
      {"Menus", "Alt+letter", "Open the menu of the underlined letter"},
      {"Dialogs", "Return", "Press the default button"},
      {"Dialogs", "Tab, Shift+Tab", "Move to the next or previous control"},
  };
  return kHelp;
}

std::vector<HelpEntry> CommandHelp(const ShortcutMap& inForce) {
  std::vector<HelpEntry> rows;
  for (const Command& c : Commands()) {
    const auto it = inForce.find(c.name);
    if (it == inForce.end() || it->second.empty()) continue;
    std::string keys;
    for (const std::string& key : it->second) keys += (keys.empty() ? "" : ", ") + key;
    rows.push_back({c.menu.empty() ? std::string("Main Window") : std::string(c.menu), keys, std::string(HelpOf(c))});
  }
  return rows;
}

std::string ProgramVersion() { return QUARRION_VERSION; }
std::string ProgramLicence() { return "GNU General Public License, version 3 or later (GPL-3.0-or-later)"; }

std::vector<std::string> AboutLines(const AboutFacts& facts) {
  std::string tiles = facts.tileDirectory.empty() ? std::string("none") : facts.tileDirectory.string();
  tiles += " (" + std::to_string(facts.tiles) + (facts.tiles == 1 ? " tile)" : " tiles)");
  return {"Quarrion " + ProgramVersion(),
          "A level editor for Vexlor, the marble puzzle game whose levels are Lua scripts.",
          "Licence: " + ProgramLicence(),
          "Qt " + facts.qtVersion,
          "Tile directory: " + tiles};
}

}  // namespace quarrion
