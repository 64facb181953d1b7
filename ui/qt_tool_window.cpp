#include "ui/qt_tool_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/qt_font.h"
#include "ui/translation.h"

namespace quarrion {

void MakeToolWindow(QWidget* window, const DialogTemplate& dialog) {
  Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint;
  if (dialog.noTitle) flags |= Qt::FramelessWindowHint;
  else flags |= Qt::WindowTitleHint;
  if (!dialog.noClose && !dialog.noTitle) flags |= Qt::WindowCloseButtonHint;
  window->setWindowFlags(flags);
  window->setWindowTitle(Translated("Dialog", dialog.caption));
  window->setFont(DialogFont());
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace quarrion
