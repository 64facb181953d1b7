#pragma once
// Marks: what is drawn on a tile's shape to say which object it is. Each mark
// reads its parameters from the context: a direction from the tail of the
// name ("-e"), connections ("-nesw"), a number ("_07", "3"), and draws with
// the context's ink and accent colours.

#include "tools/tile_recipe.h"

namespace quarrion::tiles::mark {

// Stones and floors
void Arrow(Canvas&, const TileContext&);       // a thin arrow along the tail's direction
void Wedge(Canvas&, const TileContext&);       // a solid triangle along the tail's direction
void Laser(Canvas&, const TileContext&);       // an emitter with its beam leaving by the tail's side
void Puzzle(Canvas&, const TileContext&);      // a piece with arms to the sides its tail names
void MirrorPlane(Canvas&, const TileContext&); // "_01".."_16": - \ | / in four variants
void MirrorThree(Canvas&, const TileContext&); // "_01".."_16": ^ < > v in four variants
void Door(Canvas&, const TileContext&);        // "-h"/"-v", closed or "-open"
void Oxyd(Canvas&, const TileContext&);        // the recess an oxyd colour shows in
void ShogunStone(Canvas&, const TileContext&); // rings for the letters s, m, l of the tail
void ShogunDot(Canvas&, const TileContext&);   // the target dot of one size
void Grate(Canvas&, const TileContext&);       // bars: 1 upright, 2 crossed, 3 diagonal
void TurnstilePivot(Canvas&, const TileContext&);
void TurnstileArm(Canvas&, const TileContext&);  // an arm reaching from the pivot's side
void Button(Canvas&, const TileContext&);      // a round push button
void Keyhole(Canvas&, const TileContext&);
void Slot(Canvas&, const TileContext&);        // a card slot (floppy)
void CoinSlot(Canvas&, const TileContext&);
void Clock(Canvas&, const TileContext&);
void FourWay(Canvas&, const TileContext&);     // four arrows pointing out
void Swap(Canvas&, const TileContext&);        // two opposed arrows
void Rotate(Canvas&, const TileContext&);      // a turning arrow, tail "left" or "right"
void Envelope(Canvas&, const TileContext&);    // a letter with an arrow along the tail's direction
void Skull(Canvas&, const TileContext&);       // a cross of bones
void YinYang(Canvas&, const TileContext&);
void BombPile(Canvas&, const TileContext&);
void Band(Canvas&, const TileContext&);        // a rubber band loop
void Scissors(Canvas&, const TileContext&);
void Bug(Canvas&, const TileContext&);         // a beetle seen from above
void Cross(Canvas&, const TileContext&);       // thin diagonal lines corner to corner
void Plate(Canvas&, const TileContext&);       // a pressure plate
void Spring(Canvas&, const TileContext&);      // a coiled spring seen from the side
void SlopeArrow(Canvas&, const TileContext&);  // the downhill arrow of a gradient floor
void SmallRing(Canvas&, const TileContext&);
void Rails(Canvas&, const TileContext&);       // the side rails of a bridge
void Panes(Canvas&, const TileContext&);       // window bars
void Cloud(Canvas&, const TileContext&);
void Mask(Canvas&, const TileContext&);        // a robber's mask

// Additions to any stone, chosen from its name by the painter
void MoveHints(Canvas&, const TileContext&);   // four small wedges: the stone can be pushed
void Hole(Canvas&, const TileContext&);        // a round hole through the block
void Cracks(Canvas&, const TileContext&);      // the block breaks

// Items
void Bomb(Canvas&, const TileContext&);
void Magnet(Canvas&, const TileContext&);
void Ash(Canvas&, const TileContext&);
void Dynamite(Canvas&, const TileContext&);
void Key(Canvas&, const TileContext&);
void Floppy(Canvas&, const TileContext&);
void Coin(Canvas&, const TileContext&);
void Sword(Canvas&, const TileContext&);
void Hammer(Canvas&, const TileContext&);
void Cherry(Canvas&, const TileContext&);
void Cup(Canvas&, const TileContext&);
void Paper(Canvas&, const TileContext&);
void Bottle(Canvas&, const TileContext&);
void Flag(Canvas&, const TileContext&);
void Seed(Canvas&, const TileContext&);
void Spade(Canvas&, const TileContext&);
void Coil(Canvas&, const TileContext&);
void Wand(Canvas&, const TileContext&);
void Glasses(Canvas&, const TileContext&);     // cracked when the name ends "-broken"
void Wrench(Canvas&, const TileContext&);
void Dial(Canvas&, const TileContext&);
void Pin(Canvas&, const TileContext&);
void Umbrella(Canvas&, const TileContext&);
void Weight(Canvas&, const TileContext&);
void Bag(Canvas&, const TileContext&);
void Brush(Canvas&, const TileContext&);
void Spiral(Canvas&, const TileContext&);
void Vortex(Canvas&, const TileContext&);      // open or "-closed"
void Strip(Canvas&, const TileContext&);       // "it-hstrip" across, "it-vstrip" upright
void Mound(Canvas&, const TileContext&);       // hill or hollow, "tiny" ones smaller
void Crack(Canvas&, const TileContext&);       // cracks growing with the number 0..3
void Mine(Canvas&, const TileContext&);
void Sensor(Canvas&, const TileContext&);
void Box(Canvas&, const TileContext&);         // a parcel
void Blocker(Canvas&, const TileContext&);
void Brake(Canvas&, const TileContext&);
void Pipe(Canvas&, const TileContext&);        // openings from the tail: "es", "wn"; "h" and "v" straight
void Puller(Canvas&, const TileContext&);      // a hook pulling along the tail's direction
void Token(Canvas&, const TileContext&);       // a plain small square

// Actors
void Marble(Canvas&, const TileContext&);      // a shaded ball, smaller for "-small"
void Beetle(Canvas&, const TileContext&);
void Horse(Canvas&, const TileContext&);
void Killer(Canvas&, const TileContext&);
void Rotor(Canvas&, const TileContext&);
void Top(Canvas&, const TileContext&);

}  // namespace quarrion::tiles::mark
