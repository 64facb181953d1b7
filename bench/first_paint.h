#pragma once
// The start-up probes' watch for the first frame: once the watched widget's
// first paint after StartCounting has been handled, prints
// "first frame <width>x<height>" of the window and leaves the event loop.
// The loop is left directly: quit() would first ask every window to close,
// and the editor's palette window refuses, as it only ever hides.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  // The window whose size the line gives, when it was not known at first.
  void Watch(QWidget* window) { window_ = window; }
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
