#pragma once
// The settings file "vexloredit.ini": the levels directory, the templates
// directory, the cursor option and the form levels are written in. It is
// optional and never written.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "levelfile/lua_form.h"

namespace quarrion {

struct Settings {
  std::string levelsDirectory;
  std::string templatesDirectory;
  int cursorOption = 0;  // EE_Cursor; non-zero turns on the custom cursors
  // "LuaForm=5" in [OPTIONS]: levels are written in the Lua 5 form; absent
  // or any other value, in the game's old form.
  LuaForm luaForm = LuaForm::Lua4;
  // The directories are the user's own defaults, not named by any settings
  // file: a save makes the one it writes into when it is not there yet.
  bool madeOnFirstSave = false;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// Reads the file; a missing or unreadable file gives the defaults.
Settings ReadSettings(const std::filesystem::path& path);
// Reads settings from an open, seekable file, from its start (the options are
// searched again from the top); the file stays open.
Settings ReadSettingsFrom(std::FILE* file);

// Reads text files line by line. A line ends at LF; the LF and one CR before it
// are removed. With a limit, a longer line comes back in pieces of that many
// characters, as the settings file's 255-character lines do; without one
// (0), every line comes back whole.
class LineReader {
 public:
  explicit LineReader(std::FILE* file, std::size_t limit = 0) : file_(file), limit_(limit) {}
  std::optional<std::string> Next();
  int lineNumber() const { return lineNumber_; }  // of the line Next returned last, from 1

 private:
  std::FILE* file_;
  std::size_t limit_;
  int lineNumber_ = 0;
};

}  // namespace quarrion
