/*
 * Turns a change of the client's size into shifts and stretches of its direct children. The event
 * filter takes the difference from the last size it handled and Grow adds it to the current
 * geometries, so no original layout is stored.
 */
#include "ui/view_growth.h"

#include <QEvent>
#include <QWidget>

namespace quarrion {

ViewGrowth::ViewGrowth(QWidget* client, QWidget* view, QWidget* horizontalBar, QWidget* verticalBar)
    : QObject(client), client_(client), view_(view), horizontal_(horizontalBar), vertical_(verticalBar),
      size_(client->size()) {
  client->installEventFilter(this);
}

bool ViewGrowth::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize && client_->size() != size_) {
    const QSize by = client_->size() - size_;
    size_ = client_->size();
    Grow(by);
  }
  return QObject::eventFilter(watched, event);
}

void ViewGrowth::Grow(QSize by) {
  if (!view_) return;
  const QRect view = view_->geometry();
  // Which side of the view a control is on is read before anything moves.
  for (QObject* child : client_->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || w == view_) continue;
    QRect r = w->geometry();
    if (w == horizontal_) {
      r.translate(0, by.height());
      r.setWidth(r.width() + by.width());
    } else if (w == vertical_) {
      r.translate(by.width(), 0);
      r.setHeight(r.height() + by.height());
    } else {
      // right() is the last column inside the view: at x 0 and width 400 it is 399, so a control
      // at 400 moves. One both right of the view and below it moves both ways.
      if (r.left() > view.right()) r.translate(by.width(), 0);
      if (r.top() > view.bottom()) r.translate(0, by.height());
    }
    if (r != w->geometry()) w->setGeometry(r);
  }
  view_->resize(view.size() + by);
  client_->update();
}

}  // namespace quarrion
