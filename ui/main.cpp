// Quarrion: the application, the editor and its main window, and Qt's event
// loop. The command line gives --help, --version and the level files to open
// after start-up; the editor keeps no state between runs but a recovery copy
// of a level with unsaved changes; what it needs at start-up it reads from
// the working directory ("gfx" and "vexloredit.ini"), and, where that has
// none, from the tile set installed beside the program and the user's
// configuration and data directories.

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "editing/editor.h"
#include "editing/places.h"
#include "editing/unsaved_work.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

namespace {

// Prints what the command line asks for instead of starting; the exit status,
// or -1 to start the editor.
int Answer(const quarrion::CommandLine& line) {
  using Outcome = quarrion::CommandLine::Outcome;
  switch (line.outcome) {
    case Outcome::Run: return -1;
    case Outcome::Help:
    case Outcome::Version: std::cout << line.text; return 0;
    case Outcome::Error: std::cerr << line.text; return quarrion::CommandLine::kBadUsage;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version are answered before the window system is opened, so
  // they work without a display. Arguments meant for Qt itself (-platform and
  // the like) are only known to the application below: until then they are
  // no error.
  {
    QCoreApplication early(argc, argv);
    const quarrion::CommandLine line = quarrion::ReadCommandLine(QCoreApplication::arguments());
    if (line.outcome == quarrion::CommandLine::Outcome::Help || line.outcome == quarrion::CommandLine::Outcome::Version)
      return Answer(line);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  // Ties the windows to the desktop entry, org.quarrion.quarrion.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quarrion.quarrion"));
  const quarrion::CommandLine line = quarrion::ReadCommandLine(QApplication::arguments());
  if (const int status = Answer(line); status >= 0) return status;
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
  // The user's shortcuts: the [Shortcuts] group of quarrion.ini there.
  window.UseShortcutSettings(quarrion::UserSettingsFile(quarrion::Environment::OfProcess()));
  // The levels named on the command line open once the window has started.
  quarrion::OpenAfterStartup(window, editor, line.levels);
  window.show();
  // What start-up logged (where the tiles and settings came from, tiles that
  // gave no picture, the levels of the command line) also goes to standard
  // error, for a start from a terminal.
  QObject::connect(
      &window, &quarrion::MainWindow::startupFinished, &window,
      [&editor] {
        for (const std::string& logged : editor.log.lines().items()) std::cerr << "quarrion: " << logged << "\n";
      },
      Qt::SingleShotConnection);
  const int status = QApplication::exec();
  // A normal end: no copy is left to offer next time.
  quarrion::RemoveRecoveryCopy(editor.recovery);
  return status;
}
