#pragma once
// What the pieces of the level reader share: the lines of the text, the
// notes hook, and the readers of object lines and function blocks.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "levelfile/level_objects.h"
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

// A key and its value in an attribute table: where their texts lie in the
// table's texts.
struct TableValue {
  std::size_t keyAt;
  std::size_t keySize;
  std::size_t at;
  std::size_t size;
};

// An object name met on one of the last lines, with its image.
struct RecentImage {
  std::string name;
  int image = -1;
  bool known = false;
};

struct Context {
  Context(LevelDocument& into, const ImageTable& table, std::mt19937& numbers, LevelReadReport& readReport,
          ReaderNotes* readerNotes = nullptr, SourceLines* lines = nullptr)
      : level(into), images(table), random(numbers), report(readReport), notes(readerNotes), where(lines) {}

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
  std::array<RecentImage, 4> recentImages;  // looked at before the map
  std::size_t nextRecent = 0;
  std::vector<std::optional<ImageLayer>> imageLayers;  // by image, once met
  SourceLines* where = nullptr;  // lines of what is read, when the caller asks for them
  // The reading's own log lines: a file of a million settings lines would
  // otherwise log a million lines, so only the first ones go to the log.
  KeptCount logged;
  // The attribute table being read: the texts of its keys and values, one
  // after another, where each pair lies in them, and room to hand the values
  // to the level together; all reused from line to line, as is the room for
  // an object name with its escapes undone.
  std::string tableTexts;
  std::vector<TableValue> tableValues;
  std::vector<AttributeValue> attributeViews;
  std::string nameText;

  void Note(std::string_view why) const {
    if (notes) notes->Add(line, text, why);
  }
  void Log(std::string_view logLine);
};

// A stripped line that begins with "set_". Its attribute table, the text
// after its "{", is read from table when that is given (the line's own text
// there, as it stands: its blanks are skipped as the table is read).
void ReadObjectLine(Context& context, std::string_view stripped, std::optional<std::string_view> table = {});

// Whether the stripped start of an object line, up to and including its
// first "{" outside quotes, holds all that ReadObjectLine reads before the
// table (the command, the quoted name and both coordinates), so that the
// rest of the line need not be stripped.
bool ObjectLineStartIn(std::string_view head);

// The block whose head line is the context's current line; reads the lines
// after it from the source, up to the function's last "end".
void ReadFunctionBlock(Context& context, LineSource& lines);

// A name from the file in quotes, for a note: cut short, so that what the
// note says after it survives the note's own cut.
std::string Quoted(std::string_view name);

// Stores text into a 31-character field, noting when it had to be cut.
void StoreCut(Context& context, Text32& field, std::string_view text, std::string_view what);

}  // namespace quarrion::reader
