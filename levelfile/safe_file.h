#pragma once
// Whole files in and out. A save never costs the old file: the new text goes
// to a temporary file in the target's directory, every write and the sync are
// checked, and only then is it put in place by a rename. Several files saved
// together (a pack save) are all written before any is renamed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tiles/whole_file.h"

namespace quarrion {

// Files replaced together. Stage writes each new text to a temporary file
// beside its target; Commit renames them over their targets in the order
// they were staged. Until Commit nothing the user sees has changed, and a
// replacement that is dropped (or whose process dies) leaves no file behind:
// temporary files are unnamed where the file system allows it, and otherwise
// removed by the next save into that directory once their process is gone.
//
// A replaced file keeps its permission bits, and its owner and group where
// the process may set them; a symbolic link keeps pointing at the file, whose
// text is replaced. A file without write permission is not replaced.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // False with the system's reason; the targets are untouched either way.
  // A failed Stage gives up the whole replacement: the files staged before
  // it are dropped too, and Commit then has nothing to do.
  bool Stage(const std::filesystem::path& target, std::string_view contents, std::string& error);
  // False with the reason and, in failedTarget, the target it concerns (as
  // given to Stage). Renames are the last step and do not fail on a sound
  // file system; should one fail, the files staged before it are in place.
  bool Commit(std::string& error, std::filesystem::path* failedTarget = nullptr);

 private:
  struct Staged {
    std::filesystem::path target;     // as the caller named it
    std::filesystem::path resolved;   // the file replaced: the target, or the file its link points at
    std::filesystem::path directory;  // where the temporary file lives
    int fd = -1;
    std::filesystem::path temporary;  // its name; empty while it has none
  };
  void Drop();
  std::vector<Staged> staged_;
};

// Returns true when the file now holds exactly the contents. On failure the
// target is as it was, no temporary file is left, and error holds the
// system's reason.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents, std::string& error);

// An exclusive advisory lock on a lock file in a directory, held until the
// object goes: two editors saving into one pack take turns.
class DirectoryLock {
 public:
  DirectoryLock() = default;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();
  // Waits for the lock; false with the system's reason.
  bool Acquire(const std::filesystem::path& directory, std::string& error);

 private:
  int fd_ = -1;
};

// The name of the lock file DirectoryLock uses, and the prefix of every
// temporary file a save makes; neither grows with the target's name.
inline constexpr std::string_view kLockFileName = ".quarrion-lock";
inline constexpr std::string_view kTemporaryPrefix = ".quarrion-tmp-";

// A test seam: when set, called before each step of a save ("create",
// "unnamed", "write", "sync", "link", "rename") with that step's name. A
// non-zero return fails the step with that errno, as the system would; a
// failed "unnamed" (a file system without unnamed files) makes the save use a
// named temporary file from the start.
using SaveStepHook = int (*)(std::string_view step);
void SetSaveStepHook(SaveStepHook hook);

}  // namespace quarrion
