// The logic on the map at its largest: a 58 x 37 level with 100 switches,
// each calling a function of 32 commands (messages to 100 named doors,
// set_stone and kill_stone all over the level). Two measurements, each
// beside the plain repaint of the view in the same loop (bench/paired.h):
// a full repaint with the connections shown, whose lines must take under
// 1 ms more than the plain one, and a Try click on a switch (its next set
// run on the copy), which must take under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "editing/cell_rendering.h"
#include "editing/connections.h"
#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "editing/try_level.h"
#include "editing/try_mode.h"
#include "editing/viewport.h"
#include "model/level_document.h"
#include "tiles/image_table.h"
#include "tiles/picture.h"
#include "bench/paired.h"

namespace quarrion {
namespace {

constexpr double kGoalMs = 1.0;

struct LogicLevel {
  LogicLevel() : editor(desktop) {
    for (const char* name : {"fl-normal", "st-switch", "st-door-h", "st-brick"})
      editor.images.AddImage(name, std::make_unique<Picture>(32, 32, Rgb(90, 100, 110)));
    ResetMap(editor);
    LevelDocument& level = editor.document;
    const LevelDocument::Unrecorded building(level);
    level.SetSize(58, 37);
    auto image = [&](const char* name) { return editor.images.imageNames().find(name); };
    auto put = [&](int x, int y, const char* name) {
      level.SetObject(ObjectKind::Stones, CellIndex(x, y), name, image(name), editor.images.pictureOfImage(image(name)));
    };
    // Switches on the even cells of ten rows, doors on the odd ones.
    for (int i = 0; i < 100; ++i) {
      const int x = 2 + (i % 25) * 2, y = 2 + (i / 25) * 9;
      put(x, y, "st-switch");
      level.SetAttribute(ObjectKind::Stones, CellIndex(x, y), kAttrTarget, "f" + std::to_string(i));
      level.SetAttribute(ObjectKind::Stones, CellIndex(x, y), kAttrAction, "callback");
      put(x + 1, y + 4, "st-door-h");
      level.SetAttribute(ObjectKind::Stones, CellIndex(x + 1, y + 4), kAttrName, "d" + std::to_string(i));
    }
    for (int f = 0; f < 100; ++f) {
      const int position = level.CreateFunction(editor.log);
      LevelFunction record = level.functions().at(position);
      record.name = "f" + std::to_string(f);
      for (int e = 0; e < kEntriesPerFunction; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const int x = (f * 7 + e * 5) % 58, y = (f * 3 + e * 11) % 37;
        switch (e % 3) {
          case 0:
            record.command[i] = "vexlor.SendMessage";
            record.target[i] = "d" + std::to_string((f + e) % 100);
            record.param1[i] = "openclose";
            break;
          case 1:
            record.command[i] = "set_stone";
            record.target[i] = "st-brick";
            record.param1[i] = std::to_string(x);
            record.param2[i] = std::to_string(y);
            break;
          default:
            record.command[i] = "kill_stone";
            record.param1[i] = std::to_string(x);
            record.param2[i] = std::to_string(y);
        }
      }
      record.setsUsed = 4;
      level.SetFunction(position, record);
    }
    SetViewOffsets(editor, 19, 12);  // the middle of the level
  }
  QuietDesktop desktop;
  Editor editor;
};

void Verdict(benchmark::State& state, const bench::Paired& paired, const std::string& what, double oursMs) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: %.3f ms median, goal < %.1f ms: %s", what.c_str(), oursMs, kGoalMs,
                oursMs < kGoalMs ? "met" : "MISSED");
  state.SetLabel(text);
  (void)paired;
}

// The lines are found again only after the level changed: with `changed`,
// every round's repaint comes after a change (and finds them), else they are
// those of the paint before.
void BM_ConnectionsRepaintVsPlainRepaint(benchmark::State& state) {
  const bool changed = state.range(0) != 0;
  LogicLevel b;
  Picture plain, shown;
  bench::Paired paired;
  for (auto _ : state)
    paired.Round(
        [&] {
          if (changed) b.editor.view.connectionLines.Forget();
          b.editor.view.connectionsShown = true;
          PaintView(b.editor, shown);
          benchmark::DoNotOptimize(shown.pixels.data());
        },
        [&] {
          b.editor.view.connectionsShown = false;
          PaintView(b.editor, plain);
          benchmark::DoNotOptimize(plain.pixels.data());
        });
  state.counters["lines"] = static_cast<double>(LevelConnections(b.editor.document).size());
  const double lines = paired.oursMedian() - paired.peerMedian();
  state.counters["lines_median_ms"] = lines;
  paired.Report(state, "plain", "", 0);
  Verdict(state, paired,
          changed ? "repaint after a change with connections less the plain repaint"
                  : "repaint with connections less the plain repaint",
          lines);
}
BENCHMARK(BM_ConnectionsRepaintVsPlainRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_TryClickVsPlainRepaint(benchmark::State& state) {
  LogicLevel b;
  EnterTryMode(b.editor);
  TryLevel& trying = *b.editor.modes.trying;
  Picture plain;
  bench::Paired paired;
  int i = 0;
  for (auto _ : state)
    paired.Round(
        [&] {
          const int s = i++ % 100;
          benchmark::DoNotOptimize(trying.Click(CellIndex(2 + (s % 25) * 2, 2 + (s / 25) * 9)).size());
        },
        [&] {
          PaintView(b.editor, plain);
          benchmark::DoNotOptimize(plain.pixels.data());
        });
  paired.Report(state, "plain", "", 0);
  Verdict(state, paired, "a Try click", paired.oursMedian());
}
BENCHMARK(BM_TryClickVsPlainRepaint)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
}  // namespace quarrion
