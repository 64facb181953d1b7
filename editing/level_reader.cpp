#include "editing/level_reader.h"

#include <algorithm>
#include <system_error>

#include "editing/directories.h"
#include "editing/editor.h"
#include "editing/placement.h"
#include "editing/reader_parts.h"
#include "editing/rubber_bands.h"
#include "editing/unsaved_work.h"
#include "editing/viewport.h"
#include "levelfile/band_text.h"
#include "levelfile/lua_text.h"
#include "levelfile/safe_file.h"
#include "model/text_util.h"

namespace quarrion {

namespace reader {

std::optional<std::string_view> LineSource::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  const std::size_t lf = text_.find('\n', pos_);
  std::string_view line;
  if (lf == std::string_view::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
  } else {
    line = text_.substr(pos_, lf - pos_);
    pos_ = lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  ++lineNumber_;
  return line;
}

void Context::Log(std::string_view logLine) {
  if (logged.Take()) editor.log.Append(logLine);
}

std::string Quoted(std::string_view name) { return "\"" + Excerpt(name, 40) + "\""; }

void StoreCut(Context& context, Text32& field, std::string_view text, std::string_view what) {
  field = text;
  if (field.size() < text.size())
    context.Note(std::string(what) + " cut to " + std::to_string(Text32::kCapacity) + " characters");
}

}  // namespace reader

namespace {

using reader::Context;

// "-- NAME=..." and "-- AUTHOR=...": everything after the first "=".
void ReadHeaderText(Context& context, std::string LevelSettings::*field, std::string_view logPrefix) {
  const std::size_t equals = context.text.find('=');
  if (equals == std::string_view::npos) {
    context.Note("no \"=\" in the line; the text is not set");
    return;
  }
  const std::string_view text = context.text.substr(equals + 1);
  context.editor.document.ChangeSettings([&](LevelSettings& s) { s.*field = text; });
  context.Log(std::string(logPrefix) + Excerpt(text));
}

void ReadBand(Context& context) {
  LevelDocument& level = context.editor.document;
  std::string text;
  std::string force;
  // A band the editor wrote comes back with its names as they are; the file
  // holds them as Lua literals.
  if (const auto band = ReadBandLine(context.text)) {
    text = ComposeBandText(band->ends, band->force);
    // A name holding the very text that separates the ends ("), vexlor.)
    // could not be told apart from it again; such a band is left out.
    const auto back = ParseBandText(text);
    if (!back || back->first != band->ends.first || back->second != band->ends.second) {
      context.Note("band names the band list cannot hold; band left out");
      return;
    }
    force = TwoDigits(band->force);
  } else {
    // Kept in the list, where the designer sees it. The writer writes a band
    // only from ends it can read in the text, anything else as a comment.
    text = context.text;
    const std::size_t comma = ForceCommaOf(context.text);
    context.Note(ParseBandText(text) ? "band line not in the editor's form; written back from the ends it names"
                                     : "band line not in the editor's form; kept, and written back as a comment");
    force = comma == std::string_view::npos ? "10" : TwoDigits(ReadInteger(context.text.substr(comma + 1)));
  }
  if (context.where) context.where->Band(level.bands().count(), context.line);
  level.AppendBand(text, "Rubber " + TwoDigits(level.bands().count() + 1), force);
}

void ReadVexlorLine(Context& context, std::string_view stripped) {
  Editor& editor = context.editor;
  const std::size_t equals = stripped.find('=');
  const std::string_view key =
      equals == std::string_view::npos ? stripped.substr(7) : stripped.substr(7, equals - 7);
  const std::string_view value = equals == std::string_view::npos ? std::string_view() : stripped.substr(equals + 1);
  if (key == "ConserveLevel") {
    const std::string lower = ToLowerAscii(value);
    if (lower == "true") {
      editor.document.ChangeSettings([](LevelSettings& s) { s.resetAfterDeath = false; });
      context.Log("level will NOT reset after death.");
    } else if (lower == "false") {
      editor.document.ChangeSettings([](LevelSettings& s) { s.resetAfterDeath = true; });
      context.Log("level will reset after death.");
    } else {
      context.Note("ConserveLevel is neither true nor false; the option is unchanged");
    }
  } else if (StartsWith(key, "AddConstantForce")) {
    context.Log(Excerpt(stripped));
    const std::size_t open = stripped.find('(');
    if (open == std::string_view::npos) {
      context.Note("no \"(\" in the force line; the force is unchanged");
      return;
    }
    const std::string forceX = std::to_string(ReadInteger(stripped.substr(open + 1)));
    editor.document.ChangeSettings([&](LevelSettings& s) { s.forceX = forceX; });
    const std::size_t comma = stripped.find(',', open + 1);
    if (comma == std::string_view::npos) {
      context.Note("no \",\" in the force line; only X is set");
      return;
    }
    const std::string forceY = std::to_string(ReadInteger(stripped.substr(comma + 1)));
    editor.document.ChangeSettings([&](LevelSettings& s) { s.forceY = forceY; });
  } else {
    context.Note("unknown vexlor setting");
  }
}

void ReadSizeLine(Context& context, std::string_view stripped) {
  Editor& editor = context.editor;
  const std::size_t equals = stripped.find('=');
  if (equals == std::string_view::npos) {
    context.Note("no \"=\" in the size line");
    return;
  }
  const char which = stripped.size() > 5 ? stripped[5] : '\0';
  const int value = ReadInteger(stripped.substr(equals + 1));
  if (which != 'w' && which != 'h') context.Note("neither \"levelw\" nor \"levelh\"; nothing stored");
  if (which == 'w' || which == 'h') {
    // The grid holds 100 columns and rows; a larger size would reach past it.
    if (value < 1 || value > kGridSize) {
      context.Note("size outside 1..100; not stored");
    } else if (which == 'w') {
      editor.document.SetSize(value, editor.document.levelh());
    } else {
      editor.document.SetSize(editor.document.levelw(), value);
    }
  }
  // A pair of the table runs the map-size command. The size is the pair's
  // already; what the command does to the windows (the view back at the
  // level's corner, the mini map shown) is done once the file is read, since
  // a file of size lines would otherwise redraw every window once a line.
  const int index = MapSizeIndex(editor.document.levelw(), editor.document.levelh());
  editor.mapSizeButton = index >= 0 ? kFirstMapSizeButton + index : 0;
  if (index >= 0) context.mapSizeCommandRan = true;
}

// What the map-size command did to the windows, for all the size lines of a file.
void ShowMapSizeCommand(Editor& editor) {
  editor.viewX = 0;
  editor.viewY = 0;
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
}

void ReadLine(Context& context) {
  Editor& editor = context.editor;
  const std::string_view line = context.text;
  const bool dash = !line.empty() && line[0] == '-';  // spares the object lines three tests
  if (dash && StartsWith(line, "-- NAME")) return ReadHeaderText(context, &LevelSettings::mapName, "map name: ");
  if (dash && StartsWith(line, "-- AUTHOR")) return ReadHeaderText(context, &LevelSettings::author, "author: ");
  if (Contains(line, "AddRubberBand")) return ReadBand(context);
  if (dash && StartsWith(line, "--")) return context.Note("comment");
  if (line.size() < 4) {
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) context.Note("shorter than 4 characters");
    return;
  }
  StripBlanksOutsideQuotes(line, context.stripped);
  const std::string_view stripped = context.stripped;
  if (StartsWith(stripped, "vexlor.")) return ReadVexlorLine(context, stripped);
  if (StartsWith(stripped, "oxyd_shuffle()")) {
    editor.document.ChangeSettings([](LevelSettings& s) { s.shuffleOxyds = true; });
    context.Log("oxyd stones will shuffle.");
    return;
  }
  if (StartsWith(stripped, "level")) return ReadSizeLine(context, stripped);
  if (StartsWith(stripped, "set_")) return reader::ReadObjectLine(context, stripped);
  // The writer's own lines that carry nothing the editor keeps.
  if (StartsWith(stripped, "localflag=") || StartsWith(stripped, "create_world(")) return;
  if (stripped.empty()) return;
  context.Note("not a level line");
}

void ReadLines(Editor& editor, std::string_view text, ReaderNotes* notes, SourceLines* where) {
  reader::LineSource lines(text);
  Context context{editor, notes, 0, {}, {}, {}, where, {}, false, {}, {}};
  while (const auto line = lines.Next()) {
    context.line = lines.lineNumber();
    context.text = *line;
    if (StartsWith(*line, "function ")) {
      reader::ReadFunctionBlock(context, lines);
    } else {
      ReadLine(context);
    }
  }
  if (context.logged.more() > 0) editor.log.Append(MoreLinesLikeThese(context.logged.more()));
  if (context.mapSizeCommandRan) ShowMapSizeCommand(editor);
}

int FinishReading(Editor& editor) {
  RebuildBandLinks(editor);
  editor.log.Append("all done.");
  editor.desktop.RefreshControls();
  return 1;
}

void StartReading(Editor& editor) {
  ResetMap(editor, MapReset::ForANewLevel);
  editor.document.ChangeSettings([](LevelSettings& s) { s.shuffleOxyds = false; });
}

// The file's text, or false after the log and a message box said why it
// could not be read.
bool ReadOrTell(Editor& editor, const std::filesystem::path& path, std::string& contents, ReaderNotes* notes) {
  std::string error;
  if (ReadWholeFile(path, contents, error)) return true;
  if (notes) notes->Add(0, path.string(), "could not be read: " + error);
  const std::string message = "could not read " + path.filename().string() + ": " + error;
  editor.log.Append(message);
  editor.desktop.ShowMessage(message);
  return false;
}

// The level from the text of its file, which becomes the level's file.
int ReadFileText(Editor& editor, const std::filesystem::path& path, std::string_view contents, ReaderNotes* notes) {
  const LevelDocument::Step step(editor.document, "Open Level");
  StartReading(editor);
  ReadLines(editor, contents, notes, nullptr);
  editor.document.MarkClean();
  editor.levelFile = InDirectory(editor.directories.chosen, path);
  LearnLevelPack(editor, editor.levelFile);
  editor.recent.Add(editor.levelFile);
  return FinishReading(editor);
}

}  // namespace

