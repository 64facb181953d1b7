#pragma once
// Reading a level file into the editor: the reader itself
// (levelfile/level_reader.h) reads into the document; this side does what a
// reading does to the rest of the editor (the current kind, the map-size
// button and the view, the log, the level's file, pack and recent list) and
// tells what could not be read.

#include <filesystem>
#include <string>
#include <string_view>

#include "levelfile/level_reader.h"
#include "levelfile/reader_notes.h"

namespace quarrion {

struct Editor;
class SourceLines;

// Reads the file, then resets the map, unticks the shuffle option and reads
// the level from it, as one step "Open Level" (or as part of the step open
// around it). Returns 1 when it was read, and the level then counts as
// unmodified; 0 when it could not be read: the level stays as it was, and the
// log and a message box say "could not read <file>: <reason>".
// With `notes`, the lines the reader passed over or could use only in part
// are noted there; the editor's Open lists them.
int ReadLevelFile(Editor& editor, const std::filesystem::path& path, ReaderNotes* notes = nullptr);
// The same from a text in memory; always 1. With `where`, the line of each
// object, band, function and command is noted there.
int ReadLevelText(Editor& editor, std::string_view text, ReaderNotes* notes = nullptr, SourceLines* where = nullptr);

// A text with its control characters written as \xNN, for a log line.
std::string Printable(std::string_view text);

// "Open LUA file": the levels directory becomes the working directory, the
// Open dialog asks for a level, and the chosen file is read. A file with
// nothing a level has is refused ("<file> is not a level file."); the lines a
// file could not give are listed in the log and counted in a message box, the
// first thousand of them, and "and N more lines like these" after.
void OpenLevelCommand(Editor& editor);
// What "Open LUA file" does with the file chosen in its dialog (an absolute
// path), without the dialog.
void OpenLevelFile(Editor& editor, const std::filesystem::path& file);

}  // namespace quarrion
