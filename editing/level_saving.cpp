#include "editing/level_saving.h"

#include <optional>
#include <string>
#include <system_error>

#include "editing/editor.h"
#include "levelfile/level_pack.h"
#include "levelfile/level_writer.h"
#include "levelfile/safe_file.h"
#include "levelfile/safe_names.h"

namespace quarrion {

namespace fs = std::filesystem;

namespace {

void Report(Editor& editor, const std::string& line) {
  editor.log.Append(line);
  editor.desktop.ShowMessage(line);
}

std::optional<std::string> ChangeDirectory(const fs::path& directory) {
  std::error_code ec;
  fs::current_path(directory, ec);
  if (!ec) return std::nullopt;
  return "could not change to " + directory.string() + ": " + ec.message();
}

}  // namespace

bool WriteLevelFile(Editor& editor, const std::filesystem::path& path) {
  const std::string text = FormatLevel(editor.document, editor.images);
  std::string error;
  if (!WriteFileSafely(path, text, error)) {
    Report(editor, "could not write " + path.string() + ": " + error);
    return false;
  }
  editor.document.MarkClean();
  for (ToolWindow window : {ToolWindow::MiniMap, ToolWindow::Log, ToolWindow::RubberBand, ToolWindow::Palette})
    editor.desktop.ShowToolWindow(window, false);
  editor.deferredPicture = true;
  editor.desktop.InvalidateMapView();
  return true;
}

void SaveToLevelPack(Editor& editor) {
  const LevelSettings& settings = editor.document.settings();
  const PackEntry saved = SavedLevelEntry(settings.author, settings.mapName);

  // A levels directory that is gone only costs the dialog its starting place.
  if (!editor.settings.levelsDirectory.empty())
    if (auto failure = ChangeDirectory(editor.settings.levelsDirectory)) editor.log.Append(*failure);
  const auto chosen = editor.desktop.AskSaveFile("Vexlor Map-Packs", "index_*.txt");
  if (!chosen) return;

  // Everything of one save lies in the chosen file's directory, which also
  // stays the working directory (the map picture is written there).
  std::error_code ec;
  fs::path directory = fs::absolute(*chosen, ec).parent_path();
  if (ec || directory.empty()) directory = fs::current_path(ec);
  if (auto failure = ChangeDirectory(directory)) {
    Report(editor, *failure);
    return;
  }

  const std::string indexName = PackIndexFileName(chosen->filename().string());
  const fs::path indexPath = directory / indexName;
  const auto status = fs::status(indexPath, ec);
  std::string oldText;
  const bool isNew = status.type() == fs::file_type::not_found;
  if (isNew) {
    editor.log.Append("registering new level pack ...");
  } else {
    editor.log.Append("opening existing level pack ...");
    std::string why = ec ? ec.message() : std::string();
    // A pack index we cannot read is never replaced: its entries would be lost.
    if (ec || !ReadWholeFile(indexPath, oldText, why)) {
      Report(editor, "could not read " + indexName + ": " + why);
      return;
    }
  }

  std::string error;
  if (!WriteFileSafely(indexPath, RewritePackIndex(oldText, saved), error)) {
    Report(editor, "could not write " + indexName + ": " + error);
    return;
  }
  if (isNew) {
    // Registered only once the pack index is there, so the game never meets
    // a pack without its index; and when the registration fails, the new
    // index goes again so that the next save registers the pack.
    if (!AppendToFile(directory / "index.lua", PackRegistrationText(indexName, PackName(indexName)), error)) {
      Report(editor, "could not write index.lua: " + error);
      fs::remove(indexPath, ec);
      return;
    }
    editor.log.Append("level pack <" + indexName + "> registered.");
    editor.log.Append("creating level pack ...");
  }
  editor.log.Append("<" + indexName + "> updated.");

  WriteLevelFile(editor, directory / LevelFileName(saved.file));
}

}  // namespace quarrion
