#include "levelfile/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quarrion {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kDirectoryMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string Reason(int code) { return std::strerror(code); }

// Whatever stands at the path, links not followed: true when it is missing
// or a regular file.
bool RegularOrMissing(const fs::path& path, std::string& error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = Reason(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return false;
  }
  return true;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool MakePrivateDirectory(const fs::path& directory, std::string& error) {
  if (directory.has_parent_path() && directory.parent_path() != directory) {
    std::error_code ec;
    fs::create_directories(directory.parent_path(), ec);
    if (ec) {
      error = ec.message();
      return false;
    }
  }
  if (::mkdir(directory.c_str(), kDirectoryMode) != 0 && errno != EEXIST) {
    error = Reason(errno);
    return false;
  }
  // The directory itself may be a link the user made (a state directory kept
  // elsewhere); what counts is the directory it leads to.
  struct stat st {};
  if (::stat(directory.c_str(), &st) != 0) {
    error = Reason(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = "not a directory";
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    error = "the directory belongs to another user";
    return false;
  }
  // mkdir's mode is cut by the umask; an older directory may be open to all.
  if ((st.st_mode & 07777) != kDirectoryMode && ::chmod(directory.c_str(), kDirectoryMode) != 0) {
    error = Reason(errno);
    return false;
  }
  return true;
}

fs::path PrivateTemporaryFile(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

bool WritePrivateFile(const fs::path& target, std::string_view contents, std::string& error) {
  if (!RegularOrMissing(target, error)) return false;
  const fs::path temporary = PrivateTemporaryFile(target);
  // Whatever holds the temporary name goes first: a hard link to another
  // file there must not be written into, a link not followed.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
    error = Reason(errno);
    return false;
  }
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = Reason(written ? errno : writeError);
    ::unlink(temporary.c_str());
    return false;
  }
  // Looked at again just before the rename: a node put there meanwhile stays.
  if (!RegularOrMissing(target, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = Reason(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace quarrion
