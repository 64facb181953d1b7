// Copy and paste of a 100 x 100 selection of four full layers, each within
// 20 ms: the copy (the selection's cells taken and written as level lines)
// beside the level writer formatting the same level, and the paste (the
// lines read back and placed, as one step) beside the level reader reading
// the whole level's file.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/clipboard_cells.h"
#include "editing/editor.h"
#include "editing/history_commands.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "levelfile/level_reader.h"
#include "levelfile/level_writer.h"
#include "model/text_util.h"
#include "tiles/object_names.h"
#include "bench/paired.h"

namespace quarrion {
namespace {

constexpr double kGoalMs = 20;

struct Clip {
  QuietDesktop desktop;
  Editor editor{desktop};
  Clip() {
    for (const char* name : {"fl-normal", "fl-wood", "st-brick", "it-key", "ac-blackball"})
      editor.images.AddImage(name, std::make_unique<Picture>(32, 32, Rgb(90, 90, 90)));
    const LevelDocument::Unrecorded building(editor.document);
    ResetMap(editor);
    editor.document.ForgetHistory();
  }
  // Every cell of the grid holds a floor, a stone, an item and a named actor.
  void Fill() {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetSize(kGridSize, kGridSize);
    for (const char* name : {"fl-wood", "st-brick", "it-key", "ac-blackball"}) {
      std::string n = name;
      const int image = FindImage(editor.images, n);
      for (int cell = 0; cell < kCellCount; ++cell) PlaceObject(editor, cell, image);
    }
    for (int cell = 0; cell < kCellCount; ++cell)
      editor.document.SetAttribute(ObjectKind::Actors, cell, kAttrName, "ball" + std::to_string(cell));
    editor.tools.selection.SetRectangle(0, 0, kGridSize - 1, kGridSize - 1, true);
  }
};

void Verdict(benchmark::State& state, const bench::Paired& paired, const std::string& what) {
  state.counters["goal_ms"] = kGoalMs;
  state.SetLabel(what + (paired.oursMedian() <= kGoalMs ? ", goal <= 20 ms: met" : ", goal <= 20 ms: MISSED"));
}

void BM_CopyFullSelectionVsWriter(benchmark::State& state) {
  Clip source;
  source.Fill();
  bench::Paired paired;
  std::string peer;
  for (auto _ : state) {
    paired.Round([&] { CopySelection(source.editor); }, [&] { peer = FormatLevel(source.editor.document, source.editor.images); });
    benchmark::DoNotOptimize(peer.data());
  }
  state.counters["clipboard_kB"] = static_cast<double>(source.desktop.Clipboard().text.size()) / 1024;
  paired.Report(state, "writer", "copy 100 x 100 x 4 layers / the writer's whole level", 0);
  Verdict(state, paired, "copy 100 x 100 x 4 layers / the writer's whole level");
}
BENCHMARK(BM_CopyFullSelectionVsWriter)->Unit(benchmark::kMillisecond)->Iterations(21);

// From the text, as a paste from another editor is; then the same with this
// editor's own copy, which takes the cells as they were.
void BM_PasteFullSelectionVsReader(benchmark::State& state) {
  Clip source;
  source.Fill();
  CopySelection(source.editor);
  ClipboardContent content = source.desktop.Clipboard();
  content.own.clear();
  const std::string file = FormatLevel(source.editor.document, source.editor.images);
  Clip target, reader;
  target.desktop.SetClipboard(content);
  bench::Paired paired;
  // The paste is two events: Edit > Paste reads the clipboard into the stamp, the click places it.
  std::vector<double> reads, clicks;
  for (auto _ : state) {
    paired.Round(
        [&] {
          const auto t0 = bench::Paired::Clock::now();
          StartPaste(target.editor);
          const auto t1 = bench::Paired::Clock::now();
          PlaceStamp(target.editor, *target.editor.tools.stamp, 0, 0);
          const auto t2 = bench::Paired::Clock::now();
          reads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
          clicks.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
          const double ms = std::chrono::duration<double, std::milli>(t2 - t0).count();
          EscapeOnMap(target.editor);
          UndoStep(target.editor);
          return ms;
        },
        [&] {
          const auto t0 = bench::Paired::Clock::now();
          ReadLevel(reader.editor.document, reader.editor.images, file);
          const double ms = std::chrono::duration<double, std::milli>(bench::Paired::Clock::now() - t0).count();
          UndoStep(reader.editor);
          return ms;
        });
  }
  state.counters["paste_command_median_ms"] = bench::Median(reads);
  state.counters["click_median_ms"] = bench::Median(clicks);
  paired.Report(state, "reader", "paste 100 x 100 x 4 layers from the text / the reader's whole level", 0);
  Verdict(state, paired, "paste 100 x 100 x 4 layers from the text / the reader's whole level");
}
BENCHMARK(BM_PasteFullSelectionVsReader)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_PasteOwnCopyVsReader(benchmark::State& state) {
  Clip source;
  source.Fill();
  CopySelection(source.editor);
  const std::string file = FormatLevel(source.editor.document, source.editor.images);
  Clip reader;
  bench::Paired paired;
  for (auto _ : state) {
    paired.Round(
        [&] {
          const auto t0 = bench::Paired::Clock::now();
          StartPaste(source.editor);
          PlaceStamp(source.editor, *source.editor.tools.stamp, 0, 0);
          const double ms = std::chrono::duration<double, std::milli>(bench::Paired::Clock::now() - t0).count();
          EscapeOnMap(source.editor);
          UndoStep(source.editor);
          return ms;
        },
        [&] {
          const auto t0 = bench::Paired::Clock::now();
          ReadLevel(reader.editor.document, reader.editor.images, file);
          const double ms = std::chrono::duration<double, std::milli>(bench::Paired::Clock::now() - t0).count();
          UndoStep(reader.editor);
          return ms;
        });
  }
  paired.Report(state, "reader", "paste of its own copy over itself / the reader", 0);
  Verdict(state, paired, "paste of its own copy over itself / the reader");
}
BENCHMARK(BM_PasteOwnCopyVsReader)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
}  // namespace quarrion
