#pragma once
// Writes a whole file so that a failure never costs the old one: the text goes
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

}  // namespace quarrion
