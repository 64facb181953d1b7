/*
 * Turns the arguments into a CommandLine for the caller to act on, without printing or ending the
 * program. A parse error is looked for first, then help, then version; level files are collected
 * only when none of these applies. OpenAfterStartup then holds the levels back until the window
 * signals that it has started.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include "editing/handed_levels.h"
#include "editing/help.h"
#include "ui/main_window.h"

namespace quarrion {

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("CommandLine", text); }

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Translated("Quarrion, the level editor for the marble game Vexlor."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("level"),
                               Translated("A level file to open; of several, the first is opened."),
                               QStringLiteral("[LEVEL.lua...]"));
  CommandLine line;
  // parse() only reports, where process() would itself print and exit on an error, --help or
  // --version.
  if (!parser.parse(arguments)) {
    line.outcome = CommandLine::Outcome::Error;
    line.text = QStringLiteral("quarrion: %1\n%2\n")
                    .arg(parser.errorText(), Translated("quarrion --help tells every option."))
                    .toStdString();
    return line;
  }
  // --help-all, which would add Qt's own options, gives the same text.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.outcome = CommandLine::Outcome::Help;
    line.text = parser.helpText().toStdString();
    return line;
  }
  if (parser.isSet(version)) {
    line.outcome = CommandLine::Outcome::Version;
    line.text = "quarrion " + ProgramVersion() + "\n";
    return line;
  }
  // File names in the system's encoding, as the shell gave them.
  for (const QString& level : parser.positionalArguments())
    line.levels.emplace_back(QFile::encodeName(level).toStdString());
  return line;
}

void OpenAfterStartup(MainWindow& window, Editor& editor, std::vector<std::filesystem::path> levels) {
  if (levels.empty()) return;
  // The lambda owns the list, as the parameter is gone when the signal comes. The editor is held
  // by reference and must still exist then. The connection ends after its first call, so the
  // levels are opened once.
  QObject::connect(
      &window, &MainWindow::startupFinished, &window,
      [&window, &editor, levels = std::move(levels)] {
        OpenHandedLevels(editor, levels);
        window.RefreshControls();
      },
      Qt::SingleShotConnection);
}

}  // namespace quarrion
