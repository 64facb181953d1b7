#include "levelfile/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quarrion {

bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents, std::string& error) {
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  // mkstemp picks a name no other file has, so a user's own file is never clobbered.
  std::string pattern = (directory / ("." + target.filename().string() + ".quarrion-XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  auto fail = [&](int code) {
    error = std::strerror(code);
    ::unlink(pattern.c_str());
    return false;
  };
  // New files get the usual permissions (mkstemp makes them private).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);

  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return fail(code);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return fail(code);
  }
  if (::close(fd) != 0) return fail(errno);
  if (::rename(pattern.c_str(), target.c_str()) != 0) return fail(errno);
  return true;
}

}  // namespace quarrion
