#pragma once
// The palette's tiles with the keyboard: the arrows move from tile to tile
// in its grid, Home and End go to the first and last tile, and Return
// chooses the tile as a click does.

namespace quarrion {

struct PaletteGrid;

enum class PaletteKey { Left, Right, Up, Down, Home, End };

// The tile the key moves to from tile `from` of the grid; from a place on no
// tile (-1) any key goes to the first. A move past an edge stays at the tile
// it was on; with no tiles there is none (-1).
int MovePaletteKey(const PaletteGrid& grid, int from, PaletteKey key);

}  // namespace quarrion
