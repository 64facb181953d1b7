#pragma once
// Writes the default tile set: a complete "gfx" directory the editor can
// load, with a picture for every object of the catalogue, the oxyd colour
// overlays and a few variant pictures.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion::tiles {

struct TileSetReport {
  int objectFiles = 0;
  int overlayFiles = 0;
  int variantFiles = 0;
  int benchFiles = 0;
  std::vector<std::string> withoutRecipe;  // image names drawn by the stand-in
  std::vector<std::string> errors;         // files that could not be written, with the reason
  bool ok() const { return errors.empty(); }
};

// Every image name the set holds: the catalogue's members (placeholders
// aside, each name once, in catalogue order) and the floors the editor
// itself needs.
std::vector<std::string> TileSetNames();

// The overlay names in the order the editor lists them (sorted by file name):
// position k is the oxyd colour k.
std::vector<std::string> OverlayNames();

// Variant names ("fl-rock#1"), each belonging to an object of the set.
std::vector<std::string> VariantNames();

// Writes the set into the directory, creating it when needed. Files of the
// same names are replaced; other files are left alone.
TileSetReport WriteTileSet(const std::filesystem::path& directory);

// Writes count distinct floor tiles "fl-bench0001" ... for load benchmarks.
// count must be 1 .. kMaxBenchTiles.
constexpr int kMaxBenchTiles = 100000;
TileSetReport WriteBenchTiles(const std::filesystem::path& directory, int count);

std::string BenchTileName(int number);  // "fl-bench0001"

}  // namespace quarrion::tiles
