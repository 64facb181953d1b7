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
  Staged s;
  s.target = target;
  s.resolved = target;
  // Through a symbolic link the file it points at is replaced, so the link
  // stays a link.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    s.resolved = fs::weakly_canonical(target, ec);
    if (ec) {
      error = ec.message();
      Drop();
      return false;
    }
  }
  s.directory = s.resolved.has_parent_path() ? s.resolved.parent_path() : fs::path(".");

  const bool exists = ::stat(s.resolved.c_str(), &st) == 0;
  int refusal = exists || errno == ENOENT ? 0 : errno;
  if (exists && S_ISDIR(st.st_mode)) refusal = EISDIR;
  // A file its owner made read-only stays as it is, even for a process
  // (root) that the system would let write it.
  if (exists && !refusal && (st.st_mode & 0222) == 0) refusal = EACCES;
  if (exists && !refusal && ::access(s.resolved.c_str(), W_OK) != 0) refusal = errno;
  if (refusal) {
    error = Reason(refusal);
    Drop();
    return false;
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
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
    if (::fchown(s.fd, st.st_uid, st.st_gid) != 0) (void)::fchown(s.fd, static_cast<uid_t>(-1), st.st_gid);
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
  auto fail = [&](const Staged& s, int code) {
    error = Reason(code);
    if (failedTarget) *failedTarget = s.target;
    Drop();
    return false;
  };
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
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

bool DirectoryLock::Acquire(const fs::path& directory, std::string& error) {
  const fs::path file = directory / kLockFileName;
  // Every editor opens the same file, so it stays; it holds nothing.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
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
