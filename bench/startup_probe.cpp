// The editor's own start-up with a stopwatch: the same application, editor
// and main window as the program, timed from the top of main() to the end of
// the map view's first paint, which is printed before the probe quits. Only
// bench/startup.sh runs it; the editor itself takes no arguments.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "editing/editor.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/qt_desktop.h"

namespace {

using Clock = std::chrono::steady_clock;

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(Clock::time_point start) : start_(start) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint event has been handled: the frame is drawn.
      QTimer::singleShot(0, qApp, [this] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
        std::printf("first frame %.1f ms\n", ms);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Clock::time_point start_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  QApplication app(argc, argv);
  quarrion::QtDesktop desktop;
  quarrion::Editor editor(desktop);
  quarrion::MainWindow window(editor, desktop);
  FirstPaint probe(start);
  window.mapView()->installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}
