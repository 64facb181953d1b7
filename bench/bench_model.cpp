// The whole-grid editing operations, timed against the 16 ms of one frame:
// the counter "of_frame" is the time as a share of 16 ms, so below 1 means the
// operation never holds up a repaint.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "editing/desktop.h"
#include "editing/editor.h"
#include "editing/history_commands.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "editing/viewport.h"
#include "model/level_model.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"

namespace quarrion {
namespace {

constexpr double kFrameSeconds = 0.016;


// An editor with a handful of floors and stones, two variants of one floor
// (so placing it draws from the variant generator) and a reset map.
struct Bench {
  QuietDesktop desktop;
  Editor editor{desktop};
  Bench() {
    for (const char* name : {"fl-normal", "fl-abyss", "fl-wood", "fl-rock", "st-brick", "st-oxyd", "it-key", "ac-blackball"})
      editor.images.AddImage(name, std::make_unique<Picture>(32, 32, Rgb(90, 90, 90)));
    editor.images.AddVariant("fl-rock#1", std::make_unique<Picture>(32, 32));
    editor.images.AddVariant("fl-rock#2", std::make_unique<Picture>(32, 32));
    ResetMap(editor);
  }
};

void ReportFrameShare(benchmark::State& state, double seconds) {
  state.counters["of_frame"] = benchmark::Counter(seconds / kFrameSeconds / static_cast<double>(state.iterations()));
}

// Times the operation alone; prepare (untimed) runs before each call.
template <typename Operation, typename Prepare = void (*)(Editor&)>
void TimeOperation(benchmark::State& state, Operation operation, Prepare prepare = [](Editor&) {}) {
  Bench b;
  double seconds = 0;
  for (auto _ : state) {
    prepare(b.editor);
    const auto t0 = std::chrono::steady_clock::now();
    operation(b.editor);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::ClobberMemory();
  }
  ReportFrameShare(state, seconds);
}

// A reset after every cell was painted: the whole grid is restored, as after a
// level that used all of it.
void BM_ResetMap(benchmark::State& state) {
  TimeOperation(state, [](Editor& e) { ResetMap(e); }, [](Editor& e) { CheckerWith(e, "st-brick", "fl-wood"); });
}
BENCHMARK(BM_ResetMap)->Unit(benchmark::kMillisecond);

void BM_FloorWith(benchmark::State& state) {
  int i = 0;
  TimeOperation(state, [&](Editor& e) { FloorWith(e, ++i % 2 ? "fl-abyss" : "fl-rock"); });
}
BENCHMARK(BM_FloorWith)->Unit(benchmark::kMillisecond);

void BM_CheckerWith(benchmark::State& state) {
  TimeOperation(state, [](Editor& e) { CheckerWith(e, "st-brick", "fl-wood"); });
}
BENCHMARK(BM_CheckerWith)->Unit(benchmark::kMillisecond);

// Every floor holds the clicked floor's image, so each fill repaints all
// 10,000 floors; the current item alternates so that every fill changes them.
void BM_FillFrom(benchmark::State& state) {
  int i = 0;
  TimeOperation(state, [&](Editor& e) {
    e.catalogue.current.text = ++i % 2 ? "fl-wood" : "fl-normal";
    e.catalogue.current.kind = ObjectKind::Floors;
    FillFrom(e, 0, 0);
  });
}
BENCHMARK(BM_FillFrom)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The fill as it was before the history: the same placements, with no step
// open, so nothing is recorded.
void UnrecordedFill(Editor& e, int x0, int y0) {
  const LevelDocument::Unrecorded unrecorded(e.document);
  e.modes.fillSwitch = false;
  const int target = e.document.cell(e.catalogue.current.kind, CellIndex(x0, y0)).imageIndex;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (e.document.cell(e.catalogue.current.kind, CellIndex(x, y)).imageIndex == target) {
        std::string name = e.catalogue.current.text;
        PlaceObject(e, CellIndex(x, y), FindImage(e.images, name));
      }
}

void Alternate(Editor& e, int& i) {
  e.catalogue.current.text = ++i % 2 ? "fl-wood" : "fl-normal";
  e.catalogue.current.kind = ObjectKind::Floors;
}

// A full fill of the 100 x 100 floors with the history beside the same fill
// unrecorded, in turns; goal: at most 1.5 times.
void BM_FillWithHistoryVsWithout(benchmark::State& state) {
  Bench recorded;
  Bench unrecorded;
  Clock::duration ours{}, peer{};
  int i = 0, j = 0;
  for (auto _ : state) {
    Alternate(recorded.editor, i);
    auto t0 = Clock::now();
    FillFrom(recorded.editor, 0, 0);
    auto t1 = Clock::now();
    Alternate(unrecorded.editor, j);
    UnrecordedFill(unrecorded.editor, 0, 0);
    auto t2 = Clock::now();
    ours += t1 - t0;
    peer += t2 - t1;
    benchmark::ClobberMemory();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["history_ms"] = 1e3 * Seconds(ours) / n;
  state.counters["without_ms"] = 1e3 * Seconds(peer) / n;
  state.counters["ratio"] = Seconds(ours) / Seconds(peer);
  state.SetLabel("Fill with history / without, goal <= 1.5");
}
BENCHMARK(BM_FillWithHistoryVsWithout)->Unit(benchmark::kMillisecond);

// Undo and redo of one full fill, and the memory the step keeps; goals:
// under 5 ms each, under 2 MB.
void BM_UndoRedoOfAFill(benchmark::State& state) {
  Bench b;
  int i = 0;
  Alternate(b.editor, i);
  FillFrom(b.editor, 0, 0);
  const std::size_t stepBytes = b.editor.document.history().MemoryBytes();
  Clock::duration undo{}, redo{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    const bool undone = UndoStep(b.editor);
    auto t1 = Clock::now();
    const bool redone = RedoStep(b.editor);
    auto t2 = Clock::now();
    if (!undone || !redone) {
      state.SkipWithError("nothing to undo or redo");
      return;
    }
    undo += t1 - t0;
    redo += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["undo_ms"] = 1e3 * Seconds(undo) / n;
  state.counters["redo_ms"] = 1e3 * Seconds(redo) / n;
  state.counters["step_MB"] = static_cast<double>(stepBytes) / (1 << 20);
  state.SetLabel("goals: undo, redo < 5 ms; step < 2 MB");
}
BENCHMARK(BM_UndoRedoOfAFill)->Unit(benchmark::kMillisecond);

// A click that paints, recorded as its own step, beside the same click's
// work (the current item's image found by name, placed, its cell drawn) with
// no step open; goal: at most 1.2 times.
void BM_PlaceObjectRecordedVsNot(benchmark::State& state) {
  Bench recorded;
  Bench unrecorded;
  const LevelDocument::Unrecorded noStep(unrecorded.editor.document);
  recorded.editor.catalogue.current.text = unrecorded.editor.catalogue.current.text = "fl-rock";
  Clock::duration ours{}, peer{};
  int cell = 0;
  constexpr int kBatch = 1000;
  auto next = [&cell] { cell = (cell + 37) % (kViewColumns * kViewRows); };
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int k = 0; k < kBatch; ++k, next())
      ClickCell(recorded.editor, cell % kViewColumns, cell / kViewColumns, false, false);
    auto t1 = Clock::now();
    for (int k = 0; k < kBatch; ++k, next()) {
      Editor& e = unrecorded.editor;
      std::string name = e.catalogue.current.text;
      PlaceObject(e, CellIndex(cell % kViewColumns, cell / kViewColumns), FindImage(e.images, name));
      e.desktop.InvalidateCell(cell % kViewColumns, cell / kViewColumns);
    }
    auto t2 = Clock::now();
    ours += t1 - t0;
    peer += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations()) * kBatch;
  state.counters["recorded_us"] = 1e6 * Seconds(ours) / n;
  state.counters["unrecorded_us"] = 1e6 * Seconds(peer) / n;
  state.counters["ratio"] = Seconds(ours) / Seconds(peer);
  state.SetLabel("click recorded / unrecorded, goal <= 1.2");
}
BENCHMARK(BM_PlaceObjectRecordedVsNot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion
