#pragma once
// The editor as the program runs it once its application is there: the
// command line, the user's language, the editor and its main window with the
// stores it keeps between runs, the levels the command line names, and Qt's
// event loop. The program's main() and the start-up benchmark's both run it,
// so that the benchmark times what the program does.

#include <QApplication>
#include <filesystem>
#include <functional>
#include <future>

#include "editing/editor.h"
#include "editing/places.h"
#include "editing/tile_read_ahead.h"
#include "ui/qt_desktop.h"

namespace quarrion {

class MainWindow;
struct CommandLine;

// Prints what the command line asks for instead of starting (--help,
// --version, a bad usage); the exit status, or -1 to start the editor.
int AnswerCommandLine(const CommandLine& line);

// What the program knows before its application is made: the directory it
// started in, which main() alone looks up (every relative name the editor
// meets at start-up is taken from there), and the places it falls back on.
// From then on, while the application connects to the window system (which
// is mostly waiting on it), threads of their own read the tile set, load the
// system's font configuration (which Qt would otherwise load when the first
// control measures its text) and make the editor's state, its level's cell
// records among it, over the desktop that is to serve it.
struct ProgramStart {
  std::filesystem::path directory;
  FallbackPlaces fallbacks;
  TileReadAhead tiles;
  std::future<void> fonts;
  std::unique_ptr<QtDesktop> desktop;
  std::future<std::unique_ptr<Editor>> editor;  // gone before the desktop it uses
};
ProgramStart BeginProgram(const std::filesystem::path& directory);

// Runs the editor until its main window closes and returns the exit status.
// `shown`, when given, is called once the main window has been shown (and
// its start-up sequence has run).
int RunEditor(QApplication& app, ProgramStart start, const std::function<void(MainWindow&)>& shown = {});

}  // namespace quarrion
