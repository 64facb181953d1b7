// Quarrion: the application, the editor and its main window, and Qt's event
// loop. The editor takes no command-line arguments and keeps no state between
// runs but a recovery copy of a level with unsaved changes; what it needs at
// start-up it reads from the working directory ("gfx" and "vexloredit.ini"),
// and, where that has none, from the tile set installed beside the program
// and the user's configuration and data directories.

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "editing/editor.h"
#include "editing/places.h"
#include "editing/unsaved_work.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  quarrion::QtDesktop desktop;
  quarrion::Editor editor(desktop);
  // The one look at the process's working directory: every relative name the
  // editor meets at start-up is taken from here, and nothing changes it.
  std::error_code here;
  editor.files.directories.start = std::filesystem::current_path(here);
  editor.recovery.directory = quarrion::DefaultRecoveryDirectory();
  editor.places.fallbacks = quarrion::FallbackPlacesFor(quarrion::ProgramDirectory(), quarrion::Environment::OfProcess());
  quarrion::MainWindow window(editor, desktop);
  // The recent levels are kept in the user's configuration directory.
  QSettings recent(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarrion"), QStringLiteral("recent"));
  window.UseRecentStore(&recent);
  // So is whether the connections are shown.
  QSettings view(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarrion"), QStringLiteral("view"));
  window.UseViewStore(&view);
  // The user's shortcuts: the [Shortcuts] group of quarrion.ini there.
  window.UseShortcutSettings(quarrion::UserSettingsFile(quarrion::Environment::OfProcess()));
  window.show();
  // What start-up logged (where the tiles and settings came from, tiles that
  // gave no picture) also goes to standard error, for a start from a terminal.
  QTimer::singleShot(0, [&editor] {
    for (const std::string& line : editor.log.lines().items()) std::cerr << "quarrion: " << line << "\n";
  });
  const int status = QApplication::exec();
  // A normal end: no copy is left to offer next time.
  quarrion::RemoveRecoveryCopy(editor.recovery);
  return status;
}
