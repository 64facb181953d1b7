// The view of a maximised window on a 1920 x 1080 screen (1754 x 926 pixels of
// map, 55 x 29 cells drawn) with four layers in every cell, each layer in a
// pattern of its own: a full paint at
// 100 % beside QPainter drawing the same tiles, and a zoom to 400 % and back,
// each way a full paint, beside QPainter drawing the tiles scaled. Both sides
// start from the same level and pictures; QPainter gets its tiles converted
// once, outside the timing, as a Qt editor would keep them.
// Goals: the paint within 2 ms and at most half of QPainter's time; the zoom
// and back within one frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/paired.h"
#include "editing/cell_rendering.h"
#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "editing/scaled_tiles.h"
#include "editing/view_geometry.h"
#include "editing/zoom.h"
#include "bench/view_tiles.h"
#include "tiles/image_table.h"

namespace quarrion {
namespace {

// The map view of the main window maximised on 1920 x 1080: the screen less
// what the window holds beside the view at its first size (806 x 570 around
// 640 x 416).
constexpr int kMaximisedWidth = 1920 - (806 - 640);
constexpr int kMaximisedHeight = 1080 - (570 - 416);

struct MaximisedScene {
  QuietDesktop desktop;
  Editor editor{desktop};
  std::vector<QImage> qtTiles;  // by image index

  MaximisedScene() {
    // Four layers, a handful of images each; made when the tile set lacks them.
    const ImagesByKind byKind = ViewBenchImages(editor, QUARRION_BENCH_GFX);
    ResetMap(editor);
    editor.view.widthPixels = kMaximisedWidth;
    editor.view.heightPixels = kMaximisedHeight;
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetSize(58, 37);
    for (int r = 0; r < kGridSize; ++r)
      for (int c = 0; c < kGridSize; ++c)
        for (ObjectKind kind : kAllKinds) {
          const auto& images = byKind[static_cast<int>(kind)];
          // Each layer in a pattern of its own, so that many cells look
          // different from their neighbours (some hundreds of looks).
          const int k = static_cast<int>(kind);
          PlaceObject(editor, CellIndex(c, r), images[static_cast<std::size_t>(c * (7 + 2 * k) + r * (3 + k)) % images.size()]);
        }
    qtTiles = QPainterTiles(editor.images, byKind);
  }
  std::size_t Looks() const;
};

// How many different cells the view shows (layers alike): the paint draws
// each once and copies it to the cells that look the same.
std::size_t MaximisedScene::Looks() const {
  std::set<std::array<const Picture*, kKindCount>> looks;
  const ViewGeometry geometry = GeometryOf(editor.view);
  for (int c = 0; c < geometry.ColumnsDrawn(); ++c)
    for (int r = 0; r < geometry.RowsDrawn(); ++r) {
      std::array<const Picture*, kKindCount> look{};
      for (ObjectKind kind : kAllKinds)
        look[static_cast<std::size_t>(kind)] = editor.document.cell(kind, CellIndex(editor.view.x + c, editor.view.y + r)).picture;
      looks.insert(look);
    }
  return looks.size();
}

MaximisedScene& TheScene() {
  static MaximisedScene scene;
  return scene;
}

// The QPainter side: the layers of every cell the view draws, at the zoom's
// cell size (scaled without smoothing, as the view's own are at 200 % and more).
void PaintWithQPainter(const MaximisedScene& scene, QImage& view) {
  const LevelDocument& map = scene.editor.document;
  const ViewState& shown = scene.editor.view;
  const ViewGeometry geometry = GeometryOf(shown);
  const int s = geometry.cellPixels();
  QPainter painter(&view);
  for (int c = 0; c < geometry.ColumnsDrawn(); ++c)
    for (int r = 0; r < geometry.RowsDrawn(); ++r) {
      if (!InGrid(shown.x + c, shown.y + r)) continue;
      const int cell = CellIndex(shown.x + c, shown.y + r);
      for (ObjectKind kind : kAllKinds) {
        const CellObject& o = map.cell(kind, cell);
        if (!o.picture) continue;
        const QImage& tile = scene.qtTiles[static_cast<std::size_t>(o.imageIndex)];
        if (s == 32)
          painter.drawImage(c * s, r * s, tile);
        else
          painter.drawImage(QRect(c * s, r * s, s, s), tile);
      }
    }
  painter.end();
}

std::string Verdict(const char* what, double ms, double goal) {
  char text[64];
  std::snprintf(text, sizeof text, ", %s %.2f ms, goal <= %.0f ms: %s", what, ms, goal, ms <= goal ? "met" : "MISSED");
  return text;
}

void BM_MaximisedViewPaintVsQPainter(benchmark::State& state) {
  MaximisedScene& scene = TheScene();
  SetZoom(scene.editor, 100);
  Picture ours;
  ScaledTiles tiles;
  QImage theirs(kMaximisedWidth, kMaximisedHeight, QImage::Format_ARGB32_Premultiplied);
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round(
        [&] {
          PaintView(scene.editor, ours, &tiles);
          ShadePastLevel(scene.editor.document, scene.editor.view, ours);  // as the map view does
          benchmark::DoNotOptimize(ours.pixels.data());
        },
        [&] {
          PaintWithQPainter(scene, theirs);
          benchmark::DoNotOptimize(theirs.constBits());
        });
  }
  state.counters["goal_ms"] = 2;
  state.counters["looks"] = static_cast<double>(scene.Looks());
  paired.Report(state, "qpainter",
                "PaintView / QPainter, 1754 x 926 pixels, 55 x 29 cells at 100 %" +
                    Verdict("median", paired.oursMedian(), 2),
                0.5);
}
BENCHMARK(BM_MaximisedViewPaintVsQPainter)->Unit(benchmark::kMicrosecond)->Iterations(501);

// To 400 % and back: each way the zoom and a full paint, the scaled tiles
// made anew every round (the first zoom of a run, the slowest).
void BM_ZoomTo400AndBackVsQPainter(benchmark::State& state) {
  MaximisedScene& scene = TheScene();
  SetZoom(scene.editor, 100);
  Picture ours;
  QImage theirs(kMaximisedWidth, kMaximisedHeight, QImage::Format_ARGB32_Premultiplied);
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round(
        [&] {
          ScaledTiles tiles;
          SetZoom(scene.editor, 400);
          PaintView(scene.editor, ours, &tiles);
          benchmark::DoNotOptimize(ours.pixels.data());
          SetZoom(scene.editor, 100);
          PaintView(scene.editor, ours, &tiles);
          benchmark::DoNotOptimize(ours.pixels.data());
        },
        [&] {
          SetZoom(scene.editor, 400);
          PaintWithQPainter(scene, theirs);
          benchmark::DoNotOptimize(theirs.constBits());
          SetZoom(scene.editor, 100);
          PaintWithQPainter(scene, theirs);
          benchmark::DoNotOptimize(theirs.constBits());
        });
  }
  state.counters["goal_ms"] = 16;
  paired.Report(state, "qpainter",
                "zoom 100 % > 400 % > 100 % with a paint each way / QPainter scaling the tiles" +
                    Verdict("median", paired.oursMedian(), 16),
                0);
}
BENCHMARK(BM_ZoomTo400AndBackVsQPainter)->Unit(benchmark::kMicrosecond)->Iterations(201);

}  // namespace
}  // namespace quarrion
