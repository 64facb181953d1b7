#pragma once
// Paints one tile of the default set from its recipe.

#include <string_view>

#include "tiles/picture.h"
#include "tools/bmp_writer.h"

namespace quarrion::tiles {

struct PaintedTile {
  Picture picture{kTileSide, kTileSide};
  BmpFlavour flavour = BmpFlavour::Indexed8Full;
  bool hasRecipe = false;  // false: drawn by the stand-in for names without a recipe

  static constexpr int kTileSide = 32;
};

// Paints the object tile of an image name. seed varies the random texture
// detail (variant pictures pass their own name); empty means the name itself.
PaintedTile PaintObjectTile(std::string_view imageName, std::string_view seed = {});

// The oxyd colour mark for overlay position 0..7 (Blue, Red, Green, Yellow,
// Cyan, Magenta, White, Black): a coloured disc that fits the recess of the
// oxyd stone, magenta around it.
Picture PaintOxydOverlay(int colourIndex);

// A plain distinct floor tile for load benchmarks: number 1 upward.
PaintedTile PaintBenchTile(int number);

}  // namespace quarrion::tiles
