#include "editing/unsaved_work.h"

#include <system_error>

#include "editing/editor.h"
#include "editing/level_saving.h"
#include "levelfile/level_pack.h"
#include "model/translatable.h"

namespace quarrion {

namespace fs = std::filesystem;

std::string WindowCaption(const Modes& modes, const LevelFiles& files, const LevelDocument& level) {
  std::string caption = modes.caption;
  if (!files.level.empty()) caption += " - " + files.level.filename().string();
  if (level.modified()) caption += " *";
  if (modes.trying) caption += " (trying)";
  return caption;
}

bool ConfirmLosingWork(Editor& editor) {
  if (!editor.document.modified()) return true;
  const int answer =
      editor.desktop.Ask(QT_TRANSLATE_NOOP("Message", "The level has changes that are not saved. Save them?"),
                           {QT_TRANSLATE_NOOP("Message", "Save"), QT_TRANSLATE_NOOP("Message", "Discard"),
                            QT_TRANSLATE_NOOP("Message", "Cancel")});
  if (answer == 0) return SaveLevel(editor);
  if (answer == 1) {
    RemoveRecoveryCopy(editor.recovery);
    return true;
  }
  return false;
}

bool SaveLevel(Editor& editor) {
  std::error_code ec;
  if (!editor.files.pack.empty() && fs::is_directory(editor.files.pack.parent_path(), ec))
    return SaveIntoLevelPack(editor, editor.files.pack);
  return SaveToLevelPack(editor);
}

void LearnLevelPack(LevelFiles& files, const fs::path& levelFile) { files.pack = FindPackListing(levelFile); }

}  // namespace quarrion
