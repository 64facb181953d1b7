/*
 * Paints pictures one by one, encodes each as a BMP and writes it to the output directory,
 * gathering counts and failures in one report. The full set takes its names from the catalogue,
 * then adds the oxyd overlays and the variants; the benchmark set numbers its tiles instead. Both
 * make the directory first and stop if that fails, while a picture that fails is only noted and
 * the rest still go out.
 */
#include "tools/tileset.h"

#include <array>
#include <cstdio>
#include <set>
#include <system_error>

#include "tiles/catalogue.h"
#include "levelfile/safe_file.h"
#include "tools/bmp_writer.h"
#include "tools/tile_painter.h"

namespace quarrion::tiles {

namespace {

// Floors the editor uses on its own, whatever the catalogue says: a map
// reset lays "fl-normal".
constexpr std::string_view kEditorFloors[] = {"fl-normal"};

// The position is the colour number: it becomes the digit in the file name and the argument to
// PaintOxydOverlay. "_0blue" to "_7black" sort in this order, so reordering entries changes what
// each number means.
constexpr std::array<std::string_view, 8> kOverlayColours = {"blue", "red",     "green", "yellow",
                                                             "cyan", "magenta", "white", "black"};

constexpr std::string_view kVariants[] = {"fl-rock#1", "fl-rock#2", "fl-gravel#1", "st-brick#1", "st-stone1#1"};

bool WritePicture(const std::filesystem::path& path, const Picture& picture, BmpFlavour flavour,
                  TileSetReport& report) {
  const EncodedBmp bmp = EncodeBmp(picture, flavour);
  if (bmp.bytes.empty()) {
    report.errors.push_back(path.filename().string() + ": picture cannot be encoded");
    return false;
  }
  std::string error;
  // Borrows the encoded bytes, so bmp must outlive the write. The length is given because a BMP
  // contains zero bytes.
  const std::string_view contents(reinterpret_cast<const char*>(bmp.bytes.data()), bmp.bytes.size());
  if (!WriteFileSafely(path, contents, error)) {
    report.errors.push_back(path.string() + ": " + error);
    return false;
  }
  return true;
}

bool MakeDirectory(const std::filesystem::path& directory, TileSetReport& report) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // The test of ec comes first because is_directory overwrites it; this way a creation error keeps
  // its message.
  if (ec || !std::filesystem::is_directory(directory, ec)) {
    report.errors.push_back(directory.string() + ": cannot create directory" +
                            (ec ? " (" + ec.message() + ")" : std::string()));
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> TileSetNames() {
  std::vector<std::string> names;
  // Holds views, not copies, so the catalogue's texts must stay in place during the call. The
  // returned names are copies.
  std::set<std::string_view> seen;
  auto add = [&](std::string_view name) {
    if (name == kNoItem || !seen.insert(name).second) return;
    names.emplace_back(name);
  };
  for (const CatalogueGroup& group : Catalogue())
    for (std::string_view member : group.members) add(member);
  for (std::string_view floor : kEditorFloors) add(floor);
  return names;
}

std::vector<std::string> OverlayNames() {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kOverlayColours.size(); ++i)
    names.push_back("_" + std::to_string(i) + std::string(kOverlayColours[i]));
  return names;
}

std::vector<std::string> VariantNames() { return {std::begin(kVariants), std::end(kVariants)}; }

TileSetReport WriteTileSet(const std::filesystem::path& directory) {
  TileSetReport report;
  if (!MakeDirectory(directory, report)) return report;

  for (const std::string& name : TileSetNames()) {
    const PaintedTile tile = PaintObjectTile(name);
    if (!tile.hasRecipe) report.withoutRecipe.push_back(name);
    if (WritePicture(directory / (name + ".bmp"), tile.picture, tile.flavour, report)) ++report.objectFiles;
  }

  const std::vector<std::string> overlays = OverlayNames();
  for (std::size_t i = 0; i < overlays.size(); ++i) {
    if (WritePicture(directory / (overlays[i] + ".bmp"), PaintOxydOverlay(static_cast<int>(i)),
                     BmpFlavour::Indexed8Short, report))
      ++report.overlayFiles;
  }

  for (std::string_view variant : kVariants) {
    // "fl-rock#1" gives "fl-rock", the object whose recipe is used; the file becomes
    // "xfl-rock#1.bmp".
    const std::string_view object = variant.substr(0, variant.find('#'));
    const PaintedTile tile = PaintObjectTile(object, variant);
    if (WritePicture(directory / ("x" + std::string(variant) + ".bmp"), tile.picture, tile.flavour, report))
      ++report.variantFiles;
  }
  return report;
}

std::string BenchTileName(int number) {
  char buffer[32];
  // Four digits is a minimum: 7 gives "fl-bench0007", 100000 gives "fl-bench100000".
  std::snprintf(buffer, sizeof buffer, "fl-bench%04d", number);
  return buffer;
}

TileSetReport WriteBenchTiles(const std::filesystem::path& directory, int count) {
  TileSetReport report;
  // Checked before the directory is made, so a bad count leaves nothing on disk.
  if (count < 1 || count > kMaxBenchTiles) {
    report.errors.push_back("tile count must be 1 to " + std::to_string(kMaxBenchTiles));
    return report;
  }
  if (!MakeDirectory(directory, report)) return report;
  for (int number = 1; number <= count; ++number) {
    const PaintedTile tile = PaintBenchTile(number);
    if (WritePicture(directory / (BenchTileName(number) + ".bmp"), tile.picture, tile.flavour, report))
      ++report.benchFiles;
  }
  return report;
}

}  // namespace quarrion::tiles
