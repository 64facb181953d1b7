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
#include "bench/paired.h"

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

// Made on first use and ended by main() while the application is still
// there: its windows cannot outlive it.
std::unique_ptr<Scene>& SceneHolder() {
  static std::unique_ptr<Scene> scene;
  return scene;
}

Scene& TheScene() {
  if (!SceneHolder()) SceneHolder() = std::make_unique<Scene>();
  return *SceneHolder();
}

// Shows the widget and waits until it is on screen.
void Exposed(QWidget* widget) {
  widget->show();
  (void)QTest::qWaitForWindowExposed(widget);
}

// An empty dialog of the given size shown and closed; only the showing is timed.
double ShowEmptyDialog(QWidget* parent, QSize size) {
  auto t0 = Clock::now();
  QDialog empty(parent);
  empty.resize(size);
  Exposed(&empty);
  const double ms = Ms(Clock::now() - t0);
  empty.done(QDialog::Accepted);
  QApplication::processEvents();
  return ms;
}

void BM_OpenPropertyDialog(benchmark::State& state) {
  Scene& s = TheScene();
  bench::Paired paired;
  QSize size(400, 300);
  bool opened = true;
  for (auto _ : state) {
    paired.Round(
        [&] {
          auto t0 = Clock::now();
          s.window->OpenPropertyDialog(CellIndex(3, 3), QPoint(3 * 32 + 16, 3 * 32 + 16), false);
          QDialog* dialog = s.window->propertyDialog();
          if (!dialog) {
            opened = false;
            return 0.0;
          }
          (void)QTest::qWaitForWindowExposed(dialog);
          const double ms = Ms(Clock::now() - t0);
          size = dialog->size();
          dialog->done(QDialog::Accepted);
          QApplication::processEvents();
          return ms;
        },
        [&] { return ShowEmptyDialog(s.window.get(), size); });
  }
  if (!opened) state.SkipWithError("no dialog opened");
  paired.Report(state, "empty_dialog", "right click to dialog on screen / an empty dialog (goal: well under 50 ms)", 0);
}
BENCHMARK(BM_OpenPropertyDialog)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenFunctionEditor(benchmark::State& state) {
  Scene& s = TheScene();
  LevelFunction function;
  function.name = "doors";
  function.command[0] = "vexlor.SendMessage";
  function.target[0] = "door";
  bench::Paired paired;
  QSize size(400, 300);
  for (auto _ : state) {
    paired.Round(
        [&] {
          auto t0 = Clock::now();
          FunctionEditorDialog editorDialog(s.editor, function, s.window.get());
          Exposed(&editorDialog);
          const double ms = Ms(Clock::now() - t0);
          size = editorDialog.size();
          editorDialog.done(QDialog::Accepted);
          QApplication::processEvents();
          return ms;
        },
        [&] { return ShowEmptyDialog(s.window.get(), size); });
  }
  paired.Report(state, "empty_dialog", "function editor on screen / an empty dialog (goal: well under 50 ms)", 0);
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
  quarrion::SceneHolder().reset();
  return 0;
}
