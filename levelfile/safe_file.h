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
// beside the file it replaces; Commit renames them over their targets in the
// order they were staged. Until Commit nothing the user sees has changed, and a
// replacement that is dropped (or whose process dies) leaves no file behind:
// temporary files are unnamed where the file system allows it, and otherwise
// removed by the next save into that directory once their process is gone.
//
// A replaced file keeps its permission bits, and its owner and group where
// the process may set them. Through a symbolic link, or a chain of up to 40,
// the file the last link names gets the text and every link stays; a link to
// a file that does not exist yet makes that file, when its directory exists
// (a relative link is read from the link's own directory). A file without
// write permission is not replaced, nor anything that is not a regular file:
// a directory ("Is a directory"), or a device, pipe or socket ("not a regular
// file"), which is only looked at, never opened. The same holds for a node put
// in a target's place between Stage and Commit.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // False with the reason (the system's, or "not a regular file"); the
  // targets are untouched either way.
  // A failed Stage gives up the whole replacement: the files staged before
  // it are dropped too, and Commit then has nothing to do.
  bool Stage(const std::filesystem::path& target, std::string_view contents, std::string& error);
  // False with the reason and, in failedTarget, the target it concerns (as
  // given to Stage). A target that is no longer a regular file (or absent)
  // stops the commit before any rename. Renames are the last step and do not
  // fail on a sound file system; should one fail, the files staged before it
  // are in place.
  bool Commit(std::string& error, std::filesystem::path* failedTarget = nullptr);

 private:
  struct Staged {
    std::filesystem::path target;     // as the caller named it
    std::filesystem::path resolved;   // the file replaced: the target, or where its links lead
    std::filesystem::path directory;  // where the temporary file lives
    int fd = -1;
    std::filesystem::path temporary;  // its name; empty while it has none
  };
  void Drop();
  std::vector<Staged> staged_;
};

// Returns true when the file now holds exactly the contents. On failure the
// target is as it was, no temporary file is left, and error holds the
// reason, as Stage and Commit give it.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents, std::string& error);

// An exclusive advisory lock (flock) on a directory itself, opened for
// reading, held until the object goes: two editors saving into one pack take
// turns, and no lock file is left beside the pack's files.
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

// The prefix of every temporary file a save makes; it does not grow with the
// target's name.
inline constexpr std::string_view kTemporaryPrefix = ".quarrion-tmp-";

// A test seam: when set, called before each step of a save ("create",
// "unnamed", "write", "sync", "link", "rename") with that step's name. A
// non-zero return fails the step with that errno, as the system would; a
// failed "unnamed" (a file system without unnamed files) makes the save use a
// named temporary file from the start.
using SaveStepHook = int (*)(std::string_view step);
void SetSaveStepHook(SaveStepHook hook);

}  // namespace quarrion
