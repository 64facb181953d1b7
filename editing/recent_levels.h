#pragma once
// The level files read or written lately, newest first, for File > "Recent
// Levels". The list itself is kept between runs by the program (its settings
// store); here is its order and its limit.

#include <filesystem>
#include <string>
#include <vector>

namespace quarrion {

struct Editor;

class RecentLevels {
 public:
  static constexpr int kMax = 8;
  // The file goes to the front; an older entry of it goes, and beyond kMax the oldest.
  void Add(const std::filesystem::path& file);
  void Remove(const std::filesystem::path& file);
  void Set(std::vector<std::filesystem::path> files);
  const std::vector<std::filesystem::path>& files() const { return files_; }

 private:
  std::vector<std::filesystem::path> files_;
};

// Opens a recent level, asking first when the level has changes. A file that
// has gone is taken off the list, with a message.
void OpenRecentLevel(Editor& editor, const std::filesystem::path& file);

}  // namespace quarrion
