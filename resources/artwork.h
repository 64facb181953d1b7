#pragma once
// The editor's own icons, cursors and picture, drawn in code so that every
// build makes the same pixels and no hand-made binary sits in the sources.
// Pictures are 0xAARRGGBB with straight alpha; a transparent pixel is 0.

#include <vector>

#include "tiles/picture.h"

namespace quarrion {

// Resource numbers, as the main window knows them.
constexpr int kPickIcon = 503;    // pointer over the map with Shift held
constexpr int kEraseIcon = 504;   // with Ctrl held
constexpr int kPaintIcon = 505;   // no key held
constexpr int kBandStartCursor = 10116;
constexpr int kBandEndCursor = 10117;
constexpr int kAppIcon = 1;       // IDI_INSTANT, the window icon
constexpr int kTitleBitmap = 501;

constexpr int kTitleBitmapWidth = 174;
constexpr int kTitleBitmapHeight = 59;

// The sizes each icon or cursor is made in, smallest first.
std::vector<int> ArtworkSizes(int resource);

// An icon (503, 504, 505, kAppIcon) or cursor (10116, 10117) at one of its
// sizes; any other number or size gives an empty picture.
Picture DrawArtwork(int resource, int size);

// Where the pointer's tip lies in the picture of that size.
struct HotSpot {
  int x = 0;
  int y = 0;
};
HotSpot ArtworkHotSpot(int resource, int size);

// Bitmap 501, the picture under the map view: 174 x 59, opaque, at most 256 colours.
Picture DrawTitleBitmap();

}  // namespace quarrion
