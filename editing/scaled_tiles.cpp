#include "editing/scaled_tiles.h"

#include <algorithm>

#include "tiles/raster.h"
#include "editing/viewport.h"

namespace quarrion {

namespace {

constexpr int kTile = kCellPixels;

// Each out pixel the square of the tile pixel it comes from.
void Enlarge(const Picture& tile, Picture& out, int factor) {
  for (int y = 0; y < out.height; ++y) {
    const int ty = std::min(y / factor, tile.height - 1);
    for (int x = 0; x < out.width; ++x) out.at(x, y) = tile.at(std::min(x / factor, tile.width - 1), ty);
  }
}

// Each out pixel the mean of its block's pixels that are not the key, or the
// key where the key holds more than half of the block.
void Reduce(const Picture& tile, Picture& out, int block) {
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned r = 0, g = 0, b = 0, n = 0, keyed = 0;
      for (int by = y * block; by < (y + 1) * block && by < tile.height; ++by)
        for (int bx = x * block; bx < (x + 1) * block && bx < tile.width; ++bx) {
          const Pixel p = tile.at(bx, by);
          if (SameColour(p, kMagenta)) {
            ++keyed;
            continue;
          }
          r += (p >> 16) & 255;
          g += (p >> 8) & 255;
          b += p & 255;
          ++n;
        }
      out.at(x, y) = n == 0 || keyed > n
                         ? kMagenta
                         : Rgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                               static_cast<int>((b + n / 2) / n));
    }
}

}  // namespace

Picture ScaleTile(const Picture& tile, int cellPixels) {
  Picture out(std::max(1, cellPixels), std::max(1, cellPixels), kMagenta);
  if (tile.width <= 0 || tile.height <= 0) return out;
  if (cellPixels >= kTile)
    Enlarge(tile, out, cellPixels / kTile);
  else
    Reduce(tile, out, (kTile + cellPixels - 1) / cellPixels);
  FindOpaqueSpans(out);
  return out;
}

const Picture& ScaledTiles::Of(const Picture& tile, int cellPixels) {
  if (cellPixels == kTile) return tile;
  if (cellPixels != cellPixels_) {
    tiles_.clear();
    cellPixels_ = cellPixels;
  }
  auto [it, added] = tiles_.try_emplace(&tile);
  if (added) it->second = ScaleTile(tile, cellPixels);
  return it->second;
}

}  // namespace quarrion
