#pragma once
// The 20 x 13 view onto the grid: its offsets, the map size, and every way of
// moving the view. Pixel arithmetic lives in ViewGeometry (shell/view_geometry.h).

namespace quarrion {

struct Editor;

constexpr int kViewColumns = 20;
constexpr int kViewRows = 13;
constexpr int kCellPixels = 32;

// The nine map sizes: button 10001 + i and menu command 5007 + i give
// width 19 * n + 1 and height 12 * m + 1 for i = 3 * (n - 1) + (m - 1).
constexpr int kFirstMapSizeButton = 10001;
constexpr int kFirstMapSizeCommand = 5007;
int MapSizeWidth(int sizeIndex);   // sizeIndex 0..8
int MapSizeHeight(int sizeIndex);
// The size index of a (width, height) pair, or -1 when it is none of the nine.
int MapSizeIndex(int width, int height);

// Sets the level size, puts the view back at (0, 0) and tells the view and the mini map.
void SetMapSize(Editor& editor, int width, int height);
// A map-size command (button or menu): sets the size, shows the mini map; the
// button, not the menu, moves the radio buttons' check.
void MapSizeCommand(Editor& editor, int sizeIndex, bool fromButton);

// The largest offsets that keep the view inside the level (never below 0).
int HorizontalLimit(const Editor& editor);
int VerticalLimit(const Editor& editor);
// Moves the view, clamped into the level.
void SetViewOffsets(Editor& editor, int x, int y);

}  // namespace quarrion
