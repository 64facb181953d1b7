#pragma once
// The words of a level function's commands as the game takes them, shared by
// the level check, the connections and Try Level, so that the three read a
// command alike.

#include <optional>
#include <string>
#include <string_view>

#include "model/level_model.h"

namespace quarrion {

// A cell as the texts about it name it: "(12, 4)".
std::string CellText(int cell);
// The text in double quotes, as the texts about a command show a word.
std::string Quoted(std::string_view text);
// A coordinate as the game takes it: a decimal number, perhaps with a sign
// and a fraction ("12", "-1", "3.5"). Nothing for any other text.
std::optional<double> Coordinate(std::string_view text);
// The layer a set_ command places into: by its word, else by the object's prefix.
std::optional<ObjectKind> PlacedKind(std::string_view command, std::string_view object);

}  // namespace quarrion
