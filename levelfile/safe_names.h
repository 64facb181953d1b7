#pragma once
// File names built from what the user typed or a level file set (Author, Map
// Name, the pack name typed in the save dialog). Whatever the text holds, the
// name stays one plain file name inside the directory it is meant for.

#include <string>
#include <string_view>

namespace quarrion {

// One file name from free text: "/", "\", the double quote and control
// characters become "_" (the quote because the name is also written inside a
// quoted field of the pack index); a name that is empty or would start with
// "." (so also "." and "..") gets a leading "_".
std::string SafeFileBaseName(std::string_view text);

// The author as the pack index and the file names use it: "_vyk" when empty.
std::string PackAuthor(std::string_view author);

// author + "_" + map name ("0000" when empty), made safe. The pack index's file
// field and the level file name both come from this.
std::string LevelBaseName(std::string_view author, std::string_view mapName);

// The base name with ".lua" appended, unless it already ends in ".lua" in any
// letter case.
std::string LevelFileName(std::string_view baseName);

// The pack index file name from what the save dialog gave: only its file name
// part, lower-cased (A to Z), "index_" in front unless it begins so, ".txt"
// appended unless it holds ".txt" anywhere, made safe as above.
std::string PackIndexFileName(std::string_view typed);

// The pack name: the pack index file name from just after its first "index_"
// up to the first ".txt" that follows (or the end).
std::string PackName(std::string_view indexFileName);

}  // namespace quarrion
