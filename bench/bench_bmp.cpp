// Tile decoding and tile-directory loading, each beside a peer: the same bytes
// decoded by stb_image in the same run. The ratio counters are ours / peer,
// so below 1 means the editor's reader is the faster.
//
// The tile set is the directory named by QUARRION_BENCH_GFX, else the build
// tree's generated gfx/, else a set of 32 x 32 8-bit and 24-bit tiles made
// here in memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "tiles/bmp_reader.h"
#include "tiles/image_table.h"
#include "tests/bmp_builder.h"
#include "bench/paired.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// A 32 x 32 tile in the two depths tile sets use: 8 bits with a full table, or 24 bits.
std::vector<std::uint8_t> MakeTile(int bitCount, int seed) {
  testing::BmpFields f;
  f.width = 32;
  f.height = 32;
  f.bitCount = static_cast<std::uint16_t>(bitCount);
  std::vector<std::vector<std::uint32_t>> rows(32, std::vector<std::uint32_t>(32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool hole = (x - 16) * (x - 16) + (y - 16) * (y - 16) > 200;  // magenta round the edge
      if (bitCount == 8) {
        rows[y][x] = hole ? 0 : 1 + static_cast<std::uint32_t>((x * 7 + y * 3 + seed) % 255);
      } else {
        rows[y][x] = hole ? 0xFF00FF
                          : static_cast<std::uint32_t>(((x * 8 + seed) & 255) << 16 | ((y * 8) & 255) << 8 |
                                                       ((x + y + seed) & 255));
      }
    }
  if (bitCount == 8) {
    f.palette.push_back(0xFF00FF);
    for (std::uint32_t i = 1; i < 256; ++i) f.palette.push_back(i << 16 | (255 - i) << 8 | (i * 3 & 255));
  }
  f.pixels = testing::PackRows(bitCount, rows);
  return testing::MakeBmp(f);
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> BmpFilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".bmp") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// The default tile set on disk, or an empty path when there is none.
fs::path DefaultTileDirectory() {
  if (const char* env = std::getenv("QUARRION_BENCH_GFX"); env && *env) return env;
#ifdef QUARRION_BENCH_DEFAULT_GFX
  if (!BmpFilesIn(QUARRION_BENCH_DEFAULT_GFX).empty()) return QUARRION_BENCH_DEFAULT_GFX;
#endif
  return {};
}

struct TileSet {
  std::string source;
  std::vector<std::vector<std::uint8_t>> files;
};

const TileSet& Tiles() {
  static const TileSet set = [] {
    TileSet s;
    const fs::path dir = DefaultTileDirectory();
    if (!dir.empty()) {
      s.source = dir.string();
      for (const fs::path& f : BmpFilesIn(dir)) s.files.push_back(ReadAll(f));
    }
    if (s.files.empty()) {
      s.source = "generated";
      for (int i = 0; i < 400; ++i) s.files.push_back(MakeTile(i % 2 ? 24 : 8, i));
    }
    return s;
  }();
  return set;
}

std::size_t DecodeAllOurs(const TileSet& set) {
  std::size_t decoded = 0;
  for (const auto& file : set.files) {
    auto picture = DecodeBmp(file);
    benchmark::DoNotOptimize(picture.get());
    decoded += picture != nullptr;
  }
  return decoded;
}

std::size_t DecodeAllStb(const TileSet& set) {
  std::size_t decoded = 0;
  for (const auto& file : set.files) {
    int w, h, n;
    stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 4);
    benchmark::DoNotOptimize(pixels);
    decoded += pixels != nullptr;
    stbi_image_free(pixels);
  }
  return decoded;
}

