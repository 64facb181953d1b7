#pragma once
// Reads the text of a level file into a level document. It does not run Lua:
// it takes the file line by line and knows the kinds of line the writer makes
// (header texts, settings, object lines with their attribute tables, bands
// and function blocks). Files the editor wrote read completely; hand-written
// ones as far as their lines look like the writer's. A reading changes the
// document alone (and draws from the generator it is lent); what it means
// for an editor around it (the log, the view, the current kind) it reports.

#include <random>
#include <string_view>

#include "levelfile/reader_notes.h"
#include "model/level_model.h"
#include "model/log.h"

namespace quarrion {

class ImageTable;
class LevelDocument;
class SourceLines;

// What a reading is given besides the level, the image table and the text.
struct LevelReadOptions {
  // The layer an object goes into when its name says none: the editor's
  // current kind. Each object placed makes its own layer the one after it.
  ObjectKind kind = ObjectKind::Floors;
  // Chooses among an object's pictures: the editor's own generator, so that
  // its run goes on as one sequence; without one, a reading's own, seeded
  // as the editor's.
  std::mt19937* random = nullptr;
  // The lines passed over or used only in part, when the caller wants them.
  ReaderNotes* notes = nullptr;
  // The line of each object, band, function and command, when asked for.
  SourceLines* where = nullptr;
};

// What a reading gives back besides the level.
struct LevelReadReport {
  // The reading's log lines: the first thousand of its own (map name,
  // author, settings) with "and N more lines like these" after them, and a
  // line for each function made.
  Log log;
  // The layer of the last object placed; the given one when none was.
  ObjectKind kind = ObjectKind::Floors;
  // The file has a size line ("levelw = ...", "levelh = ..."); after one of
  // them the level had one of the nine map sizes (model/map_sizes.h).
  bool sizeLineRead = false;
  bool mapSizeRead = false;
};

// Resets the level (ResetLevel: every floor "fl-normal"), unticks the
// shuffle option, reads the text into it and derives the band links. Other
// settings and the size stay as they were where the text sets none. The
// reading is one step "Open Level", or part of the step open around it.
LevelReadReport ReadLevel(LevelDocument& level, const ImageTable& images, std::string_view text,
                          const LevelReadOptions& options = {});

// Whether a text holds anything a level has: a size line or an object line.
bool LooksLikeALevel(std::string_view text);

}  // namespace quarrion
