#include "editing/level_saving.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/level_check.h"
#include "editing/unsaved_work.h"
#include "editing/message_texts.h"
#include "levelfile/level_pack.h"
#include "levelfile/level_writer.h"
#include "levelfile/safe_file.h"
#include "levelfile/safe_names.h"
#include "model/text_list.h"
#include "model/text_util.h"
#include "model/translatable.h"

namespace quarrion {

namespace fs = std::filesystem;

namespace {

// Why a directory cannot hold the save, or nothing when it can.
std::optional<std::string> MissingDirectory(const fs::path& directory) {
  std::error_code ec;
  if (fs::is_directory(directory, ec)) return std::nullopt;
  if (!ec) ec = std::make_error_code(fs::exists(directory) ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
  return WithArgs(message::kCouldNotChangeTo, {directory.string(), ec.message()});
}

// A file as messages name it: relative to the levels directory (the
// directory chosen last when there is none) when it lies inside, otherwise
// as given.
// The pack save and the level writer speak of files the same way.
std::string ShownName(const Editor& editor, const fs::path& file) {
  const std::string& levels = editor.settings.levelsDirectory;
  const fs::path base = levels.empty() ? editor.files.directories.chosen : InDirectory(editor.files.directories.start, levels);
  const fs::path relative = file.lexically_normal().lexically_relative(base.lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return file.string();
  return relative.string();
}

// What a written level file does to the session: the level is its file's,
// and unmodified, so no recovery copy is needed any more.
void LevelWritten(Editor& editor, const fs::path& file) {
  editor.document.MarkClean();
  editor.files.level = file;
  editor.files.recent.Add(editor.files.level);
  editor.files.directories.picture = file.parent_path();
  RemoveRecoveryCopy(editor.recovery);
  // The map picture is drawn from the level at the next paint: no window needs hiding for it.
  editor.modes.deferredPicture = true;
  editor.desktop.InvalidateMapView();
}

// The map name and author of the level in a pack's level file: from its
// entry in the pack index when it has one, else from the file's first lines.
std::pair<std::string, std::string> LevelInFile(const fs::path& levelPath, const fs::path& indexPath) {
  std::string text, error;
  const std::string base = levelPath.stem().string();
  if (ReadWholeFile(indexPath, text, error))
    for (std::string_view piece : PackIndexPieces(text))
      if (const auto entry = ReadPackEntry(piece); entry && EqualsIgnoringCase(PackFieldText(entry->file), base))
        return {entry->name, entry->author};
  std::pair<std::string, std::string> found;
  if (!ReadWholeFile(levelPath, text, error)) return found;
  std::string_view rest = text;
  for (int line = 0; line < 2 && !rest.empty(); ++line) {
    const auto end = rest.find_first_of("\r\n");
    const std::string_view head = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    while (!rest.empty() && (rest.front() == '\r' || rest.front() == '\n')) rest.remove_prefix(1);
    if (StartsWith(head, "-- NAME=")) found.first = head.substr(8);
    if (StartsWith(head, "-- AUTHOR=")) found.second = head.substr(10);
  }
  return found;
}

// The level's file text; what the writer could write only as a comment goes to the log.
std::string LevelText(Editor& editor) {
  std::vector<std::string> notes;
  std::string text = FormatLevel(editor.document, editor.images, &notes, editor.settings.luaForm);
  for (const std::string& note : notes) editor.log.Append(note);
  return text;
}

// Whether the save may write the level file: asked, refused or allowed as
// the caller says when it holds another level.
bool MayReplace(Editor& editor, const fs::path& levelPath, const fs::path& indexPath, OtherLevelFile otherLevel);

}  // namespace

void Report(Editor& editor, const std::string& line) {
  editor.log.Append(line);
  editor.desktop.ShowMessage(line);
}

std::optional<std::string> OtherLevelQuestion(const LevelFiles& files, const fs::path& levelPath, const fs::path& indexPath) {
  std::error_code ec;
  // Only a file can hold a level; anything else in its place the write refuses.
  if (!fs::is_regular_file(levelPath, ec)) return std::nullopt;
  if (!files.level.empty() && fs::equivalent(levelPath, files.level, ec)) return std::nullopt;
  const auto [name, author] = LevelInFile(levelPath, indexPath);
  // The names come from a file: they are shown as the pack index holds them,
  // without a control character that could bend the message.
  return WithArgs(message::kPackHoldsLevel,
                  {PackFieldText(levelPath.filename().string()), PackFieldText(name), PackFieldText(author)});
}

namespace {

bool MayReplace(Editor& editor, const fs::path& levelPath, const fs::path& indexPath, OtherLevelFile otherLevel) {
  if (otherLevel == OtherLevelFile::Replace) return true;
  const auto question = OtherLevelQuestion(editor.files, levelPath, indexPath);
  if (!question) return true;
  if (otherLevel == OtherLevelFile::Refuse) {
    editor.log.Append(*question);
    return false;
  }
  return editor.desktop.Ask(*question, {QT_TRANSLATE_NOOP("Message", "Replace"),
                                        QT_TRANSLATE_NOOP("Message", "Cancel")}) == 0;
}

}  // namespace

bool WriteLevelFile(Editor& editor, const std::filesystem::path& path) {
  const std::string text = LevelText(editor);
  std::string error;
  if (!WriteFileSafely(path, text, error)) {
    Report(editor, WithArgs(message::kCouldNotWrite, {ShownName(editor, path), error}));
    return false;
  }
  LevelWritten(editor, path);
  return true;
}

bool SaveToLevelPack(Editor& editor) {
  std::error_code made;
  if (editor.settings.madeOnFirstSave)
    fs::create_directories(InDirectory(editor.files.directories.start, editor.settings.levelsDirectory), made);
  // A levels directory that is gone only costs the dialog its starting place.
  const fs::path start = LevelDialogStart(editor.settings, editor.files.directories, editor.log);
  const auto chosen = editor.desktop.AskSaveFile(QT_TRANSLATE_NOOP("Message", "Vexlor Map-Packs"), "index_*.txt", start);
  if (!chosen) return false;
  return SaveIntoLevelPack(editor, TakeChosenFile(editor.files.directories, start, *chosen));
}

bool SaveIntoLevelPack(Editor& editor, const fs::path& chosen, OtherLevelFile otherLevel) {
  LogLevelErrors(editor);
  const LevelSettings& settings = editor.document.settings();
  const PackEntry saved = SavedLevelEntry(settings.author, settings.mapName);
  // Everything of one save lies in the chosen file's directory (the map
  // picture is written there too).
  const fs::path directory = chosen.has_parent_path() ? chosen.parent_path() : fs::path(".");
  if (auto failure = MissingDirectory(directory)) {
    Report(editor, *failure);
    return false;
  }
  // The pack's directory is the one chosen last from now on, as when it was
  // chosen in the dialog.
  editor.files.directories.chosen = directory;
  auto shown = [&](const fs::path& file) { return ShownName(editor, directory / file); };
  std::error_code ec;

  const std::string indexName = PackIndexFileName(chosen.filename().string());
  const std::string packName = PackName(indexName);
  const fs::path indexPath = directory / indexName;
  const fs::path levelPath = directory / LevelFileName(saved.file);
  const fs::path registryPath = directory / "index.lua";

  // The question comes before the lock: another editor saving into this
  // pack does not wait for the user's answer.
  if (!MayReplace(editor, levelPath, indexPath, otherLevel)) return false;

  // Another editor saving into this directory waits until this save is
  // done, so neither loses the other's entry or registers a pack twice.
  std::string error;
  DirectoryLock lock;
  if (!lock.Acquire(directory, error)) {
    Report(editor, WithArgs(message::kCouldNotLock, {directory.string(), error}));
    return false;
  }

  const auto status = fs::symlink_status(indexPath, ec);
  const bool isNew = status.type() == fs::file_type::not_found;
  std::string oldIndex;
  if (isNew) {
    editor.log.Append("registering new level pack ...");
  } else {
    editor.log.Append("opening existing level pack ...");
    // A pack index we cannot read is never replaced: its entries would be lost.
    if (!ReadWholeFile(indexPath, oldIndex, error)) {
      Report(editor, WithArgs(message::kCouldNotRead, {shown(indexName), error}));
      return false;
    }
  }
  // The pack is registered whenever index.lua lacks its line, so a save
  // that died after making the index still gets the pack registered.
  std::string registry;
  if (fs::symlink_status(registryPath, ec).type() != fs::file_type::not_found &&
      !ReadWholeFile(registryPath, registry, error)) {
    Report(editor, WithArgs(message::kCouldNotRead, {shown("index.lua"), error}));
    return false;
  }
  const bool registering = !HasPackRegistration(registry, indexName, packName);

  // The level file first, then the index that lists it, then the
  // registration of the index: whatever point a failure reaches, no entry
  // names a missing level and no registration a missing index.
  FileReplacement replacement;
  auto stage = [&](const fs::path& path, std::string_view text) {
    if (replacement.Stage(path, text, error)) return true;
    Report(editor, WithArgs(message::kCouldNotWrite, {shown(path.filename()), error}));
    return false;
  };
  if (!stage(levelPath, LevelText(editor))) return false;
  if (!stage(indexPath, RewritePackIndex(oldIndex, saved))) return false;
  if (registering && !stage(registryPath, registry + PackRegistrationText(indexName, packName))) return false;
  fs::path failed;
  if (!replacement.Commit(error, &failed)) {
    Report(editor, WithArgs(message::kCouldNotWrite, {shown(failed.filename()), error}));
    return false;
  }

  if (registering) editor.log.Append("level pack <" + indexName + "> registered.");
  if (isNew) editor.log.Append("creating level pack ...");
  editor.log.Append("<" + indexName + "> updated.");
  LevelWritten(editor, levelPath);
  // The next "Save" goes into this pack without asking.
  editor.files.pack = indexPath;
  return true;
}

}  // namespace quarrion