// Both decoders must see the same pictures, or the race means nothing.
int CountDisagreements(const TileSet& set) {
  int differ = 0;
  for (const auto& file : set.files) {
    auto ours = DecodeBmp(file);
    int w = 0, h = 0, n = 0;
    stbi_uc* theirs = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &n, 4);
    bool same = ours && theirs && ours->width == w && ours->height == h;
    for (std::size_t i = 0; same && i < ours->pixels.size(); ++i)
      same = ours->pixels[i] == Rgb(theirs[4 * i], theirs[4 * i + 1], theirs[4 * i + 2]);
    differ += !same;
    stbi_image_free(theirs);
  }
  return differ;
}

void BM_DecodeTileSet_Quarrion(benchmark::State& state) {
  const TileSet& set = Tiles();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeAllOurs(set));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.files.size()));
  state.SetLabel(set.source);
}
BENCHMARK(BM_DecodeTileSet_Quarrion)->Unit(benchmark::kMicrosecond);

void BM_DecodeTileSet_Stb(benchmark::State& state) {
  const TileSet& set = Tiles();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeAllStb(set));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * set.files.size()));
  state.SetLabel(set.source);
}
BENCHMARK(BM_DecodeTileSet_Stb)->Unit(benchmark::kMicrosecond);

// Both decoders in one loop, in turns, so the ratio comes from one run
// under the same conditions.
void BM_DecodeTileSet_Ratio(benchmark::State& state) {
  const TileSet& set = Tiles();
  bench::Paired paired;
  for (auto _ : state)
    paired.Round([&] { benchmark::DoNotOptimize(DecodeAllOurs(set)); },
                 [&] { benchmark::DoNotOptimize(DecodeAllStb(set)); });
  state.counters["tiles"] = static_cast<double>(set.files.size());
  state.counters["disagree"] = CountDisagreements(set);
  paired.Report(state, "stb", "decode / stb_image, " + set.source, 0);
}
BENCHMARK(BM_DecodeTileSet_Ratio)->Unit(benchmark::kMillisecond);

// A directory of 1,000 generated tiles, written once and removed at exit.
class GeneratedDirectory {
 public:
  GeneratedDirectory() : dir_(fs::temp_directory_path() / ("quarrion-bench-tiles-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    for (int i = 0; i < 1000; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "fl-bench%04d.bmp", i);
      const auto bytes = MakeTile(i % 2 ? 24 : 8, i);
      std::ofstream(dir_ / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  ~GeneratedDirectory() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

const fs::path& ThousandTiles() {
  static const GeneratedDirectory dir;
  return dir.path();
}

// Loading a tile directory as the editor does at start-up, beside stb reading
// and decoding each of the same files from disk.
void LoadDirectory(benchmark::State& state, const fs::path& dir) {
  if (dir.empty()) {
    state.SkipWithError("no default tile set (build quarrion_gfx or set QUARRION_BENCH_GFX)");
    return;
  }
  const std::vector<fs::path> files = BmpFilesIn(dir);
  bench::Paired paired;
  std::size_t loaded = 0;
  for (auto _ : state) {
    paired.Round(
        [&] {
          ImageTable table;
          const auto report = table.Load(dir);
          loaded = static_cast<std::size_t>(
              std::count_if(report.begin(), report.end(), [](auto& e) { return e.loaded; }));
        },
        [&] {
          for (const fs::path& f : files) {
            int w, h, n;
            stbi_uc* pixels = stbi_load(f.c_str(), &w, &h, &n, 4);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
          }
        });
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["loaded"] = static_cast<double>(loaded);
  paired.Report(state, "stb", "load / stb_image reading the files, " + dir.string(), 0);
}

void BM_ImageTableLoad_DefaultSet(benchmark::State& state) { LoadDirectory(state, DefaultTileDirectory()); }
BENCHMARK(BM_ImageTableLoad_DefaultSet)->Unit(benchmark::kMillisecond);

void BM_ImageTableLoad_1000Tiles(benchmark::State& state) { LoadDirectory(state, ThousandTiles()); }
BENCHMARK(BM_ImageTableLoad_1000Tiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion
