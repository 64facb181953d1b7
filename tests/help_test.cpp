#include "editing/help.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarrion {
namespace {

TEST(Help, TheShortcutListHasEveryMouseActionAndViewKey) {
  const auto& help = MouseAndKeyHelp();
  auto has = [&](const std::string& where, const std::string& keys) {
    return std::any_of(help.begin(), help.end(), [&](const HelpEntry& e) { return e.where == where && e.keys == keys; });
  };
  for (const char* keys : {"Click", "Ctrl+Click", "Shift+Click", "Right click", "Ctrl+Right click", "Drag", "Ctrl+Drag",
                           "Wheel", "Ctrl+Wheel", "Left, Right, Up, Down", "Page Up, Page Down", "Home, End"})
    EXPECT_TRUE(has("Map", keys)) << keys;
  EXPECT_TRUE(has("Palette", "Ctrl+Click"));
  EXPECT_TRUE(has("Mini Map", "Click or drag"));
  for (const HelpEntry& e : help) EXPECT_FALSE(e.action.empty()) << e.keys;
}

TEST(Help, AboutTellsVersionLicenceQtAndTheTileDirectory) {
  const auto lines = AboutLines({"6.4.2", "/usr/share/quarrion/gfx", 1203});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Quarrion " + ProgramVersion());
  EXPECT_EQ(lines[2], "Licence: " + ProgramLicence());
  EXPECT_EQ(lines[3], "Qt 6.4.2");
  EXPECT_EQ(lines[4], "Tile directory: /usr/share/quarrion/gfx (1203 tiles)");
  EXPECT_FALSE(ProgramVersion().empty());
  EXPECT_FALSE(ProgramLicence().empty());
  EXPECT_EQ(AboutLines({"6.4.2", "gfx", 1})[4], "Tile directory: gfx (1 tile)");
  EXPECT_EQ(AboutLines({"6.4.2", "", 0})[4], "Tile directory: none (0 tiles)");
}

}  // namespace
}  // namespace quarrion
