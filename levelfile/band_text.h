#pragma once
// The text of a rubber band as the band list keeps it, and the line the level
// file carries for it. The band list holds the ends' names as they are (the
// rubber-band clicks build the text by plain concatenation); the file holds
// them as Lua string literals. These helpers turn one into the other, so a
// quote, comma or backslash in an actor's name can neither break the file nor
// shift the force the writer puts after the last comma.

#include <optional>
#include <string>
#include <string_view>

namespace quarrion {

// "AddRubberBand(vexlor.GetNamedObject(" and the quote: 37 characters.
constexpr std::string_view kBandPrefix = "AddRubberBand(vexlor.GetNamedObject(\"";

struct BandEnds {
  std::string first;   // name of the actor the band starts at
  bool toStone = false;
  std::string second;  // name of the second actor (toStone false)
  int x = 0;           // column and row of the stone (toStone true)
  int y = 0;
};

// The ends of a band text of the band list, or nothing when the text is not
// one the editor makes. A name may hold the very text that stands between
// the ends ("), vexlor."): the text is then read at each place it could be
// split, and only a text that reads as a band at exactly one of them has
// ends; one that reads so at two could have come from either pair of names.
std::optional<BandEnds> ParseBandText(std::string_view text);

// The band text of the band list for these ends, with the force in place of
// the clicks' placeholder "10".
std::string ComposeBandText(const BandEnds& ends, int force);

// The line the level file carries for a band (without the line end): written
// anew from its ends, with the names as Lua literals, and its force. Nothing
// for a text without ends the editor can read: no part of such a text is
// ever written as code.
std::optional<std::string> FormatBandLine(std::string_view text, std::string_view forceText);

// A band text that is no band the editor can write, as a comment line: "-- "
// in front unless it begins so, and its line breaks as blanks, so all of it
// stays inside the comment. Read back, the comment is the same band text.
std::string BandCommentLine(std::string_view text);

// A band line of a level file read with its literals undone; nothing when
// the line holds more code after the band.
struct BandLineRead {
  BandEnds ends;
  int force = 0;
};
std::optional<BandLineRead> ReadBandLine(std::string_view line);

// The position of the comma after which a band text's force stands: the
// second comma, the third when the text holds "GetStone("; npos when missing.
std::size_t ForceCommaOf(std::string_view text);

}  // namespace quarrion
