#include "ui/map_view.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "editing/cell_rendering.h"
#include "editing/deferred_picture.h"
#include "editing/editor.h"
#include "editing/pointer.h"
#include "editing/rubber_bands.h"
#include "ui/qt_images.h"
#include "ui/selection_marks.h"
#include "editing/viewport.h"

namespace quarrion {

MapView::MapView(Editor& editor, QWidget* parent, std::function<void()> changed, std::function<void()> pointerMoved)
    : QWidget(parent), editor_(editor), changed_(std::move(changed)), pointerMoved_(std::move(pointerMoved)) {
  setFixedSize(kViewWidthPixels, kViewHeightPixels);
  setMouseTracking(true);
  setAccessibleName(QStringLiteral("Map"));
  // A click or Tab gives the view the keyboard, so the arrow keys move it.
  setFocusPolicy(Qt::StrongFocus);
  // Every pixel is painted from the raster: nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // In the colour of the band lines, dashed as they are.
  bandStart_ = new QFrame(this);
  bandStart_->setObjectName(QStringLiteral("bandStart"));
  bandStart_->setStyleSheet(QStringLiteral("QFrame { border: 2px dashed rgb(255, 64, 0); background: transparent; }"));
  bandStart_->setAttribute(Qt::WA_TransparentForMouseEvents);
  bandStart_->hide();
}

void MapView::FollowMarks() {
  const int cell = BandStartCell(editor_);
  const int column = CellX(cell) - editor_.view.x;
  const int row = CellY(cell) - editor_.view.y;
  const bool inView = cell >= 0 && column >= 0 && column < kViewColumns && row >= 0 && row < kViewRows;
  if (inView) bandStart_->setGeometry(column * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels);
  bandStart_->setVisible(inView);
}

void MapView::paintEvent(QPaintEvent* event) {
  // The whole raster is drawn again at every paint: the level is read as it
  // is now, whatever region asked, so a stale cell cannot survive.
  PaintView(editor_, raster_);
  QPainter painter(this);
  const QImage image = OpaqueView(raster_);
  painter.drawImage(event->rect(), image, event->rect());
  PaintSelectionMarks(painter, editor_, geometryOfView());
  // A level file was just written: this paint is the one that serves its
  // picture request. The tool windows come back after the paint, not inside it.
  if (editor_.modes.deferredPicture)
    QTimer::singleShot(0, this, [this] {
      if (ServeDeferredPicture(editor_)) changed_();
    });
}

namespace {

bool Held(const QMouseEvent* event, Qt::KeyboardModifier key) { return event->modifiers().testFlag(key); }

}  // namespace

void MapView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    LeftClick(editor_, geometryOfView(), p.x(), p.y(), Held(event, Qt::ControlModifier), Held(event, Qt::ShiftModifier));
    changed_();
  } else if (event->button() == Qt::RightButton) {
    const bool ctrl = Held(event, Qt::ControlModifier);
    if (const auto cell = RightClick(editor_.view, geometryOfView(), p.x(), p.y(), ctrl); cell && rightClick_)
      rightClick_(*cell, p, ctrl);
  }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  PointerMoved(editor_, geometryOfView(), p.x(), p.y(), Held(event, Qt::ControlModifier), Held(event, Qt::ShiftModifier));
  // A paste's stamp follows the pointer.
  if (editor_.tools.stamp) update();
  if (event->buttons().testFlag(Qt::LeftButton) && (editor_.view.stroke.active || editor_.tools.drag.active)) {
    LeftDrag(editor_, geometryOfView(), p.x(), p.y());
    changed_();
  } else {
    pointerMoved_();
  }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  LeftRelease(editor_);
  changed_();
}

void MapView::leaveEvent(QEvent*) {
  // Off the view the pointer is over no cell.
  PointerMoved(editor_, geometryOfView(), -1, -1, false, false);
  pointerMoved_();
}

bool MapView::focusNextPrevChild(bool next) {
  if (tab_ && tab_(next)) return true;
  return QWidget::focusNextPrevChild(next);
}

void MapView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  Wheel(editor_, delta, event->modifiers().testFlag(Qt::ControlModifier));
  changed_();
}

PreviewView::PreviewView(Editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setFixedSize(kCellPixels, kCellPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewView::paintEvent(QPaintEvent*) {
  PaintPreview(editor_.images, editor_.catalogue.current, raster_, ToPixel(palette().color(QPalette::Window)));
  QPainter painter(this);
  painter.drawImage(0, 0, OpaqueView(raster_));
}

}  // namespace quarrion
