#include "editing/help.h"

#include <gtest/gtest.h>


namespace quarrion {
namespace {

// The list shows each command's keys in force, in the order of the table,
// under its menu (a button's command under the main window), and what it does.
TEST(Help, TheShortcutListShowsTheKeysInForce) {
  const ShortcutMap inForce = {{"undo", {"Ctrl+U"}},
                               {"border", {"Ctrl+B", "F9"}},
                               {"open-level", {"Ctrl+O"}},
                               {"save", {}}};
  const std::vector<HelpEntry> rows = CommandHelp(inForce);
  ASSERT_EQ(rows.size(), 3u);
  auto text = [](const HelpEntry& e) { return e.where + " | " + e.keys + " | " + e.action; };
  EXPECT_EQ(text(rows[0]), "File | Ctrl+O | Open LUA file");
  EXPECT_EQ(text(rows[1]), "Edit | Ctrl+U | Undo the last step");
  EXPECT_EQ(text(rows[2]), "Main Window | Ctrl+B, F9 | Border");
}

TEST(Help, AboutTellsVersionLicenceQtAndTheTileDirectory) {
  const auto lines = AboutLines({"6.4.2", "/usr/share/quarrion/gfx", 1203});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Quarrion " + ProgramVersion());
  EXPECT_EQ(lines[2], "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later)");
  EXPECT_EQ(lines[3], "Qt 6.4.2");
  EXPECT_EQ(lines[4], "Tile directory: /usr/share/quarrion/gfx (1203 tiles)");
  EXPECT_FALSE(ProgramVersion().empty());
  EXPECT_EQ(AboutLines({"6.4.2", "gfx", 1})[4], "Tile directory: gfx (1 tile)");
  EXPECT_EQ(AboutLines({"6.4.2", "", 0})[4], "Tile directory: none (0 tiles)");
}

}  // namespace
}  // namespace quarrion
