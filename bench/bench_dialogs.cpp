// Opening a property dialog, from the right click to the dialog on screen,
// and opening the function editor over it, each beside a peer: an empty
// dialog of the same size shown and closed the same way. Offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <memory>

#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/startup.h"
#include "ui/function_editor_dialog.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/qt_desktop.h"

namespace quarrion {
namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The editor over the build's tile set, its main window shown, a switch at (3, 3).
struct Scene {
  Scene() {
    editor.places.gfxDirectory = QUARRION_BENCH_GFX;
    window = std::make_unique<MainWindow>(editor, desktop);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    const LevelDocument::Unrecorded building(editor.document);
    PlaceObject(editor, CellIndex(3, 3), editor.images.imageNames().find("st-switch"));
  }
  QtDesktop desktop;
  Editor editor{desktop};
  std::unique_ptr<MainWindow> window;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Report(benchmark::State& state, Clock::duration ours, Clock::duration peer, const char* key,
            const char* label) {
  const double n = static_cast<double>(state.iterations());
  state.counters[key] = Ms(ours) / n;
  state.counters["empty_dialog_ms"] = Ms(peer) / n;
  state.counters["ratio"] = Ms(ours) / Ms(peer);
  state.SetLabel(label);
}

// Shows the widget and waits until it is on screen.
void Exposed(QWidget* widget) {
  widget->show();
  (void)QTest::qWaitForWindowExposed(widget);
}

void BM_OpenPropertyDialog(benchmark::State& state) {
  Scene& s = TheScene();
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    s.window->OpenPropertyDialog(CellIndex(3, 3), QPoint(3 * 32 + 16, 3 * 32 + 16), false);
    QDialog* dialog = s.window->propertyDialog();
    if (!dialog) {
      state.SkipWithError("no dialog opened");
      return;
    }
    (void)QTest::qWaitForWindowExposed(dialog);
    auto t1 = Clock::now();
    const QSize size = dialog->size();
    dialog->done(QDialog::Accepted);
    QApplication::processEvents();
    auto t2 = Clock::now();
    auto* empty = new QDialog(s.window.get());
    empty->setAttribute(Qt::WA_DeleteOnClose);
    empty->resize(size);
    Exposed(empty);
    auto t3 = Clock::now();
    empty->done(QDialog::Accepted);
    QApplication::processEvents();
    ours += t1 - t0;
    peer += t3 - t2;
  }
  Report(state, ours, peer, "dialog_ms", "right click to dialog on screen / an empty dialog; goal well under 50 ms");
}
BENCHMARK(BM_OpenPropertyDialog)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenFunctionEditor(benchmark::State& state) {
  Scene& s = TheScene();
  LevelFunction function;
  function.name = "doors";
  function.command[0] = "vexlor.SendMessage";
  function.target[0] = "door";
  Clock::duration ours{}, peer{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    FunctionEditorDialog editorDialog(s.editor, function, s.window.get());
    Exposed(&editorDialog);
    auto t1 = Clock::now();
    const QSize size = editorDialog.size();
    editorDialog.done(QDialog::Accepted);
    QApplication::processEvents();
    auto t2 = Clock::now();
    QDialog empty(s.window.get());
    empty.resize(size);
    Exposed(&empty);
    auto t3 = Clock::now();
    empty.done(QDialog::Accepted);
    QApplication::processEvents();
    ours += t1 - t0;
    peer += t3 - t2;
  }
  Report(state, ours, peer, "editor_ms", "function editor on screen / an empty dialog; goal well under 50 ms");
}
BENCHMARK(BM_OpenFunctionEditor)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace quarrion

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
