#pragma once
// What the pieces of the level reader share: the lines of the text, the
// notes hook, and the readers of object lines and function blocks.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "levelfile/level_reader.h"
#include "levelfile/source_lines.h"
#include "model/cell_attributes.h"
#include "model/fixed_text.h"
#include "model/level_document.h"
#include "tiles/image_table.h"

namespace quarrion::reader {

// The lines of a text: LF ends a line, one CR before it is removed, and a
// line is delivered whole whatever its length.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : text_(text) {}
  std::optional<std::string_view> Next();
  int lineNumber() const { return lineNumber_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int lineNumber_ = 0;
};

// Lets the image cache be searched with a string_view.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Context {
  LevelDocument& level;
  const ImageTable& images;
  std::mt19937& random;
  LevelReadReport& report;  // the log and what the editor does after the reading
  ReaderNotes* notes = nullptr;
  int line = 0;
  std::string_view text;  // the line being read
  std::string stripped;   // room for the stripped line, reused from line to line
  // Find image for each object name met so far: the image table does not
  // change while a file is read, and a level names few kinds of object.
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> foundImages;
  SourceLines* where = nullptr;  // lines of what is read, when the caller asks for them
  // The reading's own log lines: a file of a million settings lines would
  // otherwise log a million lines, so only the first ones go to the log.
  KeptCount logged;
  // The values of the attribute table being read, by attribute, and room
  // to hand them to the level together; both reused from line to line.
  std::vector<std::pair<int, std::string>> attributes;
  std::vector<AttributeValue> attributeViews;

  void Note(std::string_view why) const {
    if (notes) notes->Add(line, text, why);
  }
  void Log(std::string_view logLine);
};

// A stripped line that begins with "set_".
void ReadObjectLine(Context& context, std::string_view stripped);

// The block whose head line is the context's current line; reads the lines
// after it from the source, up to the function's last "end".
void ReadFunctionBlock(Context& context, LineSource& lines);

// A name from the file in quotes, for a note: cut short, so that what the
// note says after it survives the note's own cut.
std::string Quoted(std::string_view name);

// Stores text into a 31-character field, noting when it had to be cut.
void StoreCut(Context& context, Text32& field, std::string_view text, std::string_view what);

}  // namespace quarrion::reader
