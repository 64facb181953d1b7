#pragma once
// Files only this user should see, kept in a directory of their own (the
// recovery copies). Such a directory is not shared, but what is found in it
// is never trusted: a symbolic link or any other node put where a file
// belongs is refused, never followed and never replaced.

#include <filesystem>
#include <string>
#include <string_view>

namespace quarrion {

// Makes the directory (and its parents) when it is missing, with mode 0700.
// One that is there and belongs to this user is given mode 0700 when its
// mode differs; one that is not a directory or belongs to another user is
// refused. False with the reason.
bool MakePrivateDirectory(const std::filesystem::path& directory, std::string& error);

// Writes the file with mode 0600 through a temporary file beside it, renamed
// over it after a complete, checked write. A target that is there and is not
// a regular file (a symbolic link, a directory, a FIFO, a device) is refused
// with "not a regular file" and left as it is; the rename replaces a name
// and never writes through a link, so a link put there meanwhile is not
// followed either. False with the reason; no temporary file is left.
bool WritePrivateFile(const std::filesystem::path& target, std::string_view contents, std::string& error);

// The temporary file WritePrivateFile uses for the target.
std::filesystem::path PrivateTemporaryFile(const std::filesystem::path& target);

}  // namespace quarrion
