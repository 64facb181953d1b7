#include "levelfile/pack_edit.h"

#include <vector>

#include "levelfile/safe_file.h"
#include "tiles/whole_file.h"

namespace quarrion {
namespace {

// The index as pieces (lines, or entries of a line that holds several), each
// with the bytes that end it: its line end, or nothing where the next piece
// goes on in the same line or the text ends without one.
struct Piece {
  std::string text;
  std::string end;
  bool entry = false;
};

struct Index {
  std::vector<Piece> pieces;
  std::string lineEnd = "\r\n";  // the index's first line end, for an entry that needs one

  explicit Index(std::string_view text) {
    bool sawEnd = false;
    const std::vector<std::string_view> parts = PackIndexPieces(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::size_t at = static_cast<std::size_t>(parts[i].data() - text.data());
      const std::size_t next =
          i + 1 < parts.size() ? static_cast<std::size_t>(parts[i + 1].data() - text.data()) : text.size();
      Piece piece{std::string(parts[i]), std::string(text.substr(at + parts[i].size(), next - at - parts[i].size())),
                  ReadPackEntry(parts[i]).has_value()};
      if (!sawEnd && !piece.end.empty()) {
        lineEnd = piece.end;
        sawEnd = true;
      }
      pieces.push_back(std::move(piece));
    }
  }

  std::string Text() const {
    std::string out;
    for (const Piece& p : pieces) out += p.text + p.end;
    return out;
  }

  // Where entry n (from 1) is among the pieces, or -1.
  int PieceOf(int n) const {
    int seen = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].entry && ++seen == n) return static_cast<int>(i);
    return -1;
  }
  int Count() const {
    int n = 0;
    for (const Piece& p : pieces) n += p.entry ? 1 : 0;
    return n;
  }

  Piece Take(int n) {
    const int i = PieceOf(n);
    Piece taken = std::move(pieces[static_cast<std::size_t>(i)]);
    pieces.erase(pieces.begin() + i);
    // The entry ended a line it shared with the one before: that one ends it now.
    if (!taken.end.empty() && i > 0 && pieces[static_cast<std::size_t>(i - 1)].end.empty())
      pieces[static_cast<std::size_t>(i - 1)].end = taken.end;
    return taken;
  }

  // The piece becomes entry n (n from 1 to one more than the count).
  void Put(int n, Piece piece) {
    if (piece.end.empty()) piece.end = lineEnd;
    std::size_t at = pieces.size();
    if (const int before = PieceOf(n); before >= 0) {
      at = static_cast<std::size_t>(before);
    } else if (const int last = PieceOf(Count()); last >= 0) {
      at = static_cast<std::size_t>(last) + 1;  // right after the last entry, before what follows it
    }
    // Put after a last line that had no line end, it starts a line of its own.
    if (at == pieces.size() && at > 0 && pieces.back().end.empty()) pieces.back().end = lineEnd;
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), std::move(piece));
  }
};

bool CheckEntry(const Index& index, int n, std::string& error) {
  if (n >= 1 && n <= index.Count()) return true;
  const int count = index.Count();
  error = "there is no entry " + std::to_string(n) + ": the pack has " + std::to_string(count) +
          (count == 1 ? " entry" : " entries");
  return false;
}

bool IsEntryLine(std::string_view text, std::string& error) {
  if (ReadPackEntry(text) && text.find_first_of("\r\n") == std::string_view::npos) return true;
  error = "not a pack entry";
  return false;
}

}  // namespace

int PackEntryCount(std::string_view index) { return Index(index).Count(); }

std::optional<std::string> PackEntryText(std::string_view index, int n) {
  const Index parsed(index);
  const int i = parsed.PieceOf(n);
  if (i < 0) return std::nullopt;
  return parsed.pieces[static_cast<std::size_t>(i)].text;
}

int FindPackEntryText(std::string_view index, std::string_view entryText) {
  const Index parsed(index);
  int n = 0;
  for (const Piece& p : parsed.pieces) {
    if (!p.entry) continue;
    ++n;
    if (p.text == entryText) return n;
  }
  return 0;
}

std::optional<std::string> MoveInPackIndex(std::string_view text, int from, int to, std::string& error) {
  Index index(text);
  if (!CheckEntry(index, from, error) || !CheckEntry(index, to, error)) return std::nullopt;
  if (from == to) return std::string(text);
  Piece moved = index.Take(from);
  index.Put(to, std::move(moved));
  return index.Text();
}

std::optional<std::string> RemoveFromPackIndex(std::string_view text, int n, std::string& error) {
  Index index(text);
  if (!CheckEntry(index, n, error)) return std::nullopt;
  index.Take(n);
  return index.Text();
}

std::optional<std::string> InsertIntoPackIndex(std::string_view text, int n, std::string_view entryText,
                                               std::string& error) {
  Index index(text);
  if (n < 1 || n > index.Count() + 1) {
    error = "an entry cannot go in as entry " + std::to_string(n) + ": the pack has " + std::to_string(index.Count());
    return std::nullopt;
  }
  if (!IsEntryLine(entryText, error)) return std::nullopt;
  index.Put(n, Piece{std::string(entryText), "", true});
  return index.Text();
}

std::optional<std::string> ReplacePackEntryText(std::string_view text, int n, std::string_view entryText,
                                                std::string& error) {
  Index index(text);
  if (!CheckEntry(index, n, error) || !IsEntryLine(entryText, error)) return std::nullopt;
  index.pieces[static_cast<std::size_t>(index.PieceOf(n))].text = std::string(entryText);
  return index.Text();
}

std::optional<std::string> SetPackParTime(std::string_view text, int n, std::string_view parTime, std::string& error) {
  Index index(text);
  if (!CheckEntry(index, n, error)) return std::nullopt;
  std::string& entry = index.pieces[static_cast<std::size_t>(index.PieceOf(n))].text;
  const std::string value = PackFieldText(parTime);
  if (const auto place = PackFieldSpan(entry, "par_time=")) {
    std::string replaced = value;
    if (!place->quoted) replaced = "\"" + value + "\"";
    else if (!place->closed) replaced += "\"";
    entry.replace(place->start, place->length, replaced);
  } else {
    // No par time yet: one goes in before the entry's closing brace.
    const std::string field = " par_time=\"" + value + "\"";
    const auto brace = entry.find_last_not_of(' ');
    if (brace != std::string::npos && entry[brace] == '}') entry.insert(brace, field);
    else entry += field;
  }
  return index.Text();
}

PackFileChange ChangePackIndexFile(const std::filesystem::path& indexFile, const std::optional<std::string>& expected,
                                   const PackTextChange& change) {
  PackFileChange result;
  const std::filesystem::path directory = indexFile.has_parent_path() ? indexFile.parent_path() : ".";
  const std::string shown = indexFile.filename().string();
  DirectoryLock lock;
  std::string error;
  if (!lock.Acquire(directory, error)) {
    result.error = "could not lock " + directory.string() + ": " + error;
    return result;
  }
  if (!ReadWholeFile(indexFile, result.index, error)) {
    result.error = "could not read " + shown + ": " + error;
    return result;
  }
  if (expected && *expected != result.index) {
    result.outcome = PackFileChange::Outcome::Changed;
    return result;
  }
  std::optional<std::string> changed = change(result.index, error);
  if (!changed) {
    result.error = error;
    return result;
  }
  if (*changed != result.index && !WriteFileSafely(indexFile, *changed, error)) {
    result.error = "could not write " + shown + ": " + error;
    return result;
  }
  result.index = std::move(*changed);
  result.outcome = PackFileChange::Outcome::Written;
  return result;
}

}  // namespace quarrion
