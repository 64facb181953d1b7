#pragma once
// The picture of a whole level, as quarrion-level render writes it: every
// cell of the level's levelw x levelh, 32 pixels each, drawn by the view's
// own cell rendering, with the rubber bands over it. The view at offsets
// (x, y) shows the same pixels as this picture from cell (x, y) on, except
// where a band crosses the view without an end in it: the view draws only
// the bands of its own cells, this picture draws every band.

#include "tiles/picture.h"

namespace quarrion {

struct Editor;

// levelw * 32 x levelh * 32 pixels: cell (x, y) at pixel (32 x, 32 y), the
// grid outline on every cell when the grid is shown, then the bands of the
// level's cells. Cells of the grid beyond the level size are not drawn, but
// a band to one of them is drawn towards it as the view draws it. With the
// connections shown they are drawn under the bands; while trying, the
// picture is of the tried copy with its badges.
Picture RenderLevel(const Editor& editor);

}  // namespace quarrion
