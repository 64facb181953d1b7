// Where the installed program looks for what the working directory lacks.

#include "editing/places.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

TEST(Places, FollowTheBaseDirectoryRules) {
  struct Case {
    Environment environment;
    const char* settings;
    const char* data;
  } cases[] = {
      {{"/home/ann", "", ""}, "/home/ann/.config/quarrion/vexloredit.ini", "/home/ann/.local/share/quarrion"},
      {{"/home/ann", "/cfg", "/data"}, "/cfg/quarrion/vexloredit.ini", "/data/quarrion"},
      // Relative XDG values are ignored, as the rules say.
      {{"/home/ann", "cfg", "data"}, "/home/ann/.config/quarrion/vexloredit.ini", "/home/ann/.local/share/quarrion"},
      {{"", "/cfg", ""}, "/cfg/quarrion/vexloredit.ini", ""},
      {{"", "", ""}, "", ""},
  };
  for (const Case& c : cases) {
    const FallbackPlaces places = FallbackPlacesFor("/opt/q/bin", c.environment);
    EXPECT_EQ(places.settingsFile, fs::path(c.settings)) << c.environment.home << "|" << c.environment.xdgConfigHome;
    EXPECT_EQ(places.dataDirectory, fs::path(c.data)) << c.environment.home << "|" << c.environment.xdgDataHome;
    EXPECT_EQ(places.tileDirectory, fs::path("/opt/q/share/quarrion/gfx"));
    // The program's own settings (the shortcuts) lie beside the user's vexloredit.ini.
    EXPECT_EQ(UserSettingsFile(c.environment),
              places.settingsFile.empty() ? fs::path() : places.settingsFile.parent_path() / "quarrion.ini");
  }
  EXPECT_EQ(InstalledTileDirectory("/usr/bin"), fs::path("/usr/share/quarrion/gfx"));
  EXPECT_EQ(InstalledTileDirectory(""), fs::path());
  // The running test program is somewhere real.
  EXPECT_TRUE(fs::is_directory(ProgramDirectory()));
}

TEST(Places, AWorkingTileDirectoryAlwaysWins) {
  testing::TempDir dir;
  fs::create_directory(dir / "gfx");
  fs::create_directory(dir / "installed");
  dir.Write("plain", "a file, not a directory");
  EXPECT_EQ(ChooseTileDirectory(dir / "gfx", dir / "installed"), dir / "gfx");
  EXPECT_EQ(ChooseTileDirectory(dir / "none", dir / "installed"), dir / "installed");
  EXPECT_EQ(ChooseTileDirectory(dir / "plain", dir / "installed"), dir / "installed");
  EXPECT_EQ(ChooseTileDirectory(dir / "none", dir / "gone"), dir / "none");
  EXPECT_EQ(ChooseTileDirectory(dir / "none", ""), dir / "none");
}

}  // namespace
}  // namespace quarrion
