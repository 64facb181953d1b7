// The level check of the largest level (58 x 37, every layer full, a name,
// target and action on every object, 100 functions of 32 commands, bands),
// beside the writer formatting the same level: the check runs after every
// step while the Problems window is open, so it must stay well below the
// time a save takes. Goal: under 5 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editing/editor.h"
#include "editing/level_check.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "levelfile/level_writer.h"
#include "model/level_document.h"
#include "tiles/image_table.h"
#include "tiles/picture.h"
#include "bench/paired.h"

namespace quarrion {
namespace {

struct CheckBenchEditor {
  CheckBenchEditor() : editor(desktop) {
    for (const char* name : {"fl-normal", "st-brick", "st-switch", "it-key", "ac-blackball"})
      editor.images.AddImage(name, std::make_unique<Picture>(32, 32, Rgb(10, 20, 30)));
    ResetMap(editor);
    LevelDocument& level = editor.document;
    const LevelDocument::Unrecorded building(level);
    level.SetSize(58, 37);
    const int images[kKindCount] = {editor.images.imageNames().find("fl-normal"),
                                    editor.images.imageNames().find("st-switch"),
                                    editor.images.imageNames().find("it-key"),
                                    editor.images.imageNames().find("ac-blackball")};
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 58; ++x)
        for (ObjectKind kind : kAllKinds) {
          const int cell = CellIndex(x, y);
          const int k = static_cast<int>(kind);
          level.SetObject(kind, cell, editor.images.imageNames().at(images[k]), images[k],
                          editor.images.pictureOfImage(images[k]));
          level.SetAttribute(kind, cell, kAttrName, "o" + std::to_string(k) + "_" + std::to_string(cell));
          level.SetAttribute(kind, cell, kAttrTarget, "f" + std::to_string((x + 58 * y) % 100));
          level.SetAttribute(kind, cell, kAttrAction, cell % 2 ? "callback" : "openclose");
        }
    for (int f = 0; f < 100; ++f) {
      const int position = level.CreateFunction(editor.log);
      LevelFunction record = level.functions().at(position);
      record.name = "f" + std::to_string(f);
      for (int e = 0; e < kEntriesPerFunction; ++e) {
        const auto i = static_cast<std::size_t>(e);
        switch (e % 3) {
          case 0:
            record.command[i] = "vexlor.SendMessage";
            record.target[i] = "o1_" + std::to_string(e * 101);
            record.param1[i] = "open";
            record.param2[i] = "on";
            break;
          case 1:
            record.command[i] = "set_stone";
            record.target[i] = "st-brick";
            record.param1[i] = std::to_string(e);
            record.param2[i] = "7";
            break;
          default:
            record.command[i] = "kill_stone";
            record.param1[i] = "3";
            record.param2[i] = std::to_string(e);
        }
      }
      record.setsUsed = 4;
      level.SetFunction(position, record);
    }
    for (int b = 0; b < 20; ++b)
      level.AppendBand("AddRubberBand(vexlor.GetNamedObject(\"o3_" + std::to_string(b) +
                           "\"), vexlor.GetNamedObject(\"o3_" + std::to_string(b + 1) + "\"), 10)",
                       "Rubber", "10");
  }
  QuietDesktop desktop;
  Editor editor;
};

void BM_LevelCheckVsWriter(benchmark::State& state) {
  CheckBenchEditor b;
  bench::Paired paired;
  std::size_t problems = 0;
  for (auto _ : state) {
    paired.Round([&] { problems = CheckLevel(b.editor.document, b.editor.images).size(); },
                 [&] { benchmark::DoNotOptimize(FormatLevel(b.editor.document, b.editor.images).data()); });
  }
  state.counters["problems"] = static_cast<double>(problems);
  paired.Report(state, "writer", "CheckLevel / FormatLevel of the same level (goal: check under 5 ms)", 0);
}
BENCHMARK(BM_LevelCheckVsWriter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion
