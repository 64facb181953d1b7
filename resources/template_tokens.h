#pragma once
// The words of one line of a resource text (dialog template or menu): bare
// words split at blanks, and texts in double quotes with \" and \\ as escapes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

struct TemplateToken {
  std::string text;
  bool quoted = false;
};

// Bounds that keep a broken resource text from growing anything without limit.
constexpr std::size_t kMaxTemplateLine = 1024;
constexpr std::size_t kMaxTemplateText = 255;
constexpr std::size_t kMaxTokensPerLine = 32;

// The tokens of a line, or nothing with the reason when the line is malformed
// (an open quote, an unknown escape, a text or line over its bound).
std::optional<std::vector<TemplateToken>> SplitTemplateLine(std::string_view line, std::string* why);

// A whole decimal number in -100000..100000, or nothing.
std::optional<int> TemplateNumber(const TemplateToken& token);

// Calls the function with each line (number from 1, text without its line
// end) that is not empty or a "#" comment; stops at the first false.
template <class Visit>
bool ForEachTemplateLine(std::string_view text, Visit visit) {
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    if (!visit(number, line)) return false;
  }
  return true;
}

}  // namespace quarrion
