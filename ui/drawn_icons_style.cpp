#include "ui/drawn_icons_style.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace quarrion {
namespace {

constexpr int kSide = 16;

// A 16 x 16 icon (at the screen's scale) in the widget's text colour.
template <typename Draw>
QIcon DrawnIcon(const QWidget* widget, QPalette::ColorRole role, Draw draw) {
  const qreal scale = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
  QPixmap pixmap(QSize(kSide, kSide) * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette palette = widget ? widget->palette() : QApplication::palette();
  painter.setPen(QPen(palette.color(role), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(painter);
  painter.end();
  return QIcon(pixmap);
}

// "»" pointing right, or down when `down`.
QIcon ExtensionArrows(const QWidget* widget, bool down) {
  return DrawnIcon(widget, QPalette::ButtonText, [down](QPainter& painter) {
    if (down) painter.translate(kSide, 0), painter.rotate(90);
    for (const qreal x : {4.5, 9.0}) {
      QPainterPath arrow;
      arrow.moveTo(x, 4.5);
      arrow.lineTo(x + 3.5, 8.0);
      arrow.lineTo(x, 11.5);
      painter.drawPath(arrow);
    }
  });
}

QIcon ClearCross(const QWidget* widget) {
  return DrawnIcon(widget, QPalette::Text, [](QPainter& painter) {
    painter.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    painter.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
  });
}

// The largest fill the raster engine does on the calling thread is 95 spans.
// A rectangle's outline comes to it as one fill of up to three of its edges,
// one span a pixel, and a gradient as a span a row: within a piece whose
// width plus height, in device pixels, is no more than this, every fill is
// smaller.
constexpr int kPieceSpan = 47;

// Has `draw` paint `area` piece by piece (it is told which piece, or the
// whole area), each into a picture of the piece's size that is then put in
// place. The picture's edges bound every fill, which a clip could not: the
// base style sets clip rectangles of its own. What the style paints first
// covers the whole control, so the pieces come out as the whole would, but
// for the odd corner pixel of an outline that a piece cuts, which the engine
// then blends once more or once less: a shade off.
template <typename Draw>
void DrawInPieces(QPainter* painter, const QRect& area, Draw draw) {
  const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  const int span = std::max(2, static_cast<int>(kPieceSpan / scale));
  // Pictures put in place come out as the whole only on a painter that
  // blends plainly and moves them, at most, without scaling or turning.
  const bool plain = painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0 &&
                     painter->deviceTransform().type() <= QTransform::TxTranslate;
  if (area.width() + area.height() <= span || !plain) {
    draw(painter, area);
    return;
  }
  // A thin control is cut across its length only.
  QSize piece(span / 2, span - span / 2);
  if (area.width() <= span / 2) piece = QSize(area.width(), span - area.width());
  else if (area.height() <= span / 2) piece = QSize(span - area.height(), area.height());
  QImage picture(piece * scale, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  QPainter onPiece(&picture);
  onPiece.setLayoutDirection(painter->layoutDirection());
  onPiece.setFont(painter->font());
  onPiece.setRenderHints(painter->renderHints());
  for (int y = area.top(); y <= area.bottom(); y += piece.height())
    for (int x = area.left(); x <= area.right(); x += piece.width()) {
      onPiece.resetTransform();
      onPiece.setCompositionMode(QPainter::CompositionMode_Source);
      onPiece.fillRect(QRect(QPoint(0, 0), piece), Qt::transparent);
      onPiece.setCompositionMode(QPainter::CompositionMode_SourceOver);
      onPiece.translate(-x, -y);
      onPiece.save();
      draw(&onPiece, QRect(QPoint(x, y), piece));
      onPiece.restore();
      painter->drawImage(QPoint(x, y), picture);
    }
}

// Between the top of a group box and its frame: the title's line, when it
// has a title or a check box, and a little room.
constexpr int kFrameGap = 3;

}  // namespace

DrawnIconsStyle::DrawnIconsStyle() : QProxyStyle(nullptr) {}

QIcon DrawnIconsStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_LineEditClearButton:
    // A dock's title bar asks for its buttons' icons at every layout and
    // paint, and the base style makes them anew from picture data each time.
    case SP_TitleBarNormalButton:
    case SP_TitleBarCloseButton:
    case SP_DockWidgetCloseButton: break;
    default: return QProxyStyle::standardIcon(icon, option, widget);
  }
  // Made once for each look: the colours they may be drawn in and the scale.
  const QPalette palette = widget ? widget->palette() : QApplication::palette();
  const IconKey key{icon, palette.color(QPalette::ButtonText).rgba(), palette.color(QPalette::Text).rgba(),
                    widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio()};
  if (const auto made = icons_.find(key); made != icons_.end()) return made->second;
  QIcon made;
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: made = ExtensionArrows(widget, false); break;
    case SP_ToolBarVerticalExtensionButton: made = ExtensionArrows(widget, true); break;
    case SP_LineEditClearButton: made = ClearCross(widget); break;
    default: made = QProxyStyle::standardIcon(icon, option, widget); break;
  }
  icons_.emplace(key, made);
  return made;
}

void DrawnIconsStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
  const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
  if (!bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // A piece of the groove alone is drawn without the slider and the arrow
  // buttons, which lie elsewhere (their edges reach a pixel past their places).
  DrawInPieces(painter, option->rect, [&](QPainter* on, const QRect& piece) {
    QStyleOptionSlider part = *bar;
    for (const SubControl s : {SC_ScrollBarSlider, SC_ScrollBarAddLine, SC_ScrollBarSubLine, SC_ScrollBarFirst,
                               SC_ScrollBarLast})
      if ((part.subControls & s) && !subControlRect(control, bar, s, widget).adjusted(-2, -2, 2, 2).intersects(piece))
        part.subControls &= ~s;
    QProxyStyle::drawComplexControl(control, &part, on, widget);
  });
}

void DrawnIconsStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  const auto draw = [&](QPainter* on, const QRect&) { QProxyStyle::drawControl(element, option, on, widget); };
  if (element == CE_ToolBar) DrawInPieces(painter, option->rect, draw);
  else draw(painter, option->rect);
}

void DrawnIconsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A faint frame, its corner pixels left out, that leaves the title's line
  // above it free.
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
  const int top =
      kFrameGap + (titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height()) : 0);
  const QRect frame = option->rect.adjusted(1, top + 1, -2, -2);
  if (frame.width() < 2 || frame.height() < 2) return;
  const QColor edge(117, 117, 117, 50);
  painter->fillRect(frame.adjusted(1, 1, 0, 0), QColor(0, 0, 0, 3));
  painter->fillRect(QRect(frame.left() + 1, frame.top(), frame.width() - 2, 1), edge);
  painter->fillRect(QRect(frame.left() + 1, frame.bottom(), frame.width() - 2, 1), edge);
  painter->fillRect(QRect(frame.left(), frame.top() + 1, 1, frame.height() - 2), edge);
  painter->fillRect(QRect(frame.right(), frame.top() + 1, 1, frame.height() - 2), edge);
}

}  // namespace quarrion
