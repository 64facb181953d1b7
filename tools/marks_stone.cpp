// Marks of stones and floors.
#include <array>
#include <cmath>

#include "tools/mark_geometry.h"
#include "tools/marks.h"

namespace quarrion::tiles::mark {

namespace {

// Paints the marks of stones and floors over a shape in the context's base colour. The tail or
// number selects a direction or variant; DirectionOf turns a tail into a unit step d, and
// DrawArrow or a triangle built from d and its quarter turn (-dy, dx) does the rest, so one
// formula serves all four sides. Shapes are layered from back to front, and gaps are made by
// painting the base colour, or magenta for real holes. The two mirror marks finish by calling
// MoveHints for their movable variants. Literal coordinates fit a cell of 32 pixels.
constexpr double kMid = kTile / 2.0;
const Pixel kBlack = Rgb(20, 20, 20);
const Pixel kWhite = Rgb(240, 240, 240);

// A small raised square of colour, bevelled like a block.
void Knob(Canvas& c, int x, int y, int w, int h, Pixel colour) {
  c.Rect(x, y, w, h, colour);
  // The bevel must follow the fill, which would otherwise paint over it.
  c.Bevel(x, y, w, h, Shade(colour, 55), Shade(colour, -55), 2);
}

}  // namespace

void Arrow(Canvas& c, const TileContext& t) {
  // For east the arrow runs from x 6 to 26 with its head starting at 20. An empty tail also points
  // east.
  DrawArrow(c, kMid, kMid, DirectionOf(t.tail), 20, 3, 6, t.ink);
}

void Wedge(Canvas& c, const TileContext& t) {
  const Direction d = DirectionOf(t.tail);
  const double tipX = kMid + d.dx * 10, tipY = kMid + d.dy * 10;
  const double bx = kMid - d.dx * 8, by = kMid - d.dy * 8;
  // For east the tip is (26, 16) and the base corners are (8, 25) and (8, 7).
  c.Triangle(tipX, tipY, bx - d.dy * 9, by + d.dx * 9, bx + d.dy * 9, by - d.dx * 9, t.ink);
  // A lighter, smaller wedge inside the first: for east its tip is (22, 16) and its base lies at x
  // 10.
  c.Triangle(tipX - d.dx * 4, tipY - d.dy * 4, bx - d.dy * 4 + d.dx * 2, by + d.dx * 4 + d.dy * 2,
             bx + d.dy * 4 + d.dx * 2, by - d.dx * 4 + d.dy * 2, Shade(t.ink, 60));
}

void Laser(Canvas& c, const TileContext& t) {
  const Direction d = DirectionOf(t.tail);
  // The beam starts at the centre and reaches the edge; the emitter drawn on top hides its inner
  // end.
  c.Line(kMid, kMid, kMid + d.dx * 16, kMid + d.dy * 16, 3, t.ink);
  c.Disc(kMid, kMid, 6, Shade(t.ink, -70));
  c.Disc(kMid, kMid, 4, t.ink);
  c.Disc(kMid - 1, kMid - 1, 1.5, Shade(t.ink, 80));
}

void Puzzle(Canvas& c, const TileContext& t) {
  // The body is 18 pixels square; each named side gets an arm to the edge.
  const int lo = 7, size = 18;
  // Tested as a whole word before any letters are looked up, because "hollow" contains a w and
  // would otherwise get a western arm.
  const bool hollow = t.tail == "hollow";
  if (!hollow) {
    if (Has(t.tail, 'n')) Knob(c, 11, 0, 10, 10, t.base);
    if (Has(t.tail, 's')) Knob(c, 11, 22, 10, 10, t.base);
    if (Has(t.tail, 'w')) Knob(c, 0, 11, 10, 10, t.base);
    if (Has(t.tail, 'e')) Knob(c, 22, 11, 10, 10, t.base);
  }
  // The body comes after the arms and covers the 3 pixels by which each reaches into it, so its
  // bevel stays unbroken.
  Knob(c, lo, lo, size, size, t.base);
  if (hollow) c.Rect(lo + 4, lo + 4, size - 8, size - 8, kMagenta);
  else c.Rect(lo + 6, lo + 6, size - 12, size - 12, t.ink);
}

void MirrorPlane(Canvas& c, const TileContext& t) {
  // A number outside 1 to 16 falls back to the first mirror, which also keeps the table index in
  // range.
  const int n = t.number >= 1 && t.number <= 16 ? t.number - 1 : 0;
  // For "_07" n is 6, so direction 2 is the upright mirror and variant 1 is opaque with move
  // hints.
  const int direction = n % 4, variant = n / 4;  // - \ | /, then none, m, t, tm
  static constexpr double kEnds[4][4] = {{4, 16, 28, 16}, {6, 6, 26, 26}, {16, 4, 16, 28}, {6, 26, 26, 6}};
  const double* e = kEnds[direction];
  const bool transparent = variant >= 2;
  // The wide dark stroke goes first and is left showing as an edge on both sides of the narrower
  // glass.
  c.Line(e[0], e[1], e[2], e[3], 6, Shade(t.ink, -90));
  c.Line(e[0], e[1], e[2], e[3], 3, transparent ? Mix(t.ink, t.base, 140) : t.ink);
  if (transparent) {  // a see-through mirror: gaps in the glass
    for (int k = 1; k < 4; ++k) {
      // Points at a quarter, half and three quarters of the line; the level mirror gets gaps at x
      // 10, 16 and 22.
      const double x = e[0] + (e[2] - e[0]) * k / 4, y = e[1] + (e[3] - e[1]) * k / 4;
      c.Disc(x, y, 1.6, t.base);
    }
  }
  // Odd variants, 1 and 3, are the movable ones.
  if (variant % 2) MoveHints(c, t);
}

void MirrorThree(Canvas& c, const TileContext& t) {
  // The same numbering as in MirrorPlane, but with the directions in the order ^ < > v. For "_10"
  // n is 9: it points west and is transparent, without hints.
  const int n = t.number >= 1 && t.number <= 16 ? t.number - 1 : 0;
  const int direction = n % 4, variant = n / 4;  // ^ < > v
  static constexpr Direction kPoint[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  const Direction d = kPoint[direction];
  const double apexX = kMid + d.dx * 10, apexY = kMid + d.dy * 10;
  const double bx = kMid - d.dx * 8, by = kMid - d.dy * 8;
  // The two base corners, 10 to either side of the axis. Pointing west, the apex is (6, 16) and
  // the corners are (24, 6) and (24, 26).
  const double ax = bx - d.dy * 10, ay = by + d.dx * 10, cx = bx + d.dy * 10, cy = by - d.dx * 10;
  const bool transparent = variant >= 2;
  const Pixel glass = transparent ? Mix(t.ink, t.base, 140) : t.ink;
  // All three dark edges are drawn before any glass, so that no edge cuts across the glass where
  // two sides meet.
  for (auto [x0, y0, x1, y1] : {std::array{apexX, apexY, ax, ay}, std::array{apexX, apexY, cx, cy},
                                std::array{ax, ay, cx, cy}})
    c.Line(x0, y0, x1, y1, 5, Shade(t.ink, -90));
  for (auto [x0, y0, x1, y1] : {std::array{apexX, apexY, ax, ay}, std::array{apexX, apexY, cx, cy},
                                std::array{ax, ay, cx, cy}})
    c.Line(x0, y0, x1, y1, 2.5, glass);
  if (transparent) c.Disc(kMid, kMid, 1.5, t.base);
  if (variant % 2) MoveHints(c, t);
}

void Door(Canvas& c, const TileContext& t) {
  // "st-door-h": the leaves lie across the cell; open, they have slid into
  // the posts and the middle is free.
  const bool across = t.name.find("-h") != std::string_view::npos;
  const bool open = t.tail == "open";
  // Two closed leaves of 16 meet in the middle; open ones of 7 leave 18 pixels free between them.
  const int reach = open ? 7 : 16;
  if (open) {  // the doorway's track, so an open door still shows where it closes
    // Six dots, from 8 to 23, which stay clear of the open leaves.
    for (int k = 8; k < kTile - 8; k += 3) {
      if (across) c.Rect(k, 15, 2, 2, t.ink);
      else c.Rect(15, k, 2, 2, t.ink);
    }
  }
  for (int side = 0; side < 2; ++side) {
    // The second leaf is measured back from the far edge, so it starts at 16 when closed and 25
    // when open.
    const int from = side ? kTile - reach : 0;
    if (across) Knob(c, from, 12, reach, 8, t.base);
    else Knob(c, 12, from, 8, reach, t.base);
  }
  // The posts are drawn last, over the outer ends of the leaves, and are wider than them by 2
  // pixels on each side.
  if (across) {
    c.Rect(0, 10, 3, 12, t.ink);
    c.Rect(kTile - 3, 10, 3, 12, t.ink);
  } else {
    c.Rect(10, 0, 12, 3, t.ink);
    c.Rect(10, kTile - 3, 12, 3, t.ink);
  }
}

void Oxyd(Canvas& c, const TileContext& t) {
  const bool open = t.tail == "open";
  c.Disc(kMid, kMid, 10, Shade(t.base, 60));
  // The shifted dark disc leaves a light edge at the upper left, and the colour disc then covers
  // the middle of both.
  c.Disc(kMid + 0.5, kMid + 0.5, 9, Shade(t.base, -60));
  c.Disc(kMid, kMid, 8, open ? Mix(t.ink, kWhite, 150) : t.ink);
  c.Ring(kMid, kMid, 8, 1, Shade(t.ink, -40));
}

void ShogunStone(Canvas& c, const TileContext& t) {
  struct Size {
    char letter;
    double radius;
  };
  // Each letter is looked up on its own, so the tail may hold several in any order: "sl" draws the
  // outer and the inner ring.
  for (Size s : {Size{'l', 15}, Size{'m', 11}, Size{'s', 7}}) {
    if (!Has(t.tail, s.letter)) continue;
    // Three ever thinner rings, each moved half a pixel up and left, give the raised look: dark,
    // base colour, then light.
    c.Ring(kMid, kMid, s.radius, 3.5, Shade(t.base, -60));
    c.Ring(kMid - 0.5, kMid - 0.5, s.radius - 0.5, 2.5, t.base);
    c.Ring(kMid - 1, kMid - 1, s.radius - 1, 1, Shade(t.base, 60));
  }
}

void ShogunDot(Canvas& c, const TileContext& t) {
  // Here the whole tail has to match, and anything but "l" or "m" gives the small dot. Each radius
  // is 2 less than that of the ShogunStone ring for the same letter.
  const double r = t.tail == "l" ? 13 : t.tail == "m" ? 9 : 5;
  c.Ring(kMid, kMid, r, 2, t.ink);
  c.Ring(kMid, kMid, r - 2, 1, Shade(t.ink, 70));
  c.Disc(kMid, kMid, 2, t.ink);
}

void Grate(Canvas& c, const TileContext& t) {
  if (t.number == 2) {
    for (int k = 3; k < kTile; k += 6) {
      c.Rect(k, 0, 2, kTile, t.ink);
      c.Rect(0, k, kTile, 2, t.ink);
    }
  } else if (t.number == 3) {
    // Starting a full cell to the left fills the lower left corner too: the line for k = -16
    // enters the cell at (0, 16).
    for (int k = -kTile; k < kTile; k += 8) {
      c.Line(k, 0, k + kTile, kTile, 2, t.ink);
      c.Line(k + kTile, 0, k, kTile, 2, t.ink);
    }
  } else {
    // Any number other than 2 or 3 gives upright bars, five of them from x 2 to 26.
    for (int k = 2; k < kTile; k += 6) c.Rect(k, 0, 3, kTile, t.ink);
  }
  // Drawn last, so the frame closes over the ends of the bars.
  c.Frame(0, 0, kTile, kTile, t.ink, 2);
}

void TurnstilePivot(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 7, Shade(t.ink, -60));
  c.Disc(kMid - 0.5, kMid - 0.5, 6, t.ink);
  c.Disc(kMid - 2, kMid - 2, 2, Shade(t.ink, 60));
}

void TurnstileArm(Canvas& c, const TileContext& t) {
  // The arm named "-e" sits east of its pivot: it reaches in from the west.
  const Direction d = DirectionOf(t.tail);
  // For "-e" the arm runs from x 0, the edge next to the pivot, to 26, where the ink disc caps it.
  const double x0 = kMid - d.dx * 16, y0 = kMid - d.dy * 16;
  const double x1 = kMid + d.dx * 10, y1 = kMid + d.dy * 10;
  c.Line(x0, y0, x1, y1, 8, Shade(t.base, -60));
  c.Line(x0, y0, x1, y1, 6, t.base);
  c.Line(x0, y0, x1, y1, 2, Shade(t.base, 60));
  c.Disc(x1, y1, 3, t.ink);
}

void Button(Canvas& c, const TileContext& t) {
  c.Disc(kMid + 1, kMid + 1, 8, Shade(t.base, -70));
  c.Disc(kMid, kMid, 7, t.ink);
  c.Disc(kMid - 2, kMid - 2, 3, Shade(t.ink, 45));
}

void Keyhole(Canvas& c, const TileContext& t) {
  c.Disc(kMid, 12, 4, t.ink);
  // The triangle's apex is the centre of the disc, so the two always join.
  c.Triangle(kMid, 12, 12, 24, 20, 24, t.ink);
}

void Slot(Canvas& c, const TileContext& t) {
  c.Rect(7, 14, 18, 4, t.ink);
  c.Rect(7, 18, 18, 1, Shade(t.base, 60));
}

void CoinSlot(Canvas& c, const TileContext& t) {
  c.Rect(14, 6, 4, 12, Shade(t.base, -80));
  c.Disc(kMid, 23, 5, t.ink);
  c.Ring(kMid, 23, 5, 1, Shade(t.ink, -60));
}

void Clock(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 10, kWhite);
  c.Ring(kMid, kMid, 10, 2, t.ink);
  c.Line(kMid, kMid, kMid, 9, 2, t.ink);
  c.Line(kMid, kMid, 21, kMid, 2, t.ink);
}

