#pragma once
// Reads a level file back into the editor. It does not run Lua: it takes the
// file line by line and knows the kinds of line the writer makes (header
// texts, settings, object lines with their attribute tables, bands and
// function blocks). Files the editor wrote load completely; hand-written ones
// load as far as their lines look like the writer's.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quarrion {

struct Editor;
class SourceLines;

// A line the reader passed over, or could use only in part, and why. The
// editor passes no hook; "quarrion-level check" prints them.
struct ReaderNote {
  int line = 0;  // from 1; 0 for the file as a whole
  std::string text;
  std::string why;
};
using ReaderNotes = std::function<void(const ReaderNote&)>;

// Reads the file, then resets the map, unticks the shuffle option and reads
// the level from it, as one step "Open Level" (or as part of the step open
// around it). Returns 1 when it was read, and the level then counts as
// unmodified; 0 when it could not be read: the level stays as it was, and the
// log and a message box say "could not read <file>: <reason>".
int ReadLevelFile(Editor& editor, const std::filesystem::path& path, const ReaderNotes& notes = {});
// The same from a text in memory; always 1. With `where`, the line of each
// object, band, function and command is noted there.
int ReadLevelText(Editor& editor, std::string_view text, const ReaderNotes& notes = {}, SourceLines* where = nullptr);


// Whether a text holds anything a level has: a size line or an object line.
bool LooksLikeALevel(std::string_view text);
// A text with its control characters written as \xNN, for a log line.
std::string Printable(std::string_view text);

// "Open LUA file": the levels directory becomes the working directory, the
// Open dialog asks for a level, and the chosen file is read. A file with
// nothing a level has is refused ("<file> is not a level file."); the lines a
// file could not give are listed in the log and counted in a message box.
void OpenLevelCommand(Editor& editor);

}  // namespace quarrion
