#pragma once
// Changes to a pack index in place: an entry moved, removed, put back, or
// given another par time. Entries are numbered from 1 in the order of the
// index, as "quarrion-level pack list" prints them; the lines that are no
// entries stay where they are. Every entry a change does not touch keeps its
// bytes and its line end, whether the index ends its lines in CR LF, LF or a
// CR alone; an entry that moves takes its line end with it (or the index's
// first line end, where it shared a line with another entry).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "levelfile/level_pack.h"

namespace quarrion {

// How many entries the index holds.
int PackEntryCount(std::string_view index);
// Entry n's bytes as they stand in the index, without the line end, or
// nothing when there is no entry n.
std::optional<std::string> PackEntryText(std::string_view index, int n);
// The number of the first entry whose bytes are exactly these, or 0.
int FindPackEntryText(std::string_view index, std::string_view entryText);

// Each gives the new index text, or nothing with why in error ("there is no
// entry 7: the pack has 5 entries").
// Entry `from` becomes entry `to`; those between move up or down by one.
std::optional<std::string> MoveInPackIndex(std::string_view index, int from, int to, std::string& error);
std::optional<std::string> RemoveFromPackIndex(std::string_view index, int n, std::string& error);
// The entry's bytes put in as entry n (1 to one more than the count), with the index's line end.
std::optional<std::string> InsertIntoPackIndex(std::string_view index, int n, std::string_view entryText,
                                               std::string& error);
// Entry n's bytes replaced by these (an entry line without its line end).
std::optional<std::string> ReplacePackEntryText(std::string_view index, int n, std::string_view entryText,
                                                std::string& error);
// Entry n's par_time field holds the text (a double quote in it becomes "'",
// a line break a blank); the rest of the entry stays as it was.
std::optional<std::string> SetPackParTime(std::string_view index, int n, std::string_view parTime, std::string& error);

// A change of the index file on disk, as a pack save makes it: under the
// lock of the pack's directory, the index is read, changed and written back
// through the all-or-nothing save, so two editors changing one pack take
// turns and neither loses the other's change.
struct PackFileChange {
  enum class Outcome { Written, Changed, Failed };
  Outcome outcome = Outcome::Failed;
  std::string index;  // the index's text now: as written, or as found when Changed
  std::string error;  // when Failed: why, with the file's name
};
// change gets the text read and gives the new one, or nothing with why.
// With `expected`, an index that no longer holds exactly that text (another
// program changed it since it was read) is not written: the outcome is
// Changed, with the text found there.
using PackTextChange = std::function<std::optional<std::string>(std::string_view index, std::string& error)>;
PackFileChange ChangePackIndexFile(const std::filesystem::path& indexFile, const std::optional<std::string>& expected,
                                   const PackTextChange& change);

}  // namespace quarrion
