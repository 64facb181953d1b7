#pragma once
// The mini map: where the 20 x 13 view lies within the level, at 4 pixels per
// level cell, and the pointer handling that moves the view from it. It keeps
// no state of its own; it draws from the view offsets and the level size.

#include "tiles/picture.h"

namespace quarrion {

struct Editor;
class LevelDocument;
struct ViewState;

constexpr int kMiniMapCellPixels = 4;

// The mini map's client size: 4 * levelw x 4 * levelh pixels.
int MiniMapWidth(const LevelDocument& level);
int MiniMapHeight(const LevelDocument& level);

// The mean colour of a picture's pixels, its see-through magenta left out
// (magenta itself when nothing else is left).
Pixel MeanColour(const Picture& picture);
// Paints the mini map into out, which becomes MiniMapWidth x MiniMapHeight:
// each cell 4 x 4 pixels in its stone's mean colour, else its floor's (the
// window background where there is neither), and in black the 80 x 52
// outline of the view at (4 * horizontal offset, 4 * vertical offset).
void PaintMiniMap(const LevelDocument& level, const ViewState& view, Picture& out, Pixel background);

// A left button press on the mini map, or a move while the left button is held
// (the shell calls nothing for other moves), at client pixel (x, y). The
// pointer marks the middle of the new view: 40 pixels (10 cells) left of it
// and 24 pixels (6 cells) above it. Clamped into the level; the mini map and
// the view are invalidated.
void MiniMapPointer(Editor& editor, int x, int y);

}  // namespace quarrion
