#pragma once
// The palette window's layout and paint: the palette list's entries as a grid
// of 32 x 32 pictures in a near-square shape, each in a black frame, with an
// 8-pixel margin left and above and 16 pixels right and below. The window
// sizes itself to the layout at every paint; the mouse handlers use the
// layout of the last paint.

#include <optional>
#include <string>

#include "tiles/picture.h"

namespace quarrion {

struct Editor;
struct CatalogueState;
class ImageTable;

// Fixed window metrics (our own, the same on every machine): a one-pixel
// border, and the caption height the outer window size is stated with.
constexpr int kPaletteBorder = 1;
constexpr int kPaletteCaptionHeight = 20;
constexpr int kPaletteMargin = 8;       // left of and above the first frame
constexpr Pixel kPaletteFrameColour = Rgb(0, 0, 0);
constexpr Pixel kPaletteCurrentColour = Rgb(255, 220, 0);  // the current item's tile
constexpr Pixel kPalettePickedColour = Rgb(0, 160, 255);   // the tiles picked with Ctrl for Checker

struct PaletteGrid {
  int entries = 0;  // n, the palette list's entry count
  int columns = 1;
  int rows = 0;
  friend bool operator==(const PaletteGrid&, const PaletteGrid&) = default;
};

// The near-square grid for n entries: the perfect squares 4 .. 225 give s x s;
// every other n gives s + 1 columns and s or s + 1 rows (s = floor(sqrt n)).
// 0 entries give 1 column and no rows; 1 entry 2 x 1; 256 entries 17 x 16.
// A negative count is taken as 0.
PaletteGrid PaletteGridShape(int entries);

// The client area the window paints: columns * 32 + 24 by rows * 32 + 24.
int PaletteClientWidth(const PaletteGrid& grid);
int PaletteClientHeight(const PaletteGrid& grid);
// The outer window size with the border and caption above.
int PaletteWindowWidth(const PaletteGrid& grid);
int PaletteWindowHeight(const PaletteGrid& grid);

// The grid for the palette list as it is now.
PaletteGrid CurrentPaletteGrid(const CatalogueState& catalogue);

// Lays the palette out anew (kept in editor.catalogue.paletteGrid for the mouse) and
// paints it into out, which becomes the client size: background, then for
// each entry its picture with its top-left pixel at (32 c + 9, 32 r + 9) and a
// one-pixel black frame from (32 c + 8, 32 r + 8), 32 x 32. The frame is drawn
// also where no picture is found, so "no item" shows as an empty frame.
void PaintPalette(CatalogueState& catalogue, const ImageTable& images, Picture& out, Pixel background);

// The entry under client pixel (x, y) with the layout of the last paint, or
// -1. The left and top margins belong to the first column and row; the right
// margin, positions past the last entry and positions outside the window are
// over no entry.
int PaletteEntryAt(const CatalogueState& catalogue, int x, int y);

// The mouse moved: the title the window is to show, or nothing to keep its title.
std::optional<std::string> PaletteHoverTitle(const CatalogueState& catalogue, int x, int y);

// The left button was released at (x, y). controlOnly: Ctrl was the only key
// or button held, which adds the entry to the selection; anything else
// (Ctrl with Shift too) selects the entry alone. Then the entry becomes the
// current item. Over no entry nothing happens.
void PaletteClick(Editor& editor, int x, int y, bool controlOnly);

}  // namespace quarrion
