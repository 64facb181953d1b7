#pragma once
// The texts of a level pack of the game: the pack index file
// ("index_" + pack name + ".txt", one entry line per level), the registration
// line in "index.lua" for a new pack, and the level file beside them; and the
// pack a level file belongs to.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

// One line of a pack index:
// {file="Ann_Demo" name="Demo" author="Ann" par_time="999, no one"}
struct PackEntry {
  std::string file, name, author, parTime;
  friend bool operator==(const PackEntry&, const PackEntry&) = default;
};

// The fields of an entry line, or nothing when the line is no entry (it has no
// "file=" key). A key that is missing gives an empty field.
std::optional<PackEntry> ReadPackEntry(std::string_view line);

// Where the value of a field ("file=", "name=", "author=", "par_time=")
// stands in an entry line, found as ReadPackEntry finds it: its first
// character and length, whether it is quoted, and whether its closing quote
// is there. Nothing when the line has no such key.
struct PackFieldPlace {
  std::size_t start = 0, length = 0;
  bool quoted = false, closed = false;
};
std::optional<PackFieldPlace> PackFieldSpan(std::string_view line, std::string_view key);

// A field value as it may stand between the quotes of an entry: a double quote
// becomes "'" and a line break or other control character a blank, so the
// value can neither end its field early nor split the line.
std::string PackFieldText(std::string_view value);

// The entry line with its CR LF.
std::string FormatPackEntry(const PackEntry& entry);

// The entry of the level being saved: par_time "999, no one".
PackEntry SavedLevelEntry(std::string_view author, std::string_view mapName);

// The pieces of a pack index in their order: its lines, which end in LF,
// CR LF or a CR alone, and where one line holds several entries
// ({file=...} {file=...}), each entry apart. A line with at most one entry is
// one piece, as it stands.
std::vector<std::string_view> PackIndexPieces(std::string_view text);

// The new pack index text: every piece of the old one in its order, except the
// entries whose file field equals the saved entry's (letter case ignored),
// then the saved entry. Entries are written anew in the entry format, one a
// line; lines that are no entry are kept as they were.
std::string RewritePackIndex(std::string_view oldText, const PackEntry& saved);

// The text appended to "index.lua" to register a pack.
std::string PackRegistrationText(std::string_view indexFileName, std::string_view packName);

// Whether "index.lua" already holds the pack's registration line (as
// PackRegistrationText writes it, a line of its own).
bool HasPackRegistration(std::string_view indexLua, std::string_view indexFileName, std::string_view packName);

// The pack index in the level file's directory ("index_*.txt") whose entries
// list the level file (an entry's file is its name without ".lua", letter
// case ignored), when exactly one does; empty when none or several do, or
// the directory cannot be read. An index that cannot be read lists nothing.
std::filesystem::path FindPackListing(const std::filesystem::path& levelFile);

}  // namespace quarrion
