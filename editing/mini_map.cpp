#include "editing/mini_map.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "tiles/raster.h"
#include "editing/editor.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"

namespace quarrion {

// The level size is at most the 100 x 100 grid wherever it comes from, but a
// picture is only ever made from a checked size.
static int ClampedLevelSide(int side) { return std::clamp(side, 1, kGridSize); }

int MiniMapWidth(const LevelDocument& level) { return kMiniMapCellPixels * ClampedLevelSide(level.levelw()); }
int MiniMapHeight(const LevelDocument& level) { return kMiniMapCellPixels * ClampedLevelSide(level.levelh()); }

Pixel MeanColour(const Picture& picture) {
  std::uint64_t r = 0, g = 0, b = 0, n = 0;
  for (const Pixel p : picture.pixels) {
    if (p == kMagenta) continue;  // the see-through key
    r += (p >> 16) & 255;
    g += (p >> 8) & 255;
    b += p & 255;
    ++n;
  }
  if (n == 0) return kMagenta;
  return Rgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n), static_cast<int>((b + n / 2) / n));
}

void PaintMiniMap(const LevelDocument& level, const ViewState& view, Picture& out, Pixel background) {
  const int width = MiniMapWidth(level);
  const int height = MiniMapHeight(level);
  if (out.width != width || out.height != height)
    out = Picture(width, height, background);
  else
    std::fill(out.pixels.begin(), out.pixels.end(), background);
  // Each cell in its stone's colour, else its floor's: the mean colour of the
  // tile's picture, worked out once for each picture the level shows.
  std::unordered_map<const Picture*, Pixel> means;
  auto colourOf = [&means](const Picture* picture) {
    auto [it, added] = means.try_emplace(picture, kMagenta);
    if (added) it->second = MeanColour(*picture);
    return it->second;
  };
  for (int y = 0; y < height / kMiniMapCellPixels; ++y) {
    for (int x = 0; x < width / kMiniMapCellPixels; ++x) {
      const int cell = CellIndex(x, y);
      Pixel colour = kMagenta;
      if (const Picture* stone = level.cell(ObjectKind::Stones, cell).picture; stone && view.layers(ObjectKind::Stones))
        colour = colourOf(stone);
      if (colour == kMagenta)
        if (const Picture* floor = level.cell(ObjectKind::Floors, cell).picture; floor && view.layers(ObjectKind::Floors))
          colour = colourOf(floor);
      if (colour != kMagenta)
        FillRect(out, x * kMiniMapCellPixels, y * kMiniMapCellPixels, kMiniMapCellPixels, kMiniMapCellPixels, colour);
    }
  }
  // The outline of the cells shown, 80 x 52 pixels for the 20 x 13 view. On a
  // level smaller than the view its far edges fall outside the picture and are clipped.
  SolidOutline(out, kMiniMapCellPixels * view.x, kMiniMapCellPixels * view.y,
               kMiniMapCellPixels * ColumnsShown(view), kMiniMapCellPixels * RowsShown(view), Rgb(0, 0, 0));
}

void MiniMapPointer(Editor& editor, int x, int y) {
  // The pointer marks the middle of the new view. Widen before subtracting so
  // that no coordinate the window system sends can overflow.
  // Half the view: 40 and 24 pixels (10 and 6 cells) for the 20 x 13 view.
  long a = static_cast<long>(x) - kMiniMapCellPixels * (ColumnsShown(editor.view) / 2);
  if (a <= 0) a = 1;
  long b = static_cast<long>(y) - kMiniMapCellPixels * (RowsShown(editor.view) / 2);
  if (b < 0) b = 0;
  const long column = a / kMiniMapCellPixels;
  const long row = b / kMiniMapCellPixels;
  editor.view.x = static_cast<int>(std::clamp(column, 0L, static_cast<long>(HorizontalLimit(editor.document, editor.view))));
  editor.view.y = static_cast<int>(std::clamp(row, 0L, static_cast<long>(VerticalLimit(editor.document, editor.view))));
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
