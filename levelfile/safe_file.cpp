#include "levelfile/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

namespace quarrion {

namespace fs = std::filesystem;

namespace {

SaveStepHook g_stepHook = nullptr;

constexpr std::string_view kNotARegularFile = "not a regular file";
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// The errno a test wants this step to fail with, or 0.
int InjectedFailure(std::string_view step) { return g_stepHook ? g_stepHook(step) : 0; }

std::string Reason(int code) { return std::strerror(code); }

std::string RandomSuffix() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string s;
  for (int i = 0; i < 8; ++i) s += kChars[device() % (sizeof kChars - 1)];
  return s;
}

std::string TemporaryName(std::string_view suffix) {
  return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::string(suffix);
}

// A temporary file whose process is gone, or which has sat there for a day
// (a process of that number on another machine sharing the directory), is
// left from a save that never finished: nobody will rename it any more.
void RemoveStaleTemporaries(const fs::path& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) continue;
    std::string_view rest = name.substr(kTemporaryPrefix.size());
    long pid = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 9 && rest[digits] >= '0' && rest[digits] <= '9')
      pid = pid * 10 + (rest[digits++] - '0');
    if (digits == 0 || digits >= rest.size() || rest[digits] != '-') continue;
    const fs::path file = directory / name;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool gone = pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (gone || st.st_mtime < dayAgo) ::unlink(file.c_str());
  }
  ::closedir(dir);
}

// Why a node of this mode is not replaced by a save, or nothing when it may
// be. A device, pipe or socket is not this program's to rename away, and
// looking at its mode never opens it (a pipe would wait for a writer).
std::string NotReplaceable(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return Reason(EISDIR);
  return std::string(kNotARegularFile);
}

