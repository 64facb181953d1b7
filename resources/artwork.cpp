#include "resources/artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace quarrion {
namespace {

// Colour channels as doubles, for blending.
struct Colour {
  double r, g, b;
};

Pixel ToPixel(Colour c, double alpha) {
  auto channel = [](double v) { return static_cast<Pixel>(std::clamp(std::lround(v), 0L, 255L)); };
  return (channel(alpha * 255.0) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// Source-over with straight alpha.
void BlendInto(Pixel& dst, Colour src, double coverage) {
  if (coverage <= 0) return;
  if (coverage >= 1) {  // what lies beneath counts for nothing
    dst = ToPixel(src, 1.0);
    return;
  }
  const double da = ((dst >> 24) & 255) / 255.0;
  const Colour d{double((dst >> 16) & 255), double((dst >> 8) & 255), double(dst & 255)};
  const double outA = coverage + da * (1 - coverage);
  if (outA <= 0) return;
  auto mix = [&](double s, double dd) { return (s * coverage + dd * da * (1 - coverage)) / outA; };
  dst = ToPixel({mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b)}, outA);
}

using Paint = std::function<Colour(double, double)>;

// A shape in the 64-unit design square and the box it lies in; inside(x, y)
// says whether a point of the square lies in it.
template <typename Inside>
struct Shape {
  Inside inside;
  double left, top, right, bottom;
  // Convex: a square whose four corners lie in the shape lies in it whole.
  bool convex = true;
};

template <typename Inside>
Shape<Inside> MakeShape(Inside inside, double left, double top, double right, double bottom, bool convex = true) {
  return {std::move(inside), left, top, right, bottom, convex};
}

// Fills a shape given in a 64-unit design square, scaled to the picture, with
// 4 x 4 samples per pixel for smooth edges. Only the pixels that meet the
// shape's box are sampled: no other can have a sample inside it.
template <typename Inside, typename PaintAt>
void Fill(Picture& p, const Shape<Inside>& shape, const PaintAt& paint) {
  const double scale = 64.0 / p.width;
  const auto first = [&](double unit, int size) { return std::clamp(static_cast<int>(std::floor(unit / scale)), 0, size); };
  const auto last = [&](double unit, int size) { return std::clamp(static_cast<int>(std::floor(unit / scale)) + 1, 0, size); };
  const Inside& inside = shape.inside;
  for (int y = first(shape.top, p.height); y < last(shape.bottom, p.height); ++y)
    for (int x = first(shape.left, p.width); x < last(shape.right, p.width); ++x) {
      const auto sample = [&](int sx, int sy) { return inside((x + (sx + 0.5) / 4) * scale, (y + (sy + 0.5) / 4) * scale); };
      int hits = 0;
      if (shape.convex && sample(0, 0) && sample(3, 0) && sample(0, 3) && sample(3, 3)) {
        hits = 16;  // the corner samples hold the others between them
      } else {
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) hits += sample(sx, sy) ? 1 : 0;
      }
      if (hits) BlendInto(p.at(x, y), paint((x + 0.5) * scale, (y + 0.5) * scale), hits / 16.0);
    }
}

template <typename Inside>
void Fill(Picture& p, const Shape<Inside>& shape, Colour colour) {
  Fill(p, shape, [colour](double, double) { return colour; });
}

auto Disc(double cx, double cy, double r) {
  return MakeShape([=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r,
                   cy - r, cx + r, cy + r);
}

// A segment from a to b with round ends, radius r.
auto Capsule(double ax, double ay, double bx, double by, double r) {
  return MakeShape(
      [=](double x, double y) {
        const double vx = bx - ax, vy = by - ay;
        const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        const double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= r * r;
      },
      std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r);
}

// Whether the polygon turns the same way at every corner.
bool IsConvex(const std::vector<std::array<double, 2>>& points) {
  int turns = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = points[i];
    const auto& b = points[(i + 1) % n];
    const auto& c = points[(i + 2) % n];
    const double cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
    if (cross > 0) turns |= 1;
    if (cross < 0) turns |= 2;
  }
  return turns != 3;
}

auto Polygon(std::vector<std::array<double, 2>> points) {
  double left = points[0][0], top = points[0][1], right = points[0][0], bottom = points[0][1];
  for (const auto& point : points) {
    left = std::min(left, point[0]);
    top = std::min(top, point[1]);
    right = std::max(right, point[0]);
    bottom = std::max(bottom, point[1]);
  }
  const bool convex = IsConvex(points);
  return MakeShape(
      [points = std::move(points)](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const auto& a = points[i];
          const auto& b = points[j];
          if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) in = !in;
        }
        return in;
      },
      left, top, right, bottom, convex);
}

