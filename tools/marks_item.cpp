// Marks of items and actors: small symbols on magenta.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/mark_geometry.h"
#include "tools/marks.h"

namespace quarrion::tiles::mark {

namespace {

// Paints item and actor symbols into one cell with fixed pixel coordinates, laid out for a cell 32
// pixels wide with its middle at 16. Each mark takes the canvas and the tile context, picks a
// variant from the name, tail or number where it has one, and layers shapes from back to front, so
// the order of calls decides what stays visible. Magenta counts as empty background, and some
// symbols are cut out by painting it back over the ink. Nothing is remembered here between calls,
// but Ash also advances the context's random generator.
constexpr double kMid = kTile / 2.0;
const Pixel kOutline = Rgb(30, 30, 30);
const Pixel kWhite = Rgb(240, 240, 240);

// The size test must come first: with a longer end the unsigned subtraction would wrap around and
// substr would throw.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void Bomb(Canvas& c, const TileContext& t) {
  // The dark disc is one pixel larger than the ball, which leaves a rim around it.
  c.Disc(14, 18, 8, kOutline);
  c.Ball(14, 18, 7, t.ink);
  c.Line(19, 12, 24, 7, 2, Rgb(130, 90, 40));
  c.Disc(25, 6, 2, t.accent);
}

void Magnet(Canvas& c, const TileContext& t) {
  c.Ring(kMid, 14, 10, 5, t.ink);
  // Wipes the ring from row 14 down, so only the arch stays; the legs must therefore be drawn
  // after this.
  c.Rect(6, 14, 20, 11, kMagenta);
  c.Rect(6, 14, 5, 8, t.ink);
  c.Rect(21, 14, 5, 8, t.ink);
  c.Rect(6, 22, 5, 4, t.accent);
  c.Rect(21, 22, 5, 4, t.accent);
}

void Ash(Canvas& c, const TileContext& t) {
  c.Disc(kMid, 18, 9, t.ink);
  // Two random draws are made on each of the 25 rounds, whether or not the speck lands, so a new
  // count shifts what later users of the same generator get. The context must supply a generator.
  for (int i = 0; i < 25; ++i) {
    const int x = 8 + t.rng->Below(17), y = 11 + t.rng->Below(14);
    // The specks fall in a box around the round heap; testing for magenta keeps them off the empty
    // corners.
    if (c.Get(x, y) != kMagenta) c.Set(x, y, t.accent);
  }
}

void Dynamite(Canvas& c, const TileContext& t) {
  c.Rect(11, 10, 10, 18, kOutline);
  c.Rect(12, 11, 8, 16, t.ink);
  c.Rect(12, 11, 2, 16, Shade(t.ink, 50));
  c.Line(16, 10, 20, 4, 1.5, Rgb(200, 200, 200));
  c.Disc(21, 3.5, 2, t.accent);
}

void Key(Canvas& c, const TileContext& t) {
  c.Ring(10, 16, 6, 3, t.ink);
  // The shaft starts at x 15, inside the ring's reach of 10 + 6 = 16, so the two join without a
  // gap.
  c.Rect(15, 14, 13, 4, t.ink);
  c.Rect(23, 18, 2, 4, t.ink);
  c.Rect(27, 18, 2, 5, t.ink);
  c.Set(8, 13, Shade(t.ink, 60));
}

void Floppy(Canvas& c, const TileContext& t) {
  c.Rect(7, 7, 18, 18, t.ink);
  c.Rect(11, 7, 10, 6, Rgb(190, 190, 200));
  c.Rect(17, 8, 2, 4, t.ink);
  c.Rect(10, 17, 12, 7, kWhite);
}

void Coin(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 10, Shade(t.ink, -70));
  // Shifted half a pixel up and left, so the dark disc below shows as a thicker rim at the lower
  // right.
  c.Disc(kMid - 0.5, kMid - 0.5, 9, t.ink);
  c.Ring(kMid, kMid, 7, 1, Shade(t.ink, -40));
}

void Sword(Canvas& c, const TileContext& t) {
  c.Line(9, 23, 25, 7, 3, t.ink);
  c.Line(10, 22, 24, 8, 1, Shade(t.ink, 50));
  // The guard crosses the blade at a right angle, centred on the blade's lower end (9, 23), where
  // the grip also begins.
  c.Line(6, 20, 12, 26, 3, t.accent);
  c.Line(4, 28, 9, 23, 3, Rgb(110, 70, 30));
}

void Hammer(Canvas& c, const TileContext& t) {
  c.Line(9, 27, 19, 11, 3, Rgb(140, 95, 50));
  // The head comes after the handle and covers its upper end.
  c.Line(12, 6, 26, 14, 6, t.ink);
  c.Line(12, 6, 26, 14, 2, Shade(t.ink, 50));
}

