#include "tiles/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace quarrion {

namespace {

// A rectangle in 64-bit coordinates, so that x + w never overflows.
struct Span2 {
  std::int64_t x0, y0, x1, y1;  // half-open: [x0, x1) x [y0, y1)
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span2 ClipTo(const Picture& p, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0), std::min<std::int64_t>(x + w, p.width),
          std::min<std::int64_t>(y + h, p.height)};
}

void Put(Picture& p, std::int64_t x, std::int64_t y, Pixel colour) {
  if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.at(static_cast<int>(x), static_cast<int>(y)) = colour;
}

// Rounds a * b / d to the nearest integer, halves away from zero; d > 0. The
// product of two 33-bit coordinate differences needs more than 64 bits.
std::int64_t RoundedMulDiv(std::int64_t a, std::int64_t b, std::int64_t d) {
  const __int128 n = static_cast<__int128>(a) * b;
  const __int128 d2 = static_cast<__int128>(d) * 2;
  return static_cast<std::int64_t>(n >= 0 ? (2 * n + d) / d2 : -((-2 * n + d) / d2));
}

template <typename Plot>
void ForEachOutlinePixel(const Picture& dst, int x, int y, int w, int h, Plot plot) {
  if (w <= 0 || h <= 0) return;
  const std::int64_t left = x, top = y;
  const std::int64_t right = left + w - 1, bottom = top + h - 1;
  // Rows: only the columns that lie inside the picture.
  const std::int64_t c0 = std::max<std::int64_t>(left, 0), c1 = std::min<std::int64_t>(right, dst.width - 1);
  for (std::int64_t c = c0; c <= c1; ++c) {
    plot(c, top);
    if (bottom != top) plot(c, bottom);
  }
  // Columns, without the corners the rows drew.
  const std::int64_t r0 = std::max<std::int64_t>(top + 1, 0), r1 = std::min<std::int64_t>(bottom - 1, dst.height - 1);
  for (std::int64_t r = r0; r <= r1; ++r) {
    plot(left, r);
    if (right != left) plot(right, r);
  }
}

}  // namespace

void KeyedCopy(Picture& dst, int dx, int dy, const Picture& src, int sx, int sy, int w, int h, Pixel key) {
  if (w <= 0 || h <= 0) return;
  // Clip the source block to src, move it to dst, clip again to dst.
  const Span2 s = ClipTo(src, sx, sy, w, h);
  if (s.empty()) return;
  const std::int64_t ox = std::int64_t{dx} - sx, oy = std::int64_t{dy} - sy;
  const Span2 d = ClipTo(dst, s.x0 + ox, s.y0 + oy, s.x1 - s.x0, s.y1 - s.y0);
  if (d.empty()) return;
  const std::size_t n = static_cast<std::size_t>(d.x1 - d.x0);
  for (std::int64_t y = d.y0; y < d.y1; ++y) {
    const Pixel* in = &src.pixels[static_cast<std::size_t>((y - oy) * src.width + (d.x0 - ox))];
    Pixel* out = &dst.pixels[static_cast<std::size_t>(y * dst.width + d.x0)];
    for (std::size_t i = 0; i < n; ++i)
      if (!SameColour(in[i], key)) out[i] = in[i];
  }
}

void FindOpaqueSpans(Picture& picture, Pixel key) {
  if (picture.width > 0xFFFF) return;  // a span's ends are 16 bits
  std::vector<RowSpan> rows(static_cast<std::size_t>(picture.height));
  const auto width = static_cast<std::size_t>(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    const Pixel* row = &picture.pixels[picture.offset(0, y)];
    std::size_t first = 0;
    while (first < width && SameColour(row[first], key)) ++first;
    std::size_t last = width;
    while (last > first && SameColour(row[last - 1], key)) --last;
    bool solid = true;
    for (std::size_t x = first; x < last && solid; ++x) solid = !SameColour(row[x], key);
    rows[static_cast<std::size_t>(y)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last), solid};
  }
  picture.spans.Set(std::move(rows));
}

void FillRect(Picture& dst, int x, int y, int w, int h, Pixel colour) {
  if (w <= 0 || h <= 0) return;
  const Span2 d = ClipTo(dst, x, y, w, h);
  if (d.empty()) return;
  for (std::int64_t r = d.y0; r < d.y1; ++r) {
    Pixel* row = &dst.pixels[static_cast<std::size_t>(r * dst.width)];
    std::fill(row + d.x0, row + d.x1, colour);
  }
}

void SolidOutline(Picture& dst, int x, int y, int w, int h, Pixel colour) {
  ForEachOutlinePixel(dst, x, y, w, h, [&](std::int64_t px, std::int64_t py) { Put(dst, px, py, colour); });
}

void DottedOutline(Picture& dst, int x, int y, int w, int h, Pixel colour) {
  ForEachOutlinePixel(dst, x, y, w, h, [&](std::int64_t px, std::int64_t py) {
    if (((px - x) + (py - y)) % 2 == 0) Put(dst, px, py, colour);
  });
}

void DrawLine2px(Picture& dst, int x0, int y0, int x1, int y1, Pixel colour) {
  const bool flat = std::llabs(std::int64_t{x1} - x0) >= std::llabs(std::int64_t{y1} - y0);
  // Walk the longer axis upward, so a line and its reverse set the same pixels.
  std::int64_t major0 = flat ? x0 : y0, minor0 = flat ? y0 : x0;
  std::int64_t major1 = flat ? x1 : y1, minor1 = flat ? y1 : x1;
  if (major1 < major0) {
    std::swap(major0, major1);
    std::swap(minor0, minor1);
  }
  const std::int64_t steps = major1 - major0;
  const std::int64_t dMinor = minor1 - minor0;
  // The other coordinate of step i is worked out directly, so a line that
  // starts far outside the picture costs only the steps that land inside it.
  const std::int64_t limit = flat ? dst.width : dst.height;
  const std::int64_t first = std::max<std::int64_t>(0, -major0);
  const std::int64_t last = std::min<std::int64_t>(steps, limit - 1 - major0);
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = major0 + i;
    const std::int64_t minor = minor0 + (steps == 0 ? 0 : RoundedMulDiv(i, dMinor, steps));
    if (flat) {
      Put(dst, major, minor, colour);
      Put(dst, major, minor + 1, colour);
    } else {
      Put(dst, minor, major, colour);
      Put(dst, minor + 1, major, colour);
    }
  }
}

}  // namespace quarrion
