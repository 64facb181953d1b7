#include "ui/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace quarrion {

void PaintFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette.color(QPalette::Active, QPalette::Highlight));
  // Four bars rather than a wide pen, so every pixel is where it is meant to be.
  const int w = kFocusFrameWidth;
  painter.drawRect(QRect(rect.left(), rect.top(), rect.width(), w));
  painter.drawRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w));
  painter.drawRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w));
  painter.drawRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w));
  painter.restore();
}

void FocusFrameClient::Frame(QWidget* child) {
  if (framed_) framed_->removeEventFilter(this);
  framed_ = child;
  if (child) child->installEventFilter(this);
}

QRect FocusFrameClient::FrameRect() const {
  if (!framed_) return {};
  const int d = kFocusFrameOutset;
  return framed_->geometry().adjusted(-d, -d, d, d);
}

void FocusFrameClient::paintEvent(QPaintEvent*) {
  if (!framed_ || !framed_->hasFocus()) return;
  QPainter painter(this);
  PaintFocusFrame(painter, FrameRect(), palette());
}

bool FocusFrameClient::eventFilter(QObject* watched, QEvent* event) {
  if (watched == framed_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update(FrameRect());
  return QWidget::eventFilter(watched, event);
}

}  // namespace quarrion
