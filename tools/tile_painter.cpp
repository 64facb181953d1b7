#include "tools/tile_painter.h"

#include <string>

#include "model/text_util.h"
#include "tools/canvas.h"
#include "tools/marks.h"
#include "tools/pixel_font.h"
#include "tools/surfaces.h"
#include "tools/tile_recipe.h"

namespace quarrion::tiles {

namespace {

constexpr int kCut = 2;  // corner pixels cut off a block, so the floor shows at its corners

std::string_view TailOf(std::string_view name) {
  const auto dash = name.rfind('-');
  return dash == std::string_view::npos ? std::string_view{} : name.substr(dash + 1);
}

int TrailingNumber(std::string_view name) {
  std::size_t start = name.size();
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  return start == name.size() ? 0 : ReadInteger(name.substr(start));
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

Shape ResolveShape(Shape shape, std::string_view name) {
  if (shape != Shape::Auto) return shape;
  if (StartsWith(name, "fl-")) return Shape::Cell;
  if (StartsWith(name, "st-")) return Shape::Block;
  return Shape::Clear;
}

BmpFlavour DefaultFlavour(std::string_view name) {
  if (StartsWith(name, "it-")) return BmpFlavour::Indexed8Short;
  if (StartsWith(name, "ac-")) return BmpFlavour::Rgb24;
  return BmpFlavour::Indexed8Full;
}

void CutCorner(Canvas& c, int cornerX, int cornerY) {
  // cornerX, cornerY: 0 for the left/top edge, 1 for the right/bottom edge.
  const int last = kTile - 1;
  for (int i = 0; i < kCut; ++i)
    for (int j = 0; j + i < kCut; ++j)
      c.Set(cornerX ? last - i : i, cornerY ? last - j : j, kMagenta);
}

void PaintShape(Canvas& c, Shape shape, SurfaceFn surface, TileContext& t) {
  if (!surface) surface = surface::Solid;
  const Pixel light = Shade(t.base, 55), dark = Shade(t.base, -55);
  switch (shape) {
    case Shape::Cell:
      surface(c, t);
      break;
    case Shape::Block:
      surface(c, t);
      c.Bevel(0, 0, kTile, kTile, light, dark, 3);
      for (int corner = 0; corner < 4; ++corner) CutCorner(c, corner & 1, corner >> 1);
      break;
    case Shape::BigBrick: {
      // The tail names the sides where the rest of the big brick continues.
      surface(c, t);
      const bool n = t.tail.find('n') != std::string_view::npos, s = t.tail.find('s') != std::string_view::npos;
      const bool e = t.tail.find('e') != std::string_view::npos, w = t.tail.find('w') != std::string_view::npos;
      for (int d = 0; d < 3; ++d) {
        if (!n) c.Rect(0, d, kTile, 1, light);
        if (!w) c.Rect(d, 0, 1, kTile, light);
        if (!s) c.Rect(0, kTile - 1 - d, kTile, 1, dark);
        if (!e) c.Rect(kTile - 1 - d, 0, 1, kTile, dark);
      }
      if (!n && !w) CutCorner(c, 0, 0);
      if (!n && !e) CutCorner(c, 1, 0);
      if (!s && !w) CutCorner(c, 0, 1);
      if (!s && !e) CutCorner(c, 1, 1);
      break;
    }
    case Shape::Frame:
      surface(c, t);
      c.Bevel(0, 0, kTile, kTile, light, dark, 2);
      c.Rect(7, 7, kTile - 14, kTile - 14, kMagenta);
      c.Bevel(5, 5, kTile - 10, kTile - 10, dark, light, 2);
      c.Rect(7, 7, kTile - 14, kTile - 14, kMagenta);
      for (int corner = 0; corner < 4; ++corner) CutCorner(c, corner & 1, corner >> 1);
      break;
    case Shape::Ghost:
      for (int k = 0; k < kTile - 2; ++k) {
        if ((k / 3) % 2) continue;  // dashes of three
        c.Set(1 + k, 1, t.ink);
        c.Set(1 + k, kTile - 2, t.ink);
        c.Set(1, 1 + k, t.ink);
        c.Set(kTile - 2, 1 + k, t.ink);
      }
      break;
    case Shape::Auto:
    case Shape::Clear:
      break;
  }
}

// Stones whose names say they have a hole, can be moved or break get the
// matching mark on top of whatever else they show.
void PaintNameHints(Canvas& c, const TileContext& t) {
  if (!StartsWith(t.name, "st-")) return;
  if (EndsWith(t.name, "_hole")) mark::Hole(c, t);
  if (EndsWith(t.name, "_move") || EndsWith(t.name, "_movebreak")) mark::MoveHints(c, t);
  if (Contains(t.name, "break")) mark::Cracks(c, t);
}

int Luminance(Pixel p) { return (Red(p) * 3 + Green(p) * 6 + Blue(p)) / 10; }

void PaintLabel(Canvas& c, std::string_view label, LabelAt at, bool hasMark, const TileContext& t) {
  if (label.empty()) return;
  std::string text(label);
  if (text == "%n") text = std::to_string(t.number);
  if (at == LabelAt::Auto) at = hasMark ? LabelAt::Corner : LabelAt::Centre;

  int scale = 2, x = 0, y = 0;
  if (at == LabelAt::Centre) {
    if (LabelWidth(text, 2) > kTile - 8) scale = 1;
    x = (kTile - LabelWidth(text, scale)) / 2;
    y = (kTile - LabelHeight(scale)) / 2;
  } else {
    scale = LabelWidth(text, 2) <= 10 ? 2 : 1;
    x = kTile - 4 - LabelWidth(text, scale);
    y = kTile - 4 - LabelHeight(scale);
  }
  // Dark ink on light ground, light ink on dark ground or on magenta.
  long sum = 0, count = 0;
  for (int j = y; j < y + LabelHeight(scale); ++j)
    for (int i = x; i < x + LabelWidth(text, scale); ++i) {
      const Pixel p = c.Get(i, j);
      if (p == kMagenta) continue;
      sum += Luminance(p);
      ++count;
    }
  const bool lightGround = count > 0 && sum / count > 150;
  const Pixel ink = lightGround ? Rgb(20, 20, 20) : Rgb(250, 250, 250);
  const Pixel outline = lightGround ? Rgb(250, 250, 250) : Rgb(20, 20, 20);
  DrawLabel(c, x, y, text, scale, ink, outline);
}

// For names without a recipe: a tile in the style of its layer with two
// letters of the name, so a missing recipe shows in the palette instead of
// leaving a hole.
const Recipe& StandIn(std::string_view name) {
  static const Recipe floor{"fl-*", surface::Solid, Rgb(150, 150, 150)};
  static const Recipe stone{"st-*", surface::Solid, Rgb(150, 150, 150)};
  static const Recipe other{"*", nullptr, 0, 0, mark::Token, Rgb(150, 150, 150)};
  if (StartsWith(name, "fl-")) return floor;
  if (StartsWith(name, "st-")) return stone;
  return other;
}

}  // namespace

PaintedTile PaintObjectTile(std::string_view imageName, std::string_view seed) {
  PaintedTile tile;
  const Recipe* recipe = FindRecipe(imageName);
  tile.hasRecipe = recipe != nullptr;
  const Recipe& r = recipe ? *recipe : StandIn(imageName);

  Rng rng(seed.empty() ? imageName : seed);
  TileContext t;
  t.name = imageName;
  t.tail = TailOf(imageName);
  t.number = TrailingNumber(imageName);
  t.base = r.base;
  t.accent = r.accent;
  t.ink = r.ink;
  t.rng = &rng;

  tile.picture = Picture(kTile, kTile, kMagenta);
  Canvas c(tile.picture);
  const Shape shape = ResolveShape(r.shape, imageName);
  PaintShape(c, shape, r.surface, t);
  PaintNameHints(c, t);
  if (r.mark) r.mark(c, t);

  std::string_view label = r.label;
  std::string standInLabel;
  if (!recipe) {
    const std::string_view rest = imageName.size() > 3 ? imageName.substr(3) : imageName;
    standInLabel = ToLowerAscii(rest.substr(0, 2));
    label = standInLabel;
  }
  PaintLabel(c, label, recipe ? r.labelAt : LabelAt::Centre, r.mark != nullptr, t);

  // A floor covers its cell: never let a stray pixel turn transparent.
  if (shape == Shape::Cell) c.Replace(kMagenta, Rgb(250, 0, 250));
  tile.flavour = r.flavour ? *r.flavour : DefaultFlavour(imageName);
  return tile;
}

Picture PaintOxydOverlay(int colourIndex) {
  // The magenta of the overlay cannot be the key colour itself, or it would
  // vanish: a slightly darker one stands in.
  static constexpr Pixel kColours[8] = {Rgb(40, 80, 230),  Rgb(220, 30, 30),   Rgb(40, 180, 50),
                                        Rgb(240, 220, 40), Rgb(40, 220, 230),  Rgb(210, 40, 210),
                                        Rgb(250, 250, 250), Rgb(10, 10, 10)};
  Picture picture(kTile, kTile, kMagenta);
  if (colourIndex < 0 || colourIndex > 7) return picture;
  Canvas c(picture);
  const Pixel colour = kColours[colourIndex];
  const Pixel rim = colourIndex == 7 ? Rgb(200, 200, 200) : Rgb(20, 20, 20);
  c.Disc(16, 16, 7, rim);
  c.Disc(16, 16, 6, colour);
  c.Disc(14.5, 14.5, 2, Shade(colour, 70));
  return picture;
}

PaintedTile PaintBenchTile(int number) {
  // Four flavours in turn so that a load benchmark decodes every depth; the
  // number is written into the top rows in binary, which keeps every tile
  // distinct.
  static constexpr BmpFlavour kCycle[4] = {BmpFlavour::Indexed8Full, BmpFlavour::Rgb24, BmpFlavour::Indexed4,
                                           BmpFlavour::Indexed1};
  PaintedTile tile;
  tile.hasRecipe = true;
  tile.flavour = kCycle[static_cast<unsigned>(number) % 4];
  const std::string seed = "fl-bench" + std::to_string(number);
  Rng rng(seed);
  TileContext t;
  t.name = seed;
  t.rng = &rng;
  const Pixel dark = Rgb(30, 30, 40), light = Rgb(220, 220, 210);
  tile.picture = Picture(kTile, kTile, dark);
  Canvas c(tile.picture);
  if (tile.flavour == BmpFlavour::Indexed1) {
    surface::Checker(c, TileContext{seed, {}, 0, dark, light, 0, &rng});
  } else {
    t.base = Rgb(60 + rng.Below(160), 60 + rng.Below(160), 60 + rng.Below(160));
    t.accent = Shade(t.base, -40);
    if (tile.flavour == BmpFlavour::Rgb24) surface::Marble(c, t);
    else if (tile.flavour == BmpFlavour::Indexed4) surface::Bricks(c, t);
    else surface::Speckle(c, t);
  }
  for (int bit = 0; bit < 32; ++bit) {
    const bool on = (static_cast<unsigned>(number) >> bit) & 1u;
    c.Rect(bit, 0, 1, 3, on ? light : dark);
  }
  return tile;
}

}  // namespace quarrion::tiles