void Cherry(Canvas& c, const TileContext& t) {
  c.Line(11, 20, 17, 6, 1.5, t.accent);
  c.Line(21, 21, 17, 6, 1.5, t.accent);
  c.Ball(10, 22, 5, t.ink);
  c.Ball(22, 22, 5, t.ink);
}

void Cup(Canvas& c, const TileContext& t) {
  // The handle is a whole ring; the body drawn next hides its left part.
  c.Ring(23, 17, 4.5, 2, t.ink);
  c.Rect(7, 10, 15, 16, t.ink);
  c.Rect(8, 11, 13, 3, t.accent);  // the coffee
  c.Rect(8, 14, 3, 11, Shade(t.ink, 40));
  c.Line(10, 4, 12, 8, 1, Rgb(220, 220, 220));
  c.Line(16, 3, 17, 8, 1, Rgb(220, 220, 220));
}

void Paper(Canvas& c, const TileContext& t) {
  c.Rect(8, 5, 16, 22, kOutline);
  c.Rect(9, 6, 14, 20, t.ink);
  // Five lines of writing, at rows 9, 12, 15, 18 and 21.
  for (int y = 9; y < 24; y += 3) c.Rect(11, y, 10, 1, t.accent);
}

void Bottle(Canvas& c, const TileContext& t) {
  c.Rect(11, 9, 10, 19, kOutline);
  c.Rect(12, 10, 8, 17, t.ink);
  c.Rect(13, 11, 2, 15, Shade(t.ink, 60));
  c.Rect(14, 5, 4, 4, Rgb(60, 60, 60));
  c.Line(18, 6, 24, 4, 2, Rgb(60, 60, 60));
}

void Flag(Canvas& c, const TileContext& t) {
  c.Rect(9, 4, 2, 25, Rgb(120, 80, 40));
  c.Rect(11, 5, 14, 10, kOutline);
  c.Rect(12, 6, 12, 8, t.ink);
}

void Seed(Canvas& c, const TileContext& t) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Measures from the pixel's centre in units of the half axes, 6 across and 9 down, so the
      // ellipse is where the squares sum to at most 1. On row 16, x = 21 gives 5.5 / 6 and is
      // filled; x = 22 gives 6.5 / 6 and is not.
      const double dx = (x + 0.5 - kMid) / 6, dy = (y + 0.5 - kMid) / 9;
      if (dx * dx + dy * dy <= 1) c.Set(x, y, t.ink);
    }
  c.Line(kMid, 9, kMid, 23, 1, t.accent);
}

void Spade(Canvas& c, const TileContext& t) {
  c.Line(kMid, 3, kMid, 18, 2.5, Rgb(140, 95, 50));
  c.Rect(12, 2, 8, 2, Rgb(140, 95, 50));
  // The blade's point; the rectangle that follows squares off its upper edge.
  c.Triangle(9, 17, 23, 17, kMid, 30, t.ink);
  c.Rect(9, 15, 15, 3, t.ink);
}

void Coil(Canvas& c, const TileContext& t) {
  c.Rect(9, 26, 14, 3, t.accent);
  // Each turn drops 2 pixels from left to right and starts 4 below the last, from 8 to 24. The top
  // bar is drawn afterwards and covers the edge of the first turn.
  for (int k = 0; k < 5; ++k) c.Line(9, 8.0 + k * 4, 23, 10.0 + k * 4, 2, t.ink);
  c.Rect(9, 5, 14, 3, t.accent);
}

void Wand(Canvas& c, const TileContext& t) {
  c.Line(6, 27, 21, 12, 3, t.ink);
  // The four sparkle strokes cross at (22, 11), just beyond the stick's end.
  c.Line(22, 4, 22, 18, 1.5, t.accent);
  c.Line(15, 11, 29, 11, 1.5, t.accent);
  c.Line(18, 7, 26, 15, 1, t.accent);
  c.Line(26, 7, 18, 15, 1, t.accent);
}

void Glasses(Canvas& c, const TileContext& t) {
  // Read from the end of the full name, not from the tail. The cracks go on last, since the lens
  // and its rim would cover them.
  const bool broken = EndsWith(t.name, "-broken");
  c.Disc(10, 16, 5, t.accent);
  c.Disc(22, 16, 5, t.accent);
  c.Ring(10, 16, 6, 2, t.ink);
  c.Ring(22, 16, 6, 2, t.ink);
  c.Line(15, 14, 17, 14, 2, t.ink);
  c.Line(2, 12, 4, 14, 2, t.ink);
  c.Line(30, 12, 28, 14, 2, t.ink);
  if (broken) {
    c.Line(19, 12, 23, 17, 1, kOutline);
    c.Line(23, 17, 21, 21, 1, kOutline);
    c.Line(23, 17, 26, 19, 1, kOutline);
  }
}

