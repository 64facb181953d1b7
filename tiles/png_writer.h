#pragma once
// Pictures as PNG files, made with the system's libpng.

#include <string>

#include "tiles/picture.h"

namespace quarrion {

// The bytes of a PNG file of the picture: 8-bit RGB without alpha, not
// interlaced, rows top to bottom as in the picture; the alpha of its pixels
// is left out. False with libpng's reason when it cannot be made (an empty
// picture, or one too large for the format).
bool EncodePng(const Picture& picture, std::string& png, std::string& error);

}  // namespace quarrion
