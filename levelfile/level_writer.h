#pragma once
// Writes the level as the Lua script the game runs: the header, one line per
// object of the four layers, the shuffle line, the bands, the level functions
// and nine empty lines, every line ending in CR LF.

#include <filesystem>
#include <string>

namespace quarrion {

struct Editor;

// The complete file text.
std::string FormatLevel(const Editor& editor);

// Writes the file through a temporary file in the same directory, so a failed
// save leaves the old file as it was. On success the tool windows are hidden
// and the map picture is requested; on failure the reason is logged and shown.
bool WriteLevelFile(Editor& editor, const std::filesystem::path& path);

}  // namespace quarrion
