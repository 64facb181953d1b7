#pragma once
// Reads a level file back into the editor. It does not run Lua: it takes the
// file line by line and knows the kinds of line the writer makes (header
// texts, settings, object lines with their attribute tables, bands and
// function blocks). Files the editor wrote load completely; hand-written ones
// load as far as their lines look like the writer's.

#include <filesystem>
#include <string>
#include <string_view>

#include "editing/reader_notes.h"

namespace quarrion {

struct Editor;
class SourceLines;

// Reads the file, then resets the map, unticks the shuffle option and reads
// the level from it, as one step "Open Level" (or as part of the step open
// around it). Returns 1 when it was read, and the level then counts as
// unmodified; 0 when it could not be read: the level stays as it was, and the
// log and a message box say "could not read <file>: <reason>".
// With `notes`, the lines the reader passed over or could use only in part
// are noted there; the editor's Open lists them, "quarrion-level" prints them.
int ReadLevelFile(Editor& editor, const std::filesystem::path& path, ReaderNotes* notes = nullptr);
// The same from a text in memory; always 1. With `where`, the line of each
// object, band, function and command is noted there.
int ReadLevelText(Editor& editor, std::string_view text, ReaderNotes* notes = nullptr, SourceLines* where = nullptr);

// Whether a text holds anything a level has: a size line or an object line.
bool LooksLikeALevel(std::string_view text);
// A text with its control characters written as \xNN, for a log line.
std::string Printable(std::string_view text);

// "Open LUA file": the levels directory becomes the working directory, the
// Open dialog asks for a level, and the chosen file is read. A file with
// nothing a level has is refused ("<file> is not a level file."); the lines a
// file could not give are listed in the log and counted in a message box, the
// first thousand of them, and "and N more lines like these" after.
void OpenLevelCommand(Editor& editor);

}  // namespace quarrion
