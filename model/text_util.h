#pragma once
// Small text helpers shared by the readers and writers.

#include <string>
#include <string_view>

namespace quarrion {

// Reads an integer the way the level format does: leading blanks skipped, an
// optional sign, then decimal digits up to the first other character; text that
// does not begin with digits gives 0. Saturates instead of overflowing.
int ReadInteger(std::string_view text);

// Byte by byte in place: the readers test every line against several short
// prefixes, where a call of memcmp would cost more than the compare.
inline bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
std::string ToLowerAscii(std::string_view text);
// printf-style "%02d".
std::string TwoDigits(int value);

// The bytes of one UTF-8 character at text[at] (at < text.size()): a whole
// well-formed sequence, or 1 for a byte that begins none, which counts as a
// character of its own.
std::size_t CharacterBytes(std::string_view text, std::size_t at);
// The bytes of the first `characters` characters of the text, so that a text
// cut there never ends inside a character. A text of no more bytes than that
// is whole, which is most of them: that is settled here, in line.
std::size_t CharacterPrefixOfLonger(std::string_view text, std::size_t characters);
inline std::size_t CharacterPrefix(std::string_view text, std::size_t characters) {
  return text.size() <= characters ? text.size() : CharacterPrefixOfLonger(text, characters);
}
// Whether every byte of the text belongs to a well-formed UTF-8 character.
bool IsUtf8(std::string_view text);

}  // namespace quarrion
