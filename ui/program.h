#pragma once
// The editor as the program runs it once its application is there: the
// command line, the user's language, the editor and its main window with the
// stores it keeps between runs, the levels the command line names, and Qt's
// event loop. The program's main() and the start-up benchmark's both run it,
// so that the benchmark times what the program does.

#include <QApplication>
#include <filesystem>
#include <functional>

namespace quarrion {

class MainWindow;
struct CommandLine;

// Prints what the command line asks for instead of starting (--help,
// --version, a bad usage); the exit status, or -1 to start the editor.
int AnswerCommandLine(const CommandLine& line);

// Runs the editor until its main window closes and returns the exit status.
// `start` is the directory the program started in, which main() alone looks
// up: every relative name the editor meets at start-up is taken from there.
// `shown`, when given, is called once the main window has been shown (and
// its start-up sequence has run).
int RunEditor(QApplication& app, const std::filesystem::path& start,
              const std::function<void(MainWindow&)>& shown = {});

}  // namespace quarrion
