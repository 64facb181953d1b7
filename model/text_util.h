#pragma once
// Small text helpers shared by the readers and writers.

#include <string>
#include <string_view>

namespace quarrion {

// Reads an integer the way the level format does: leading blanks skipped, an
// optional sign, then decimal digits up to the first other character; text that
// does not begin with digits gives 0. Saturates instead of overflowing.
int ReadInteger(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
std::string ToLowerAscii(std::string_view text);
// printf-style "%02d".
std::string TwoDigits(int value);

}  // namespace quarrion
