#include "editing/help.h"

#include "editing/commands.h"
#include "editing/message_texts.h"
#include "model/translatable.h"

namespace quarrion {

const std::vector<HelpEntry>& MouseAndKeyHelp() {
  static const std::vector<HelpEntry> kHelp = {
      {"Map", QT_TRANSLATE_NOOP("Menu", "Click"),
       QT_TRANSLATE_NOOP("Menu", "Put the current item into the cell (with Fill on: fill every cell of the layer that holds the same object)")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Drag"),
       QT_TRANSLATE_NOOP("Menu", "Paint every cell the pointer passes over, as one step")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Ctrl+Click"),
       QT_TRANSLATE_NOOP("Menu", "Erase the topmost object of the cell")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Ctrl+Drag"),
       QT_TRANSLATE_NOOP("Menu", "Erase the topmost object of every cell the pointer passes over")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Shift+Click"),
       QT_TRANSLATE_NOOP("Menu", "Make the cell's topmost object the current item")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Right click"),
       QT_TRANSLATE_NOOP("Menu", "Open the property dialog of the cell's topmost object")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Ctrl+Right click"),
       QT_TRANSLATE_NOOP("Menu", "Open the property dialog of the current kind's object in the cell")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Wheel"),
       QT_TRANSLATE_NOOP("Menu", "Scroll the view up or down by one cell")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Ctrl+Wheel"),
       QT_TRANSLATE_NOOP("Menu", "Scroll the view left or right by one cell")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Click, click (Rubberband mode)"),
       QT_TRANSLATE_NOOP("Menu", "Tie the actor of the first cell to the actor or stone of the second")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Left, Right, Up, Down"),
       QT_TRANSLATE_NOOP("Menu", "Move the cell cursor by one cell; the view follows")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Page Up, Page Down"),
       QT_TRANSLATE_NOOP("Menu", "Move the cell cursor and the view by a page")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Home, End"),
       QT_TRANSLATE_NOOP("Menu", "Move the cell cursor to the level's first or last row")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Space"),
       QT_TRANSLATE_NOOP("Menu", "Put the current item into the cursor's cell, as a click does")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Ctrl+Space"),
       QT_TRANSLATE_NOOP("Menu", "Erase the topmost object of the cursor's cell")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Shift+Space"),
       QT_TRANSLATE_NOOP("Menu", "Make the cursor cell's topmost object the current item")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Menu, Shift+F10"),
       QT_TRANSLATE_NOOP("Menu", "Open the property dialog of the cursor cell's topmost object")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Click (Try Level)"),
       QT_TRANSLATE_NOOP("Menu", "Run the next set of the switch's function on the copy of the level")},
      {"Map", QT_TRANSLATE_NOOP("Menu", "Escape (Try Level)"),
       QT_TRANSLATE_NOOP("Menu", "Leave Try Level; the level is as it was")},
      {"Palette", QT_TRANSLATE_NOOP("Menu", "Click"),
       QT_TRANSLATE_NOOP("Menu", "Make the tile the current item")},
      {"Palette", QT_TRANSLATE_NOOP("Menu", "Ctrl+Click"),
       QT_TRANSLATE_NOOP("Menu", "Pick one more tile for Checker")},
      {"Groups", QT_TRANSLATE_NOOP("Menu", "Double click"),
       QT_TRANSLATE_NOOP("Menu", "Show the group's objects in the palette")},
      {"Mini Map", QT_TRANSLATE_NOOP("Menu", "Click or drag"),
       QT_TRANSLATE_NOOP("Menu", "Move the view to that part of the level")},
      {"Menus", QT_TRANSLATE_NOOP("Menu", "Alt+letter"),
       QT_TRANSLATE_NOOP("Menu", "Open the menu of the underlined letter")},
      {"Dialogs", QT_TRANSLATE_NOOP("Menu", "Return"),
       QT_TRANSLATE_NOOP("Menu", "Press the default button")},
      {"Dialogs", QT_TRANSLATE_NOOP("Menu", "Tab, Shift+Tab"),
       QT_TRANSLATE_NOOP("Menu", "Move to the next or previous control")},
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
  const std::string directory =
      facts.tileDirectory.empty() ? std::string(QT_TRANSLATE_NOOP("Message", "none")) : facts.tileDirectory.string();
  return {"Quarrion " + ProgramVersion(),
          QT_TRANSLATE_NOOP("Message", "A level editor for Vexlor, the marble puzzle game whose levels are Lua scripts."),
          WithArgs(message::kAboutLicence, {ProgramLicence()}),
          "Qt " + facts.qtVersion,
          WithArgs(facts.tiles == 1 ? message::kAboutTileDirectory : message::kAboutTileDirectoryTiles,
                   {directory, std::to_string(facts.tiles)})};
}

}  // namespace quarrion
