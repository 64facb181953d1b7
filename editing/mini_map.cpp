#include "editing/mini_map.h"

#include <algorithm>

#include "tiles/raster.h"
#include "editing/editor.h"
#include "editing/viewport.h"

namespace quarrion {

// The level size is at most the 100 x 100 grid wherever it comes from, but a
// picture is only ever made from a checked size.
static int ClampedLevelSide(int side) { return std::clamp(side, 1, kGridSize); }

int MiniMapWidth(const Editor& editor) { return kMiniMapCellPixels * ClampedLevelSide(editor.document.levelw()); }
int MiniMapHeight(const Editor& editor) { return kMiniMapCellPixels * ClampedLevelSide(editor.document.levelh()); }

void PaintMiniMap(const Editor& editor, Picture& out, Pixel background) {
  const int width = MiniMapWidth(editor);
  const int height = MiniMapHeight(editor);
  if (out.width != width || out.height != height)
    out = Picture(width, height, background);
  else
    std::fill(out.pixels.begin(), out.pixels.end(), background);
  // The outline of the 20 x 13 view, 80 x 52 pixels. On a level smaller than
  // the view its far edges fall outside the picture and are clipped.
  SolidOutline(out, kMiniMapCellPixels * editor.viewX, kMiniMapCellPixels * editor.viewY,
               kMiniMapCellPixels * kViewColumns, kMiniMapCellPixels * kViewRows, Rgb(0, 0, 0));
}

void MiniMapPointer(Editor& editor, int x, int y) {
  // The pointer marks the middle of the new view. Widen before subtracting so
  // that no coordinate the window system sends can overflow.
  long a = static_cast<long>(x) - 40;
  if (a <= 0) a = 1;
  long b = static_cast<long>(y) - 24;
  if (b < 0) b = 0;
  const long column = a / kMiniMapCellPixels;
  const long row = b / kMiniMapCellPixels;
  editor.viewX = static_cast<int>(std::clamp(column, 0L, static_cast<long>(HorizontalLimit(editor))));
  editor.viewY = static_cast<int>(std::clamp(row, 0L, static_cast<long>(VerticalLimit(editor))));
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
