#include "levelfile/band_text.h"

#include "levelfile/lua_text.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

constexpr std::string_view kFirstEnd = "\"), vexlor.";
constexpr std::string_view kNamedObject = "GetNamedObject(\"";
constexpr std::string_view kStone = "GetStone(";

// A cursor over a band line of a file: tokens with blanks between them.
class BandLineCursor {
 public:
  explicit BandLineCursor(std::string_view text) : text_(text) {}

  bool Expect(std::string_view token) {
    SkipBlanks();
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }
  bool Literal(std::string& out) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '"') return false;
    LuaStringRead read = ReadLuaString(text_, pos_);
    if (!read.closed) return false;
    out = std::move(read.value);
    pos_ = read.end;
    return true;
  }
  bool Integer(int& out) {
    SkipBlanks();
    std::size_t i = pos_;
    if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') ++i;
    if (i == digits) return false;
    out = ReadInteger(text_.substr(pos_, i - pos_));
    pos_ = i;
    return true;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<BandEnds> ParseBandText(std::string_view text) {
  if (!StartsWith(text, kBandPrefix)) return std::nullopt;
  const std::size_t separator = text.find(kFirstEnd, kBandPrefix.size());
  if (separator == std::string_view::npos) return std::nullopt;
  BandEnds ends;
  ends.first = std::string(text.substr(kBandPrefix.size(), separator - kBandPrefix.size()));
  const std::string_view rest = text.substr(separator + kFirstEnd.size());
  if (StartsWith(rest, kNamedObject)) {
    const std::string_view tail = rest.substr(kNamedObject.size());
    // The first quote that closes the call: a quote inside the name is not followed by "),".
    const std::size_t end = tail.find("\"),");
    if (end == std::string_view::npos) return std::nullopt;
    ends.second = std::string(tail.substr(0, end));
    return ends;
  }
  if (StartsWith(rest, kStone)) {
    const std::string_view coordinates = rest.substr(kStone.size());
    const std::size_t comma = coordinates.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    ends.toStone = true;
    ends.x = ReadInteger(coordinates);
    ends.y = ReadInteger(coordinates.substr(comma + 1));
    return ends;
  }
  return std::nullopt;
}

std::string ComposeBandText(const BandEnds& ends, int force) {
  std::string text(kBandPrefix);
  text += ends.first;
  text += kFirstEnd;
  if (ends.toStone) {
    text += kStone;
    text += TwoDigits(ends.x) + "," + TwoDigits(ends.y) + "),";
  } else {
    text += kNamedObject;
    text += ends.second;
    text += "\"),";
  }
  text += TwoDigits(force) + ")";
  return text;
}

std::size_t ForceCommaOf(std::string_view text) {
  const int wanted = Contains(text, kStone) ? 3 : 2;
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ',' && ++seen == wanted) return i;
  return std::string_view::npos;
}

std::string FormatBandLine(std::string_view text, std::string_view forceText) {
  const int force = ReadInteger(forceText);
  if (const auto ends = ParseBandText(text)) {
    std::string line = "AddRubberBand(vexlor.GetNamedObject(";
    AppendLuaString(line, ends->first);
    line += "), vexlor.";
    if (ends->toStone) {
      line += kStone;
      line += TwoDigits(ends->x) + "," + TwoDigits(ends->y) + "),";
    } else {
      line += "GetNamedObject(";
      AppendLuaString(line, ends->second);
      line += "),";
    }
    line += TwoDigits(force) + ")";
    return line;
  }
  // Not a band the editor made (a line read from someone else's file): cut it
  // where the force goes, as the editor always has, but only when the cut
  // line still reads back as this band with its force in the same place;
  // otherwise each save would cut it shorter until it is no band at all.
  const std::size_t comma = ForceCommaOf(text);
  if (comma == std::string_view::npos) return std::string(text);
  std::string cut = std::string(text.substr(0, comma + 1)) + TwoDigits(force) + ")";
  if (!Contains(cut, "AddRubberBand") || ForceCommaOf(cut) != comma) return std::string(text);
  return cut;
}

std::optional<BandLineRead> ReadBandLine(std::string_view line) {
  BandLineCursor cursor(line);
  BandLineRead read;
  if (!cursor.Expect("AddRubberBand") || !cursor.Expect("(") || !cursor.Expect("vexlor.GetNamedObject") ||
      !cursor.Expect("(") || !cursor.Literal(read.ends.first) || !cursor.Expect(")") || !cursor.Expect(","))
    return std::nullopt;
  if (cursor.Expect("vexlor.GetNamedObject")) {
    if (!cursor.Expect("(") || !cursor.Literal(read.ends.second) || !cursor.Expect(")")) return std::nullopt;
  } else if (cursor.Expect("vexlor.GetStone")) {
    read.ends.toStone = true;
    if (!cursor.Expect("(") || !cursor.Integer(read.ends.x) || !cursor.Expect(",") || !cursor.Integer(read.ends.y) ||
        !cursor.Expect(")"))
      return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (!cursor.Expect(",") || !cursor.Integer(read.force) || !cursor.Expect(")")) return std::nullopt;
  return read;
}

}  // namespace quarrion
