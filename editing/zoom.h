#pragma once
// The map view's zoom: six steps from 25 % to 400 % of the tiles' own 32
// pixels. At 200 % and more each tile pixel becomes a square of pixels; below
// 100 % each cell pixel is the mean of the tile pixels it covers. The view
// keeps its size in pixels, so a zoom changes how many cells it shows; the
// cell at the view's centre stays there as far as the level allows.

#include <span>

namespace quarrion {

struct Editor;
struct ViewState;

constexpr int kZoomSteps[] = {25, 50, 100, 200, 300, 400};
constexpr int kActualSizeZoom = 100;

// The steps, smallest first.
std::span<const int> ZoomSteps();
// The side of a cell in pixels at a zoom: 8, 16, 32, 64, 96 or 128.
constexpr int CellPixelsAt(int zoom) { return zoom * 32 / 100; }
// A zoom as read back from the settings: one of the steps, else 100 %.
int ValidZoom(int percent);

bool CanZoomIn(const ViewState& view);
bool CanZoomOut(const ViewState& view);

// Sets the zoom (a value that is not a step is taken as 100 %), keeps the
// centre cell and the offsets inside the level, and asks for a new paint.
void SetZoom(Editor& editor, int percent);
// The next step up or down (none past 400 % or 25 %), and back to 100 %.
void ZoomIn(Editor& editor);
void ZoomOut(Editor& editor);
void ActualSize(Editor& editor);

}  // namespace quarrion
