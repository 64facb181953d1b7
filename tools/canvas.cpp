#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

namespace quarrion::tiles {

namespace {

int Clamp(int v) { return std::clamp(v, 0, 255); }

}  // namespace

int Red(Pixel p) { return static_cast<int>((p >> 16) & 255u); }
int Green(Pixel p) { return static_cast<int>((p >> 8) & 255u); }
int Blue(Pixel p) { return static_cast<int>(p & 255u); }

Pixel Shade(Pixel colour, int delta) {
  return Rgb(Clamp(Red(colour) + delta), Clamp(Green(colour) + delta), Clamp(Blue(colour) + delta));
}

Pixel Mix(Pixel a, Pixel b, int weightOfB) {
  const int w = std::clamp(weightOfB, 0, 256);
  auto mix = [w](int x, int y) { return (x * (256 - w) + y * w) / 256; };
  return Rgb(mix(Red(a), Red(b)), mix(Green(a), Green(b)), mix(Blue(a), Blue(b)));
}

Rng::Rng(std::string_view seed) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : seed) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  state_ = h ? h : 1u;
}

std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int Rng::Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(bound)); }

void Canvas::Set(int x, int y, Pixel colour) {
  if (p_.contains(x, y)) p_.at(x, y) = colour;
}

Pixel Canvas::Get(int x, int y) const { return p_.contains(x, y) ? p_.at(x, y) : kMagenta; }

void Canvas::Rect(int x, int y, int w, int h, Pixel colour) {
  for (int j = std::max(y, 0); j < std::min(y + h, p_.height); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, p_.width); ++i) p_.at(i, j) = colour;
}

void Canvas::Frame(int x, int y, int w, int h, Pixel colour, int t) {
  Rect(x, y, w, t, colour);
  Rect(x, y + h - t, w, t, colour);
  Rect(x, y, t, h, colour);
  Rect(x + w - t, y, t, h, colour);
}

void Canvas::Disc(double cx, double cy, double r, Pixel colour) {
  for (int y = 0; y < p_.height; ++y)
    for (int x = 0; x < p_.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) p_.at(x, y) = colour;
    }
}

void Canvas::Ring(double cx, double cy, double r, double t, Pixel colour) {
  const double inner = std::max(r - t, 0.0);
  for (int y = 0; y < p_.height; ++y)
    for (int x = 0; x < p_.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d2 = dx * dx + dy * dy;
      if (d2 <= r * r && d2 > inner * inner) p_.at(x, y) = colour;
    }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Pixel colour) {
  // Every pixel whose centre is within width/2 of the segment.
  const double vx = x1 - x0, vy = y1 - y0;
  const double len2 = vx * vx + vy * vy;
  const double half = width / 2;
  for (int y = 0; y < p_.height; ++y)
    for (int x = 0; x < p_.width; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= half * half) p_.at(x, y) = colour;
    }
}

void Canvas::Triangle(double ax, double ay, double bx, double by, double cx, double cy, Pixel colour) {
  auto edge = [](double x0, double y0, double x1, double y1, double x, double y) {
    return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
  };
  for (int y = 0; y < p_.height; ++y)
    for (int x = 0; x < p_.width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double e0 = edge(ax, ay, bx, by, px, py);
      const double e1 = edge(bx, by, cx, cy, px, py);
      const double e2 = edge(cx, cy, ax, ay, px, py);
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) p_.at(x, y) = colour;
    }
}

void Canvas::Ball(double cx, double cy, double r, Pixel base) {
  // Light falls from a point up and to the left of the centre; the distance
  // to it, cut into eight bands, picks the shade.
  const double lx = cx - r * 0.4, ly = cy - r * 0.4;
  for (int y = 0; y < p_.height; ++y)
    for (int x = 0; x < p_.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > r * r) continue;
      const double d = std::hypot(x + 0.5 - lx, y + 0.5 - ly) / (1.4 * r);
      const int band = std::clamp(static_cast<int>(d * 8), 0, 7);
      p_.at(x, y) = Shade(base, 70 - band * 18);
    }
}

void Canvas::Bevel(int x, int y, int w, int h, Pixel light, Pixel dark, int depth) {
  for (int d = 0; d < depth; ++d) {
    Rect(x + d, y + d, w - 2 * d, 1, light);
    Rect(x + d, y + d, 1, h - 2 * d, light);
    Rect(x + d, y + h - 1 - d, w - 2 * d, 1, dark);
    Rect(x + w - 1 - d, y + d + 1, 1, h - 2 * d - 1, dark);
  }
}

void Canvas::Replace(Pixel from, Pixel to) {
  std::replace(p_.pixels.begin(), p_.pixels.end(), from, to);
}

}  // namespace quarrion::tiles
