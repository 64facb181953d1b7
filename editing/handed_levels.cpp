#include "editing/handed_levels.h"

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/unsaved_work.h"

namespace quarrion {

void OpenHandedLevels(Editor& editor, const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return;
  Directories& directories = editor.files.directories;
  auto full = [&directories](const std::filesystem::path& file) {
    return InDirectory(directories.start, file).lexically_normal();
  };
  if (ConfirmLosingWork(editor)) {
    const std::filesystem::path file = full(files.front());
    // As a file chosen in the Open dialog, its directory is the one chosen last.
    if (file.has_parent_path()) directories.chosen = file.parent_path();
    OpenLevelFile(editor, file);
  }
  for (std::size_t i = 1; i < files.size(); ++i)
    editor.log.Append("not opened, one level at a time: " + full(files[i]).string());
}

}  // namespace quarrion
