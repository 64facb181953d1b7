// The whole-grid editing operations, timed against the 16 ms of one frame:
// the counter "of_frame" is the time as a share of 16 ms, so below 1 means the
// operation never holds up a repaint.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "tiles/image_table.h"
#include "model/level_model.h"
#include "editing/placement.h"
#include "editing/desktop.h"
#include "editing/editor.h"
#include "editing/quiet_desktop.h"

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

}  // namespace
}  // namespace quarrion
