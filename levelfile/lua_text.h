#pragma once
// The small pieces of Lua syntax the level writer and reader share: string
// literals, plain names, and scanning a line with its quoted parts kept whole.
// Everything a level file holds outside a string literal is code the game
// runs, so user text only ever reaches the file through these helpers.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarrion {

// Appends the text as a double-quoted Lua string literal: backslash and quote
// escaped, CR, LF and tab as \r, \n, \t, other control characters as \ddd.
// UTF-8 characters are written as they are; a byte from 128 up that begins
// none is written as \ddd too, so the literal is UTF-8 and reads back as the
// same bytes.
void AppendLuaString(std::string& out, std::string_view text);
std::string LuaString(std::string_view text);
// The most bytes the literal of a text of so many bytes takes: each byte
// escaped as \ddd, and the quotes.
constexpr std::size_t LuaStringRoom(std::size_t bytes) { return 4 * bytes + 2; }
// The literal put at out, which has room for LuaStringRoom(text.size())
// bytes; returns the end of what was put.
char* PutLuaString(char* out, std::string_view text);
// The same a block of 16 bytes at a time, for a text in memory that may be
// read up to readable (at or past the text's end), into room for
// LuaStringRoom(text.size()) + 16 bytes.
char* PutLuaStringWithin(char* out, std::string_view text, const char* readable);

// The text as a plain Lua name: every character other than a letter, digit
// or "_" becomes "_"; a name that would be empty, start with a digit or be a
// Lua keyword gets a leading "_", so it can always stand after "function".
std::string LuaName(std::string_view text);

// printf's "%d" and "%02d", appended.
void AppendNumber(std::string& out, int value);
void AppendTwoDigits(std::string& out, int value);

// One double-quoted literal read from text[start], which must be a quote.
struct LuaStringRead {
  std::string value;     // with its escapes undone
  std::size_t end = 0;   // position just past the closing quote (or the text's end)
  bool closed = false;   // a closing quote was found
  bool escapes = false;  // the literal held at least one escape
  bool badEscape = false;  // an escape Lua would refuse; its character was kept
};
LuaStringRead ReadLuaString(std::string_view text, std::size_t start);
// The same with the value appended to out; the result's value stays empty.
LuaStringRead ReadLuaString(std::string_view text, std::size_t start, std::string& out);

// The position just past the quoted part that starts at text[start] (a quote),
// honouring backslash escapes; the text's size when it is not closed.
std::size_t SkipQuoted(std::string_view text, std::size_t start);

// The first position at or after from where ch stands outside double quotes,
// or npos. The scan starts outside quotes at from; inside a quoted part a
// backslash escapes the next character.
std::size_t FindOutsideQuotes(std::string_view text, char ch, std::size_t from = 0);
// The same for the first of two characters.
std::size_t FindOutsideQuotes(std::string_view text, char a, char b, std::size_t from);

// The line with every blank (character 32, not tabs) outside double quotes
// removed; the second form reuses the room of out.
std::string StripBlanksOutsideQuotes(std::string_view line);
void StripBlanksOutsideQuotes(std::string_view line, std::string& out);
// The same for the line's start, up to and including the first stop
// character outside quotes: returns its position in the line, or npos when
// there is none and out holds the whole line stripped.
std::size_t StripBlanksOutsideQuotesUpTo(std::string_view line, char stop, std::string& out);

}  // namespace quarrion
