// quarrion-tilegen: writes the default tile set ("gfx" directory) or a set of
// distinct tiles for load benchmarks.
#include <cstdio>
#include <string>
#include <string_view>

#include "model/text_util.h"
#include "tools/tileset.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: quarrion-tilegen OUTDIR\n"
               "       quarrion-tilegen --many N OUTDIR   (N distinct floor tiles, 1 to %d)\n",
               quarrion::tiles::kMaxBenchTiles);
  // Distinct from the 1 that main returns when a file or directory fails.
  return 2;
}

bool IsCount(std::string_view text) {
  // Six digits hold kMaxBenchTiles (100000) and cannot overflow an int. The range itself is
  // checked in WriteBenchTiles, so "0" passes here and fails there.
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quarrion::tiles;
  TileSetReport report;
  std::string directory;
  // A leading "-" is refused as a directory, so "--many" without its arguments prints the usage
  // and creates nothing.
  if (argc == 2 && argv[1][0] != '-') {
    directory = argv[1];
    report = WriteTileSet(directory);
  } else if (argc == 4 && std::string_view(argv[1]) == "--many") {
    if (!IsCount(argv[2])) return Usage();
    directory = argv[3];
    report = WriteBenchTiles(directory, quarrion::ReadInteger(argv[2]));
  } else {
    return Usage();
  }

  for (const std::string& error : report.errors) std::fprintf(stderr, "quarrion-tilegen: %s\n", error.c_str());
  for (const std::string& name : report.withoutRecipe)
    std::fprintf(stderr, "quarrion-tilegen: no recipe for %s, drew a stand-in\n", name.c_str());
  std::printf("%s: %d object, %d overlay, %d variant, %d benchmark pictures\n", directory.c_str(),
              report.objectFiles, report.overlayFiles, report.variantFiles, report.benchFiles);
  // Names without a recipe are reported above but do not make the run fail, since their pictures
  // are still written; any entry in errors does.
  return report.ok() ? 0 : 1;
}
