#include "resources/template_tokens.h"

#include <charconv>

namespace quarrion {

std::optional<std::vector<TemplateToken>> SplitTemplateLine(std::string_view line, std::string* why) {
  auto fail = [&](const char* reason) -> std::optional<std::vector<TemplateToken>> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (line.size() > kMaxTemplateLine) return fail("line too long");
  std::vector<TemplateToken> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (tokens.size() == kMaxTokensPerLine) return fail("too many words on the line");
    TemplateToken token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i == line.size()) break;
          d = line[i++];
          if (d != '"' && d != '\\') return fail("unknown escape in a text");
        }
        if (token.text.size() == kMaxTemplateText) return fail("text longer than 255 characters");
        token.text.push_back(d);
      }
      if (!closed) return fail("text without its closing quote");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        if (line[i] == '"') return fail("quote inside a word");
        token.text.push_back(line[i++]);
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

std::optional<int> TemplateNumber(const TemplateToken& token) {
  if (token.quoted || token.text.empty()) return std::nullopt;
  int value = 0;
  const char* begin = token.text.data();
  const char* end = begin + token.text.size();
  const auto [rest, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || rest != end || value < -100000 || value > 100000) return std::nullopt;
  return value;
}

}  // namespace quarrion
