#include "editing/level_reader.h"

#include <system_error>

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/try_mode.h"
#include "editing/unsaved_work.h"
#include "editing/viewport.h"
#include "editing/message_texts.h"
#include "tiles/whole_file.h"
#include "model/translatable.h"

namespace quarrion {

namespace {

// What the map-size command did to the windows, for all the size lines of a file.
void ShowMapSizeCommand(Editor& editor) {
  editor.view.x = 0;
  editor.view.y = 0;
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
}

// The document read from the text, then what the reading does to the rest of
// the editor: the current kind is the last object's layer, a size line runs
// the map-size command (checking the size's button, or none), and the
// reading's lines go to the log.
void ReadIntoEditor(Editor& editor, std::string_view text, ReaderNotes* notes, SourceLines* where) {
  LevelReadOptions options;
  options.kind = editor.catalogue.current.kind;
  options.random = &editor.random;
  options.notes = notes;
  options.where = where;
  const LevelReadReport report = ReadLevel(editor.document, editor.images, text, options);
  // The file's bands are new: none of them is selected for Set to change.
  editor.modes.rubber.selected = -1;
  // The selection and a paste under way were the old level's.
  DropSelection(editor);
  editor.catalogue.current.kind = report.kind;
  if (report.sizeLineRead) {
    const int index = MapSizeIndex(editor.document.levelw(), editor.document.levelh());
    editor.view.mapSizeButton = index >= 0 ? kFirstMapSizeButton + index : 0;
  }
  if (report.mapSizeRead) ShowMapSizeCommand(editor);
  for (const std::string& line : report.log.lines().items()) editor.log.Append(line);
}

// Once the level's file is known too: the view with the bands the reading
// linked, and every control.
int FinishReading(Editor& editor) {
  editor.desktop.InvalidateMapView();
  editor.log.Append("all done.");
  editor.desktop.RefreshControls();
  return 1;
}

// The file's text, or false after the log and a message box said why it
// could not be read.
bool ReadOrTell(Editor& editor, const std::filesystem::path& path, std::string& contents, ReaderNotes* notes) {
  std::string error;
  if (ReadWholeFile(path, contents, error)) return true;
  if (notes) notes->Add(0, path.string(), "could not be read: " + error);
  const std::string message = WithArgs(message::kCouldNotRead, {path.filename().string(), error});
  editor.log.Append(message);
  editor.desktop.ShowMessage(message);
  return false;
}

// The level from the text of its file, which becomes the level's file.
int ReadFileText(Editor& editor, const std::filesystem::path& path, std::string_view contents, ReaderNotes* notes) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Open Level"));
  ReadIntoEditor(editor, contents, notes, nullptr);
  editor.document.MarkClean();
  editor.files.level = InDirectory(editor.files.directories.chosen, path);
  LearnLevelPack(editor.files, editor.files.level);
  editor.files.recent.Add(editor.files.level);
  return FinishReading(editor);
}

}  // namespace

int ReadLevelText(Editor& editor, std::string_view text, ReaderNotes* notes, SourceLines* where) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Open Level"));
  ReadIntoEditor(editor, text, notes, where);
  editor.document.MarkClean();
  return FinishReading(editor);
}

int ReadLevelFile(Editor& editor, const std::filesystem::path& path, ReaderNotes* notes) {
  // The file is read before anything is reset: one that cannot be read
  // leaves the level as it was, and says why.
  std::string contents;
  if (!ReadOrTell(editor, path, contents, notes)) return 0;
  return ReadFileText(editor, path, contents, notes);
}

void OpenLevelCommand(Editor& editor) {
  const std::filesystem::path start = LevelDialogStart(editor.settings, editor.files.directories, editor.log);
  const auto chosen = editor.desktop.AskOpenFile(QT_TRANSLATE_NOOP("Message", "Vexlor Maps"), "*.lua", start);
  if (!chosen) return;
  OpenLevelFile(editor, TakeChosenFile(editor.files.directories, start, *chosen));
}

void OpenLevelFile(Editor& editor, const std::filesystem::path& file) {
  // A level opened (dropped, named on the command line) ends trying the one before.
  LeaveTryMode(editor);
  const std::string name = file.filename().string();
  // The file is read once; one with nothing a level has is refused before
  // the level is touched.
  std::string contents;
  if (!ReadOrTell(editor, file, contents, nullptr)) return;
  if (!LooksLikeALevel(contents)) {
    const std::string message = WithArgs(message::kNotALevelFile, {name});
    editor.log.Append(message);
    editor.desktop.ShowMessage(message);
    return;
  }
  // What the file could not give is told: each line in the log, their number in a box.
  ReaderNotes notes;
  ReadFileText(editor, file, contents, &notes);
  if (notes.empty()) return;
  for (const ReaderNote& note : notes.kept())
    editor.log.Append("line " + std::to_string(note.line) + ": " + Printable(note.why) + ": " + Printable(note.text));
  const std::size_t kept = notes.kept().size();
  if (notes.more() > 0) editor.log.Append(MoreLinesLikeThese(notes.more()));
  const std::string count = std::to_string(kept);
  if (notes.more() > 0)
    editor.desktop.ShowMessage(WithArgs(message::kLinesNotUsedAndMore, {count, name, std::to_string(notes.more())}));
  else
    editor.desktop.ShowMessage(WithArgs(kept == 1 ? message::kLineNotUsed : message::kLinesNotUsed, {count, name}));
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      out.push_back(c);
    } else {
      out += "\\x";
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    }
  }
  return out;
}

}  // namespace quarrion
