#pragma once
// A 3 x 5 pixel font for the short labels stamped on tiles whose shapes alone
// would look alike ("K", "C1", "2"). Digits, capital letters and a few signs;
// lower-case letters draw as capitals, anything else as a blank.

#include <string_view>

#include "tools/canvas.h"

namespace quarrion::tiles {

// Width in pixels of the text at the given scale: 3 per glyph plus 1 between.
int LabelWidth(std::string_view text, int scale);
inline int LabelHeight(int scale) { return 5 * scale; }

// Draws the text with its top-left corner at (x, y), ringed by a one-pixel
// outline in the outline colour so that it reads on any background.
void DrawLabel(Canvas& canvas, int x, int y, std::string_view text, int scale, Pixel ink, Pixel outline);

// The same, centred on the tile.
void DrawLabelCentred(Canvas& canvas, std::string_view text, int scale, Pixel ink, Pixel outline);

}  // namespace quarrion::tiles
