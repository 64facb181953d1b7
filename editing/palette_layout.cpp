#include "editing/palette_layout.h"

#include "model/text_list.h"

#include <algorithm>
#include <cmath>

#include "editing/cell_rendering.h"
#include "editing/current_item.h"
#include "tiles/raster.h"
#include "editing/editor.h"

namespace quarrion {

namespace {

constexpr int kTile = 32;
// The grid ends 16 pixels before the right and bottom edges: 8 + 16.
constexpr int kMargins = 24;

// floor(sqrt(n)) in integers, exact for every int.
int IntegerSquareRoot(int n) {
  long s = static_cast<long>(std::sqrt(static_cast<double>(n)));
  while (s * s > n) --s;
  while ((s + 1) * (s + 1) <= n) ++s;
  return static_cast<int>(s);
}

}  // namespace

PaletteGrid PaletteGridShape(int entries) {
  const int n = std::max(entries, 0);
  const int s = IntegerSquareRoot(n);
  // The squares from 4 to 225 make square grids; 1 and the squares above 225
  // fall to the general rule, as they always have (1 entry: 2 x 1).
  if (s * s == n && s >= 2 && s <= 15) return {n, s, s};
  const long wide = static_cast<long>(s) * (s + 1);
  return {n, s + 1, wide >= n ? s : s + 1};
}

int PaletteClientWidth(const PaletteGrid& grid) { return grid.columns * kTile + kMargins; }
int PaletteClientHeight(const PaletteGrid& grid) { return grid.rows * kTile + kMargins; }
int PaletteWindowWidth(const PaletteGrid& grid) { return PaletteClientWidth(grid) + 2 * kPaletteBorder; }
int PaletteWindowHeight(const PaletteGrid& grid) {
  return PaletteClientHeight(grid) + kPaletteCaptionHeight + 2 * kPaletteBorder;
}

PaletteGrid CurrentPaletteGrid(const CatalogueState& catalogue) { return PaletteGridShape(catalogue.palette.entries.count()); }

void PaintPalette(CatalogueState& catalogue, const ImageTable& images, Picture& out, Pixel background) {
  const PaletteGrid grid = CurrentPaletteGrid(catalogue);
  catalogue.paletteGrid = grid;
  const int width = PaletteClientWidth(grid);
  const int height = PaletteClientHeight(grid);
  if (out.width != width || out.height != height)
    out = Picture(width, height, background);
  else
    std::fill(out.pixels.begin(), out.pixels.end(), background);
  for (int k = 0; k < grid.entries; ++k) {
    const int column = k % grid.columns;
    const int row = k / grid.columns;
    const int frameX = column * kTile + kPaletteMargin;
    const int frameY = row * kTile + kPaletteMargin;
    // The picture sits one border width right of and below its frame.
    DrawPictureByName(images, out, frameX + kPaletteBorder, frameY + kPaletteBorder,
                      catalogue.palette.entries.at(k));
    SolidOutline(out, frameX, frameY, kTile, kTile, kPaletteFrameColour);
  }
  // What the palette has chosen shows on it: the tiles picked for Checker
  // framed in one colour, the current item's tile in another, each frame two
  // pixels wide inside the tile's own frame.
  auto mark = [&](int k, Pixel colour) {
    const int frameX = (k % grid.columns) * kTile + kPaletteMargin;
    const int frameY = (k / grid.columns) * kTile + kPaletteMargin;
    SolidOutline(out, frameX, frameY, kTile, kTile, colour);
    SolidOutline(out, frameX + 1, frameY + 1, kTile - 2, kTile - 2, colour);
  };
  for (int k = 0; k < grid.entries; ++k)
    if (catalogue.palette.selected[static_cast<std::size_t>(k)]) mark(k, kPalettePickedColour);
  for (int k = 0; k < grid.entries; ++k)
    if (EqualsIgnoringCase(catalogue.palette.entries.at(k), catalogue.current.text)) {
      mark(k, kPaletteCurrentColour);
      break;
    }
}

int PaletteEntryAt(const CatalogueState& catalogue, int x, int y) {
  const PaletteGrid& grid = catalogue.paletteGrid;
  // A release outside the window still reaches it while the button is held;
  // left of or above it is over no entry, however near.
  if (x < 0 || y < 0) return -1;
  // Truncating toward zero: the 8-pixel margins left and above belong to the
  // first column and row.
  const long column = (static_cast<long>(x) - kPaletteMargin) / kTile;
  const long row = (static_cast<long>(y) - kPaletteMargin) / kTile;
  // Right of the last column is no entry: counting on from there would name
  // the first entry of the next row.
  if (column < 0 || row < 0 || column >= grid.columns || row >= grid.rows) return -1;
  const long k = row * grid.columns + column;
  return k < grid.entries ? static_cast<int>(k) : -1;
}

std::optional<std::string> PaletteHoverTitle(const CatalogueState& catalogue, int x, int y) {
  const int k = PaletteEntryAt(catalogue, x, y);
  if (!catalogue.palette.entries.contains(k)) return std::nullopt;
  return catalogue.palette.entries.at(k);
}

void PaletteClick(Editor& editor, int x, int y, bool controlOnly) {
  const int k = PaletteEntryAt(editor.catalogue, x, y);
  if (!editor.catalogue.palette.entries.contains(k)) return;
  ClickPaletteEntry(editor, k, controlOnly);
}

}  // namespace quarrion
