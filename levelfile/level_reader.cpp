#include "levelfile/level_reader.h"

#include "levelfile/band_links.h"
#include "levelfile/band_text.h"
#include "levelfile/level_objects.h"
#include "levelfile/lua_text.h"
#include "levelfile/reader_parts.h"
#include "model/map_sizes.h"
#include "model/text_util.h"
#include "model/translatable.h"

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
  if (logged.Take()) report.log.Append(logLine);
}

std::string Quoted(std::string_view name) { return "\"" + Excerpt(name, 40) + "\""; }

void StoreCut(Context& context, Text32& field, std::string_view text, std::string_view what) {
  // The limit counts characters: a name of 20 two-byte letters is whole.
  if (CharacterPrefix(text, Text32::kCapacity) < text.size())
    context.Note(std::string(what) + " cut to " + std::to_string(Text32::kCapacity) + " characters");
  field = text;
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
  context.level.ChangeSettings([&](LevelSettings& s) { s.*field = text; });
  context.Log(std::string(logPrefix) + Excerpt(text));
}

void ReadBand(Context& context) {
  LevelDocument& level = context.level;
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
  LevelDocument& level = context.level;
  const std::size_t equals = stripped.find('=');
  const std::string_view key =
      equals == std::string_view::npos ? stripped.substr(7) : stripped.substr(7, equals - 7);
  const std::string_view value = equals == std::string_view::npos ? std::string_view() : stripped.substr(equals + 1);
  if (key == "ConserveLevel") {
    const std::string lower = ToLowerAscii(value);
    if (lower == "true") {
      level.ChangeSettings([](LevelSettings& s) { s.resetAfterDeath = false; });
      context.Log("level will NOT reset after death.");
    } else if (lower == "false") {
      level.ChangeSettings([](LevelSettings& s) { s.resetAfterDeath = true; });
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
    level.ChangeSettings([&](LevelSettings& s) { s.forceX = forceX; });
    const std::size_t comma = stripped.find(',', open + 1);
    if (comma == std::string_view::npos) {
      context.Note("no \",\" in the force line; only X is set");
      return;
    }
    const std::string forceY = std::to_string(ReadInteger(stripped.substr(comma + 1)));
    level.ChangeSettings([&](LevelSettings& s) { s.forceY = forceY; });
  } else {
    context.Note("unknown vexlor setting");
  }
}

void ReadSizeLine(Context& context, std::string_view stripped) {
  LevelDocument& level = context.level;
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
      level.SetSize(value, level.levelh());
    } else {
      level.SetSize(level.levelw(), value);
    }
  }
  // The editor runs its map-size command for a line that leaves one of the
  // nine sizes; what the command does to the windows is done once the file
  // is read, since a file of size lines would otherwise redraw every window
  // once a line.
  context.report.sizeLineRead = true;
  if (MapSizeIndex(level.levelw(), level.levelh()) >= 0) context.report.mapSizeRead = true;
}

void ReadLine(Context& context) {
  const std::string_view line = context.text;
  const bool dash = !line.empty() && line[0] == '-';  // spares the object lines three tests
  if (dash && StartsWith(line, "-- NAME")) return ReadHeaderText(context, &LevelSettings::mapName, "map name: ");
  if (dash && StartsWith(line, "-- AUTHOR")) return ReadHeaderText(context, &LevelSettings::author, "author: ");
  if (Contains(line, "AddRubberBand")) return ReadBand(context);
  // Comments and blank lines are the file's own; only lines meant for the
  // level that could not be used are noted.
  if (dash && StartsWith(line, "--")) return;
  if (line.find_first_not_of(" \t\r\f\v") == std::string_view::npos) return;
  if (line.size() < 4) return context.Note("shorter than 4 characters");
  // An object line's table is read from the line as it stands, its blanks
  // skipped as it is read: only the line's start up to the table is stripped.
  const std::size_t brace = StripBlanksOutsideQuotesUpTo(line, '{', context.stripped);
  if (brace != std::string_view::npos && StartsWith(context.stripped, "set_") &&
      reader::ObjectLineStartIn(context.stripped))
    return reader::ReadObjectLine(context, context.stripped, line.substr(brace + 1));
  if (brace != std::string_view::npos) StripBlanksOutsideQuotes(line, context.stripped);
  const std::string_view stripped = context.stripped;
  if (StartsWith(stripped, "vexlor.")) return ReadVexlorLine(context, stripped);
  if (StartsWith(stripped, "oxyd_shuffle()")) {
    context.level.ChangeSettings([](LevelSettings& s) { s.shuffleOxyds = true; });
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

void ReadLines(Context& context, std::string_view text) {
  reader::LineSource lines(text);
  while (const auto line = lines.Next()) {
    context.line = lines.lineNumber();
    context.text = *line;
    if (StartsWith(*line, "function ")) {
      reader::ReadFunctionBlock(context, lines);
    } else {
      ReadLine(context);
    }
  }
  if (context.logged.more() > 0) context.report.log.Append(MoreLinesLikeThese(context.logged.more()));
}

}  // namespace

LevelReadReport ReadLevel(LevelDocument& level, const ImageTable& images, std::string_view text,
                          const LevelReadOptions& options) {
  LevelReadReport report;
  report.kind = options.kind;
  std::mt19937 own{1u};
  Context context(level, images, options.random ? *options.random : own, report, options.notes, options.where);
  const LevelDocument::Step step(level, QT_TRANSLATE_NOOP("Step", "Open Level"));
  ResetLevel(level, images, LevelReset::ForANewLevel);
  level.ChangeSettings([](LevelSettings& s) { s.shuffleOxyds = false; });
  ReadLines(context, text);
  RebuildBandLinks(level);
  return report;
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

}  // namespace quarrion
