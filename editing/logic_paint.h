#pragma once
// What the view draws of a level's logic over its cells: the connection
// lines (View > Show Connections), and while trying the receivers' state
// badges and the coloured frame that says the view shows a copy.

#include "editing/connections.h"
#include "tiles/picture.h"

namespace quarrion {

struct Editor;
class TryLevel;

constexpr Pixel kTryFrameColour = Rgb(0, 190, 255);
constexpr int kTryFrameWidth = 3;
constexpr Pixel kBadgeColour = Rgb(20, 20, 20);
constexpr Pixel kBadgeInk = Rgb(255, 255, 255);

// The connections of the level the view shows, over the painted view, when
// they are shown; layers hidden by `shown` show no lines.
void PaintViewConnections(const Editor& editor, Picture& view);
// While trying: a badge on every receiver's cell in view, and the frame.
void PaintTryMarks(const Editor& editor, Picture& view);

// The badges of the tried copy over a block of grid cells whose top-left
// cell (firstX, firstY) lies at pixel (0, 0), cells cellPixels wide: the
// state's word in small capitals on a dark strip along the cell's foot.
void PaintBadgesOver(const TryLevel& trying, Picture& target, int firstX, int firstY, int cellPixels);

}  // namespace quarrion
