/*
 * Shows the core's small picture of the level and hands left presses and drags to the core, which
 * moves the view. The mouse handlers request no repaint themselves; they rely on changed_ for
 * whatever must follow.
 */
#include "ui/mini_map_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "editing/editor.h"
#include "editing/mini_map.h"
#include "editing/try_mode.h"
#include "ui/qt_dialog_builder.h"
#include "ui/qt_images.h"
#include "ui/qt_tool_window.h"

namespace quarrion {

MiniMapWindow::MiniMapWindow(Editor& editor, QWidget* owner, std::function<void()> changed)
    : QWidget(owner), editor_(editor), changed_(std::move(changed)) {
  MakeToolWindow(this, RequireTemplate("IDD_MINI"));
  setAccessibleName(QCoreApplication::translate("Dialog", "Mini Map"));
  // Qt erases nothing before a paint, so the raster has to cover the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Invalidate();
}

void MiniMapWindow::Invalidate() {
  const QSize size(MiniMapWidth(editor_.document), MiniMapHeight(editor_.document));
  // The minimum is compared too, because a window can already have this size without being fixed
  // to it.
  if (size != this->size() || minimumSize() != size) setFixedSize(size);
  update();
}

void MiniMapWindow::paintEvent(QPaintEvent*) {
  // While trying, the tried copy, as the view shows it.
  PaintMiniMap(ShownLevel(editor_), editor_.view, raster_, ToPixel(palette().color(QPalette::Window)));
  QPainter painter(this);
  painter.drawImage(0, 0, OpaqueView(raster_));
}

void MiniMapWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  MiniMapPointer(editor_, p.x(), p.y());
  changed_();
}

void MiniMapWindow::mouseMoveEvent(QMouseEvent* event) {
  // Only a drag moves the view; without tracking, moves arrive only with a button held.
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  // Qt keeps sending a drag's moves after the pointer leaves the window, so these coordinates can
  // be negative or beyond its size.
  MiniMapPointer(editor_, p.x(), p.y());
  changed_();
}

}  // namespace quarrion