void FourWay(Canvas& c, const TileContext& t) {
  for (Direction d : {Direction{1, 0}, Direction{-1, 0}, Direction{0, 1}, Direction{0, -1}})
    DrawArrow(c, kMid + d.dx * 7, kMid + d.dy * 7, d, 10, 2, 4, t.ink);
  c.Disc(kMid, kMid, 3, t.ink);
}

void Swap(Canvas& c, const TileContext& t) {
  DrawArrow(c, kMid, 11, {1, 0}, 20, 2, 5, t.ink);
  DrawArrow(c, kMid, 21, {-1, 0}, 20, 2, 5, t.ink);
}

void Rotate(Canvas& c, const TileContext& t) {
  // Any tail other than "left" turns right.
  const bool left = t.tail == "left";
  c.Ring(kMid, kMid, 10, 3, t.ink);
  // At the top of the ring the head points the way the rotator turns: west
  // for left (anticlockwise), east for right; the gap lies ahead of it.
  c.Rect(left ? 8 : 16, 4, 8, 8, t.base);
  const double hx = 16, hy = 6.5;
  const double dir = left ? -1 : 1;
  // For left the head runs from x 18 to its tip at 11, inside the stretch just cleared, so
  // clearing must come first.
  c.Triangle(hx - dir * 2, hy - 5, hx - dir * 2, hy + 5, hx + dir * 5, hy, t.ink);
}

