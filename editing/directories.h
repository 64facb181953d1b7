#pragma once
// Where the editor takes files from and puts them, in place of a process-wide
// working directory: nothing in the editor changes the process's working
// directory or reads it after start-up. Every path the editor opens is built
// from the settings' directories and these.

#include <filesystem>
#include <string>

namespace quarrion {

class Log;
struct Settings;

struct Directories {
  // Where the program started: "gfx", "vexloredit.ini" and the relative
  // directories of the settings file are found from here. The program sets
  // it; left empty, relative names stay relative.
  std::filesystem::path start;
  // The directory of the file last chosen in a file dialog (or of the
  // template operations): where a dialog starts when the settings name no
  // levels directory, and where the templates are when they name none. At
  // first the start directory.
  std::filesystem::path chosen;
  // The directory of the level file written last, where its map picture goes.
  std::filesystem::path picture;
};

// The path in that directory; an absolute path, or any path when the
// directory is empty, as it is.
std::filesystem::path InDirectory(const std::filesystem::path& directory, const std::filesystem::path& path);

// Where a level dialog starts: the levels directory of the settings, else the
// directory chosen last. A levels directory that is not there is logged
// ("could not change to <dir>: <reason>") and the dialog starts in the one
// chosen last.
std::filesystem::path LevelDialogStart(const Settings& settings, const Directories& directories, Log& log);

// A file the user chose in a dialog: absolute, and its directory becomes the
// one chosen last.
std::filesystem::path TakeChosenFile(Directories& directories, const std::filesystem::path& dialogStart,
                                     const std::filesystem::path& chosen);

// The templates directory of the settings, else the directory chosen last;
// the template operations make it the one chosen last.
std::filesystem::path EnterTemplatesDirectory(const Settings& settings, Directories& directories);

}  // namespace quarrion
