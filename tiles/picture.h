#pragma once
// A 32-bit picture: rows top to bottom, pixels 0xAARRGGBB. Decoded BMP tiles
// are opaque (alpha 255); the transparent colour of tiles is magenta, matched
// on the colour bits alone.

#include <cstdint>
#include <utility>
#include <vector>

namespace quarrion {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r & 255) << 16) | (static_cast<Pixel>(g & 255) << 8) |
         static_cast<Pixel>(b & 255);
}
constexpr Pixel kMagenta = Rgb(255, 0, 255);

// Where each row of a picture has pixels other than magenta: the pixels
// first .. last - 1 hold all of them, and with solid every one of those is
// such a pixel. A row without any has first == last.
struct RowSpan {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
  bool solid = false;
};

// The row spans of a picture that is drawn over and over (a tile), found once
// by FindOpaqueSpans (tiles/raster.h), so that drawing it copies whole runs and
// skips what is transparent. They describe the pixels as they were then: a
// copy of the picture, which may be drawn on, starts without them, and they
// take no part in comparing pictures.
class OpaqueSpans {
 public:
  OpaqueSpans() = default;
  OpaqueSpans(const OpaqueSpans&) {}
  OpaqueSpans& operator=(const OpaqueSpans&) {
    rows_.clear();
    coveredRows_ = 0;
    return *this;
  }
  OpaqueSpans(OpaqueSpans&&) = default;
  OpaqueSpans& operator=(OpaqueSpans&&) = default;

  bool found() const { return !rows_.empty(); }
  const RowSpan& row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
  // Whether the picture's top-left w x h block has no pixel of the key: drawn,
  // it hides whatever lay beneath.
  bool Covers(int w, int h) const { return found() && coveredRows_ >= h && coveredWidth_ >= w; }
  void Set(std::vector<RowSpan> rows) {
    rows_ = std::move(rows);
    coveredRows_ = 0;
    coveredWidth_ = 0xFFFF;
    for (const RowSpan& r : rows_) {
      if (r.first != 0 || !r.solid || r.last == 0) break;
      ++coveredRows_;
      coveredWidth_ = coveredWidth_ < r.last ? coveredWidth_ : r.last;
    }
  }
  friend bool operator==(const OpaqueSpans&, const OpaqueSpans&) { return true; }

 private:
  std::vector<RowSpan> rows_;  // one per row of the picture, when found
  // The leading rows opaque from their first pixel on, and the least width they are so.
  int coveredRows_ = 0;
  int coveredWidth_ = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // width * height
  OpaqueSpans spans;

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
