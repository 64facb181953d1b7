/*
 * Reads and rewrites the index text of a level pack, and makes and finds the Lua line that
 * registers one. PackIndexPieces cuts the text into pieces, ReadPackEntry turns a piece into
 * fields, and RewritePackIndex puts the kept pieces back with the saved level last.
 * FindPackListing uses the same two steps to learn which pack lists a level. Both compare file
 * names ignoring case and as PackFieldText would write them, so a search and a rewrite agree.
 */
#include "levelfile/level_pack.h"

#include <algorithm>
#include <system_error>

#include "levelfile/safe_names.h"
#include "model/text_list.h"
#include "model/text_util.h"
#include "tiles/whole_file.h"

namespace quarrion {

namespace {

bool IsKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Where "key=" stands as a key: not inside a longer word ("profile=" holds no
// "file=" key). With quotesMatter, only outside quoted values, so a map name
// like "x author=y" cannot pose as the author field.
std::string_view::size_type FindKey(std::string_view line, std::string_view key, bool quotesMatter) {
  bool inQuotes = false;
  for (std::string_view::size_type i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      inQuotes = !inQuotes;
      continue;
    }
    if (quotesMatter && inQuotes) continue;
    if (line[i] == key[0] && (i == 0 || !IsKeyChar(line[i - 1])) && line.compare(i, key.size(), key) == 0) return i;
  }
  return std::string_view::npos;
}

std::optional<std::string> FieldValue(std::string_view line, std::string_view key) {
  const auto span = PackFieldSpan(line, key);
  if (!span) return std::nullopt;
  return std::string(line.substr(span->start, span->length));
}

}  // namespace

std::optional<PackFieldPlace> PackFieldSpan(std::string_view line, std::string_view key) {
  auto at = FindKey(line, key, true);
  // Old files may hold values with an odd number of quotes in them; then a
  // later key sits "inside" quotes and only a plain search finds it.
  if (at == std::string_view::npos) at = FindKey(line, key, false);
  if (at == std::string_view::npos) return std::nullopt;
  // start and length count characters of line and leave the quotes out. In {file="ann_demo"} the
  // key is at 1, so start is 6, then 7 past the quote, and length is 8. A quoted value that never
  // closes runs to the end of the line.
  PackFieldPlace place;
  place.start = at + key.size();
  std::string_view rest = line.substr(place.start);
  if (!rest.empty() && rest.front() == '"') {
    place.quoted = true;
    ++place.start;
    rest.remove_prefix(1);
    const auto end = rest.find('"');
    place.closed = end != std::string_view::npos;
    place.length = place.closed ? end : rest.size();
    return place;
  }
  place.length = std::min(rest.size(), rest.find_first_of(" }"));
  return place;
}

// The file field alone makes a line an entry; the other three are left empty when absent. Only
// these four are held, so only they come back when an entry is rewritten.
std::optional<PackEntry> ReadPackEntry(std::string_view line) {
  auto file = FieldValue(line, "file=");
  if (!file) return std::nullopt;
  PackEntry entry;
  entry.file = std::move(*file);
  entry.name = FieldValue(line, "name=").value_or("");
  entry.author = FieldValue(line, "author=").value_or("");
  entry.parTime = FieldValue(line, "par_time=").value_or("");
  return entry;
}

namespace {

// A double quote would end the field, a line break the entry.
void AppendFieldText(std::string& out, std::string_view value) {
  for (char c : value) {
    // Plain char may be signed: without the cast a byte above 0x7f could be negative, fall below
    // 0x20 and turn into a blank, which would ruin names in UTF-8.
    const auto u = static_cast<unsigned char>(c);
    out += c == '"' ? '\'' : (u < 0x20 || u == 0x7f) ? ' ' : c;
  }
}

void AppendField(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += "=\"";
  AppendFieldText(out, value);
  out += '"';
}

void AppendPackEntry(std::string& out, const PackEntry& entry) {
  out += '{';
  AppendField(out, "file", entry.file);
  out += ' ';
  AppendField(out, "name", entry.name);
  out += ' ';
  AppendField(out, "author", entry.author);
  out += ' ';
  AppendField(out, "par_time", entry.parTime);
  out += "}\r\n";
}

}  // namespace

std::string PackFieldText(std::string_view value) {
  std::string text;
  AppendFieldText(text, value);
  return text;
}

std::string FormatPackEntry(const PackEntry& entry) {
  std::string out;
  AppendPackEntry(out, entry);
  return out;
}

PackEntry SavedLevelEntry(std::string_view author, std::string_view mapName) {
  return PackEntry{LevelBaseName(author, mapName), std::string(mapName), PackAuthor(author), "999, no one"};
}

namespace {

// Where the entries of one line begin: at each "{" outside quoted values.
std::vector<std::string_view> EntriesOfLine(std::string_view line) {
  std::vector<std::string_view> pieces;
  bool inQuotes = false;
  std::string_view::size_type start = 0;
  for (std::string_view::size_type i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inQuotes = !inQuotes;
    // A brace at position 0 opens the first piece and must not cut an empty one before it.
    // {file=a}{file=b} is cut at 8 into two pieces; text ahead of a later first brace becomes a
    // piece of its own.
    if (line[i] != '{' || inQuotes || i == 0) continue;
    pieces.push_back(line.substr(start, i - start));
    start = i;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

void AppendPiecesOfLine(std::vector<std::string_view>& out, std::string_view line) {
  std::vector<std::string_view> pieces = EntriesOfLine(line);
  int entries = 0;
  for (std::string_view piece : pieces) entries += ReadPackEntry(piece) ? 1 : 0;
  // A line is cut only when it holds two entries or more. Otherwise braces in a line of another
  // kind would split it, and RewritePackIndex would put its parts on separate lines.
  if (entries < 2) {
    out.push_back(line);
    return;
  }
  out.insert(out.end(), pieces.begin(), pieces.end());
}

}  // namespace

// The pieces are views into text, so its characters must outlive them. Empty lines are kept as
// empty pieces, but a line break at the very end adds none.
std::vector<std::string_view> PackIndexPieces(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    AppendPiecesOfLine(out, text.substr(0, end));
    if (end == std::string_view::npos) break;
    // A CRLF is one break; taken as two it would add an empty line after each line at every
    // rewrite.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return out;
}

std::string RewritePackIndex(std::string_view oldText, const PackEntry& saved) {
  std::string out;
  out.reserve(oldText.size() + 128);
  for (std::string_view piece : PackIndexPieces(oldText)) {
    // An entry's file field is compared as it will be written, so the next
    // save finds the entry this one wrote.
    auto entry = ReadPackEntry(piece);
    if (!entry) {
      out.append(piece);
      out.append("\r\n");
    } else if (!EqualsIgnoringCase(PackFieldText(entry->file), saved.file)) {
      AppendPackEntry(out, *entry);
    }
  }
  AppendPackEntry(out, saved);
  return out;
}

namespace {

std::string RegistrationLine(std::string_view indexFileName, std::string_view packName) {
  return "vexlor.AddLevelPack( \"levels/" + std::string(indexFileName) + "\", \"" + std::string(packName) + "\")";
}

}  // namespace

std::string PackRegistrationText(std::string_view indexFileName, std::string_view packName) {
  return "\r\n" + RegistrationLine(indexFileName, packName) + "\r\n";
}

// The line must match to the character, blanks included; only one trailing "\r" is dropped. The
// same call written with other spacing counts as not registered.
bool HasPackRegistration(std::string_view indexLua, std::string_view indexFileName, std::string_view packName) {
  const std::string wanted = RegistrationLine(indexFileName, packName);
  while (!indexLua.empty()) {
    const auto end = indexLua.find('\n');
    std::string_view line = indexLua.substr(0, end);
    indexLua.remove_prefix(end == std::string_view::npos ? indexLua.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == wanted) return true;
  }
  return false;
}

namespace fs = std::filesystem;

// The one "index_" text file beside the level that lists it. The path is empty when none does, and
// also when several do, since nothing here tells which of them is meant.
fs::path FindPackListing(const fs::path& levelFile) {
  std::error_code ec;
  const fs::path directory = levelFile.has_parent_path() ? levelFile.parent_path() : fs::path(".");
  const std::string base = levelFile.stem().string();
  int found = 0;
  fs::path pack;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!StartsWith(name, "index_") || it->path().extension() != ".txt") continue;
    std::string text, error;
    if (!ReadWholeFile(it->path(), text, error)) continue;
    bool lists = false;
    for (std::string_view piece : PackIndexPieces(text)) {
      const auto entry = ReadPackEntry(piece);
      lists = lists || (entry && EqualsIgnoringCase(PackFieldText(entry->file), base));
    }
    if (lists) {
      ++found;
      pack = it->path();
    }
  }
  return found == 1 ? pack : fs::path();
}

}  // namespace quarrion