void Envelope(Canvas& c, const TileContext& t) {
  c.Rect(7, 10, 18, 12, kWhite);
  c.Frame(7, 10, 18, 12, Shade(t.ink, -60));
  c.Line(7.5, 10.5, 16, 17, 1.2, Shade(t.ink, -60));
  c.Line(24.5, 10.5, 16, 17, 1.2, Shade(t.ink, -60));
  const Direction d = DirectionOf(t.tail);
  // The arrow starts 5 pixels from the centre and is drawn over the letter, with its tip near the
  // cell's edge.
  DrawArrow(c, kMid + d.dx * 10, kMid + d.dy * 10, d, 10, 2, 4, t.ink);
}

void Skull(Canvas& c, const TileContext& t) {
  c.Line(8, 8, 24, 24, 4, t.ink);
  c.Line(24, 8, 8, 24, 4, t.ink);
  for (double x : {8.0, 24.0})
    for (double y : {8.0, 24.0}) c.Disc(x, y, 3, t.ink);
}

void YinYang(Canvas& c, const TileContext& t) {
  // Left half white, right half black, with the two small opposite dots.
  const double r = 11;
  c.Disc(kMid, kMid, r + 1, Rgb(90, 90, 90));
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const double dx = x + 0.5 - kMid, dy = y + 0.5 - kMid;
      if (dx * dx + dy * dy > r * r) continue;
      c.Set(x, y, dx < 0 ? kWhite : kBlack);
    }
  // The two lobes, 5.5 in radius, bend the straight border: white bulges into the right half
  // above, black into the left half below. The halves must be there first, and the dots come after
  // the lobes.
  c.Disc(kMid, kMid - r / 2, r / 2, kWhite);
  c.Disc(kMid, kMid + r / 2, r / 2, kBlack);
  c.Disc(kMid, kMid - r / 2, 1.8, kBlack);
  c.Disc(kMid, kMid + r / 2, 1.8, kWhite);
  (void)t;
}

