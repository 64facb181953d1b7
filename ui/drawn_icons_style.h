#pragma once
// The application's style with the few pieces its base style takes from
// picture files drawn in code instead: the arrows of the menu bar's and tool
// bar's extension buttons, the line edit's clear button and the frame of a
// group box. Everything else is the base style's. The base style reads those
// files through Qt's image readers, and the first such read loads every
// image-format plugin, which costs the main window more at start-up than
// building its menus; drawing them needs no file.

#include <QProxyStyle>

namespace quarrion {

class DrawnIconsStyle : public QProxyStyle {
 public:
  // Over the application's default style.
  DrawnIconsStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace quarrion