// A marble lit from the upper left.
Paint Marble(double cx, double cy, double r, Colour base) {
  return [=](double x, double y) {
    const double hx = cx - r * 0.35, hy = cy - r * 0.4;
    const double d = std::sqrt((x - hx) * (x - hx) + (y - hy) * (y - hy)) / (r * 1.4);
    const double light = std::clamp(1.25 - d, 0.25, 1.0);
    const double shine = std::max(0.0, 1 - d * 4) * 160;
    return Colour{base.r * light + shine, base.g * light + shine, base.b * light + shine};
  };
}

constexpr Colour kOutline{30, 30, 30};

void DrawPick(Picture& p) {
  // A pipette, its tip at the lower left.
  Fill(p, Capsule(8, 56, 36, 28, 7), kOutline);
  Fill(p, Capsule(8, 56, 36, 28, 4.5), Colour{200, 225, 240});
  Fill(p, Capsule(8, 56, 22, 42, 3), Colour{40, 120, 220});
  Fill(p, Capsule(34, 30, 44, 20, 9), kOutline);
  Fill(p, Capsule(34, 30, 44, 20, 6.5), Colour{110, 110, 120});
  Fill(p, Disc(50, 14, 12), kOutline);
  Fill(p, Disc(50, 14, 9.5), Marble(50, 14, 9.5, {220, 40, 40}));
}

void DrawErase(Picture& p) {
  // An eraser block lying diagonally, its working end at the lower left.
  const std::vector<std::array<double, 2>> block = {{{4, 44}, {32, 16}, {54, 38}, {26, 66}}};
  Fill(p, Polygon(block), kOutline);
  Fill(p, Polygon({{{9, 44}, {32, 21}, {49, 38}, {26, 61}}}), Colour{245, 150, 170});
  Fill(p, Polygon({{{19, 34}, {32, 21}, {49, 38}, {36, 51}}}), Colour{60, 110, 200});
  Fill(p, Capsule(36, 4, 60, 4, 1.5), Colour{120, 120, 120});
  Fill(p, Capsule(46, 10, 60, 10, 1.5), Colour{120, 120, 120});
}

void DrawPaint(Picture& p) {
  // A brush, bristles at the lower left, with a drop of paint.
  Fill(p, Capsule(30, 34, 58, 6, 6), kOutline);
  Fill(p, Capsule(30, 34, 58, 6, 4), Colour{150, 90, 40});
  Fill(p, Capsule(22, 42, 30, 34, 8), kOutline);
  Fill(p, Capsule(22, 42, 30, 34, 6), Colour{190, 190, 200});
  Fill(p, Polygon({{{2, 62}, {12, 40}, {24, 52}}}), kOutline);
  Fill(p, Polygon({{{5, 59}, {13, 43}, {21, 51}}}), Colour{40, 170, 60});
  Fill(p, Disc(48, 50, 7), kOutline);
  Fill(p, Disc(48, 50, 5), Colour{40, 170, 60});
}

// The standard arrow shape, its tip at the top left, with a small marble.
void DrawBandCursor(Picture& p, bool end) {
  const std::vector<std::array<double, 2>> arrow = {{{2, 2}, {2, 46}, {13, 36}, {20, 52}, {27, 49}, {20, 33}, {34, 33}}};
  Fill(p, Polygon(arrow), kOutline);
  Fill(p, Polygon({{{5, 9}, {5, 39}, {13.5, 31}, {21, 47}, {23, 46}, {15.5, 30}, {27, 30}}}), Colour{255, 255, 255});
  const Colour band{255, 64, 0};
  if (end) {
    // Waiting for the second actor: the band already hangs from the first.
    Fill(p, Capsule(36, 38, 54, 56, 3), band);
    Fill(p, Disc(54, 56, 7), Marble(54, 56, 7, {40, 40, 40}));
  }
  Fill(p, Disc(44, 46, 11), kOutline);
  Fill(p, Disc(44, 46, 9), Marble(44, 46, 9, end ? Colour{235, 235, 235} : Colour{50, 50, 60}));
  if (!end) Fill(p, Capsule(44, 30, 44, 30, 3), band);
}

