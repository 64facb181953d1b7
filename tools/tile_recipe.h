#pragma once
// A drawing recipe for one object tile: what fills the cell (the shape and
// the surface texture), what is drawn on it (the mark), and a short label.
// The recipe table maps name patterns to recipes, so that one entry draws a
// whole family ("st-oneway-?" draws all four one-way stones, each pointing
// where its name says).

#include <optional>
#include <string_view>

#include "tools/bmp_writer.h"
#include "tools/canvas.h"

namespace quarrion::tiles {

// What the painter knows about the tile it is drawing.
struct TileContext {
  std::string_view name;  // the image name, as "st-oneway_black-e"
  std::string_view tail;  // the text after the last "-", as "e"
  int number = 0;         // the digits at the end of the name, 0 without
  Pixel base = 0;         // surface colour
  Pixel accent = 0;       // surface detail, or the second colour of a mark
  Pixel ink = 0;          // the mark's colour
  Rng* rng = nullptr;
  int x = 0, y = 0, w = kTile, h = kTile;  // the area the surface covers
};

using SurfaceFn = void (*)(Canvas&, const TileContext&);
using MarkFn = void (*)(Canvas&, const TileContext&);

enum class Shape {
  Auto,      // floors fill the cell, stones are blocks, items and actors float on magenta
  Cell,      // the surface fills the whole cell (floors)
  Block,     // a raised block: the surface, bevelled edges, cut corners
  BigBrick,  // a block without bevel on the sides its tail names (a piece of a larger brick)
  Frame,     // a thick bevelled ring of surface around a magenta centre
  Ghost,     // magenta with a dashed outline: the stone is there but not seen
  Clear,     // magenta; the mark draws everything
};

enum class LabelAt { Auto, Centre, Corner };

struct Recipe {
  std::string_view pattern;  // "*" any run of characters, "?" exactly one
  SurfaceFn surface = nullptr;
  Pixel base = 0;
  Pixel accent = 0;
  MarkFn mark = nullptr;
  Pixel ink = 0;
  std::string_view label = {};
  Shape shape = Shape::Auto;
  // Unset: floors and stones 8-bit with a full table, items 8-bit with a short
  // table, actors 24-bit.
  std::optional<BmpFlavour> flavour = std::nullopt;
  LabelAt labelAt = LabelAt::Auto;
};

// The first recipe whose pattern matches the whole name, or null.
const Recipe* FindRecipe(std::string_view name);

bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace quarrion::tiles
