// Quarrion: the application, the editor and its main window, and Qt's event
// loop. The editor takes no command-line arguments and keeps no state between
// runs but a recovery copy of a level with unsaved changes; what it needs at
// start-up it reads from the working directory ("gfx" and "vexloredit.ini").

#include <QApplication>

#include "editing/editor.h"
#include "editing/unsaved_work.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  quarrion::QtDesktop desktop;
  quarrion::Editor editor(desktop);
  editor.recoveryDirectory = quarrion::DefaultRecoveryDirectory();
  quarrion::MainWindow window(editor, desktop);
  window.show();
  const int status = QApplication::exec();
  // A normal end: no copy is left to offer next time.
  quarrion::RemoveRecoveryCopy(editor);
  return status;
}