void BombPile(Canvas& c, const TileContext& t) {
  for (auto [x, y] : {std::array{11.0, 20.0}, std::array{21.0, 20.0}, std::array{16.0, 11.0}}) {
    c.Ball(x, y, 5, t.ink);
    c.Line(x + 3, y - 4, x + 5, y - 6, 1.5, t.accent);
  }
}

void Band(Canvas& c, const TileContext& t) {
  c.Ring(kMid, kMid, 10, 3, t.ink);
  c.Ring(kMid, kMid, 5, 2, t.ink);
  // Bridges the two rings, from row 6 on the outer one to row 11 on the inner.
  c.Line(kMid, 6, kMid, 11, 3, t.ink);
}

void Scissors(Canvas& c, const TileContext& t) {
  c.Line(10, 8, 24, 24, 2.5, t.ink);
  c.Line(22, 8, 8, 24, 2.5, t.ink);
  c.Ring(8, 25, 3.5, 1.5, t.accent);
  c.Ring(24, 25, 3.5, 1.5, t.accent);
}

void Bug(Canvas& c, const TileContext& t) {
  for (int leg = -1; leg <= 1; ++leg) {
    // Each pair of legs is one line across; the body that follows hides its middle.
    c.Line(kMid - 10, kMid + leg * 5, kMid + 10, kMid + leg * 5, 1.5, Shade(t.ink, -80));
  }
  c.Disc(kMid, kMid + 1, 7, t.ink);
  c.Disc(kMid, kMid - 7, 3.5, Shade(t.ink, -60));
  c.Line(kMid, kMid - 5, kMid, kMid + 8, 1, Shade(t.ink, -60));
}

