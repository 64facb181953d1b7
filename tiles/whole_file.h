#pragma once
// The one way the editor reads a file. It sits with the BMP reader, the
// lowest layer that reads files, so that every reader above can use it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace quarrion {

// The limits of the readers that use ReadWholeFile.
constexpr std::size_t kMaxLevelFileBytes = std::size_t{64} << 20;  // levels, pack indexes, index.lua
constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// Reads a whole plain file of at most maxBytes. The file is opened without
// blocking and looked at before anything is read, so a pipe, a device or a
// directory of that name is refused rather than waited on ("not a plain
// file", "is a directory"). False with the reason: the system's, or "larger
// than N MiB".
bool ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error,
                   std::size_t maxBytes = kMaxLevelFileBytes);

// A directory kept open while many of its files are read: each is then
// opened by its name within it, without the system walking the whole path
// again. A directory that cannot be opened so reads its files by path.
class DirectoryHandle {
 public:
  explicit DirectoryHandle(std::filesystem::path path);
  ~DirectoryHandle();
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;

  // The names of its entries, in the system's order, each with whether the
  // listing gives it as a plain file (not a link, not of a kind the system
  // did not say); nothing when the directory is not open.
  struct Entry {
    std::string name;
    bool plain;
  };
  std::vector<Entry> List() const;

  const std::filesystem::path& path() const { return path_; }
  bool open() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  std::filesystem::path path_;
  int fd_;
};

// ReadWholeFile of the file `name` in the directory. listedAsPlain: the
// directory's listing gave the name as a plain file (not a link), which
// spares asking the file what it is.
bool ReadWholeFileIn(const DirectoryHandle& directory, const std::string& name, std::string& contents,
                     std::string& error, std::size_t maxBytes, bool listedAsPlain = false);

}  // namespace quarrion
