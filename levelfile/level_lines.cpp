/*
 * Adds the objects, bands and functions found in a text to a level that already exists. Each line
 * is sorted by how it begins or what it holds and handed to the matching reader, with one Context
 * and one LineSource shared by the whole run. A function block takes its own lines from that
 * source, so the set_ commands it reads do not arrive here as object lines.
 */
#include "levelfile/level_lines.h"

#include "levelfile/band_text.h"
#include "levelfile/lua_text.h"
#include "levelfile/reader_parts.h"
#include "model/text_util.h"

namespace quarrion {

void ReadLevelLines(LevelDocument& level, const ImageTable& images, std::string_view text, std::mt19937& random, Log& log) {
  LevelReadReport report;
  reader::Context context(level, images, random, report);
  reader::LineSource lines(text);
  while (const auto line = lines.Next()) {
    context.line = lines.lineNumber();
    context.text = *line;
    if (StartsWith(*line, "set_")) {
      // Most lines are object lines: they go first, without the search for a
      // band, and their table is read from the line as it stands.
      const std::size_t brace = StripBlanksOutsideQuotesUpTo(*line, '{', context.stripped);
      if (brace != std::string_view::npos && reader::ObjectLineStartIn(context.stripped)) {
        reader::ReadObjectLine(context, context.stripped, line->substr(brace + 1));
        continue;
      }
      // The first pass was for the part up to the brace, so the whole line is stripped anew before
      // it is read this way.
      if (brace != std::string_view::npos) StripBlanksOutsideQuotes(*line, context.stripped);
      reader::ReadObjectLine(context, context.stripped);
    } else if (StartsWith(*line, "function ")) {
      reader::ReadFunctionBlock(context, lines);
    } else if (Contains(*line, "AddRubberBand")) {
      if (StartsWith(*line, "--")) continue;
      if (const auto band = ReadBandLine(*line))
        level.AppendBand(ComposeBandText(band->ends, band->force), "Rubber " + TwoDigits(level.bands().count() + 1),
                         TwoDigits(band->force));
    } else {
      // A "set_" that shows only once the blanks are out still counts; any other line is passed
      // over without a note.
      StripBlanksOutsideQuotes(*line, context.stripped);
      if (StartsWith(context.stripped, "set_")) reader::ReadObjectLine(context, context.stripped);
    }
  }
  for (int i = 0; i < report.log.lines().count(); ++i) log.Append(report.log.lines().at(i));
}

}  // namespace quarrion
