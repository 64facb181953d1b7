// Quarrion: the application, the editor and its main window, and Qt's event
// loop. The command line gives --help, --version and the level files to open
// after start-up; the editor keeps no state between runs but a recovery copy
// of a level with unsaved changes; what it needs at start-up it reads from
// the working directory ("gfx" and "vexloredit.ini"), and, where that has
// none, from the tile set installed beside the program and the user's
// configuration and data directories.

#include <QApplication>
#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "ui/command_line.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  // --help and --version are answered before the window system is opened, so
  // they work without a display. Arguments meant for Qt itself (-platform and
  // the like) are only known to the application below: until then they are
  // no error.
  {
    QCoreApplication early(argc, argv);
    const quarrion::CommandLine line = quarrion::ReadCommandLine(QCoreApplication::arguments());
    if (line.outcome == quarrion::CommandLine::Outcome::Help || line.outcome == quarrion::CommandLine::Outcome::Version)
      return quarrion::AnswerCommandLine(line);
  }
  // The one look at the process's working directory: every relative name the
  // editor meets at start-up is taken from here, and nothing changes it. From
  // here on the tiles, the fonts and the editor's state are made ready on
  // threads of their own while the application starts (ui/program.h).
  std::error_code here;
  quarrion::ProgramStart start = quarrion::BeginProgram(std::filesystem::current_path(here));
  QApplication app(argc, argv);
  return quarrion::RunEditor(app, std::move(start));
}
