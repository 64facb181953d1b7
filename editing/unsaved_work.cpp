#include "editing/unsaved_work.h"

#include <string_view>
#include <system_error>

#include "editing/editor.h"
#include "editing/level_saving.h"
#include "levelfile/level_pack.h"
#include "tiles/whole_file.h"
#include "model/text_list.h"
#include "model/text_util.h"

namespace quarrion {

namespace fs = std::filesystem;

std::string WindowCaption(const Editor& editor) {
  std::string caption = editor.caption;
  if (!editor.levelFile.empty()) caption += " - " + editor.levelFile.filename().string();
  if (editor.document.modified()) caption += " *";
  return caption;
}

bool ConfirmLosingWork(Editor& editor) {
  if (!editor.document.modified()) return true;
  const int answer =
      editor.desktop.Ask("The level has changes that are not saved. Save them?", {"Save", "Discard", "Cancel"});
  if (answer == 0) return SaveLevel(editor);
  if (answer == 1) {
    RemoveRecoveryCopy(editor);
    return true;
  }
  return false;
}

bool SaveLevel(Editor& editor) {
  std::error_code ec;
  if (!editor.levelPack.empty() && fs::is_directory(editor.levelPack.parent_path(), ec))
    return SaveIntoLevelPack(editor, editor.levelPack);
  return SaveToLevelPack(editor);
}

void LearnLevelPack(Editor& editor, const fs::path& levelFile) {
  editor.levelPack.clear();
  std::error_code ec;
  const fs::path directory = levelFile.has_parent_path() ? levelFile.parent_path() : fs::path(".");
  const std::string base = levelFile.stem().string();
  int found = 0;
  fs::path pack;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!StartsWith(name, "index_") || it->path().extension() != ".txt") continue;
    std::string text, error;
    if (!ReadWholeFile(it->path(), text, error)) continue;
    bool lists = false;
    for (std::string_view piece : PackIndexPieces(text)) {
      const auto entry = ReadPackEntry(piece);
      lists = lists || (entry && EqualsIgnoringCase(PackFieldText(entry->file), base));
    }
    if (lists) {
      ++found;
      pack = it->path();
    }
  }
  if (found == 1) editor.levelPack = pack;
}

}  // namespace quarrion
