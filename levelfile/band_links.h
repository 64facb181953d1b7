#pragma once
// The link fields the map view draws the rubber bands from, derived from the
// band texts: a reading sets them for the bands of its file, the rubber-band
// window after each change of the band list.

#include <optional>

namespace quarrion {

class LevelDocument;

// Derives the actors' and stones' band links from the band texts: an end is
// the first actor, row by row, bearing the name; a stone end is the cell the
// text names. A band whose ends cannot be found gets no links.
void RebuildBandLinks(LevelDocument& level);

// The cells a band's link joins (its first end and its other end), as the
// links were derived; nothing when its ends cannot be found.
struct BandCells {
  int from = -1;
  int to = -1;
  bool toStone = false;
};
std::optional<BandCells> CellsOfBand(const LevelDocument& level, int band);

}  // namespace quarrion
