#pragma once
// Where the editor and quarrion-level look for what the working directory
// lacks. The working directory's "gfx" and "vexloredit.ini" always come first;
// an installed program then finds the tile set installed with it, relative to
// its own location so that a moved install still works, and the user's
// settings and level directories under the XDG base directories.

#include <filesystem>
#include <string>
#include <string_view>

namespace quarrion {

// The installed layout, from the program's directory (PREFIX/bin).
constexpr std::string_view kInstalledTileDirectory = "../share/quarrion/gfx";

// The environment variables the places come from; empty when unset.
struct Environment {
  std::string home;
  std::string xdgConfigHome;
  std::string xdgDataHome;
  static Environment OfProcess();
};

// The places start-up falls back on; an empty place is not looked in, so an
// editor made without them (as tests make it) reads only the working directory.
struct FallbackPlaces {
  std::filesystem::path tileDirectory;  // the installed tile set
  std::filesystem::path settingsFile;   // the user's vexloredit.ini
  std::filesystem::path dataDirectory;  // holds levels/ and templates/ when no settings file names them
};

// Where the editor reads its tiles from and what start-up falls back on.
struct TilePlaces {
  // Where the tiles are read from at start-up (a relative path from the
  // start directory); start-up leaves the directory it read.
  std::filesystem::path gfxDirectory = "gfx";
  // Where start-up looks when the working directory has no tile directory or
  // settings file; the program sets them, an editor without them reads only
  // the working directory.
  FallbackPlaces fallbacks;
};

// The directory of the running program (from /proc/self/exe); empty when it
// cannot be found.
std::filesystem::path ProgramDirectory();

// PREFIX/share/quarrion/gfx for a program in PREFIX/bin; empty for an empty directory.
std::filesystem::path InstalledTileDirectory(const std::filesystem::path& programDirectory);

// The places for a program in programDirectory: XDG_CONFIG_HOME/quarrion/
// vexloredit.ini (else HOME/.config/...), XDG_DATA_HOME/quarrion (else
// HOME/.local/share/quarrion). The XDG variables count only when they hold an
// absolute path, as the base-directory rules say; without HOME and without
// them, those places stay empty.
FallbackPlaces FallbackPlacesFor(const std::filesystem::path& programDirectory, const Environment& environment);

// The user's own settings of the program (the shortcuts), in Qt's INI
// format: XDG_CONFIG_HOME/quarrion/quarrion.ini, else HOME/.config/...; empty
// without either.
std::filesystem::path UserSettingsFile(const Environment& environment);

// The tile directory to read: given when it is a directory, else the
// fallback when that is one, else the given one (which then loads nothing).
std::filesystem::path ChooseTileDirectory(const std::filesystem::path& given, const std::filesystem::path& fallback);

}  // namespace quarrion
