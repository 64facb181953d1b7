#pragma once
// Directions and arrows shared by the marks.

#include <string_view>

#include "tools/canvas.h"

namespace quarrion::tiles {

struct Direction {
  double dx = 0, dy = 0;  // a unit step; screen y grows downwards
};

// "e", "n", "s", "w" (the last letter counts); anything else points east.
inline Direction DirectionOf(std::string_view tail) {
  const char c = tail.empty() ? 'e' : tail.back();
  switch (c) {
    case 'n': return {0, -1};
    case 's': return {0, 1};
    case 'w': return {-1, 0};
    default: return {1, 0};
  }
}

inline bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// An arrow through (cx, cy) pointing along d, length long, with a head of size head.
inline void DrawArrow(Canvas& c, double cx, double cy, Direction d, double length, double width, double head,
                      Pixel colour) {
  const double tipX = cx + d.dx * length / 2, tipY = cy + d.dy * length / 2;
  const double baseX = tipX - d.dx * head, baseY = tipY - d.dy * head;
  c.Line(cx - d.dx * length / 2, cy - d.dy * length / 2, baseX, baseY, width, colour);
  c.Triangle(tipX + d.dx, tipY + d.dy, baseX - d.dy * head, baseY + d.dx * head, baseX + d.dy * head,
             baseY - d.dx * head, colour);
}

}  // namespace quarrion::tiles