void Cross(Canvas& c, const TileContext& t) {
  c.Line(0, 0, kTile, kTile, 1.5, t.ink);
  c.Line(kTile, 0, 0, kTile, 1.5, t.ink);
}

void Plate(Canvas& c, const TileContext& t) {
  c.Rect(7, 7, 18, 18, Shade(t.ink, -50));
  c.Rect(8, 8, 16, 16, t.ink);
  c.Bevel(8, 8, 16, 16, Shade(t.ink, 50), Shade(t.ink, -35), 2);
}

void Spring(Canvas& c, const TileContext& t) {
  c.Rect(8, 24, 16, 3, Shade(t.ink, -50));
  c.Rect(8, 6, 16, 3, Shade(t.ink, -50));
  for (int k = 0; k < 4; ++k) c.Line(9, 10.0 + k * 3.5, 23, 12.0 + k * 3.5, 2, t.ink);
}

void SlopeArrow(Canvas& c, const TileContext& t) {
  // The value .7 is close to the square root of one half, so diagonal steps are nearly as long as
  // straight ones. Entries 5 to 8 and 9 to 12 hold the same four diagonals in a different order: 6
  // and 11 both point down and left.
  static constexpr Direction kUnit[] = {{0, 1},     {0, -1},     {1, 0},      {-1, 0},
                                        {.7, .7},   {-.7, .7},   {.7, -.7},   {-.7, -.7},
                                        {.7, .7},   {.7, -.7},   {-.7, .7},   {-.7, -.7}};
  // This guard must stay ahead of the lookup, which has exactly 12 entries; other numbers draw
  // nothing.
  if (t.number < 1 || t.number > 12) return;
  const Direction d = kUnit[t.number - 1];
  DrawArrow(c, kMid, kMid, d, 16, 2, 5, t.ink);
}

void SmallRing(Canvas& c, const TileContext& t) { c.Ring(kMid, kMid, 6, 2, t.ink); }

void Rails(Canvas& c, const TileContext& t) {
  c.Rect(0, 0, kTile, 3, t.ink);
  c.Rect(0, kTile - 3, kTile, 3, t.ink);
  c.Rect(0, 3, kTile, 1, Shade(t.ink, -50));
}

void Panes(Canvas& c, const TileContext& t) {
  c.Rect(15, 0, 2, kTile, t.ink);
  c.Rect(0, 15, kTile, 2, t.ink);
  c.Line(8, 10, 11, 7, 1, kWhite);  // a glint on the glass
}

void Cloud(Canvas& c, const TileContext& t) {
  for (auto [x, y, r] : {std::array{11.0, 18.0, 5.0}, std::array{18.0, 14.0, 6.0}, std::array{22.0, 20.0, 4.5},
                         std::array{15.0, 21.0, 4.5}})
    c.Disc(x, y, r, t.ink);
  c.Disc(16, 12, 2, Shade(t.ink, 40));
}

void Mask(Canvas& c, const TileContext& t) {
  c.Rect(5, 12, 22, 7, t.ink);
  // The eye holes are painted in the base colour, so the stone seems to show through.
  c.Disc(11, 15.5, 2.5, t.base);
  c.Disc(21, 15.5, 2.5, t.base);
}

void MoveHints(Canvas& c, const TileContext& t) {
  // The hint contrasts with the base colour: darker on a bright stone, lighter on the rest. A grey
  // of 160 sums to 480 and is darkened; one of 150 sums to exactly 450 and is lightened.
  const Pixel hint = Shade(t.base, Red(t.base) + Green(t.base) + Blue(t.base) > 450 ? -90 : 90);
  for (Direction d : {Direction{1, 0}, Direction{-1, 0}, Direction{0, 1}, Direction{0, -1}}) {
    const double tipX = kMid + d.dx * 13, tipY = kMid + d.dy * 13;
    const double bx = kMid + d.dx * 9, by = kMid + d.dy * 9;
    // Small wedges near the edges: the eastern one has its tip at x 29 and its base at 25, 7
    // pixels wide.
    c.Triangle(tipX, tipY, bx - d.dy * 3.5, by + d.dx * 3.5, bx + d.dy * 3.5, by - d.dx * 3.5, hint);
  }
}

void Hole(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 6.5, Shade(t.base, 50));
  // The dark disc is smaller and moved up and left, which leaves a light crescent at the lower
  // right as the lit inner edge.
  c.Disc(kMid - 0.7, kMid - 0.7, 6, Rgb(15, 15, 15));
}

void Cracks(Canvas& c, const TileContext& t) {
  // Cracks are darker than the stone in both cases, with a stronger step on bright stones.
  const Pixel crack = Shade(t.base, Red(t.base) + Green(t.base) + Blue(t.base) > 450 ? -120 : -60);
  c.Line(5, 9, 13, 14, 1.5, crack);
  c.Line(13, 14, 18, 11, 1.5, crack);
  c.Line(18, 11, 27, 17, 1.5, crack);
  // The first three strokes form one line across the block; this one and the next two branch off
  // at its joints and its right end.
  c.Line(13, 14, 11, 24, 1.5, crack);
  c.Line(18, 11, 22, 4, 1.2, crack);
  c.Line(27, 17, 24, 27, 1.2, crack);
}

}  // namespace quarrion::tiles::mark