void Wrench(Canvas& c, const TileContext& t) {
  c.Line(8, 25, 21, 12, 4, t.ink);
  c.Disc(23, 10, 6, t.ink);
  // Cuts the open jaw out of the round head with background colour, so it has to be the last step.
  c.Line(23, 10, 29, 4, 4, kMagenta);
}

void Dial(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 11, kOutline);
  c.Disc(kMid, kMid, 10, t.ink);
  for (int k = 0; k < 8; ++k) {
    // 0.785 is about an eighth of a full turn in radians, which spaces the eight ticks evenly.
    const double a = k * 0.785;
    // The casts cut the fraction off: k = 0 lands on (24, 16), while k = 2 gives a y just under 24
    // and lands on row 23.
    c.Set(static_cast<int>(kMid + 8 * std::cos(a)), static_cast<int>(kMid + 8 * std::sin(a)), kOutline);
  }
  c.Line(kMid, kMid, 22, 10, 1.5, t.accent);
}

void Pin(Canvas& c, const TileContext& t) {
  c.Line(10, 26, 19, 13, 1.5, Rgb(170, 170, 180));
  c.Ball(21, 10, 5, t.ink);
}

void Umbrella(Canvas& c, const TileContext& t) {
  c.Disc(kMid, 16, 12, t.ink);
  // Removes the lower half of the disc, then three background discs bite the scallops into the
  // canopy's edge. The handle follows, or these steps would erase part of it.
  c.Rect(0, 16, kTile, 16, kMagenta);
  for (double x : {8.0, 16.0, 24.0}) c.Disc(x, 17, 4, kMagenta);
  c.Line(kMid, 10, kMid, 26, 2, t.accent);
  c.Line(kMid, 26, 13, 28, 2, t.accent);
}

void Weight(Canvas& c, const TileContext& t) {
  c.Ring(kMid, 9, 4, 2, t.ink);
  // This triangle and the next share the edge from (7, 27) to (20, 12) and together fill a body
  // that is 18 wide at the foot and 8 at the top.
  c.Triangle(7, 27, 25, 27, 20, 12, t.ink);
  c.Triangle(7, 27, 12, 12, 20, 12, t.ink);
  c.Rect(12, 12, 2, 14, Shade(t.ink, 40));
}

void Bag(Canvas& c, const TileContext& t) {
  c.Disc(kMid, 20, 9, t.ink);
  c.Triangle(10, 10, 22, 10, kMid, 16, t.ink);
  c.Rect(12, 9, 8, 2, t.accent);
  c.Disc(13, 17, 2, Shade(t.ink, 40));
}

void Brush(Canvas& c, const TileContext& t) {
  c.Line(kMid, 3, kMid, 17, 3, Rgb(140, 95, 50));
  c.Rect(11, 17, 10, 4, Rgb(170, 170, 180));
  // Five bristles, from x 11 to 19; the added half puts each stroke on a pixel centre.
  for (int x = 11; x < 21; x += 2) c.Line(x + 0.5, 21, x + 0.5, 29, 1, t.ink);
}

void Spiral(Canvas& c, const TileContext& t) {
  // Almost three turns made of overlapping discs. At the outer end the radius is about 12.7, so a
  // step of 0.05 moves about 0.6 pixels, less than the disc radius of 1.3, and the line has no
  // gaps. The colour changes halfway, at angle 9.
  for (double a = 0; a < 18; a += 0.05) {
    const double r = 1 + a * 0.65;
    c.Disc(kMid + r * std::cos(a), kMid + r * std::sin(a), 1.3, a < 9 ? t.ink : t.accent);
  }
}

void Vortex(Canvas& c, const TileContext& t) {
  const bool closed = t.tail == "closed";
  c.Disc(kMid, kMid, 12, Shade(t.ink, -50));
  c.Disc(kMid, kMid, 10, t.ink);
  if (closed) {
    c.Disc(kMid, kMid, 7, Shade(t.ink, 40));
    c.Line(9, kMid, 23, kMid, 2, Shade(t.ink, -50));
  } else {
    c.Disc(kMid, kMid, 7, Rgb(10, 10, 30));
    // Six dots: the angles run from 0 to 5.25, and the limit of 6.2 stops before a seventh would
    // fall on the first.
    for (double a = 0; a < 6.2; a += 1.05) c.Disc(kMid + 4 * std::cos(a), kMid + 4 * std::sin(a), 1, t.accent);
  }
}

