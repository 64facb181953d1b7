#include "editing/tile_read_ahead.h"

#include <utility>

namespace quarrion {

namespace {

ReadTileSet ReadNow(const std::filesystem::path& directory) {
  ReadTileSet read;
  read.report = read.table.Load(directory);
  return read;
}

}  // namespace

TileReadAhead::TileReadAhead(std::filesystem::path directory)
    : directory_(std::move(directory)), reading_(std::async(std::launch::async, ReadNow, directory_)) {}

ReadTileSet TileReadAhead::Take(const std::filesystem::path& directory) {
  if (!reading_.valid()) return ReadNow(directory);
  std::future<ReadTileSet> reading = std::move(reading_);
  if (directory_ != directory) {
    reading.wait();  // its thread ends before the files are read again
    return ReadNow(directory);
  }
  return reading.get();
}

}  // namespace quarrion
