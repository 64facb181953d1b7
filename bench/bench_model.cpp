// The whole-grid editing operations, timed against the 16 ms of one frame:
// the counter "of_frame" is the time as a share of 16 ms, so below 1 means the
// operation never holds up a repaint.

#include <benchmark/benchmark.h>

#include <malloc.h>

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
#include "bench/paired.h"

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
    e.current.text = ++i % 2 ? "fl-wood" : "fl-normal";
    e.current.kind = ObjectKind::Floors;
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
  e.fillSwitch = false;
  const int target = e.document.cell(e.current.kind, CellIndex(x0, y0)).imageIndex;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (e.document.cell(e.current.kind, CellIndex(x, y)).imageIndex == target) {
        std::string name = e.current.text;
        PlaceObject(e, CellIndex(x, y), FindImage(e.images, name));
      }
}

void Alternate(Editor& e, int& i) {
  e.current.text = ++i % 2 ? "fl-wood" : "fl-normal";
  e.current.kind = ObjectKind::Floors;
}

// A full fill of the 100 x 100 floors with the history beside the same fill
// unrecorded, in turns; goal: at most 1.5 times.
void BM_FillWithHistoryVsWithout(benchmark::State& state) {
  Bench recorded;
  Bench unrecorded;
  bench::Paired paired;
  int i = 0, j = 0;
  for (auto _ : state) {
    Alternate(recorded.editor, i);
    Alternate(unrecorded.editor, j);
    paired.Round([&] { FillFrom(recorded.editor, 0, 0); }, [&] { UnrecordedFill(unrecorded.editor, 0, 0); });
    benchmark::ClobberMemory();
  }
  paired.Report(state, "without", "Fill with history / without", 1.5);
}
BENCHMARK(BM_FillWithHistoryVsWithout)->Unit(benchmark::kMillisecond)->Iterations(101);

// The heap one full-grid Fill step keeps: the heap in use after the step
// less the heap in use before it, measured on the sixth fill, when the
// history and the step being recorded have their room from the fills
// before; and what the history counts for the step. Goal: at most 0.1 MB.
void BM_FillStepMemory(benchmark::State& state) {
  double heapBytes = 0;
  double historyBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Bench b;
    int i = 0;
    for (int warm = 0; warm < 5; ++warm) {
      Alternate(b.editor, i);
      FillFrom(b.editor, 0, 0);
    }
    Alternate(b.editor, i);
    const std::size_t heapBefore = mallinfo2().uordblks;
    const std::size_t countedBefore = b.editor.document.history().MemoryBytes();
    state.ResumeTiming();
    FillFrom(b.editor, 0, 0);
    state.PauseTiming();
    heapBytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
    historyBytes = static_cast<double>(b.editor.document.history().MemoryBytes() - countedBefore);
    state.ResumeTiming();
  }
  state.counters["heap_kept_MB"] = heapBytes / 1e6;
  state.counters["history_counts_MB"] = historyBytes / 1e6;
  state.counters["goal_MB"] = 0.1;
  state.SetLabel(heapBytes <= 0.1e6 ? "heap kept by one full-grid Fill step, goal <= 0.1 MB: met"
                                    : "heap kept by one full-grid Fill step, goal <= 0.1 MB: MISSED");
}
BENCHMARK(BM_FillStepMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Undo and redo of one full fill, and the memory the history counts for the
// step (BM_FillStepMemory measures the heap it keeps); goals: under 5 ms each.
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
  state.SetLabel("goals: undo, redo < 5 ms");
}
BENCHMARK(BM_UndoRedoOfAFill)->Unit(benchmark::kMillisecond);

// A click that paints, recorded as its own step, beside the same click's
// work (the current item's image found by name, placed, its cell drawn) with
// no step open; goal: at most 1.2 times.
void BM_PlaceObjectRecordedVsNot(benchmark::State& state) {
  Bench recorded;
  Bench unrecorded;
  recorded.editor.current.text = unrecorded.editor.current.text = "fl-rock";
  bench::Paired paired;
  int cell = 0;
  constexpr int kBatch = 1000;
  auto next = [&cell] { cell = (cell + 37) % (kViewColumns * kViewRows); };
  for (auto _ : state) {
    paired.Round(
        [&] {
          for (int k = 0; k < kBatch; ++k, next())
            ClickCell(recorded.editor, cell % kViewColumns, cell / kViewColumns, false, false);
        },
        [&] {
          const LevelDocument::Unrecorded outsideSteps(unrecorded.editor.document);
          for (int k = 0; k < kBatch; ++k, next()) {
            Editor& e = unrecorded.editor;
            std::string name = e.current.text;
            PlaceObject(e, CellIndex(cell % kViewColumns, cell / kViewColumns), FindImage(e.images, name));
            e.desktop.InvalidateCell(cell % kViewColumns, cell / kViewColumns);
          }
        });
  }
  paired.Report(state, "unrecorded", "1,000 clicks recorded / unrecorded", 1.2);
}
BENCHMARK(BM_PlaceObjectRecordedVsNot)->Unit(benchmark::kMillisecond)->Iterations(101);

}  // namespace
}  // namespace quarrion
