#pragma once
// The one way the editor reads a file. It sits with the BMP reader, the
// lowest layer that reads files, so that every reader above can use it.

#include <cstddef>
#include <filesystem>
#include <string>

namespace quarrion {

// The limits of the readers that use ReadWholeFile.
constexpr std::size_t kMaxLevelFileBytes = std::size_t{64} << 20;  // levels, pack indexes, index.lua
constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// Reads a whole plain file of at most maxBytes. The file is opened without
// blocking and looked at before anything is read, so a pipe, a device or a
// directory of that name is refused rather than waited on ("not a plain
// file", "is a directory"). False with the reason: the system's, or "larger
// than N MiB".
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error,
                   std::size_t maxBytes = kMaxLevelFileBytes);

}  // namespace quarrion
