#pragma once
// The 640 x 416 pixel map view: shows the core's raster of the 20 x 13 view
// unchanged and turns mouse events into core calls. Its own local coordinates
// are the view's: cell (c, r) covers (32 c, 32 r) to (32 c + 31, 32 r + 31).

#include <QWidget>
#include <functional>

#include "tiles/picture.h"
#include "editing/view_geometry.h"

class QFrame;

namespace quarrion {

struct Editor;

class MapView : public QWidget {
  Q_OBJECT
 public:
  // changed runs after every core call that may have changed what the main
  // window shows; pointerMoved after a move that changed only the pointer display.
  MapView(Editor& editor, QWidget* parent, std::function<void()> changed, std::function<void()> pointerMoved);

  // A right click over grid cell `cell` at the view's point, with or without Ctrl.
  void OnRightClick(std::function<void(int cell, QPoint at, bool ctrl)> handler) { rightClick_ = std::move(handler); }
  // Tab or Shift+Tab with the keyboard in the view: the handler may take the
  // focus elsewhere (the palette window) and says whether it did.
  void OnTab(std::function<bool(bool next)> handler) { tab_ = std::move(handler); }

  // The marks over the cells follow the core: the first end of a band being
  // made is framed until the second click.
  void FollowMarks();

  // The raster of the last paint, for tests: exactly what is on screen.
  const Picture& raster() const { return raster_; }
  static constexpr ViewGeometry geometryOfView() { return ViewGeometry(0, 0); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Editor& editor_;
  Picture raster_;
  std::function<void()> changed_;
  std::function<void()> pointerMoved_;
  std::function<void(int, QPoint, bool)> rightClick_;
  std::function<bool(bool)> tab_;
  QFrame* bandStart_ = nullptr;
};

// The current item preview beside the view: 32 x 32 pixels at grid position (23, 0).
class PreviewView : public QWidget {
  Q_OBJECT
 public:
  PreviewView(Editor& editor, QWidget* parent);
  const Picture& raster() const { return raster_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Editor& editor_;
  Picture raster_;
};

}  // namespace quarrion
