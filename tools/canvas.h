#pragma once
// Drawing primitives for the tile generator. Edges are hard on purpose: the
// editor keys out exact magenta, so an anti-aliased edge against the magenta
// background would leave a pink fringe around every stone and item.

#include <cstdint>
#include <string_view>

#include "tiles/picture.h"

namespace quarrion::tiles {

constexpr int kTile = 32;

// Colour arithmetic. Results are clamped to 0..255 per channel.
Pixel Shade(Pixel colour, int delta);           // add delta to every channel
Pixel Mix(Pixel a, Pixel b, int weightOfB);     // weightOfB 0..256
int Red(Pixel p);
int Green(Pixel p);
int Blue(Pixel p);

// A small deterministic generator, seeded from a text, so that the same name
// always gets the same speckles.
class Rng {
 public:
  explicit Rng(std::string_view seed);
  std::uint32_t Next();
  int Below(int bound);  // 0 .. bound-1; bound <= 0 gives 0

 private:
  std::uint32_t state_;
};

class Canvas {
 public:
  explicit Canvas(Picture& picture) : p_(picture) {}

  void Set(int x, int y, Pixel colour);  // ignores points outside
  Pixel Get(int x, int y) const;         // magenta outside
  void Fill(Pixel colour) { Rect(0, 0, p_.width, p_.height, colour); }
  void Rect(int x, int y, int w, int h, Pixel colour);
  void Frame(int x, int y, int w, int h, Pixel colour, int thickness = 1);
  // Pixel (x, y) is covered when its centre (x + 0.5, y + 0.5) lies inside.
  void Disc(double cx, double cy, double r, Pixel colour);
  void Ring(double cx, double cy, double r, double thickness, Pixel colour);
  void Line(double x0, double y0, double x1, double y1, double width, Pixel colour);
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Pixel colour);
  // A ball lit from the top left, in a handful of shades so that it stays
  // within an 8-bit colour table.
  void Ball(double cx, double cy, double r, Pixel base);
  // Light top and left edges, dark bottom and right edges, depth pixels wide.
  void Bevel(int x, int y, int w, int h, Pixel light, Pixel dark, int depth);
  // Replaces every pixel of colour from by to.
  void Replace(Pixel from, Pixel to);

  int width() const { return p_.width; }
  int height() const { return p_.height; }

 private:
  Picture& p_;
};

}  // namespace quarrion::tiles
