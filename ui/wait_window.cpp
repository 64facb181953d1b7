#include "ui/wait_window.h"

#include <QCoreApplication>

#include "ui/qt_dialog_builder.h"
#include "ui/qt_tool_window.h"

namespace quarrion {

WaitWindow::WaitWindow(QWidget* owner) : QFrame(owner) {
  const DialogTemplate dialog = RequireTemplate("IDD_WAIT");
  MakeToolWindow(this, dialog);
  // It only tells: nothing is processed while it shows, and clicks and the
  // pointer pass through it to what lies beneath.
  setWindowFlag(Qt::WindowTransparentForInput);
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  const BuiltDialog built = BuildDialog(dialog, this);
  setFixedSize(built.client->size());
}

void WaitWindow::ShowNow() {
  CentreOnScreen(this);
  painted_ = false;
  show();
  // One round of events, without user input, so the window is mapped and drawn
  // before the load takes the thread; drawn now only if that round did not.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (!painted_) repaint();
}

void WaitWindow::paintEvent(QPaintEvent* event) {
  painted_ = true;
  QFrame::paintEvent(event);
}

}  // namespace quarrion
