// Quarrion: the application, the editor and its main window, and Qt's event
// loop. The editor takes no command-line arguments and keeps no state between
// runs; what it needs at start-up it reads from the working directory ("gfx"
// and "vexloredit.ini").

#include <QApplication>

#include "editing/editor.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  quarrion::QtDesktop desktop;
  quarrion::Editor editor(desktop);
  quarrion::MainWindow window(editor, desktop);
  window.show();
  return QApplication::exec();
}
