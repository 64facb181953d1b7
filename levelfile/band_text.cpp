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
  // Nothing more that the game would run: blanks, perhaps a ";", perhaps a
  // line comment (but not "--[", which may open one running past the line).
  bool AtEnd() {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ';') ++pos_;
    SkipBlanks();
    if (pos_ == text_.size()) return true;
    return text_.substr(pos_, 2) == "--" && text_.substr(pos_, 3) != "--[";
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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The start of the integer (digits, perhaps a sign before them) that ends
// just before text[end]; npos when no digit stands there.
std::size_t IntegerBefore(std::string_view text, std::size_t end) {
  std::size_t i = end;
  while (i > 0 && IsDigit(text[i - 1])) --i;
  if (i == end) return std::string_view::npos;
  if (i > 0 && (text[i - 1] == '-' || text[i - 1] == '+')) --i;
  return i;
}

// The comma before the force that ends a band text (", 10)" as the clicks
// write it, ",10)" as a read band has it): its position, or npos when the
// text does not end so.
std::size_t ClosingForceComma(std::string_view text) {
  if (text.empty() || text.back() != ')') return std::string_view::npos;
  std::size_t i = IntegerBefore(text, text.size() - 1);
  if (i == std::string_view::npos) return std::string_view::npos;
  while (i > 0 && text[i - 1] == ' ') --i;
  if (i == 0 || text[i - 1] != ',') return std::string_view::npos;
  return i - 1;
}

// Where "GetStone(X,Y)" would begin if it stood right before the force's
// comma, with X and Y; npos when the text does not hold it there.
std::size_t StoneCallBefore(std::string_view text, std::size_t comma, int& x, int& y) {
  if (comma == 0 || text[comma - 1] != ')') return std::string_view::npos;
  const std::size_t yStart = IntegerBefore(text, comma - 1);
  if (yStart == std::string_view::npos || yStart == 0 || text[yStart - 1] != ',') return std::string_view::npos;
  const std::size_t xStart = IntegerBefore(text, yStart - 1);
  if (xStart == std::string_view::npos || xStart < kStone.size() ||
      text.substr(xStart - kStone.size(), kStone.size()) != kStone)
    return std::string_view::npos;
  x = ReadInteger(text.substr(xStart, yStart - 1 - xStart));
  y = ReadInteger(text.substr(yStart, comma - 1 - yStart));
  return xStart - kStone.size();
}

}  // namespace

std::optional<BandEnds> ParseBandText(std::string_view text) {
  if (!StartsWith(text, kBandPrefix)) return std::nullopt;
  // The end of the text is the same for every place it may be split: what
  // the second end's call would have to look like is worked out once, so a
  // long text with many splits is still read in one pass.
  const std::size_t comma = ClosingForceComma(text);
  if (comma == std::string_view::npos) return std::nullopt;
  int x = 0, y = 0;
  const std::size_t stoneCall = StoneCallBefore(text, comma, x, y);
  constexpr std::string_view kClose = "\")";
  const bool namedClose = comma >= kClose.size() && text.substr(comma - kClose.size(), kClose.size()) == kClose;
  std::optional<BandEnds> found;
  for (std::size_t at = text.find(kFirstEnd, kBandPrefix.size());
       at != std::string_view::npos && at + kFirstEnd.size() <= comma; at = text.find(kFirstEnd, at + 1)) {
    const std::size_t call = at + kFirstEnd.size();
    BandEnds ends;
    if (call == stoneCall) {
      ends.toStone = true;
      ends.x = x;
      ends.y = y;
    } else if (namedClose && text.substr(call, kNamedObject.size()) == kNamedObject &&
               call + kNamedObject.size() <= comma - kClose.size()) {
      const std::size_t name = call + kNamedObject.size();
      ends.second = std::string(text.substr(name, comma - kClose.size() - name));
    } else {
      continue;
    }
    if (found) return std::nullopt;  // two readings
    ends.first = std::string(text.substr(kBandPrefix.size(), at - kBandPrefix.size()));
    found = std::move(ends);
  }
  return found;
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

std::optional<std::string> FormatBandLine(std::string_view text, std::string_view forceText) {
  const auto ends = ParseBandText(text);
  if (!ends) return std::nullopt;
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
  line += TwoDigits(ReadInteger(forceText)) + ")";
  return line;
}

std::string BandCommentLine(std::string_view text) {
  // "--" right before "[[" would open a comment that runs on past the line:
  // the blank after it keeps this one to its line.
  std::string line = StartsWith(text, "-- ") ? "" : "-- ";
  line.reserve(line.size() + text.size());
  for (const char c : text) line.push_back(c == '\r' || c == '\n' ? ' ' : c);
  return line;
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
  if (!cursor.Expect(",") || !cursor.Integer(read.force) || !cursor.Expect(")") || !cursor.AtEnd())
    return std::nullopt;
  return read;
}

}  // namespace quarrion
