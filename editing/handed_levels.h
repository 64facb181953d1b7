#pragma once
// Level files handed to the editor from outside rather than chosen in its
// Open dialog: named on the command line or dropped on the main window. The
// editor edits one level at a time, so only the first of them is opened.

#include <filesystem>
#include <vector>

namespace quarrion {

struct Editor;

// The first file is opened as "Open LUA file" opens the file chosen in its
// dialog, after the same question when the level has changes; a relative
// name is taken from the directory the program started in, and the file's
// directory becomes the one chosen last. Every other file is named in the log
// ("not opened, one level at a time: <file>"), also when the question was
// cancelled. Nothing happens for no files.
void OpenHandedLevels(Editor& editor, const std::vector<std::filesystem::path>& files);

}  // namespace quarrion
