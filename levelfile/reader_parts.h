#pragma once
// What the pieces of the level reader share: the lines of the text, the
// notes hook, and the readers of object lines and function blocks.

#include <optional>
#include <string>
#include <string_view>

#include "levelfile/level_reader.h"
#include "model/fixed_text.h"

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

struct Context {
  Editor& editor;
  const ReaderNotes& notes;
  int line = 0;
  std::string_view text;  // the line being read

  void Note(std::string why) const {
    if (notes) notes(ReaderNote{line, std::string(text), std::move(why)});
  }
};

// A stripped line that begins with "set_".
void ReadObjectLine(Context& context, std::string_view stripped);

// The block whose head line is the context's current line; reads the lines
// after it from the source, up to the function's last "end".
void ReadFunctionBlock(Context& context, LineSource& lines);

// Stores text into a 31-character field, noting when it had to be cut.
void StoreCut(Context& context, Text32& field, std::string_view text, std::string_view what);

}  // namespace quarrion::reader
