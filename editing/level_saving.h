#pragma once
// Saving the level the editor holds: into a file, and into a level pack of
// the game (the pack index, the registration in "index.lua" for a new pack,
// and the level file beside them).

#include <filesystem>

namespace quarrion {

struct Editor;

// Writes the file through a temporary file in the same directory, so a failed
// save leaves the old file as it was. On success the tool windows are hidden,
// the map picture is requested and the level counts as unmodified; on failure
// the reason is logged and shown.
bool WriteLevelFile(Editor& editor, const std::filesystem::path& path);

// "Save LUA to map pack".
void SaveToLevelPack(Editor& editor);

}  // namespace quarrion
