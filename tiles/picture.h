#pragma once
// A 32-bit picture: rows top to bottom, pixels 0xAARRGGBB. Decoded BMP tiles
// are opaque (alpha 255); the transparent colour of tiles is magenta, matched
// on the colour bits alone.

#include <cstdint>
#include <vector>

namespace quarrion {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r & 255) << 16) | (static_cast<Pixel>(g & 255) << 8) |
         static_cast<Pixel>(b & 255);
}
constexpr Pixel kMagenta = Rgb(255, 0, 255);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // width * height

  Picture() = default;
  Picture(int w, int h, Pixel fill = Rgb(0, 0, 0))
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  Pixel at(int x, int y) const { return pixels[offset(x, y)]; }
  Pixel& at(int x, int y) { return pixels[offset(x, y)]; }
  std::size_t offset(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace quarrion
