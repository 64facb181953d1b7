#pragma once
// Encodes pictures as Windows BMP files the way the tile set uses them: a
// 14-byte file header, a 40-byte info header, a colour table for the indexed
// depths, rows bottom-up and padded to four bytes, no compression.

#include <cstdint>
#include <vector>

#include "tiles/picture.h"

namespace quarrion::tiles {

enum class BmpFlavour {
  Indexed1,       // 2-entry table
  Indexed4,       // 16-entry table
  Indexed8Full,   // 256-entry table, "colours used" 0 as most painting programs write it
  Indexed8Short,  // only the colours the picture has, "colours used" says how many
  Rgb24,
};

int BitsPerPixel(BmpFlavour flavour);

struct EncodedBmp {
  std::vector<std::uint8_t> bytes;  // empty when the picture cannot be encoded
  BmpFlavour flavour = BmpFlavour::Rgb24;
};

// Encodes in the asked flavour, or, when the picture has more colours than
// that flavour's table holds, in the next one that fits (1 -> 4 -> 8 -> 24
// bits). A picture without pixels or larger than 4096 x 4096 gives no bytes.
EncodedBmp EncodeBmp(const Picture& picture, BmpFlavour flavour);

}  // namespace quarrion::tiles