// The file a write to target replaces: the target itself or, through a
// symbolic link (a chain of them too), the file the last link names, which
// need not exist yet. A relative link is read from its own directory; the
// path is left for the system to resolve, so ".." there goes up from where
// the link really is. Returns 0, or the errno when the links go round or a
// step cannot be looked at. exists and st tell of the file found.
int FollowLinks(const fs::path& target, fs::path& resolved, struct stat& st, bool& exists) {
  resolved = target;
  for (int links = 0;; ++links) {
    if (::lstat(resolved.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      exists = false;  // made by the save, if its directory is there
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      return 0;
    }
    if (links == kMaxLinks) return ELOOP;
    std::error_code ec;
    const fs::path next = fs::read_symlink(resolved, ec);
    if (ec) return ec.value();
    resolved = next.is_absolute() ? next : resolved.parent_path() / next;
  }
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook) { g_stepHook = hook; }

FileReplacement::~FileReplacement() { Drop(); }

void FileReplacement::Drop() {
  for (Staged& s : staged_) {
    if (s.fd >= 0) ::close(s.fd);
    if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
  }
  staged_.clear();
}

bool FileReplacement::Stage(const fs::path& target, std::string_view contents, std::string& error) {
  auto refuse = [&](std::string why) {
    error = std::move(why);
    Drop();
    return false;
  };
  Staged s;
  s.target = target;
  struct stat st {};
  bool exists = false;
  if (const int code = FollowLinks(target, s.resolved, st, exists)) return refuse(Reason(code));
  s.directory = s.resolved.has_parent_path() ? s.resolved.parent_path() : fs::path(".");
  if (exists) {
    if (std::string why = NotReplaceable(st.st_mode); !why.empty()) return refuse(std::move(why));
    // A file its owner made read-only stays as it is, even for a process
    // (root) that the system would let write it.
    if ((st.st_mode & 0222) == 0) return refuse(Reason(EACCES));
    if (::access(s.resolved.c_str(), W_OK) != 0) return refuse(Reason(errno));
  }

  bool seenDirectory = false;
  for (const Staged& other : staged_) seenDirectory = seenDirectory || other.directory == s.directory;
  if (!seenDirectory) RemoveStaleTemporaries(s.directory);

  // One failed file fails them all: what was staged before goes too.
  auto fail = [&](int code) {
    error = Reason(code);
    if (s.fd >= 0) ::close(s.fd);
    if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
    Drop();
    return false;
  };
  if (const int code = InjectedFailure("create")) return fail(code);
  // An unnamed file vanishes by itself if the save never gets to its end.
  // It gets its name through /proc at commit, so without /proc it is named now.
  static const bool canLinkLater = ::access("/proc/self/fd", X_OK) == 0;
  const int unnamedRefused = InjectedFailure("unnamed");
  s.fd = canLinkLater && !unnamedRefused ? ::open(s.directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
  if (unnamedRefused) errno = unnamedRefused;
  if (s.fd < 0 && (!canLinkLater || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    std::string pattern = (s.directory / TemporaryName("XXXXXX")).string();
    s.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (s.fd >= 0) s.temporary = pattern;
  }
  if (s.fd < 0) return fail(errno);

  // Owner first: changing it clears the set-user-ID bits the mode then puts back.
  // Allowed or not, the save goes on; a user who may not give the file away
  // may still give it the old group.
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(s.fd, st.st_uid, st.st_gid) != 0 && ::fchown(s.fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Neither was allowed: the new file keeps this user's owner and group.
  }
  if (::fchmod(s.fd, exists ? (st.st_mode & 07777) : NewFileMode()) != 0) return fail(errno);

  if (const int code = InjectedFailure("write")) return fail(code);
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(s.fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (const int code = InjectedFailure("sync")) return fail(code);
  if (::fsync(s.fd) != 0) return fail(errno);
  staged_.push_back(std::move(s));
  return true;
}

bool FileReplacement::Commit(std::string& error, fs::path* failedTarget) {
  auto refuse = [&](const Staged& s, std::string why) {
    error = std::move(why);
    if (failedTarget) *failedTarget = s.target;
    Drop();
    return false;
  };
  auto fail = [&](const Staged& s, int code) { return refuse(s, Reason(code)); };
  // First every file gets a name and is closed (a close can still report a
  // failed write); only when all are sound does anything replace a target.
  for (Staged& s : staged_) {
    if (s.temporary.empty()) {
      if (const int code = InjectedFailure("link")) return fail(s, code);
      const std::string procPath = "/proc/self/fd/" + std::to_string(s.fd);
      for (int attempt = 0; s.temporary.empty(); ++attempt) {
        const fs::path name = s.directory / TemporaryName(RandomSuffix());
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
          s.temporary = name;
        } else if (errno != EEXIST || attempt > 100) {
          return fail(s, errno);
        }
      }
    }
    const int fd = s.fd;
    s.fd = -1;
    if (::close(fd) != 0) return fail(s, errno);
  }
  // What Stage found may have changed since: a node put in a target's place
  // meanwhile is not replaced either, and then nothing is.
  for (const Staged& s : staged_) {
    struct stat st {};
    if (::lstat(s.resolved.c_str(), &st) != 0) continue;
    if (std::string why = NotReplaceable(st.st_mode); !why.empty()) return refuse(s, std::move(why));
  }
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    Staged& s = staged_[i];
    if (const int code = InjectedFailure("rename")) return fail(s, code);
    if (::rename(s.temporary.c_str(), s.resolved.c_str()) != 0) return fail(s, errno);
    s.temporary.clear();
  }
  // The renames themselves reach the disk with their directories.
  std::vector<fs::path> synced;
  for (const Staged& s : staged_) {
    bool seen = false;
    for (const fs::path& d : synced) seen = seen || d == s.directory;
    if (seen) continue;
    synced.push_back(s.directory);
    const int dirFd = ::open(s.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }
  staged_.clear();
  return true;
}

bool WriteFileSafely(const fs::path& target, std::string_view contents, std::string& error) {
  FileReplacement replacement;
  return replacement.Stage(target, contents, error) && replacement.Commit(error);
}

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the directory releases the lock
}

bool DirectoryLock::Acquire(const fs::path& directory, std::string& error) {
  // The directory itself is locked, so a save leaves nothing in it; flock
  // needs no more than a descriptor opened for reading.
  fd_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error = Reason(errno);
    return false;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    error = Reason(errno);
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

}  // namespace quarrion
