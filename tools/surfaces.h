#pragma once
// Surface textures: what a floor looks like over the whole cell, and what a
// stone block looks like inside its bevel. Each paints the context's area
// with its base and accent colours.

#include "tools/tile_recipe.h"

namespace quarrion::tiles::surface {

void Solid(Canvas&, const TileContext&);
void Speckle(Canvas&, const TileContext&);    // fine grain in three shades of base
void Gravel(Canvas&, const TileContext&);     // small pebbles of accent
void Sand(Canvas&, const TileContext&);       // sparse dots of accent
void Dunes(Canvas&, const TileContext&);      // wavy ridges
void Planks(Canvas&, const TileContext&);     // horizontal boards with grain
void PlanksV(Canvas&, const TileContext&);    // vertical boards
void Parquet(Canvas&, const TileContext&);    // boards in alternating squares
void Bricks(Canvas&, const TileContext&);     // bricks of base in accent mortar
void Waves(Canvas&, const TileContext&);      // water: wave crests of accent
void Ice(Canvas&, const TileContext&);        // light streaks on a pale ground
void Abyss(Canvas&, const TileContext&);      // black, darkening towards the middle
void Space(Canvas&, const TileContext&);      // black with stars
void Leaves(Canvas&, const TileContext&);     // overlapping leaves
void Hay(Canvas&, const TileContext&);        // straw strokes
void Marble(Canvas&, const TileContext&);     // veins of accent
void Metal(Canvas&, const TileContext&);      // brushed lines and rivets
void Bumps(Canvas&, const TileContext&);      // a grid of small raised bumps
void Woven(Canvas&, const TileContext&);      // basket weave
void Checker(Canvas&, const TileContext&);    // 8 x 8 checks of base and accent
void Diagonal(Canvas&, const TileContext&);   // base above the falling diagonal, accent below
void Diagonal2(Canvas&, const TileContext&);  // the same about the rising diagonal
void Tiger(Canvas&, const TileContext&);      // wavy dark stripes
void Swamp(Canvas&, const TileContext&);      // murky patches and reeds
void Beads(Canvas&, const TileContext&);      // rows of small round beads
void Slope(Canvas&, const TileContext&);      // a gradient falling the way the number says

// The downhill direction of "fl-gradient" + number, as a unit step (dx, dy)
// with dx, dy in -1..1; (0, 0) for numbers outside 1..12. Corner pieces 5-8
// are the outer corners of a pit, 9-12 the corners of a mound.
struct Step {
  int dx = 0, dy = 0;
};
Step SlopeDirection(int number);

}  // namespace quarrion::tiles::surface
