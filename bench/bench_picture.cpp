// The map picture written after a save, from the level to the file: the view
// painted, reduced by averaging, encoded with libpng and written through the
// safe write (temporary file, sync, rename). Beside it, in the same loop,
// Qt's QImage::save writing the same 120 x 78 picture, already reduced, as
// PNG at our compression level: the whole of our picture is measured against
// Qt's encoder and file write alone. The steps of ours and Qt's encoder into
// memory are measured too, to show where the time goes: the safe write's two
// syncs (file and directory) are most of the difference, as QImage::save
// syncs nothing.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "editing/cell_rendering.h"
#include "editing/editor.h"
#include "editing/map_picture.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "editing/viewport.h"
#include "levelfile/safe_file.h"
#include "tiles/averaging.h"
#include "tiles/png_writer.h"
#include "bench/paired.h"
#include "bench/qt_png.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// A level with something in every layer of every view cell, from the build
// tree's tile set when there is one; otherwise from tiles made here, with
// magenta around a disc so the floor shows through.
struct PictureScene {
  QuietDesktop desktop;
  Editor editor{desktop};
  fs::path directory;

  PictureScene() {
    const fs::path gfx = QUARRION_BENCH_GFX;
    if (fs::is_directory(gfx)) editor.images.Load(gfx);
    std::vector<int> byKind[kKindCount];
    for (int i = 0; i < editor.images.count(); ++i) {
      const auto kind = KindFromPrefix(editor.images.imageNames().at(i));
      if (kind && editor.images.pictureOfImage(i) && byKind[static_cast<int>(*kind)].size() < 8)
        byKind[static_cast<int>(*kind)].push_back(i);
    }
    for (ObjectKind kind : kAllKinds)
      for (int n = static_cast<int>(byKind[static_cast<int>(kind)].size()); n < 4; ++n) {
        auto tile = std::make_unique<Picture>(32, 32, Rgb(40 + n * 50, 90 + static_cast<int>(kind) * 30, 160));
        if (kind != ObjectKind::Floors)
          for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
              if ((x - 16) * (x - 16) + (y - 16) * (y - 16) > 100) tile->at(x, y) = kMagenta;
        byKind[static_cast<int>(kind)].push_back(
            editor.images.AddImage(std::string(NamePrefix(kind)) + "bench" + std::to_string(n), std::move(tile)));
      }
    ResetMap(editor);
    const LevelDocument::Unrecorded building(editor.document);
    for (int r = 0; r < kViewRows; ++r)
      for (int c = 0; c < kViewColumns; ++c)
        for (ObjectKind kind : kAllKinds) {
          const auto& images = byKind[static_cast<int>(kind)];
          PlaceObject(editor, CellIndex(c, r), images[static_cast<std::size_t>(c * 7 + r * 3) % images.size()]);
        }
    editor.gridShown = true;
    directory = fs::temp_directory_path() / ("quarrion-bench-picture-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    fs::current_path(directory);
  }
  ~PictureScene() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(directory, ec);
  }

  // The reduced picture as a QImage, made once: what Qt is given to save.
  QImage Reduced() const {
    const Picture picture = RenderMapPicture(editor);
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.at(x, y));
    return image;
  }
};

PictureScene& TheScene() {
  static PictureScene scene;
  return scene;
}

void BM_MapPicture_WholeVsQImageSave(benchmark::State& state) {
  PictureScene& scene = TheScene();
  const QImage reduced = scene.Reduced();
  bench::Paired paired;
  bool written = true;
  for (auto _ : state) {
    paired.Round(
        [&] {
          written = WriteMapPicture(scene.editor) && written;
          scene.editor.log.Clear();
        },
        [&] { written = bench::SaveWithQt(reduced, QStringLiteral("qt.png")) && written; });
  }
  if (!written) state.SkipWithError("a picture was not written");
  paired.Report(state, "qimage_save", "the map picture to its file / QImage::save of the reduced picture", 0);
}
BENCHMARK(BM_MapPicture_WholeVsQImageSave)->Unit(benchmark::kMicrosecond)->Iterations(201);

// Everything but the file: render, reduce, encode.
void BM_MapPicture_ToMemory(benchmark::State& state) {
  PictureScene& scene = TheScene();
  std::string png, error;
  for (auto _ : state) {
    EncodePng(RenderMapPicture(scene.editor), png, error);
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_MapPicture_ToMemory)->Unit(benchmark::kMicrosecond);

void BM_MapPicture_Paint(benchmark::State& state) {
  PictureScene& scene = TheScene();
  Picture view;
  for (auto _ : state) {
    PaintView(scene.editor, view);
    benchmark::DoNotOptimize(view.pixels.data());
  }
}
BENCHMARK(BM_MapPicture_Paint)->Unit(benchmark::kMicrosecond);

void BM_MapPicture_Reduce(benchmark::State& state) {
  Picture view;
  PaintView(TheScene().editor, view);
  for (auto _ : state) benchmark::DoNotOptimize(ReduceByAveraging(view, kMapPictureWidth, kMapPictureHeight));
}
BENCHMARK(BM_MapPicture_Reduce)->Unit(benchmark::kMicrosecond);

void BM_MapPicture_EncodeToMemoryVsQImage(benchmark::State& state) {
  const Picture picture = RenderMapPicture(TheScene().editor);
  const QImage reduced = TheScene().Reduced();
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
          bench::EncodeWithQt(reduced, bytes);
          benchmark::DoNotOptimize(bytes.data());
        });
  }
  state.counters["bytes"] = static_cast<double>(png.size());
  state.counters["qt_bytes"] = static_cast<double>(bytes.size());
  paired.Report(state, "qimage", "EncodePng / QImage's PNG writer at zlib level 3", 0);
}
BENCHMARK(BM_MapPicture_EncodeToMemoryVsQImage)->Unit(benchmark::kMicrosecond)->Iterations(501);

void BM_MapPicture_SafeWrite(benchmark::State& state) {
  std::string png, error;
  EncodePng(RenderMapPicture(TheScene().editor), png, error);
  for (auto _ : state)
    if (!WriteFileSafely("safe.png", png, error)) state.SkipWithError("the picture was not written");
}
BENCHMARK(BM_MapPicture_SafeWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarrion
