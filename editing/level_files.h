#pragma once
// The level's files: the level file and pack index it was last read from or
// saved to, the recent list, the directories files are taken from and put,
// and what the last pack save's check found.

#include <filesystem>
#include <string>

#include "editing/directories.h"
#include "editing/recent_levels.h"

namespace quarrion {

struct LevelFiles {
  // The level file last read or written; empty at start-up and after Reset Map.
  std::filesystem::path level;
  // The pack index the level was last saved into, or opened beside; empty when unknown.
  std::filesystem::path pack;
  // The level files read or written lately, newest first.
  RecentLevels recent;
  // Where files are taken from and put, in place of a working directory.
  Directories directories;
  // What the last pack save's level check found, for the status bar; empty when nothing.
  std::string saveCheckNote;
};

}  // namespace quarrion
