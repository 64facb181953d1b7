/*
 * Turns a user's text template into the text of an exported file. ParseExportTemplate splits the
 * text into the extension on its first line and the body; FillExportTemplate walks the body once
 * from left to right, copying text and putting a value in place of each placeholder. Inserted
 * values are not scanned again, so a "{title}" inside the level's own text stays as it is. Both
 * report failure by returning nothing and setting error.
 */
#include "levelfile/export_template.h"

#include <vector>

namespace quarrion {

namespace {

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t SkipWord(std::string_view text, std::size_t at) {
  while (at < text.size() && IsWordCharacter(text[at])) ++at;
  return at;
}

// A text of nothing but blanks returns early, so the second search is sure to find a character.
// "\r" counts as a blank, which lets a first line ending in CRLF give a plain extension.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A placeholder at text[at] ("{" word [":" word] "}"): its length, or 0
// when the brace starts none.
std::size_t PlaceholderLength(std::string_view text, std::size_t at) {
  // For "{lua:xml}" at 0 the first word ends at 4, the modifier runs from 5 to 8, and the "}"
  // there gives length 9. An empty word, as in "{}" or "{a:}", gives 0.
  std::size_t end = SkipWord(text, at + 1);
  if (end == at + 1) return 0;
  if (end < text.size() && text[end] == ':') {
    const std::size_t modifier = end + 1;
    end = SkipWord(text, modifier);
    if (end == modifier) return 0;
  }
  if (end >= text.size() || text[end] != '}') return 0;
  return end + 1 - at;
}

std::string CdataSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t found = text.find("]]>", at);
    if (found == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, found - at));
    // The first "]]" stays in the open section, the next "]]>" closes it, and a new section opens
    // with the ">", so a parser that joins the sections gets the same three characters back.
    out += "]]]]><![CDATA[>";
    at = found + 3;
  }
  return out;
}

// Null for an unknown name. The identifier is not stored in values, so it is built into the
// caller's id, and the pointer returned for it holds only as long as that string.
const std::string* ValueOf(const ExportValues& values, std::string_view name, std::string& id) {
  if (name == "lua") return &values.lua;
  if (name == "title") return &values.title;
  if (name == "author") return &values.author;
  if (name == "date") return &values.date;
  if (name == "id") {
    id = ExportId(values.author, values.title);
    return &id;
  }
  return nullptr;
}

// The ASCII letters (small) and digits of the text, every run of anything
// else one "_", none at either end.
std::string IdPart(std::string_view text) {
  std::string part;
  bool gap = false;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool capital = c >= 'A' && c <= 'Z';
    if (!letter && !capital) {
      gap = true;
      continue;
    }
    // The "_" is held back until another letter or digit comes, so a gap at either end leaves
    // none: "--Ann B--" gives "ann_b".
    if (gap && !part.empty()) part += '_';
    gap = false;
    part += capital ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return part.empty() ? std::string("level") : part;
}

}  // namespace

std::optional<ExportTemplate> ParseExportTemplate(std::string_view text, std::string& error) {
  const std::size_t lineEnd = text.find('\n');
  const std::string_view first = text.substr(0, lineEnd);
  constexpr std::string_view kHead = "# extension:";
  if (first.substr(0, kHead.size()) != kHead) {
    error = "the first line of an export template names the extension of its file, as in \"# extension: xml\"";
    return std::nullopt;
  }
  std::string_view extension = TrimBlanks(first.substr(kHead.size()));
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  // The extension ends a file name beside the level's: nothing in it may lead elsewhere.
  bool plain = !extension.empty() && extension.size() <= 16;
  for (const char c : extension) plain = plain && (IsWordCharacter(c) || c == '-' || c == '.');
  // An empty extension has made plain false already, so back() is never called on an empty view.
  if (!plain || extension.find("..") != std::string_view::npos || extension.back() == '.') {
    error = "the extension \"" + std::string(extension.substr(0, 40)) +
            "\" is not letters, digits, \"_\", \"-\" and points";
    return std::nullopt;
  }
  ExportTemplate result;
  result.extension = extension;
  if (lineEnd != std::string_view::npos) result.body = text.substr(lineEnd + 1);
  return result;
}

std::optional<std::string> FillExportTemplate(const ExportTemplate& exportTemplate, const ExportValues& values,
                                              std::string& error) {
  const std::string_view body = exportTemplate.body;
  std::string out;
  out.reserve(body.size() + values.lua.size() + 256);
  std::vector<std::string> unknown;
  std::string id;
  std::size_t at = 0;
  while (at < body.size()) {
    const std::size_t brace = body.find('{', at);
    if (brace == std::string_view::npos) {
      out.append(body.substr(at));
      break;
    }
    out.append(body.substr(at, brace - at));
    const std::size_t length = PlaceholderLength(body, brace);
    if (length == 0) {
      // Only the brace itself is copied and the scan goes on right behind it, so in "{{lua}" the
      // second brace still begins a placeholder.
      out += '{';
      at = brace + 1;
      continue;
    }
    const std::string_view placeholder = body.substr(brace, length);
    const std::string_view inner = placeholder.substr(1, length - 2);
    const std::size_t colon = inner.find(':');
    const std::string_view name = inner.substr(0, colon);
    const std::string_view modifier = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
    const std::string* value = ValueOf(values, name, id);
    // The loop goes on after an unknown placeholder so that error can name them all, each spelling
    // once; what out holds is then not returned.
    if (!value || (!modifier.empty() && modifier != "xml")) {
      const std::string shown(placeholder);
      bool seen = false;
      for (const std::string& u : unknown) seen = seen || u == shown;
      if (!seen) unknown.push_back(shown);
    } else if (modifier == "xml") {
      out += XmlEscaped(*value);
    } else if (name == "lua") {
      out += CdataSafe(*value);
    } else {
      out += *value;
    }
    at = brace + length;
  }
  if (!unknown.empty()) {
    error = unknown.size() == 1 ? "unknown placeholder " : "unknown placeholders ";
    for (std::size_t i = 0; i < unknown.size(); ++i) error += (i == 0 ? "" : ", ") + unknown[i];
    return std::nullopt;
  }
  return out;
}

std::string ExportId(std::string_view author, std::string_view title) { return IdPart(author) + "_" + IdPart(title); }

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each input character is looked at once, so the "&" of an entity just written is not escaped
  // again.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace quarrion