void Strip(Canvas& c, const TileContext& t) {
  // A name without "hstrip" gives the upright strip. Both forms run the full length of the cell,
  // from edge to edge.
  const bool across = Contains(t.name, "hstrip");
  if (across) {
    c.Rect(0, 11, kTile, 10, t.ink);
    for (int x = 2; x < kTile; x += 6) c.Rect(x, 12, 1, 8, t.accent);
  } else {
    c.Rect(11, 0, 10, kTile, t.ink);
    for (int y = 2; y < kTile; y += 6) c.Rect(12, y, 8, 1, t.accent);
  }
}

void Mound(Canvas& c, const TileContext& t) {
  // A hill is lit from the top left, a hollow from the bottom right.
  const bool hollow = Contains(t.name, "hollow");
  const double r = Contains(t.name, "tiny") ? 8 : 13;
  for (int band = 0; band < 5; ++band) {
    // With r = 13 the radii are 13, 10.4, 7.8, 5.2 and 2.6. Because r is a double, none of these
    // divisions truncates.
    const double rr = r * (5 - band) / 5;
    // Each band moves r / 12 along both axes, about 0.12 r diagonally, while its radius shrinks by
    // 0.2 r, so each disc stays inside the one before. The hollow flips both the shift and the
    // shading.
    const double off = (hollow ? 1 : -1) * band * r / 12;
    c.Disc(kMid + off, kMid + off, rr, Shade(t.ink, (hollow ? -1 : 1) * band * 18));
  }
}

void Crack(Canvas& c, const TileContext& t) {
  // Level 0 is a hairline; every level adds a longer crack.
  static constexpr std::array<std::array<double, 4>, 8> kSegments = {{{16, 16, 20, 11},
                                                                     {16, 16, 11, 20},
                                                                     {20, 11, 27, 9},
                                                                     {11, 20, 6, 26},
                                                                     {16, 16, 23, 22},
                                                                     {20, 11, 19, 4},
                                                                     {23, 22, 29, 24},
                                                                     {11, 20, 5, 14}}};
  // Clamping keeps the count between 2 and 8, the size of the table; a further level would need
  // two more segments there.
  const int level = std::clamp(t.number, 0, 3);
  const int count = 2 + level * 2;
  // The order of the table matters: each segment starts at the centre or at the end of an earlier
  // one, so any level gives connected cracks. Level 2 draws the first six, with the thicker line.
  for (int k = 0; k < count; ++k) {
    const auto& s = kSegments[static_cast<std::size_t>(k)];
    c.Line(s[0], s[1], s[2], s[3], level >= 2 ? 2 : 1.2, t.ink);
  }
}

void Mine(Canvas& c, const TileContext& t) {
  // Eight spikes; the limit of 6.2 lies below a full turn, so the first is not drawn twice. The
  // ball covers all but their outer 3 pixels.
  for (double a = 0; a < 6.2; a += 0.785) c.Line(kMid, kMid, kMid + 11 * std::cos(a), kMid + 11 * std::sin(a), 2, t.ink);
  c.Ball(kMid, kMid, 8, t.ink);
  c.Disc(kMid, kMid, 2, t.accent);
}

void Sensor(Canvas& c, const TileContext& t) {
  c.Rect(7, 7, 18, 18, kOutline);
  c.Rect(8, 8, 16, 16, t.ink);
  c.Disc(kMid, kMid, 4, t.accent);
  c.Ring(kMid, kMid, 6.5, 1, t.accent);
}

void Box(Canvas& c, const TileContext& t) {
  c.Rect(6, 8, 20, 18, kOutline);
  c.Rect(7, 9, 18, 16, t.ink);
  c.Rect(15, 9, 3, 16, t.accent);
  c.Rect(7, 15, 18, 3, t.accent);
}

void Blocker(Canvas& c, const TileContext& t) {
  c.Rect(6, 6, 20, 20, Shade(t.ink, -60));
  c.Rect(7, 7, 18, 18, t.ink);
  c.Rect(10, 10, 12, 12, Shade(t.ink, -60));
  c.Rect(11, 11, 10, 10, t.accent);
}

void Brake(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid, 10, kOutline);
  c.Disc(kMid, kMid, 9, t.ink);
  c.Rect(9, 14, 14, 4, t.accent);
}

