#pragma once
// The palette for a screen reader: a list whose items are its tiles, each
// named by its object name, the current item's tile selected and the tile
// the keyboard frames focused. Installed once, when the first palette is made.

namespace quarrion {

void InstallPaletteAccessibility();

}  // namespace quarrion
