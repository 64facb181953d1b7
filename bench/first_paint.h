#pragma once
// The start-up probes' application, which watches for the first frame: once
// the event in whose handling the watched widget was first painted after
// StartCounting has been handled whole (its window painted and put on the
// screen), prints "first frame <width>x<height>" of the window and leaves
// the event loop. What the loop has queued behind that event (the window
// system's word on other windows) is not part of the frame.
// The loop is left directly: quit() would first ask every window to close,
// and the editor's palette window refuses, as it only ever hides.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

class FirstFrameApplication : public QApplication {
 public:
  using QApplication::QApplication;
  // The widget whose paint makes the frame, and the window whose size the line gives.
  void Watch(QWidget* painted, QWidget* window) {
    painted_ = painted;
    window_ = window;
  }
  // Paints before this, while the window is being shown, are not the frame.
  void StartCounting() { counting_ = true; }

  bool notify(QObject* receiver, QEvent* event) override {
    if (counting_ && !paintedSeen_ && receiver == painted_ && event->type() == QEvent::Paint) paintedSeen_ = true;
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    if (--depth_ == 0 && paintedSeen_ && !told_) {
      told_ = true;
      std::printf("first frame %dx%d\n", window_->width(), window_->height());
      std::fflush(stdout);
      QCoreApplication::exit(0);
    }
    return result;
  }

 private:
  QWidget* painted_ = nullptr;
  QWidget* window_ = nullptr;
  bool counting_ = false;
  bool paintedSeen_ = false;
  bool told_ = false;
  int depth_ = 0;
};
