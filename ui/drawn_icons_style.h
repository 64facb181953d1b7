#pragma once
// The application's style with the few pieces its base style takes from
// picture files drawn in code instead: the arrows of the menu bar's and tool
// bar's extension buttons, the line edit's clear button and the frame of a
// group box. Everything else is the base style's. The base style reads those
// files through Qt's image readers, and the first such read loads every
// image-format plugin, which costs the main window more at start-up than
// building its menus; drawing them needs no file. Those icons and the ones
// a dock's title bar asks for at every layout and paint are made once for
// each look.
//
// The scroll bars and tool bars are the base style's too, drawn in pieces:
// Qt's raster engine hands every fill of 96 spans or more (a gradient 96 rows
// high, a line 96 pixels long) to its thread pool and waits for it, and for
// the long thin lines and gradients of these controls the hand-over costs
// far more than the drawing: in the main window's first frame, half of its
// paint. In pieces no wider plus higher than 47 pixels every fill stays on
// this thread, and the controls look the same.

#include <QIcon>
#include <QProxyStyle>
#include <map>
#include <tuple>

namespace quarrion {

class DrawnIconsStyle : public QProxyStyle {
 public:
  // Over the application's default style.
  DrawnIconsStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

 private:
  // Which icon, in which button text and text colours, at which scale.
  using IconKey = std::tuple<StandardPixmap, QRgb, QRgb, qreal>;
  mutable std::map<IconKey, QIcon> icons_;
};

}  // namespace quarrion
