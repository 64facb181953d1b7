#pragma once
// The tile set read on a thread of its own while the rest of the program
// starts. Most of what comes before the first paint (the connection to the
// window system, the fonts, the main window's controls) waits on other
// things than the disk, and the tile files need not wait behind it. Start-up
// takes the table behind the wait window as it always did; where nothing was
// read ahead, or the read was of another directory than start-up chooses,
// start-up reads the tiles then. Either way every file is read once.

#include <filesystem>
#include <future>
#include <vector>

#include "tiles/image_table.h"

namespace quarrion {

struct ReadTileSet {
  ImageTable table;
  std::vector<TileLoadEntry> report;
};

class TileReadAhead {
 public:
  TileReadAhead() = default;  // nothing read ahead
  // Starts reading the directory (as ImageTable::Load does) on a thread of its own.
  explicit TileReadAhead(std::filesystem::path directory);
  TileReadAhead(TileReadAhead&&) = default;
  TileReadAhead& operator=(TileReadAhead&&) = default;
  // A read still going on is waited for: its thread never outlives this.
  ~TileReadAhead() = default;

  // The tile set of the directory: the one read ahead, once it is done, when
  // it is of that directory; else read now. A read ahead is taken once.
  ReadTileSet Take(const std::filesystem::path& directory);

 private:
  std::filesystem::path directory_;
  std::future<ReadTileSet> reading_;
};

}  // namespace quarrion
