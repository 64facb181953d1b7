#pragma once
// Tiles at the cell size of a zoom, made once for each tile and kept while the
// zoom stays: a zoomed paint then copies them as the 32-pixel paint copies the
// tiles themselves. Enlarged tiles (200 % and more) repeat each tile pixel as
// a square; reduced ones (below 100 %) take each pixel as the mean of the
// block it covers, and see-through where most of the block is magenta.

#include <unordered_map>

#include "tiles/picture.h"

namespace quarrion {

// The top-left 32 x 32 block of a tile at cellPixels x cellPixels, with its
// spans found; at 32 a copy.
Picture ScaleTile(const Picture& tile, int cellPixels);

class ScaledTiles {
 public:
  // The tile at the size; the tile itself at 32. A new size forgets the
  // tiles of the one before. The tiles are known by their address, so the
  // owner clears this when the tile set is loaded again.
  const Picture& Of(const Picture& tile, int cellPixels);
  void Clear() { tiles_.clear(); }
  std::size_t count() const { return tiles_.size(); }

 private:
  int cellPixels_ = 0;
  std::unordered_map<const Picture*, Picture> tiles_;
};

}  // namespace quarrion
