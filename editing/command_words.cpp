/*
 * Forms the texts for cells and words, and decides what counts as a coordinate and which layer a
 * command fills.
 */
#include "editing/command_words.h"

#include <cstdlib>

#include "tiles/object_names.h"

namespace quarrion {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CellText(int cell) { return "(" + std::to_string(CellX(cell)) + ", " + std::to_string(CellY(cell)) + ")"; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<double> Coordinate(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  // Digits on one side of the point are enough: "5." and ".5" pass, "-" and "." do not.
  bool any = i > digits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    any = any || i > fraction;
  }
  if (!any || i != text.size()) return std::nullopt;
  // The copy gives strtod its terminating zero; the scan has already turned away forms it would
  // accept, such as "1e3".
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<ObjectKind> PlacedKind(std::string_view command, std::string_view object) {
  if (command == "set_floor") return ObjectKind::Floors;
  if (command == "set_stone") return ObjectKind::Stones;
  if (command == "set_item") return ObjectKind::Items;
  if (command == "set_actor") return ObjectKind::Actors;
  return KindFromPrefix(object);
}

}  // namespace quarrion
