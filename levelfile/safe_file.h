#pragma once
// Whole files in and out. Writes a whole file so that a failure never costs the old one: the text goes
// to a temporary file in the same directory, every write and the close are
// checked, and only then is it renamed over the target.

#include <filesystem>
#include <string>
#include <string_view>

namespace quarrion {

// Returns true when the file now holds exactly the contents. On failure the
// target is as it was, the temporary file is gone, and error holds the
// system's reason.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents, std::string& error);

// Reads a whole plain file (a pipe or device of that name is refused, as it
// could wait or go on for ever) of at most maxBytes; false with the reason.
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error,
                   std::size_t maxBytes = std::size_t{64} << 20);

// Appends the text to the file, made when missing; false with the system's reason.
bool AppendToFile(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace quarrion
