#pragma once
// The editor's command line: --help and --version, and the level files to
// open once the main window has started.

#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

namespace quarrion {

class MainWindow;
struct Editor;

struct CommandLine {
  enum class Outcome {
    Run,      // start the editor, then open `levels`
    Help,     // print `text` to standard output and end with 0
    Version,  // the same
    Error,    // print `text` to standard error and end with kBadUsage
  };
  static constexpr int kBadUsage = 2;
  Outcome outcome = Outcome::Run;
  std::string text;
  // As given: a relative name is taken from the directory the program started in.
  std::vector<std::filesystem::path> levels;
};

// Reads the arguments, the program's name first, as Qt's application has
// left them (without Qt's own options). Needs an application object.
CommandLine ReadCommandLine(const QStringList& arguments);

// Once the main window's start-up has run (and the offer of a recovery copy
// has been answered), the levels are opened as the editor opens the files it
// is handed (editing/handed_levels.h).
void OpenAfterStartup(MainWindow& window, Editor& editor, std::vector<std::filesystem::path> levels);

}  // namespace quarrion
