#include "tiles/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace quarrion {

namespace {

std::string LimitText(std::size_t maxBytes) {
  if (maxBytes >= (std::size_t{1} << 20) && maxBytes % (std::size_t{1} << 20) == 0)
    return std::to_string(maxBytes >> 20) + " MiB";
  return std::to_string(maxBytes) + " bytes";
}

// O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer,
// and a device could wait for ever. For a plain file the flag changes nothing.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool ReadOpened(int fd, std::string& contents, std::string& error, std::size_t maxBytes, bool listedAsPlain = false);

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error,
                   std::size_t maxBytes) {
  return ReadOpened(::open(path.c_str(), kReadFlags), contents, error, maxBytes);
}

bool ReadWholeFileIn(const DirectoryHandle& directory, const std::string& name, std::string& contents,
                     std::string& error, std::size_t maxBytes, bool listedAsPlain) {
  if (!directory.open()) return ReadWholeFile(directory.path() / name, contents, error, maxBytes);
  // Listed as a plain file, it is not asked what it is: a link put in its
  // place since the listing (to a device, say) is then not followed.
  const int flags = listedAsPlain ? kReadFlags | O_NOFOLLOW : kReadFlags;
  return ReadOpened(::openat(directory.fd(), name.c_str(), flags), contents, error, maxBytes, listedAsPlain);
}

DirectoryHandle::DirectoryHandle(std::filesystem::path path)
    : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

DirectoryHandle::~DirectoryHandle() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<DirectoryHandle::Entry> DirectoryHandle::List() const {
  std::vector<Entry> entries;
  if (fd_ < 0) return entries;
  // The listing reads through a descriptor of its own, which it closes.
  const int own = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return entries;
  DIR* listing = ::fdopendir(own);
  if (!listing) {
    ::close(own);
    return entries;
  }
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({std::string(name), entry->d_type == DT_REG});
  }
  ::closedir(listing);
  return entries;
}

namespace {

bool ReadOpened(int fd, std::string& contents, std::string& error, std::size_t maxBytes, bool listedAsPlain) {
  if (fd < 0) {
    error = errno == EISDIR ? "is a directory" : std::strerror(errno);
    return false;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // A file its directory lists as plain is read without asking its size:
  // a read that comes short is its end, and the limit is kept as it arrives.
  // (Replaced by a pipe meanwhile, the read finds nothing rather than waits.)
  if (listedAsPlain) st.st_mode = S_IFREG;
  else if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = "is a directory";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a plain file";
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = "larger than " + LimitText(maxBytes);
    return false;
  }
  // The size is only a hint: the file may grow or shrink while it is read,
  // so the limit is checked against what arrives.
  contents.clear();
  contents.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxBytes - contents.size()) {
      error = "larger than " + LimitText(maxBytes);
      return false;
    }
    contents.append(buffer, static_cast<std::size_t>(n));
    // What the size said has arrived, and the read came short: the end. A
    // file that grows meanwhile is read as it was; a short read before the
    // size is reached is read on.
    if (contents.size() >= static_cast<std::size_t>(st.st_size) && static_cast<std::size_t>(n) < sizeof buffer) break;
  }
  return true;
}

}  // namespace
}  // namespace quarrion
