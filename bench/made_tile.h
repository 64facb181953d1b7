#pragma once
// A tile of a layer's own look for the view benchmarks: a plain square for a
// floor, a disc with magenta where the floor shows through for the others.

#include <memory>

#include "model/level_model.h"
#include "tiles/picture.h"

namespace quarrion {

inline std::unique_ptr<Picture> MadeTile(ObjectKind kind, int seed) {
  auto p = std::make_unique<Picture>(32, 32, Rgb(40 + seed * 9, 90, 160 - seed * 5));
  if (kind == ObjectKind::Floors) return p;
  const int r = kind == ObjectKind::Stones ? 15 : kind == ObjectKind::Items ? 9 : 6;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) > r * r) p->at(x, y) = kMagenta;
  return p;
}

}  // namespace quarrion
