// A full paint of the 20 x 13 view with four layers in every cell: the core's
// own raster (PaintView) beside QPainter drawing the same tiles, as
// premultiplied ARGB images with their magenta made transparent, into a
// premultiplied ARGB QImage, both in one loop (bench/paired.h). Both start
// from the same level and the same pictures; the QPainter side gets its tiles
// converted once, outside the timing, as a Qt editor would keep them.
// Goal: at most half of QPainter's time.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editing/cell_rendering.h"
#include "bench/view_tiles.h"
#include "tiles/image_table.h"
#include "editing/placement.h"
#include "editing/editor.h"
#include "editing/quiet_desktop.h"
#include "editing/viewport.h"
#include "bench/paired.h"

namespace quarrion {
namespace {

struct Scene {
  QuietDesktop desktop;
  Editor editor{desktop};
  std::vector<QImage> qtTiles;  // by image index

  Scene() {
    // Four layers, a handful of images each; made when the tile set lacks them.
    const ImagesByKind byKind = ViewBenchImages(editor, QUARRION_BENCH_GFX);
    ResetMap(editor);
    const LevelDocument::Unrecorded building(editor.document);
    for (int r = 0; r < kViewRows; ++r)
      for (int c = 0; c < kViewColumns; ++c)
        for (ObjectKind kind : kAllKinds) {
          const auto& images = byKind[static_cast<int>(kind)];
          PlaceObject(editor, CellIndex(c, r), images[static_cast<std::size_t>(c * 7 + r * 3) % images.size()]);
        }
    qtTiles = QPainterTiles(editor.images, byKind);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The QPainter side: the same layers of every view cell, column by column.
void PaintWithQPainter(const Scene& scene, QImage& view) {
  const LevelDocument& map = scene.editor.document;
  QPainter painter(&view);
  for (int c = 0; c < kViewColumns; ++c)
    for (int r = 0; r < kViewRows; ++r) {
      const int cell = CellIndex(scene.editor.view.x + c, scene.editor.view.y + r);
      for (ObjectKind kind : kAllKinds) {
        const CellObject& o = map.cell(kind, cell);
        if (!o.picture) continue;
        painter.drawImage(c * 32, r * 32, scene.qtTiles[static_cast<std::size_t>(o.imageIndex)]);
      }
    }
  painter.end();
}

void BM_FullViewPaintVsQPainter(benchmark::State& state) {
  Scene& scene = TheScene();
  Picture ours;
  QImage theirs(kViewColumns * 32, kViewRows * 32, QImage::Format_ARGB32_Premultiplied);
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round(
        [&] {
          PaintView(scene.editor, ours);
          benchmark::DoNotOptimize(ours.pixels.data());
        },
        [&] {
          PaintWithQPainter(scene, theirs);
          benchmark::DoNotOptimize(theirs.constBits());
        });
  }
  paired.Report(state, "qpainter", "PaintView / QPainter on ARGB32 premultiplied, 20 x 13 cells", 0.5);
}
BENCHMARK(BM_FullViewPaintVsQPainter)->Unit(benchmark::kMicrosecond)->Iterations(2001);

}  // namespace
}  // namespace quarrion

int main(int argc, char** argv) {
  // QPainter on a QImage needs no screen, only the application object.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
