// quarrion-level render of a 58 x 37 level with all four layers full, and a
// few rubber bands: the render alone beside QPainter drawing the same tiles
// into a QImage, the PNG encode alone beside QImage's PNG writer at the same
// compression level, each pair in one loop (bench/paired.h), and the whole
// command (tile set, reading, render, encode, safe write) as a designer runs
// it. The goals: under 50 ms to render, under 200 ms with the PNG.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "companion/level_cli.h"
#include "editing/editor.h"
#include "editing/level_picture.h"
#include "editing/level_reader.h"
#include "editing/quiet_desktop.h"
#include "model/level_model.h"
#include "tiles/png_writer.h"
#include "bench/paired.h"
#include "bench/qt_png.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 58, kHeight = 37;

// Every cell holds a floor, a stone, an item and an actor, in turns of a few
// names each; the first actors of some rows are tied to stones further on.
std::string FullLevelText() {
  const char* floors[] = {"fl-abyss", "fl-brick", "fl-normal", "fl-bluegray"};
  const char* stones[] = {"st-brick", "st-oxyd", "st-brick"};
  const char* items[] = {"it-key", "it-key_b", "it-key_c"};
  const char* actors[] = {"ac-top", "ac-blackball", "ac-bug"};
  std::ostringstream s;
  s << "-- NAME=Full\r\n-- AUTHOR=Bench\r\n\r\nlevelw=" << kWidth << "\r\nlevelh=" << kHeight << "\r\n\r\n";
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int n = x * 7 + y * 3;
      s << "set_floor(\"" << floors[n % 4] << "\", " << x << ", " << y << ")\r\n";
      s << "set_stone(\"" << stones[n % 3] << "\", " << x << ", " << y << ", {color=\"" << n % 8 << "\"})\r\n";
      s << "set_item(\"" << items[n % 3] << "\", " << x << ", " << y << ")\r\n";
      s << "set_actor(\"" << actors[n % 3] << "\", " << x << ".5, " << y << ".5, {name=\"a" << x << "_" << y << "\"})\r\n";
    }
  for (int y = 0; y < kHeight; y += 4)
    s << "AddRubberBand(vexlor.GetNamedObject(\"a0_" << y << "\"), vexlor.GetStone(" << (y + 20) % kWidth << ","
      << (y + 9) % kHeight << "),10)\r\n";
  return s.str();
}

struct RenderScene {
  QuietDesktop desktop;
  Editor editor{desktop};
  fs::path directory;
  fs::path levelFile;

  RenderScene() {
    editor.places.gfxDirectory = QUARRION_BENCH_GFX;
    editor.images.Load(editor.places.gfxDirectory);
    const std::string text = FullLevelText();
    ReadLevelText(editor, text);
    directory = fs::temp_directory_path() / ("quarrion-bench-render-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    levelFile = directory / "full.lua";
    std::ofstream(levelFile, std::ios::binary) << text;
  }
  ~RenderScene() {
    std::error_code ec;
    fs::remove_all(directory, ec);
  }
};

RenderScene& TheScene() {
  static RenderScene scene;
  return scene;
}

// The peer: QPainter drawing the same layers of every cell, from tiles whose
// magenta was made transparent once beforehand, into a fresh QImage.
struct QPainterPeer {
  std::vector<QImage> tiles;
  std::vector<std::vector<int>> cells;  // tile indices, per cell

  explicit QPainterPeer(const Editor& editor) {
    std::vector<const Picture*> known;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        std::vector<int> layers;
        for (ObjectKind kind : kAllKinds) {
          const Picture* p = editor.document.cell(kind, CellIndex(x, y)).picture;
          if (!p) continue;
          auto at = std::find(known.begin(), known.end(), p);
          if (at == known.end()) {
            QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
            for (int v = 0; v < 32; ++v)
              for (int u = 0; u < 32; ++u) {
                const Pixel px = p->contains(u, v) ? p->at(u, v) : kMagenta;
                image.setPixel(u, v, (px & 0xFFFFFFu) == (kMagenta & 0xFFFFFFu) ? 0u : (px | 0xFF000000u));
              }
            tiles.push_back(image);
            known.push_back(p);
            at = known.end() - 1;
          }
          layers.push_back(static_cast<int>(at - known.begin()));
        }
        cells.push_back(layers);
      }
  }

  void Render() const {
    QImage target(kWidth * 32, kHeight * 32, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::darkGray);
    QPainter painter(&target);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        for (int t : cells[static_cast<std::size_t>(y * kWidth + x)]) painter.drawImage(x * 32, y * 32, tiles[t]);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
  }
};

void BM_Render_LevelVsQPainter(benchmark::State& state) {
  const Editor& editor = TheScene().editor;
  // The scene is what it claims: every layer of every cell holds an object with a picture.
  int objects = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      for (ObjectKind kind : kAllKinds) objects += editor.document.cell(kind, CellIndex(x, y)).picture ? 1 : 0;
  if (objects != 4 * kWidth * kHeight || editor.document.bands().count() == 0)
    state.SkipWithError("the level is not full: is the build tree's tile set there?");
  const QPainterPeer peer(editor);
  bench::Paired paired;
  for (auto _ : state)
    paired.Round([&] { benchmark::DoNotOptimize(RenderLevel(editor).pixels.data()); }, [&] { peer.Render(); });
  state.counters["objects"] = objects;
  state.counters["bands"] = editor.document.bands().count();
  paired.Report(state, "qpainter", "RenderLevel / QPainter drawing the same tiles (goal: under 50 ms)", 0);
}
BENCHMARK(BM_Render_LevelVsQPainter)->Unit(benchmark::kMillisecond)->Iterations(51);

void BM_Render_EncodePngVsQImage(benchmark::State& state) {
  const Picture picture = RenderLevel(TheScene().editor);
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.at(x, y));
  std::string png, error;
  QByteArray bytes;
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round(
        [&] {
          EncodePng(picture, png, error);
          benchmark::DoNotOptimize(png.data());
        },
        [&] {
          bench::EncodeWithQt(image, bytes);
          benchmark::DoNotOptimize(bytes.data());
        });
  }
  state.counters["bytes"] = static_cast<double>(png.size());
  state.counters["qt_bytes"] = static_cast<double>(bytes.size());
  paired.Report(state, "qimage", "EncodePng / QImage's PNG writer at zlib level 3", 0);
}
BENCHMARK(BM_Render_EncodePngVsQImage)->Unit(benchmark::kMillisecond)->Iterations(51);

// The whole command as a designer runs it, loading the tile set included.
void BM_Render_Command(benchmark::State& state) {
  RenderScene& scene = TheScene();
  const std::vector<std::string> args = {"render", scene.levelFile.string(), "-o", (scene.directory / "full.png").string(),
                                         "--gfx", QUARRION_BENCH_GFX};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunLevelCli(args, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(BM_Render_Command)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion
