/*
 * Paints procedural textures into the rectangle that the tile context describes. Most painters
 * fill the area with one colour and then lay detail over it, so later steps cover earlier ones.
 * Random detail comes from the context's shared generator, so adding, removing or reordering draws
 * changes everything drawn after them. Detail that may run over the edge goes through Dot, which
 * drops outside pixels; direct Rect and Set calls have no such check here. Slope alone takes its
 * direction from the tile number, through SlopeDirection.
 */
#include "tools/surfaces.h"

#include <algorithm>
#include <cmath>

namespace quarrion::tiles::surface {

namespace {

// Random point inside the context's area.
struct Point {
  int x, y;
};
// Braces fix the evaluation order, so x is drawn from the generator before y; a call with
// parentheses would not promise that.
Point RandomPoint(const TileContext& t) { return {t.x + t.rng->Below(t.w), t.y + t.rng->Below(t.h)}; }

void Area(Canvas& c, const TileContext& t, Pixel colour) { c.Rect(t.x, t.y, t.w, t.h, colour); }

// Sets a pixel only inside the context's area.
void Dot(Canvas& c, const TileContext& t, int x, int y, Pixel colour) {
  if (x >= t.x && y >= t.y && x < t.x + t.w && y < t.y + t.h) c.Set(x, y, colour);
}

}  // namespace

void Solid(Canvas& c, const TileContext& t) { Area(c, t, t.base); }

void Speckle(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int y = t.y; y < t.y + t.h; ++y)
    for (int x = t.x; x < t.x + t.w; ++x) {
      // One draw per pixel: of ten values, two darken, two lighten, one gives the accent and five
      // leave the base.
      const int r = t.rng->Below(10);
      if (r < 2) c.Set(x, y, Shade(t.base, -22));
      else if (r < 4) c.Set(x, y, Shade(t.base, 18));
      else if (r == 4) c.Set(x, y, t.accent);
    }
}

void Gravel(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 60; ++i) {
    const Point p = RandomPoint(t);
    // The shade offset is -20, 0 or 20. Each pebble is 2 x 2, with its lower row darker still to
    // look rounded.
    const Pixel stone = Shade(t.accent, t.rng->Below(3) * 20 - 20);
    Dot(c, t, p.x, p.y, stone);
    Dot(c, t, p.x + 1, p.y, stone);
    Dot(c, t, p.x, p.y + 1, Shade(stone, -30));
    Dot(c, t, p.x + 1, p.y + 1, Shade(stone, -30));
  }
}

void Sand(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 90; ++i) {
    const Point p = RandomPoint(t);
    Dot(c, t, p.x, p.y, i % 3 ? t.accent : Shade(t.base, 25));
  }
}

void Dunes(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int x = t.x; x < t.x + t.w; ++x)
    for (int ridge = 0; ridge < 4; ++ridge) {
      // Ridges start 8 pixels apart. The sine repeats about every 16 pixels (2 pi / 0.39), and
      // ridge * 5 shifts each ridge so that they don't run in parallel.
      const int y = t.y + 4 + ridge * 8 + static_cast<int>(std::lround(2.5 * std::sin((x + ridge * 5) * 0.39)));
      Dot(c, t, x, y, t.accent);
      Dot(c, t, x, y + 1, Shade(t.base, 20));
    }
}

void Planks(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int row = 0; row * 8 < t.h; ++row) {
    const int y0 = t.y + row * 8;
    const Pixel board = Shade(t.base, (row % 2) ? -10 : 6);
    c.Rect(t.x, y0, t.w, 8, board);
    for (int g = 0; g < 2; ++g) {  // grain
      const int gy = y0 + 2 + g * 3;
      // Below(4) is zero about one time in four, which leaves gaps in the grain line.
      for (int x = t.x; x < t.x + t.w; ++x)
        if (t.rng->Below(4)) Dot(c, t, x, gy, Shade(board, -18));
    }
    c.Rect(t.x, y0 + 7, t.w, 1, t.accent);  // seam
    // Scatters the board ends without using the generator: at width 32, rows 0 to 3 get offsets 5,
    // 18, 31 and 12. The max avoids a remainder by zero.
    const int joint = t.x + ((row * 13 + 5) % std::max(t.w, 1));
    c.Rect(joint, y0, 1, 7, t.accent);
  }
}

void PlanksV(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int col = 0; col * 8 < t.w; ++col) {
    const int x0 = t.x + col * 8;
    const Pixel board = Shade(t.base, (col % 2) ? -10 : 6);
    c.Rect(x0, t.y, 8, t.h, board);
    for (int y = t.y; y < t.y + t.h; ++y)
      if (t.rng->Below(4)) Dot(c, t, x0 + 3, y, Shade(board, -18));
    c.Rect(x0 + 7, t.y, 1, t.h, t.accent);
  }
}

void Parquet(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int by = 0; by * 8 < t.h; ++by)
    for (int bx = 0; bx * 8 < t.w; ++bx) {
      const int x0 = t.x + bx * 8, y0 = t.y + by * 8;
      const bool across = (bx + by) % 2 == 0;
      // Puts lines at offsets 3 and 7; the second lies on the square's edge, where the frame is
      // drawn afterwards.
      for (int k = 0; k < 8; k += 4) {
        if (across) c.Rect(x0, y0 + k + 3, 8, 1, t.accent);
        else c.Rect(x0 + k + 3, y0, 1, 8, t.accent);
      }
      c.Frame(x0, y0, 8, 8, Shade(t.accent, 15));
    }
}

void Bricks(Canvas& c, const TileContext& t) {
  // Mortar goes down first. Bricks of 15 x 7 in a 16 x 8 grid then leave one pixel of it showing
  // on the right and below.
  Area(c, t, t.accent);
  for (int row = 0; row * 8 < t.h; ++row) {
    const int offset = (row % 2) ? 8 : 0;
    // Starts at -1 because odd rows are shifted right by 8: there brick -1 begins at t.x - 8 and
    // its right part fills the gap at the left edge. In even rows it falls wholly outside, yet
    // still uses a random draw.
    for (int bx = -1; bx * 16 < t.w; ++bx) {
      const int x0 = t.x + bx * 16 + offset, y0 = t.y + row * 8;
      const Pixel brick = Shade(t.base, t.rng->Below(3) * 10 - 10);
      for (int y = y0; y < y0 + 7; ++y)
        for (int x = x0; x < x0 + 15; ++x) Dot(c, t, x, y, brick);
      for (int x = x0; x < x0 + 15; ++x) Dot(c, t, x, y0, Shade(brick, 25));
    }
  }
}

void Waves(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int row = 0; row < 4; ++row)
    for (int x = t.x; x < t.x + t.w; ++x) {
      // Adding 6 per row, half the period, sets the crests of one row over the troughs of the
      // next. The lift climbs from 0 to 3 at phase 6 and falls back to 0.
      const int phase = (x + row * 6) % 12;
      const int lift = phase < 6 ? phase / 2 : (12 - phase) / 2;  // a crest every 12 pixels
      const int y = t.y + 6 + row * 8 - lift;
      Dot(c, t, x, y, t.accent);
      Dot(c, t, x, y + 1, Shade(t.base, -25));
    }
}

void Ice(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 5; ++i) {
    const Point p = RandomPoint(t);
    const int len = 4 + t.rng->Below(8);
    // Each streak climbs to the right at 45 degrees.
    for (int k = 0; k < len; ++k) Dot(c, t, p.x + k, p.y - k, t.accent);
  }
  for (int i = 0; i < 18; ++i) {
    const Point p = RandomPoint(t);
    Dot(c, t, p.x, p.y, Shade(t.base, -20));
  }
}

void Abyss(Canvas& c, const TileContext& t) {
  // Each ring repaints everything inside the previous one, so no separate fill is needed. In a
  // 32-pixel cell the last, inset by 14, leaves a 4 x 4 centre.
  for (int ring = 0; ring < 8; ++ring) {
    const int inset = ring * 2;
    c.Rect(t.x + inset, t.y + inset, t.w - 2 * inset, t.h - 2 * inset, Shade(t.base, -ring * 3));
  }
}

void Space(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 14; ++i) {
    const Point p = RandomPoint(t);
    // Every fourth star, starting with the first, keeps the full accent; the others are dimmed.
    Dot(c, t, p.x, p.y, i % 4 ? Shade(t.accent, -90) : t.accent);
  }
  // Keeps the cross-shaped star 8 pixels or more from the edges of a 32-pixel cell. The max keeps
  // the range at 1 or above when the area is 16 pixels or less.
  const Point big = {t.x + 8 + t.rng->Below(std::max(t.w - 16, 1)), t.y + 8 + t.rng->Below(std::max(t.h - 16, 1))};
  for (int k = -1; k <= 1; ++k) {
    Dot(c, t, big.x + k, big.y, t.accent);
    Dot(c, t, big.x, big.y + k, t.accent);
  }
}

void Leaves(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 16; ++i) {
    const Point p = RandomPoint(t);
    const Pixel leaf = Shade(t.accent, t.rng->Below(3) * 18 - 18);
    for (int k = -2; k <= 2; ++k) {
      // Division truncates towards zero, so k / 2 gives -1, 0, 0, 0, 1: a flat middle with one tip
      // raised and the other lowered.
      Dot(c, t, p.x + k, p.y + k / 2, leaf);
      Dot(c, t, p.x + k, p.y + k / 2 + 1, leaf);
    }
    Dot(c, t, p.x, p.y, Shade(leaf, -30));  // the stalk
  }
}

void Hay(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 40; ++i) {
    const Point p = RandomPoint(t);
    const Pixel straw = i % 2 ? t.accent : Shade(t.base, 30);
    const int slant = t.rng->Below(3) - 1;
    // With slant 1 the straw drops 0, 0, 1, 1, 2 pixels over its length; slant -1 mirrors that
    // upwards and 0 keeps it level.
    for (int k = 0; k < 5; ++k) Dot(c, t, p.x + k, p.y + (k * slant) / 2, straw);
  }
}

void Marble(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int vein = 0; vein < 3; ++vein) {
    int x = t.x + t.rng->Below(t.w), y = t.y;
    // Moves down one row at a time and sideways by at most one pixel, which keeps the vein
    // connected. It may wander outside the area, where Dot drops it, and come back.
    while (y < t.y + t.h) {
      Dot(c, t, x, y, vein ? t.accent : Shade(t.accent, -30));
      x += t.rng->Below(3) - 1;
      y += 1;
    }
  }
  for (int i = 0; i < 30; ++i) {
    const Point p = RandomPoint(t);
    Dot(c, t, p.x, p.y, Shade(t.base, -10));
  }
}

void Metal(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int y = t.y; y < t.y + t.h; y += 2) c.Rect(t.x, y, t.w, 1, Shade(t.base, -8));
  // The -6 allows for the rivet's own 2 pixels, so all four sit 4 pixels from their edges.
  for (int ry : {t.y + 4, t.y + t.h - 6})
    for (int rx : {t.x + 4, t.x + t.w - 6}) {
      c.Rect(rx, ry, 2, 2, Shade(t.base, -50));
      c.Set(rx, ry, Shade(t.base, 50));
    }
  c.Frame(t.x, t.y, t.w, t.h, t.accent);
}

void Bumps(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  // Only bumps whose 4 x 4 body fits are drawn. The shadow lies one pixel outside that body, below
  // and to the right.
  for (int y = t.y + 2; y + 4 <= t.y + t.h; y += 8)
    for (int x = t.x + 2; x + 4 <= t.x + t.w; x += 8) {
      c.Rect(x, y, 4, 4, t.accent);
      c.Rect(x, y, 4, 1, Shade(t.accent, 40));
      c.Rect(x, y, 1, 4, Shade(t.accent, 40));
      c.Rect(x, y + 4, 4, 1, Shade(t.base, -35));
      c.Rect(x + 4, y, 1, 5, Shade(t.base, -35));
    }
}

void Woven(Canvas& c, const TileContext& t) {
  for (int by = 0; by * 8 < t.h; ++by)
    for (int bx = 0; bx * 8 < t.w; ++bx) {
      const int x0 = t.x + bx * 8, y0 = t.y + by * 8;
      const bool across = (bx + by) % 2 == 0;
      const Pixel band = across ? t.base : t.accent;
      c.Rect(x0, y0, 8, 8, band);
      for (int k = 0; k < 8; k += 3) {
        if (across) c.Rect(x0, y0 + k, 8, 1, Shade(band, -25));
        else c.Rect(x0 + k, y0, 1, 8, Shade(band, -25));
      }
    }
}

void Checker(Canvas& c, const TileContext& t) {
  for (int by = 0; by * 8 < t.h; ++by)
    for (int bx = 0; bx * 8 < t.w; ++bx)
      c.Rect(t.x + bx * 8, t.y + by * 8, 8, 8, (bx + by) % 2 ? t.accent : t.base);
}

void Diagonal(Canvas& c, const TileContext& t) {
  // Pixels on the diagonal itself, x == y, take the accent.
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) c.Set(t.x + x, t.y + y, x > y ? t.base : t.accent);
}

void Diagonal2(Canvas& c, const TileContext& t) {
  // Here the diagonal x + y == t.w - 1 goes to the base, unlike in Diagonal.
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) c.Set(t.x + x, t.y + y, x + y < t.w ? t.base : t.accent);
}

void Tiger(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int stripe = 0; stripe < 4; ++stripe)
    for (int y = t.y; y < t.y + t.h; ++y) {
      const int x = t.x + 3 + stripe * 8 + static_cast<int>(std::lround(2 * std::sin(y * 0.3 + stripe)));
      // Width switches between 2 and 3 every six rows, and neighbouring stripes switch oppositely.
      const int width = 2 + (y / 6 + stripe) % 2;
      for (int k = 0; k < width; ++k) Dot(c, t, x + k, y, t.accent);
    }
}

void Swamp(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int i = 0; i < 6; ++i) {
    const Point p = RandomPoint(t);
    for (int k = -3; k <= 3; ++k) {
      Dot(c, t, p.x + k, p.y, Shade(t.base, -18));
      // Halving k narrows the lower row to 3 pixels under an upper row of 7, so the patch tapers.
      Dot(c, t, p.x + k / 2, p.y + 1, Shade(t.base, -18));
    }
  }
  for (int i = 0; i < 5; ++i) {  // reeds
    const Point p = RandomPoint(t);
    for (int k = 0; k < 5; ++k) Dot(c, t, p.x, p.y - k, t.accent);
    Dot(c, t, p.x + 1, p.y - 4, Shade(t.accent, 30));
  }
}

void Beads(Canvas& c, const TileContext& t) {
  Area(c, t, t.base);
  for (int y = t.y + 4; y < t.y + t.h; y += 6)
    for (int x = t.x + 4 + ((y / 6) % 2) * 3; x < t.x + t.w - 2; x += 6) {
      c.Rect(x - 1, y - 1, 3, 3, t.accent);
      c.Set(x - 1, y - 1, Shade(t.accent, 60));
      c.Set(x + 1, y + 1, Shade(t.accent, -50));
    }
}

Step SlopeDirection(int number) {
  // Downhill steps in image order: 1 south, 2 north, 3 east, 4 west, then the
  // pit corners 5-8 and the mound corners 9-12.
  static constexpr Step kSteps[] = {{0, 1},  {0, -1}, {1, 0},  {-1, 0}, {1, 1},  {-1, 1},
                                    {1, -1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  // Guards the table index. Mind that the two corner groups differ in order: 6 is (-1, 1) but 10
  // is (1, -1).
  if (number < 1 || number > 12) return {};
  return kSteps[number - 1];
}

void Slope(Canvas& c, const TileContext& t) {
  // Uphill light, downhill dark, in 16 bands. Mound corners (9-12) shade by
  // the distance from their inner corner, so they read as curved.
  const Step s = SlopeDirection(t.number);
  const bool curved = t.number >= 9;
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      double along;  // 0 uphill .. 1 downhill
      if (curved) {
        const double cx = s.dx > 0 ? 0 : t.w, cy = s.dy > 0 ? 0 : t.h;  // the uphill corner
        // The far corner is about 1.41 widths away in a square area, so dividing by 1.3 widths
        // reaches full dark just before it; the clamp below absorbs the excess.
        along = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / (t.w * 1.3);
      } else {
        const double u = (x + 0.5) / t.w - 0.5, v = (y + 0.5) / t.h - 0.5;
        const double span = (s.dx && s.dy) ? 2.0 : 1.0;  // a diagonal runs twice as far
        // u and v run from -0.5 to 0.5, so their diagonal sum spans -1 to 1; halving it and adding
        // 0.5 brings it back to 0..1. A zero step gives 0.5 everywhere, a flat tile.
        along = (u * s.dx + v * s.dy) / span + 0.5;
      }
      // Steps of 17 stretch bands 0..15 over 0..255: along = 0.5 gives band 8 and weight 136.
      const int band = std::clamp(static_cast<int>(along * 16), 0, 15);
      c.Set(t.x + x, t.y + y, Mix(Shade(t.base, 50), t.accent, band * 17));
    }
}

}  // namespace quarrion::tiles::surface
