#pragma once
// The few drawing operations the editor needs on a Picture: a keyed copy for
// tiles with a transparent colour, filled rectangles, 1-pixel outlines and a
// 2-pixel line. Every operation clips to the pictures it touches, so any
// coordinates, however far outside, are safe.

#include "tiles/picture.h"

namespace quarrion {

// True when the two pixels have the same colour; alpha is not compared.
constexpr bool SameColour(Pixel a, Pixel b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst, leaving out
// the pixels whose colour is the key. The block is clipped to both pictures.
void KeyedCopy(Picture& dst, int dx, int dy, const Picture& src, int sx, int sy, int w, int h, Pixel key = kMagenta);

// Notes in the picture where each row has pixels other than the key, for a
// picture that is drawn over and over and no longer changes (picture.spans);
// a picture more than 65,535 pixels wide gets none.
void FindOpaqueSpans(Picture& picture, Pixel key = kMagenta);

// Fills the w x h rectangle whose top-left pixel is (x, y).
void FillRect(Picture& dst, int x, int y, int w, int h, Pixel colour);

// The 1-pixel outline of the w x h rectangle whose top-left pixel is (x, y):
// the pixels x..x+w-1 of rows y and y+h-1 and of columns x and x+w-1.
void SolidOutline(Picture& dst, int x, int y, int w, int h, Pixel colour);

// The same outline, dotted: alternate pixels, starting with the top-left
// corner drawn. A pixel of the outline is drawn when its distance from the
// top-left corner in x plus in y is even; going round the rectangle that is
// every other pixel, and cells 32 pixels apart share the same phase, so a grid
// of outlines lines up. Clipping does not shift the pattern.
void DottedOutline(Picture& dst, int x, int y, int w, int h, Pixel colour);

// A solid line two pixels wide from (x0, y0) to (x1, y1), both ends drawn.
// Each step along the longer axis sets the line's pixel and its neighbour one
// further along the shorter axis (below it for a flat line, to its right for a
// steep one).
void DrawLine2px(Picture& dst, int x0, int y0, int x1, int y1, Pixel colour);

}  // namespace quarrion
