// The recent levels: newest first, each once, at most eight; a file that has
// gone is taken off the list.

#include "editing/recent_levels.h"

#include <gtest/gtest.h>

#include "level_file_support.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

TEST(RecentLevels, NewestFirstEachOnceAtMostEight) {
  RecentLevels recent;
  for (int i = 0; i < 10; ++i) recent.Add("/levels/" + std::to_string(i) + ".lua");
  recent.Add("/levels/5.lua");
  ASSERT_EQ(recent.files().size(), 8u);
  const std::vector<fs::path> expected = {"/levels/5.lua", "/levels/9.lua", "/levels/8.lua", "/levels/7.lua",
                                          "/levels/6.lua", "/levels/4.lua", "/levels/3.lua", "/levels/2.lua"};
  EXPECT_EQ(recent.files(), expected);
  RecentLevels stored;
  stored.Set(expected);
  EXPECT_EQ(stored.files(), expected);
}

TEST(RecentLevels, ReadsAndWritesGoOnTheListAndAGoneFileComesOff) {
  const auto before = fs::current_path();
  testing::TempDir dir;
  testing::LevelFixtureEditor f;
  const fs::path level = dir.Write("cave.lua", "-- NAME=Cave\r\nlevelw=20\r\n");
  ASSERT_EQ(ReadLevelFile(f.editor, level), 1);
  ASSERT_TRUE(WriteLevelFile(f.editor, dir / "copy.lua"));
  EXPECT_EQ(f.editor.files.recent.files(), (std::vector<fs::path>{fs::absolute(dir / "copy.lua"), fs::absolute(level)}));

  fs::remove(dir / "copy.lua");
  OpenRecentLevel(f.editor, fs::absolute(dir / "copy.lua"));
  EXPECT_EQ(f.editor.files.recent.files(), (std::vector<fs::path>{fs::absolute(level)}));
  ASSERT_EQ(f.desktop.messages.size(), 1u);
  EXPECT_NE(f.desktop.messages[0].find("is gone"), std::string::npos);
  OpenRecentLevel(f.editor, fs::absolute(level));
  EXPECT_EQ(f.editor.document.settings().mapName, "Cave");
  fs::current_path(before);
}

}  // namespace
}  // namespace quarrion
