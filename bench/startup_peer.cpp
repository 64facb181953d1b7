// The peer of the editor's start-up: a QMainWindow with one QLabel, of the
// size given as "<width>x<height>" (the editor's main window), built with the
// same Qt. It prints "first frame <width>x<height>" once the label's first
// paint has been handled, then quits, as bench/startup_probe.cpp does.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  // Paints before this, while the window is being shown, are not the frame.
  void StartCounting() { counting_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && counting_ && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, [this] {
        std::printf("first frame %dx%d\n", window_->width(), window_->height());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool counting_ = false;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int width = 800, height = 600;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
  QMainWindow window;
  auto* label = new QLabel(QStringLiteral("Quarrion"), &window);
  window.setCentralWidget(label);
  window.resize(width, height);
  FirstPaint probe(&window);
  label->installEventFilter(&probe);
  window.show();
  probe.StartCounting();
  return QApplication::exec();
}
