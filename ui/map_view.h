#pragma once
// The map view: shows the core's raster of the view unchanged and turns mouse
// and key events into core calls. Its own local coordinates are the view's:
// at 100 % cell (c, r) covers (32 c, 32 r) to (32 c + 31, 32 r + 31), and the
// core's ViewGeometry (GeometryOf) says where cells lie at any size and zoom.
// It is 640 x 416 pixels, 20 x 13 cells, at the main window's first size and
// grows with the window. While it has the keyboard it frames the cell
// cursor, and its accessible description tells of the cursor's cell.

#include <QWidget>
#include <functional>

#include "tiles/picture.h"
#include "editing/scaled_tiles.h"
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
  // Where the cells lie now, at the view's size and zoom.
  ViewGeometry geometryOfView() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The cursor's frame and the accessible description follow the core.
  void FollowCursor();
  // The property dialog of the cursor's cell, beside it.
  void OpenCursorProperties();
  ScaledTiles scaledTiles_;  // the tiles at the zoom's size
  int scaledFor_ = -1;       // the tile count they were made for
  QRect cursorFrame_;        // where the cursor was framed last
  // The frame is shown once the keyboard is used in the view (a key, or Tab
  // into it) and hidden by a click, so that the mouse sees the map as it is.
  bool keyboardUsed_ = false;
  void UseKeyboard(bool used);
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
