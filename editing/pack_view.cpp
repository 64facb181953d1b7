#include "editing/pack_view.h"

#include <algorithm>
#include <system_error>

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/level_reader.h"
#include "editing/map_picture.h"
#include "editing/unsaved_work.h"
#include "levelfile/pack_edit.h"
#include "levelfile/safe_names.h"
#include "model/text_util.h"
#include "tiles/whole_file.h"

namespace quarrion {
namespace fs = std::filesystem;
namespace {

std::vector<PackRow> RowsOf(const fs::path& index, std::string_view text) {
  const fs::path directory = index.parent_path();
  std::vector<PackRow> rows;
  std::error_code ec;
  for (std::string_view piece : PackIndexPieces(text)) {
    auto entry = ReadPackEntry(piece);
    if (!entry) continue;
    PackRow row;
    row.entry = std::move(*entry);
    row.levelFile = directory / LevelFileName(SafeFileBaseName(row.entry.file));
    row.missing = !fs::is_regular_file(row.levelFile, ec);
    // The picture a save wrote beside the level: named from the entry's
    // author and map name, else from the level file's name.
    const std::string stem = row.levelFile.stem().string();
    for (const fs::path& candidate : {directory / MapPictureFileName(row.entry.author, row.entry.name),
                                      directory / (stem.substr(0, stem.find('.')) + ".png")})
      if (row.picture.empty() && fs::is_regular_file(candidate, ec)) row.picture = candidate;
    rows.push_back(std::move(row));
  }
  return rows;
}

void Take(PackView& pack, std::string text) {
  pack.text = std::move(text);
  pack.error.clear();
  pack.rows = RowsOf(pack.index, pack.text);
}

std::string Shown(const PackView& pack) { return pack.index.filename().string(); }

// Writes the change over the index as shown; false (and logged) when it was
// not written.
bool Write(Editor& editor, const PackTextChange& change) {
  PackView& pack = editor.packView;
  if (pack.index.empty() || !pack.error.empty()) return false;
  const PackFileChange done = ChangePackIndexFile(pack.index, pack.text, change);
  switch (done.outcome) {
    case PackFileChange::Outcome::Written:
      Take(pack, done.index);
      editor.log.Append("<" + Shown(pack) + "> updated.");
      break;
    case PackFileChange::Outcome::Changed:
      Take(pack, done.index);
      editor.log.Append("<" + Shown(pack) + "> was changed by another program: it was read again and nothing was changed.");
      break;
    case PackFileChange::Outcome::Failed: editor.log.Append(done.error); break;
  }
  editor.desktop.RefreshControls();
  return done.outcome == PackFileChange::Outcome::Written;
}

bool Record(Editor& editor, PackStep step, const PackTextChange& change) {
  step.index = editor.packView.index;
  if (!Write(editor, change)) return false;
  editor.packView.history.Record(std::move(step));
  return true;
}

std::string WithName(std::string verb, const PackStep* step) {
  return step ? verb + " " + PackStepName(*step) : verb;
}

}  // namespace

std::vector<fs::path> PackIndexesIn(const fs::path& directory) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (StartsWith(name, "index_") && it->path().extension() == ".txt" && it->is_regular_file(ec)) found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

fs::path PackListDirectory(const Editor& editor) {
  if (editor.settings.levelsDirectory.empty()) return editor.files.directories.chosen;
  return InDirectory(editor.files.directories.start, editor.settings.levelsDirectory);
}

void ShowPack(Editor& editor, const fs::path& index) {
  PackView& pack = editor.packView;
  if (index != pack.index) pack.history.Clear();
  pack.index = index;
  std::string text, error;
  if (index.empty()) {
    pack.text.clear();
    pack.rows.clear();
    pack.error.clear();
  } else if (ReadWholeFile(index, text, error)) {
    Take(pack, std::move(text));
  } else {
    pack.text.clear();
    pack.rows.clear();
    pack.error = "could not read " + Shown(pack) + ": " + error;
  }
  editor.desktop.RefreshControls();
}

bool ReadPackAgain(Editor& editor) {
  PackView& pack = editor.packView;
  if (pack.index.empty()) return false;
  std::string text, error;
  const bool read = ReadWholeFile(pack.index, text, error);
  if (read && pack.error.empty() && text == pack.text) {
    // The levels beside it may have come or gone.
    pack.rows = RowsOf(pack.index, pack.text);
    return false;
  }
  ShowPack(editor, pack.index);
  return true;
}

bool MovePackEntry(Editor& editor, int from, int to) {
  const auto text = PackEntryText(editor.packView.text, from);
  if (!text || from == to) return false;
  return Record(editor, PackStep{PackStep::Kind::Move, {}, from, to, *text, {}},
                [&](std::string_view index, std::string& error) { return MoveInPackIndex(index, from, to, error); });
}

bool RemovePackEntry(Editor& editor, int n) {
  const auto text = PackEntryText(editor.packView.text, n);
  if (!text) return false;
  return Record(editor, PackStep{PackStep::Kind::Remove, {}, n, 0, *text, {}},
                [&](std::string_view index, std::string& error) { return RemoveFromPackIndex(index, n, error); });
}

bool SetPackEntryParTime(Editor& editor, int n, const std::string& parTime) {
  const auto before = PackEntryText(editor.packView.text, n);
  if (!before) return false;
  std::string error;
  const auto changed = SetPackParTime(editor.packView.text, n, parTime, error);
  const auto after = changed ? PackEntryText(*changed, n) : std::nullopt;
  if (!after || *after == *before) return false;
  return Record(editor, PackStep{PackStep::Kind::ParTime, {}, n, n, *before, *after},
                [&](std::string_view index, std::string& e) { return SetPackParTime(index, n, parTime, e); });
}

namespace {

// Takes the pack's history one step back (undo) or forward: the step is
// written to the index, then the history moves.
bool StepPackHistory(Editor& editor, bool undo) {
  PackView& pack = editor.packView;
  const PackStep* step = undo ? pack.history.nextUndo() : pack.history.nextRedo();
  if (!step || step->index != pack.index) return false;
  const PackStep kept = *step;
  if (!Write(editor, [&](std::string_view index, std::string& error) {
        return undo ? UndoPackStepOn(kept, index, error) : RedoPackStepOn(kept, index, error);
      }))
    return false;
  if (undo)
    pack.history.Undone();
  else
    pack.history.Redone();
  editor.desktop.RefreshControls();
  return true;
}

}  // namespace

bool UndoPackChange(Editor& editor) { return StepPackHistory(editor, true); }

bool RedoPackChange(Editor& editor) { return StepPackHistory(editor, false); }

std::string PackUndoText(const PackView& pack) { return WithName("Undo", pack.history.nextUndo()); }
std::string PackRedoText(const PackView& pack) { return WithName("Redo", pack.history.nextRedo()); }

std::string UndoStepName(const Editor& editor) {
  if (!editor.packView.focused) return std::string(editor.document.history().undoName());
  const PackStep* step = editor.packView.history.nextUndo();
  return step ? PackStepName(*step) : std::string();
}

std::string RedoStepName(const Editor& editor) {
  if (!editor.packView.focused) return std::string(editor.document.history().redoName());
  const PackStep* step = editor.packView.history.nextRedo();
  return step ? PackStepName(*step) : std::string();
}

void OpenPackEntry(Editor& editor, int n) {
  PackView& pack = editor.packView;
  if (n < 1 || n > static_cast<int>(pack.rows.size())) return;
  const PackRow row = pack.rows[static_cast<std::size_t>(n - 1)];
  if (row.missing) {
    editor.log.Append("could not open " + row.levelFile.filename().string() + ": it is missing");
    return;
  }
  if (!ConfirmLosingWork(editor)) return;
  editor.files.directories.chosen = row.levelFile.parent_path();
  if (ReadLevelFile(editor, row.levelFile)) editor.files.pack = pack.index;
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