void DrawApp(Picture& p) {
  // A marble on a floor tile.
  Fill(p, Polygon({{{2, 8}, {62, 8}, {62, 62}, {2, 62}}}), Colour{70, 110, 60});
  Fill(p, Polygon({{{2, 8}, {62, 8}, {62, 12}, {2, 12}}}), Colour{110, 160, 90});
  Fill(p, Disc(32, 32, 24), kOutline);
  Fill(p, Disc(32, 32, 22), Marble(32, 32, 22, {30, 30, 40}));
}

// A 5 x 7 pixel font for the picture's title, one row of bits per line.
constexpr std::string_view kGlyphs = "QUARION";
constexpr std::array<std::array<std::uint8_t, 7>, 7> kGlyphRows = {{
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11},  // N
}};

// Each channel to one of six levels: a 216-colour cube keeps the picture
// within 256 colours whatever was drawn.
Pixel Quantise(Pixel p) {
  auto level = [](Pixel v) { return static_cast<Pixel>((v * 5 + 127) / 255 * 51); };
  return 0xFF000000u | (level((p >> 16) & 255) << 16) | (level((p >> 8) & 255) << 8) | level(p & 255);
}

}  // namespace

std::vector<int> ArtworkSizes(int resource) {
  switch (resource) {
    case kPickIcon: return {32, 64, 256};  // 256: the program's icon in the desktop's menu
    case kEraseIcon: return {32, 64};
    case kPaintIcon: return {32, 48, 64};
    case kBandStartCursor: return {32, 48};
    case kBandEndCursor: return {32};
    case kAppIcon: return {16, 32, 48};
    default: return {};
  }
}

Picture DrawArtwork(int resource, int size) {
  const auto sizes = ArtworkSizes(resource);
  if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) return {};
  Picture p(size, size, 0);
  switch (resource) {
    case kPickIcon: DrawPick(p); break;
    case kEraseIcon: DrawErase(p); break;
    case kPaintIcon: DrawPaint(p); break;
    case kBandStartCursor: DrawBandCursor(p, false); break;
    case kBandEndCursor: DrawBandCursor(p, true); break;
    case kAppIcon: DrawApp(p); break;
    default: break;
  }
  return p;
}

HotSpot ArtworkHotSpot(int resource, int size) {
  // Design-square coordinates of each tip, scaled to the size.
  int x = 0, y = 0;
  switch (resource) {
    case kPickIcon: x = 5, y = 59; break;
    case kEraseIcon: x = 8, y = 52; break;
    case kPaintIcon: x = 3, y = 61; break;
    case kBandStartCursor:
    case kBandEndCursor: x = 2, y = 2; break;
    default: x = 32, y = 32; break;
  }
  return {x * size / 64, y * size / 64};
}

Picture DrawTitleBitmap() {
  Picture p(kTitleBitmapWidth, kTitleBitmapHeight);
  // A checkered floor darkening towards the bottom.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool dark = ((x / 12) + (y / 12)) % 2 == 0;
      const int shade = 150 - y;
      p.at(x, y) = Rgb(shade / 3 + (dark ? 0 : 20), shade / 2 + (dark ? 0 : 25), shade + (dark ? 0 : 30));
    }
  // The title in the pixel font, three pixels per font pixel, with a shadow.
  const std::string_view title = "QUARRION";
  const int scale = 3, advance = 6 * scale;
  const int left = (p.width - (static_cast<int>(title.size()) * advance - scale)) / 2, top = 6;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < title.size(); ++i) {
      const auto& rows = kGlyphRows[kGlyphs.find(title[i])];
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
          if (!(rows[static_cast<std::size_t>(gy)] & (0x10 >> gx))) continue;
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
              const int x = left + static_cast<int>(i) * advance + gx * scale + dx + (pass == 0 ? 2 : 0);
              const int y = top + gy * scale + dy + (pass == 0 ? 2 : 0);
              if (p.contains(x, y)) p.at(x, y) = pass == 0 ? Rgb(10, 10, 30) : Rgb(255, 220 - gy * 12, 60);
            }
        }
    }
  // Three marbles along the bottom, tied by a rubber band. The design square's
  // 64 units span the picture's width, so y runs to about 21.7 units.
  Fill(p, Capsule(14, 16.5, 50, 16.5, 0.5), Colour{255, 64, 0});
  Fill(p, Disc(14, 16.5, 4), Marble(14, 16.5, 4, {30, 30, 40}));
  Fill(p, Disc(32, 17.5, 3), Marble(32, 17.5, 3, {230, 230, 230}));
  Fill(p, Disc(50, 16.5, 4), Marble(50, 16.5, 4, {30, 30, 40}));
  for (auto& px : p.pixels) px = Quantise(px);
  return p;
}

}  // namespace quarrion
