#include "shell/viewport.h"

#include <algorithm>

#include "shell/editor.h"

namespace quarrion {

int MapSizeWidth(int sizeIndex) { return 19 * (sizeIndex / 3 + 1) + 1; }
int MapSizeHeight(int sizeIndex) { return 12 * (sizeIndex % 3 + 1) + 1; }

int MapSizeIndex(int width, int height) {
  for (int i = 0; i < 9; ++i)
    if (MapSizeWidth(i) == width && MapSizeHeight(i) == height) return i;
  return -1;
}

void SetMapSize(Editor& editor, int width, int height) {
  editor.map.levelw = width;
  editor.map.levelh = height;
  editor.viewX = 0;
  editor.viewY = 0;
  editor.desktop.InvalidateMiniMap();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void MapSizeCommand(Editor& editor, int sizeIndex, bool fromButton) {
  if (sizeIndex < 0 || sizeIndex > 8) return;
  if (fromButton) editor.mapSizeButton = kFirstMapSizeButton + sizeIndex;
  SetMapSize(editor, MapSizeWidth(sizeIndex), MapSizeHeight(sizeIndex));
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
}

int HorizontalLimit(const Editor& editor) { return std::max(0, editor.map.levelw - kViewColumns); }
int VerticalLimit(const Editor& editor) { return std::max(0, editor.map.levelh - kViewRows); }

void SetViewOffsets(Editor& editor, int x, int y) {
  x = std::clamp(x, 0, HorizontalLimit(editor));
  y = std::clamp(y, 0, VerticalLimit(editor));
  if (x == editor.viewX && y == editor.viewY) return;
  editor.viewX = x;
  editor.viewY = y;
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidateMiniMap();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
