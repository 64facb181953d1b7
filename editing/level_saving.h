#pragma once
// Saving the level the editor holds: into a file, and into a level pack of
// the game (the pack index, the registration in "index.lua", and the level
// file beside them).

#include <filesystem>
#include <optional>
#include <string>

namespace quarrion {

struct Editor;
struct LevelFiles;

// Logs a line of what a save or an export met and shows it to the user.
void Report(Editor& editor, const std::string& line);

// Writes the file through a temporary file in the same directory, so a failed
// save leaves the old file as it was. On success the map picture is requested
// (written at the next paint), the level is the file's and counts as
// unmodified; on failure the reason is logged and shown.
bool WriteLevelFile(Editor& editor, const std::filesystem::path& path);

// "Save LUA to map pack": asks for the pack index, then saves into it as
// SaveIntoLevelPack does. False when cancelled or failed.
bool SaveToLevelPack(Editor& editor);

// What a pack save does when the level file it would write holds another
// level: a file that is not the level's own (read from or last written to in
// this run), such as the one a level of the same map name and author left.
enum class OtherLevelFile {
  Ask,      // "... Replace it?" with Replace and Cancel; Cancel writes nothing
  Refuse,   // the question is logged and nothing written
  Replace,  // the file is replaced without a word
};

// Saves the level into the pack whose index file the user chose (the name is
// made a pack index name; its directory becomes the working directory). One
// transaction under the pack directory's lock: the level file, the pack
// index and, when "index.lua" lacks the pack's registration line, "index.lua"
// are all written to temporary files first and renamed only once all are
// written; on any failure nothing changes, and the reason is logged and
// shown. True when saved.
bool SaveIntoLevelPack(Editor& editor, const std::filesystem::path& chosen,
                       OtherLevelFile otherLevel = OtherLevelFile::Ask);

// The question asked before a pack save replaces another level's file:
// "The pack already holds a level in <file> (map "<name>" by <author>).
// Replace it?", or nothing when the file is missing or the level's own.
std::optional<std::string> OtherLevelQuestion(const LevelFiles& files, const std::filesystem::path& levelPath,
                                              const std::filesystem::path& indexPath);

}  // namespace quarrion