void Pipe(Canvas& c, const TileContext& t) {
  // "h" and "v" are the straight pieces; otherwise each letter is an opening.
  std::string_view ends = t.tail;
  if (ends == "h") ends = "ew";
  if (ends == "v") ends = "ns";
  // Each layer is finished for all openings before the next begins: outline, body, highlight.
  // Drawing arm by arm would lay a later arm's dark outline across an earlier arm at the joint.
  for (int pass = 0; pass < 3; ++pass) {
    const double width = pass == 0 ? 11 : pass == 1 ? 7 : 2;
    const Pixel colour = pass == 0 ? kOutline : pass == 1 ? t.ink : Shade(t.ink, 70);
    for (char e : ends) {
      const Direction d = DirectionOf(std::string_view(&e, 1));
      // A length of 17 from the middle carries the pipe past the cell's edge at 16.
      c.Line(kMid, kMid, kMid + d.dx * 17, kMid + d.dy * 17, width, colour);
    }
    // Rounds off the joint, and is all that is drawn when the tail is empty.
    c.Disc(kMid, kMid, width / 2, colour);
  }
}

void Puller(Canvas& c, const TileContext& t) {
  const Direction d = DirectionOf(t.tail);
  c.Disc(kMid - d.dx * 6, kMid - d.dy * 6, 6, t.accent);
  // For east the arrow is centred on x 19 and runs from 10, the middle of the disc, to 28. Drawing
  // it second keeps its shaft visible.
  DrawArrow(c, kMid + d.dx * 3, kMid + d.dy * 3, d, 18, 3, 6, t.ink);
}

void Token(Canvas& c, const TileContext& t) {
  c.Rect(8, 8, 16, 16, kOutline);
  c.Rect(9, 9, 14, 14, t.ink);
}

void Marble(Canvas& c, const TileContext& t) {
  const double r = EndsWith(t.name, "-small") ? 7 : 11;
  c.Disc(kMid, kMid, r + 1, kOutline);
  c.Ball(kMid, kMid, r, t.ink);
}

void Beetle(Canvas& c, const TileContext& t) {
  // Three pairs of legs, each pair one line through the body, which is drawn later and hides the
  // middle.
  for (int leg = -1; leg <= 1; ++leg) c.Line(5, kMid + leg * 6, 27, kMid + leg * 6, 1.5, kOutline);
  c.Disc(kMid, kMid + 2, 9, kOutline);
  c.Ball(kMid, kMid + 2, 8, t.ink);
  c.Disc(kMid, kMid - 8, 4, kOutline);
  c.Line(kMid, kMid - 5, kMid, kMid + 9, 1, kOutline);
  c.Line(13, 4, 11, 1, 1, kOutline);
  c.Line(19, 4, 21, 1, 1, kOutline);
}

void Horse(Canvas& c, const TileContext& t) {
  c.Disc(kMid, kMid + 2, 11, kOutline);
  c.Ball(kMid, kMid + 2, 10, t.ink);
  c.Triangle(7, 8, 11, 0, 14, 7, t.accent);
  c.Triangle(18, 7, 21, 0, 25, 8, t.accent);
  c.Disc(12, 14, 1.5, kOutline);
  c.Disc(20, 14, 1.5, kOutline);
}

void Killer(Canvas& c, const TileContext& t) {
  // Starting at 0.39, half a step, turns the eight spikes so that none points straight along an
  // axis.
  for (double a = 0.39; a < 6.3; a += 0.785) c.Line(kMid, kMid, kMid + 14 * std::cos(a), kMid + 14 * std::sin(a), 2.5, t.accent);
  c.Disc(kMid, kMid, 10, kOutline);
  c.Ball(kMid, kMid, 9, t.ink);
}

void Rotor(Canvas& c, const TileContext& t) {
  // Four blades a quarter turn apart, each 0.6 radians wide, meeting at the centre under the hub.
  for (double a = 0.3; a < 6.3; a += 1.571) {
    c.Triangle(kMid, kMid, kMid + 14 * std::cos(a), kMid + 14 * std::sin(a), kMid + 14 * std::cos(a + 0.6),
               kMid + 14 * std::sin(a + 0.6), t.ink);
  }
  c.Disc(kMid, kMid, 5, kOutline);
  c.Ball(kMid, kMid, 4, t.accent);
}

void Top(Canvas& c, const TileContext& t) {
  c.Triangle(4, 14, 28, 14, kMid, 30, kOutline);
  c.Triangle(6, 15, 26, 15, kMid, 28, t.ink);
  // The band covers the wide upper edge of both triangles; the stem and the highlight then go over
  // the band.
  c.Rect(4, 10, 24, 5, t.accent);
  c.Rect(14, 3, 4, 8, kOutline);
  c.Rect(5, 11, 22, 1, Shade(t.accent, 50));
}

}  // namespace quarrion::tiles::mark
