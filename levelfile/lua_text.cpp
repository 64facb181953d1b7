#include "levelfile/lua_text.h"

#include <array>
#include <cstring>
#include <utility>

#include "levelfile/byte_blocks.h"
#include "levelfile/reserved_names.h"
#include "model/text_util.h"

namespace quarrion {

namespace {

using blocks::Bytes;
using blocks::FirstOf;
using blocks::kBytes;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

}  // namespace

namespace {

bool NeedsEscape(unsigned char c) { return c < 32 || c == 127 || c == '"' || c == '\\'; }

}  // namespace

namespace {

// The bytes that go into a literal as they are, whatever stands around them:
// printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 32; c < 127; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// The escape of a byte that cannot stand in a literal as it is.
char* PutEscape(char* out, unsigned char c) {
  *out++ = '\\';
  switch (c) {
    case '"': *out++ = '"'; break;
    case '\\': *out++ = '\\'; break;
    case '\n': *out++ = 'n'; break;
    case '\r': *out++ = 'r'; break;
    case '\t': *out++ = 't'; break;
    default:
      // Always three digits, so a digit that follows cannot join the escape.
      *out++ = static_cast<char>('0' + c / 100);
      *out++ = static_cast<char>('0' + c / 10 % 10);
      *out++ = static_cast<char>('0' + c % 10);
  }
  return out;
}

}  // namespace

char* PutLuaString(char* out, std::string_view text) {
  *out++ = '"';
  // Most texts are plain bytes alone: they go in whole.
  std::size_t plain = 0;
  while (plain < text.size() && kPlainBytes[static_cast<unsigned char>(text[plain])]) ++plain;
  std::size_t run = 0;  // start of the characters that go in as they are
  for (std::size_t i = plain; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // A UTF-8 character goes in as it is; a byte that begins none is escaped.
      const std::size_t bytes = CharacterBytes(text, i);
      if (bytes > 1) {
        i += bytes - 1;
        continue;
      }
    } else if (!NeedsEscape(c)) {
      continue;
    }
    std::memcpy(out, text.data() + run, i - run);
    out += i - run;
    run = i + 1;
    out = PutEscape(out, c);
  }
  if (text.size() > run) std::memcpy(out, text.data() + run, text.size() - run);
  out += text.size() - run;
  *out++ = '"';
  return out;
}

char* PutLuaStringWithin(char* out, std::string_view text, const char* readable) {
  *out++ = '"';
  const char* bytes = text.data();
  const std::size_t size = text.size();
  // Up to here a whole block can be read at each position.
  const auto reach = static_cast<std::size_t>(readable - bytes);
  const std::size_t blocksUpTo = reach >= kBytes ? reach - kBytes + 1 : 0;
  std::size_t i = 0;
  while (i < size) {
    if (i < blocksUpTo) {
      const Bytes block = blocks::Load(bytes + i);
      const std::size_t run = blocks::FirstNotPlain(block);
      std::memcpy(out, &block, kBytes);
      if (i + run >= size) {
        out += size - i;
        break;
      }
      out += run;
      i += run;
      if (run == kBytes) continue;
    } else if (kPlainBytes[static_cast<unsigned char>(bytes[i])]) {
      *out++ = bytes[i++];
      continue;
    }
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      // A UTF-8 character goes in as it is; a byte that begins none is escaped.
      const std::size_t length = CharacterBytes(text, i);
      if (length > 1) {
        for (std::size_t k = 0; k < length; ++k) *out++ = bytes[i + k];
        i += length;
        continue;
      }
    }
    out = PutEscape(out, c);
    ++i;
  }
  *out++ = '"';
  return out;
}

void AppendLuaString(std::string& out, std::string_view text) {
  const std::size_t at = out.size();
  out.resize(at + LuaStringRoom(text.size()));
  char* end = PutLuaString(out.data() + at, text);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string LuaString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendLuaString(out, text);
  return out;
}

std::string LuaName(std::string_view text) {
  std::string name(text);
  for (char& c : name)
    if (!IsNameCharacter(c)) c = '_';
  if (name.empty() || IsDigit(name[0]) || IsLuaKeyword(name)) name.insert(name.begin(), '_');
  return name;
}

void AppendNumber(std::string& out, int value) {
  char digits[12];
  int n = 0;
  // Through unsigned, so the most negative int has a magnitude too.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.push_back('-');
  while (n > 0) out.push_back(digits[--n]);
}

