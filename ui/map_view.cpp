#include "ui/map_view.h"

#include <QCoreApplication>
#include <QFrame>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <QWheelEvent>

#include "editing/cell_cursor.h"
#include "editing/cell_rendering.h"
#include "editing/deferred_picture.h"
#include "editing/editor.h"
#include "editing/pointer.h"
#include "editing/rubber_bands.h"
#include "editing/try_mode.h"
#include "ui/qt_images.h"
#include "ui/selection_marks.h"
#include "editing/viewport.h"

namespace quarrion {

MapView::MapView(Editor& editor, QWidget* parent, std::function<void()> changed, std::function<void()> pointerMoved)
    : QWidget(parent), editor_(editor), changed_(std::move(changed)), pointerMoved_(std::move(pointerMoved)) {
  // The first size; the main window makes it larger as it grows.
  resize(kViewWidthPixels, kViewHeightPixels);
  setMouseTracking(true);
  setAccessibleName(QCoreApplication::translate("Dialog", "Map"));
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

ViewGeometry MapView::geometryOfView() const { return GeometryOf(editor_.view); }

void MapView::FollowMarks() {
  const int cell = BandStartCell(editor_);
  const bool inView = cell >= 0 && CellInView(editor_.view, CellX(cell), CellY(cell));
  if (inView) {
    const CellPixelRect r = GridCellRect(editor_.view, CellX(cell), CellY(cell));
    bandStart_->setGeometry(r.x, r.y, r.width, r.height);
  }
  bandStart_->setVisible(inView);
  FollowCursor();
}

void MapView::paintEvent(QPaintEvent* event) {
  // The whole raster is drawn again at every paint: the level is read as it
  // is now, whatever region asked, so a stale cell cannot survive.
  // Zoomed tiles are known by their pictures' addresses: a tile set loaded
  // again (start-up) makes them anew.
  if (scaledFor_ != editor_.images.count()) {
    scaledTiles_.Clear();
    scaledFor_ = editor_.images.count();
  }
  PaintView(editor_, raster_, &scaledTiles_);
  ShadePastLevel(editor_.document, editor_.view, raster_);
  QPainter painter(this);
  const QImage image = OpaqueView(raster_);
  painter.drawImage(event->rect(), image, event->rect());
  PaintSelectionMarks(painter, editor_, geometryOfView());
  // The cell cursor, over the raster, only while the keyboard is here.
  if (hasFocus() && keyboardUsed_ && !cursorFrame_.isEmpty()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cursorFrame_.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cursorFrame_.adjusted(2, 2, -3, -3));
  }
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
  UseKeyboard(false);
  const QPoint p = event->position().toPoint();
  // While trying, a click runs the logic of what it hits on the copy, and nothing else.
  if (Trying(editor_.modes)) {
    if (event->button() == Qt::LeftButton)
      if (const auto cell = GridCellAt(editor_.view, geometryOfView(), p.x(), p.y())) TryClick(editor_, *cell);
    changed_();
    return;
  }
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
  if (event->button() != Qt::LeftButton || Trying(editor_.modes)) return;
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

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (editor_.view.widthPixels == width() && editor_.view.heightPixels == height()) return;
  editor_.view.widthPixels = width();
  editor_.view.heightPixels = height();
  // More or fewer cells: the offsets stay inside the level.
  SetViewOffsets(editor_, editor_.view.x, editor_.view.y);
  update();
  changed_();
}

void MapView::FollowCursor() {
  const ViewState& view = editor_.view;
  QRect frame;
  if (CellInView(view, view.cursorX, view.cursorY)) {
    const CellPixelRect r = GridCellRect(view, view.cursorX, view.cursorY);
    frame = QRect(r.x, r.y, r.width, r.height);
  }
  if (frame != cursorFrame_) {
    update(cursorFrame_);
    update(frame);
    cursorFrame_ = frame;
  }
  const QString description = QString::fromStdString(CursorDescription(editor_.document, view));
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

void MapView::UseKeyboard(bool used) {
  if (used == keyboardUsed_) return;
  keyboardUsed_ = used;
  update(cursorFrame_);
}

void MapView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  FollowCursor();
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) UseKeyboard(true);
  update(cursorFrame_);
}

void MapView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(cursorFrame_);
}

void MapView::keyPressEvent(QKeyEvent* event) {
  // The cell cursor's keys. The main window moves the cursor by the arrows,
  // pages, Home and End too, wherever else the keyboard is in it.
  static const std::pair<int, ViewKey> kKeys[] = {
      {Qt::Key_Left, ViewKey::Left}, {Qt::Key_Right, ViewKey::Right},       {Qt::Key_Up, ViewKey::Up},
      {Qt::Key_Down, ViewKey::Down}, {Qt::Key_PageUp, ViewKey::PageUp},     {Qt::Key_PageDown, ViewKey::PageDown},
      {Qt::Key_Home, ViewKey::Home}, {Qt::Key_End, ViewKey::End}};
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  for (const auto& [key, viewKey] : kKeys) {
    if (event->key() != key || mods != Qt::NoModifier) continue;
    UseKeyboard(true);
    MoveCursor(editor_, viewKey);
    changed_();
    return;
  }
  // Only the cursor's own keys show its frame: Escape, the shortcuts and the
  // like leave the map as it looks.
  if (event->key() == Qt::Key_Space && (mods == Qt::NoModifier || mods == Qt::ControlModifier || mods == Qt::ShiftModifier)) {
    UseKeyboard(true);
    CursorClick(editor_, mods == Qt::ControlModifier, mods == Qt::ShiftModifier);
    changed_();
    return;
  }
  if ((event->key() == Qt::Key_Menu && mods == Qt::NoModifier) || (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    UseKeyboard(true);
    OpenCursorProperties();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  // The Menu key where the window system makes a context menu event of it.
  if (event->reason() == QContextMenuEvent::Keyboard) OpenCursorProperties();
}

void MapView::OpenCursorProperties() {
  KeepCursorInLevel(editor_.document, editor_.view);
  editor_.view.statusAtCursor = true;
  ScrollToCursor(editor_);
  changed_();
  if (!rightClick_) return;
  const CellPixelRect r = GridCellRect(editor_.view, editor_.view.cursorX, editor_.view.cursorY);
  rightClick_(CursorCell(editor_.view), QPoint(r.x + r.width / 2, r.y + r.height / 2), false);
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
