#pragma once
// The frame a view the core paints (the map, the palette) shows while it has
// the keyboard: the style's own focus frame is a dotted line that a busy
// picture of tiles hides, so this one is solid and wide. The palette draws it
// in its margin; the map's is drawn by the window around it, so that the view
// shows the core's raster unchanged.

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPainter;

namespace quarrion {

constexpr int kFocusFrameWidth = 2;
// The map's frame stands this far outside the view, one pixel clear of it.
constexpr int kFocusFrameOutset = kFocusFrameWidth + 1;

// Draws it just inside `rect`, in the palette's highlight colour.
void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette);

// A window's client area that draws the focus frame around one of its
// children while that child has the keyboard.
class FocusFrameClient : public QWidget {
 public:
  using QWidget::QWidget;
  void Frame(QWidget* child);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect FrameRect() const;
  QPointer<QWidget> framed_;
};

}  // namespace quarrion
