#include "editing/palette_keys.h"

#include "editing/palette_layout.h"

namespace quarrion {

int MovePaletteKey(const PaletteGrid& grid, int from, PaletteKey key) {
  if (grid.entries <= 0) return -1;
  if (from < 0 || from >= grid.entries) return 0;
  const int columns = grid.columns > 0 ? grid.columns : 1;
  int to = from;
  switch (key) {
    case PaletteKey::Left: to = from % columns > 0 ? from - 1 : from; break;
    case PaletteKey::Right: to = from % columns < columns - 1 ? from + 1 : from; break;
    case PaletteKey::Up: to = from - columns; break;
    case PaletteKey::Down: to = from + columns; break;
    case PaletteKey::Home: to = 0; break;
    case PaletteKey::End: to = grid.entries - 1; break;
  }
  return to >= 0 && to < grid.entries ? to : from;
}

}  // namespace quarrion
