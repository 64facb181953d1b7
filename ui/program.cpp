#include "ui/program.h"

#include <QLocale>
#include <QSettings>
#include <fontconfig/fontconfig.h>

#include <iostream>

#include "editing/editor.h"
#include "editing/places.h"
#include "editing/startup.h"
#include "editing/unsaved_work.h"
#include "ui/command_line.h"
#include "ui/drawn_icons_style.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"
#include "ui/translation.h"

namespace quarrion {

int AnswerCommandLine(const CommandLine& line) {
  using Outcome = CommandLine::Outcome;
  switch (line.outcome) {
    case Outcome::Run: return -1;
    case Outcome::Help:
    case Outcome::Version: std::cout << line.text; return 0;
    case Outcome::Error: std::cerr << line.text; return CommandLine::kBadUsage;
  }
  return -1;
}

ProgramStart BeginProgram(const std::filesystem::path& directory) {
  ProgramStart start;
  start.directory = directory;
  start.fallbacks = FallbackPlacesFor(ProgramDirectory(), Environment::OfProcess());
  start.tiles = TileReadAhead(StartupTileDirectory(start.directory, TilePlaces{.fallbacks = start.fallbacks}));
  // Qt's own load then finds it loaded; were both at it at once, one of the
  // two would be kept.
  start.fonts = std::async(std::launch::async, [] { FcInit(); });
  start.desktop = std::make_unique<QtDesktop>();
  start.editor = std::async(std::launch::async, [&desktop = *start.desktop] { return std::make_unique<Editor>(desktop); });
  return start;
}

int RunEditor(QApplication& app, ProgramStart start, const std::function<void(MainWindow&)>& shown) {
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  // Ties the windows to the desktop entry, org.quarrion.quarrion.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quarrion.quarrion"));
  const CommandLine line = ReadCommandLine(QApplication::arguments());
  if (const int status = AnswerCommandLine(line); status >= 0) return status;
  // The program's texts in the user's language (LANG, LC_MESSAGES), where a
  // catalogue has them; English otherwise.
  InstallTranslations(app, QLocale());
  QApplication::setStyle(new DrawnIconsStyle);
  const std::unique_ptr<QtDesktop> desktopOwner = std::move(start.desktop);
  const std::unique_ptr<Editor> editorOwner = start.editor.get();
  QtDesktop& desktop = *desktopOwner;
  Editor& editor = *editorOwner;
  editor.files.directories.start = start.directory;
  editor.recovery.directory = DefaultRecoveryDirectory();
  editor.places.fallbacks = start.fallbacks;
  editor.tilesAhead = std::move(start.tiles);
  MainWindow window(editor, desktop);
  // The recent levels are kept in the user's configuration directory.
  QSettings recent(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarrion"), QStringLiteral("recent"));
  window.UseRecentStore(&recent);
  // So are the map view's zoom and whether the connections are shown.
  QSettings view(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarrion"), QStringLiteral("view"));
  window.UseViewStore(&view);
  // The user's shortcuts: the [Shortcuts] group of quarrion.ini there.
  window.UseShortcutSettings(UserSettingsFile(Environment::OfProcess()));
  // The levels named on the command line open once the window has started.
  OpenAfterStartup(window, editor, line.levels);
  window.show();
  if (shown) shown(window);
  // What start-up logged (where the tiles and settings came from, tiles that
  // gave no picture, the levels of the command line) also goes to standard
  // error, for a start from a terminal.
  QObject::connect(
      &window, &MainWindow::startupFinished, &window,
      [&editor] {
        for (const std::string& logged : editor.log.lines().items()) std::cerr << "quarrion: " << logged << "\n";
      },
      Qt::SingleShotConnection);
  const int status = QApplication::exec();
  // A normal end: no copy is left to offer next time.
  RemoveRecoveryCopy(editor.recovery);
  return status;
}

}  // namespace quarrion
