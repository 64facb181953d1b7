#include "editing/recent_levels.h"

#include <algorithm>
#include <system_error>

#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/unsaved_work.h"
#include "editing/message_texts.h"

namespace quarrion {

void RecentLevels::Add(const std::filesystem::path& file) {
  Remove(file);
  files_.insert(files_.begin(), file);
  if (files_.size() > static_cast<std::size_t>(kMax)) files_.resize(kMax);
}

void RecentLevels::Remove(const std::filesystem::path& file) {
  files_.erase(std::remove(files_.begin(), files_.end(), file), files_.end());
}

void RecentLevels::Set(std::vector<std::filesystem::path> files) {
  files_.clear();
  for (auto it = files.rbegin(); it != files.rend(); ++it) Add(*it);
}

void OpenRecentLevel(Editor& editor, const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    editor.files.recent.Remove(file);
    editor.desktop.ShowMessage(WithArgs(message::kRecentLevelGone, {file.string()}));
    editor.desktop.RefreshControls();
    return;
  }
  if (!ConfirmLosingWork(editor)) return;
  // As a file chosen in the Open dialog, its directory is the one chosen last.
  if (file.has_parent_path()) editor.files.directories.chosen = file.parent_path();
  ReadLevelFile(editor, file);
}

}  // namespace quarrion
