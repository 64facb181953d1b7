#pragma once
// The nine map sizes of the map-size buttons and menu: one, two or three
// screens of the 20 x 13 view across and down, neighbouring screens sharing
// their edge cells. Size index i = 3 * (n - 1) + (m - 1) is n screens across
// and m down: width 19 * n + 1, height 12 * m + 1.

namespace quarrion {

constexpr int kMapSizeCount = 9;

constexpr int MapSizeWidth(int sizeIndex) { return 19 * (sizeIndex / 3 + 1) + 1; }  // sizeIndex 0..8
constexpr int MapSizeHeight(int sizeIndex) { return 12 * (sizeIndex % 3 + 1) + 1; }

// The size index of a (width, height) pair, or -1 when it is none of the nine.
constexpr int MapSizeIndex(int width, int height) {
  for (int i = 0; i < kMapSizeCount; ++i)
    if (MapSizeWidth(i) == width && MapSizeHeight(i) == height) return i;
  return -1;
}

}  // namespace quarrion
