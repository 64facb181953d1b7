#pragma once
// A dialog that closes only through its own buttons: a caption bar without a
// close box, kept above the main window; Escape and a close request from the
// window manager change nothing. It is deleted once its buttons have closed it.

#include <QCloseEvent>
#include <QDialog>

namespace quarrion {

class ButtonsOnlyDialog : public QDialog {
 public:
  explicit ButtonsOnlyDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
  }
  void reject() override {}  // Escape leaves the dialog open

 protected:
  // Buttons close it through done(), which sends no close event.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace quarrion