void AppendTwoDigits(std::string& out, int value) {
  if (value >= 0 && value < 100) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
    return;
  }
  AppendNumber(out, value);
}

namespace {

// The first position at or after i of a or b, or the text's size: whole
// blocks at a time while a block's worth is left.
std::size_t NextOf(std::string_view text, std::size_t i, char a, char b) {
  while (i + kBytes <= text.size()) {
    const std::size_t run = FirstOf(blocks::Load(text.data() + i), a, b);
    if (run < kBytes) return i + run;
    i += kBytes;
  }
  while (i < text.size() && text[i] != a && text[i] != b) ++i;
  return i;
}

}  // namespace

LuaStringRead ReadLuaString(std::string_view text, std::size_t start) {
  std::string value;
  LuaStringRead read = ReadLuaString(text, start, value);
  read.value = std::move(value);
  return read;
}

LuaStringRead ReadLuaString(std::string_view text, std::size_t start, std::string& out) {
  LuaStringRead read;
  std::size_t i = start + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      read.closed = true;
      read.end = i + 1;
      return read;
    }
    if (c != '\\') {
      // The plain characters up to the next quote or escape, at once.
      const std::size_t end = NextOf(text, i + 1, '"', '\\');
      out.append(text.data() + i, end - i);
      i = end;
      continue;
    }
    read.escapes = true;
    if (i + 1 >= text.size()) {  // a backslash at the very end escapes nothing
      read.badEscape = true;
      ++i;
      break;
    }
    const char e = text[i + 1];
    i += 2;
    switch (e) {
      case 'a': out.push_back('\a'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'v': out.push_back('\v'); break;
      case '\\': out.push_back('\\'); break;
      case '"': out.push_back('"'); break;
      case '\'': out.push_back('\''); break;
      default:
        if (IsDigit(e)) {
          int value = e - '0';
          for (int k = 0; k < 2 && i < text.size() && IsDigit(text[i]); ++k, ++i) value = value * 10 + (text[i] - '0');
          if (value > 255) read.badEscape = true;
          out.push_back(static_cast<char>(value & 0xFF));
        } else {
          read.badEscape = true;
          out.push_back(e);
        }
    }
  }
  read.end = text.size();
  return read;
}

std::size_t SkipQuoted(std::string_view text, std::size_t start) {
  for (std::size_t i = NextOf(text, start + 1, '"', '\\'); i < text.size(); i = NextOf(text, i + 2, '"', '\\'))
    if (text[i] == '"') return i + 1;  // else a backslash, which takes the next character along
  return text.size();
}

std::size_t FindOutsideQuotes(std::string_view text, char a, char b, std::size_t from) {
  std::size_t i = from;
  while (i < text.size()) {
    const char c = text[i];
    if (c == a || c == b) return i;
    i = c == '"' ? SkipQuoted(text, i) : i + 1;
  }
  return std::string_view::npos;
}

std::size_t FindOutsideQuotes(std::string_view text, char ch, std::size_t from) {
  return FindOutsideQuotes(text, ch, ch, from);
}

std::size_t StripBlanksOutsideQuotesUpTo(std::string_view line, char stop, std::string& out) {
  out.resize(line.size());
  char* o = out.data();
  std::size_t i = 0;
  std::size_t stopped = std::string_view::npos;
  while (i < line.size()) {
    // Whole blocks up to the next blank, quote or stop. The output never
    // runs ahead of the input, so a block always fits where it is stored.
    while (i + kBytes <= line.size()) {
      const Bytes block = blocks::Load(line.data() + i);
      const std::size_t run = blocks::FirstSet((block == ' ') | (block == '"') | (block == stop));
      std::memcpy(o, &block, kBytes);
      o += run;
      i += run;
      if (run < kBytes) break;
    }
    if (i >= line.size()) break;
    const char c = line[i];
    if (c == '"') {
      const std::size_t end = SkipQuoted(line, i);
      std::memcpy(o, line.data() + i, end - i);
      o += end - i;
      i = end;
    } else if (c == ' ') {
      ++i;
    } else {
      *o++ = c;
      if (c == stop) {
        stopped = i;
        break;
      }
      ++i;
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return stopped;
}

void StripBlanksOutsideQuotes(std::string_view line, std::string& out) {
  // A blank is no stop: every blank outside quotes is removed.
  StripBlanksOutsideQuotesUpTo(line, ' ', out);
}

std::string StripBlanksOutsideQuotes(std::string_view line) {
  std::string out;
  StripBlanksOutsideQuotes(line, out);
  return out;
}

}  // namespace quarrion