int ReadLevelText(Editor& editor, std::string_view text, ReaderNotes* notes, SourceLines* where) {
  const LevelDocument::Step step(editor.document, "Open Level");
  StartReading(editor);
  ReadLines(editor, text, notes, where);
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
  const std::filesystem::path start = LevelDialogStart(editor);
  const auto chosen = editor.desktop.AskOpenFile("Vexlor Maps", "*.lua", start);
  if (!chosen) return;
  const std::filesystem::path file = TakeChosenFile(editor, start, *chosen);
  const std::string name = file.filename().string();
  // The file is read once; one with nothing a level has is refused before
  // the level is touched.
  std::string contents;
  if (!ReadOrTell(editor, file, contents, nullptr)) return;
  if (!LooksLikeALevel(contents)) {
    const std::string message = name + " is not a level file.";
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
  std::string message = std::to_string(kept) + (kept == 1 ? " line of " : " lines of ") + name + " could not be used";
  if (notes.more() > 0) {
    editor.log.Append(MoreLinesLikeThese(notes.more()));
    message += ", " + MoreLinesLikeThese(notes.more());
  }
  editor.desktop.ShowMessage(message + "; see the log.");
}

bool LooksLikeALevel(std::string_view text) {
  reader::LineSource lines(text);
  std::string stripped;
  while (const auto line = lines.Next()) {
    StripBlanksOutsideQuotes(*line, stripped);
    if (StartsWith(stripped, "levelw") || StartsWith(stripped, "levelh") || StartsWith(stripped, "set_")) return true;
  }
  return false;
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
