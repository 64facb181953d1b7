// The recipe of every object tile of the default set. Order matters: the
// first pattern that matches a name wins, so exact names come before the
// families that share their beginning.
#include <array>

#include "tools/marks.h"
#include "tools/surfaces.h"
#include "tools/tile_recipe.h"

namespace quarrion::tiles {

namespace {

namespace s = surface;
namespace m = mark;
using F = BmpFlavour;
using S = Shape;
using L = LabelAt;

// Zero is also the default of a recipe's base, accent and ink. It has to be written out because
// each row fills the fields by position: "fl-acblack" must give some accent before it can name its
// mark, and "st-invisible" passes this twice and then a null mark just to reach its ink. Dropping
// one of them would move the later values one field to the left.
constexpr Pixel kNone = 0;
// A middle grey that marks of either brightness stand out on. The button of "st-switch_black" has
// 30 in each channel, 98 below it, and that of "st-switch_white" has 242, 114 above it. Floors,
// one-way stones, switches and the turnstile share it as their base, so a new value here recolours
// them together and must keep both distances.
constexpr Pixel kGrey = Rgb(128, 128, 128);
// Used as ink, not as a surface: the coin slot, the three keys and the "4" coin are drawn in it.
// The key rows share both colour and mark, so their labels (none, "B" and "C") are the one thing
// in the table that tells them apart.
constexpr Pixel kGold = Rgb(230, 190, 50);
// For marks on dark and middling bases. On the 40, 40, 46 of "st-oneway_black-?" it is about 190
// brighter in each channel, and on the plain grey of "st-oneway-?" still 107. On the 222 of the
// white one-way stones the difference would be 13, which is why that family takes the dark ink
// instead.
constexpr Pixel kInkLight = Rgb(235, 235, 235);
// The counterpart for light bases: the arrows of "st-oneway_white-?" are drawn in it, 192 below
// their base of 222 in each channel. The three one-way families share one mark function, so base
// and ink have to be chosen as a pair. Changing one without the other can make the arrow vanish
// into the stone.
constexpr Pixel kInkDark = Rgb(30, 30, 30);

// pattern, surface, base, accent, mark, ink, label, shape, flavour, label place
const Recipe kRecipes[] = {
    // Floors
    {"fl-hay", s::Hay, Rgb(200, 170, 80), Rgb(238, 214, 125)},
    {"fl-plank", s::Planks, Rgb(170, 120, 70), Rgb(90, 60, 30)},
    {"fl-wood", s::PlanksV, Rgb(140, 92, 50), Rgb(80, 50, 25)},
    {"fl-dunes", s::Dunes, Rgb(222, 192, 132), Rgb(178, 142, 88)},
    {"fl-floor_001", s::Parquet, Rgb(168, 122, 76), Rgb(110, 75, 40)},
    {"fl-stwood", s::Planks, Rgb(128, 114, 98), Rgb(72, 62, 52)},
    {"fl-stwood1", s::PlanksV, Rgb(134, 120, 104), Rgb(76, 66, 56)},
    {"fl-stwood2", s::Parquet, Rgb(120, 108, 94), Rgb(70, 60, 50)},
    {"fl-brick", s::Bricks, Rgb(170, 70, 50), Rgb(120, 110, 100)},
    {"fl-bumps", s::Bumps, Rgb(118, 118, 130), Rgb(152, 152, 164)},
    {"fl-concrete", s::Speckle, Rgb(166, 166, 160), Rgb(124, 124, 118)},
    {"fl-gravel", s::Gravel, Rgb(150, 130, 105), Rgb(165, 160, 150)},
    {"fl-ice", s::Ice, Rgb(192, 226, 242), Rgb(248, 252, 255)},
    {"fl-ice_001", s::Ice, Rgb(150, 196, 232), Rgb(226, 242, 255)},
    {"fl-himalaya", s::Speckle, Rgb(226, 228, 238), Rgb(168, 170, 192)},
    {"fl-leaves", s::Leaves, Rgb(58, 96, 38), Rgb(96, 152, 52)},
    {"fl-mortar", s::Bricks, Rgb(146, 146, 140), Rgb(88, 88, 84)},
    {"fl-rock", s::Gravel, Rgb(92, 88, 84), Rgb(138, 132, 124)},
    {"fl-rough", s::Speckle, Rgb(150, 130, 110), Rgb(110, 90, 70)},
    {"fl-samba", s::Woven, Rgb(196, 164, 100), Rgb(150, 116, 66)},
    {"fl-sahara", s::Sand, Rgb(232, 204, 146), Rgb(200, 164, 100)},
    {"fl-sand", s::Sand, Rgb(206, 176, 116), Rgb(164, 134, 80)},
    {"fl-stone", s::Parquet, Rgb(142, 142, 148), Rgb(100, 100, 106)},
    {"fl-swamp", s::Swamp, Rgb(72, 88, 48), Rgb(126, 146, 62)},
    {"fl-abyss", s::Abyss, Rgb(28, 28, 34), kNone},
    {"fl-space", s::Space, Rgb(6, 6, 22), Rgb(255, 255, 255), nullptr, kNone, {}, S::Auto, F::Indexed4},
    {"fl-water", s::Waves, Rgb(40, 90, 170), Rgb(140, 190, 240), nullptr, kNone, {}, S::Auto, F::Rgb24},
    {"fl-woven", s::Woven, Rgb(172, 152, 112), Rgb(122, 102, 72)},
    {"fl-acblack", s::Solid, Rgb(36, 36, 42), kNone, m::SmallRing, Rgb(200, 200, 200)},
    {"fl-acwhite", s::Solid, Rgb(226, 226, 226), kNone, m::SmallRing, Rgb(50, 50, 50)},
    {"fl-white", s::Solid, Rgb(246, 246, 246)},
    {"fl-lightgray", s::Solid, Rgb(190, 190, 190)},
    {"fl-gray", s::Solid, kGrey},
    {"fl-black", s::Solid, Rgb(14, 14, 14)},
    {"fl-bluegray", s::Solid, Rgb(110, 120, 146)},
    {"fl-bluegreen", s::Solid, Rgb(58, 128, 128)},
    {"fl-bluegreenx", s::Solid, Rgb(58, 128, 128), kNone, m::Cross, Rgb(110, 180, 180)},
    {"fl-bridge", s::Planks, Rgb(150, 110, 60), Rgb(90, 60, 30), m::Rails, Rgb(86, 86, 92)},
    {"fl-darkgray", s::Solid, Rgb(70, 70, 70)},
    {"fl-inverse", s::Diagonal, Rgb(0, 0, 0), Rgb(255, 255, 255), nullptr, kNone, {}, S::Auto, F::Indexed1},
    {"fl-inverse2", s::Diagonal2, Rgb(0, 0, 0), Rgb(255, 255, 255), nullptr, kNone, {}, S::Auto, F::Indexed1},
    {"fl-light", s::Solid, Rgb(250, 240, 196)},
    {"fl-marble", s::Marble, Rgb(232, 226, 216), Rgb(150, 140, 130), nullptr, kNone, {}, S::Auto, F::Rgb24},
    {"fl-metal", s::Metal, Rgb(150, 156, 166), Rgb(100, 106, 116)},
    {"fl-normal", s::Speckle, Rgb(132, 126, 116), Rgb(112, 106, 96)},
    {"fl-red", s::Solid, Rgb(170, 40, 40)},
    {"fl-rough-blue", s::Speckle, Rgb(72, 92, 162), Rgb(50, 65, 120)},
    {"fl-rough-red", s::Speckle, Rgb(162, 62, 60), Rgb(120, 40, 40)},
    {"fl-springboard", s::Solid, kGrey, kNone, m::Spring, Rgb(210, 210, 70)},
    {"fl-tigris", s::Tiger, Rgb(222, 142, 42), Rgb(40, 25, 10)},
    {"fl-trigger", s::Solid, kGrey, kNone, m::Plate, Rgb(176, 176, 70)},
    {"fl-gradient*", s::Slope, Rgb(160, 160, 176), Rgb(40, 40, 64), m::SlopeArrow, Rgb(255, 228, 80), "%n",
     S::Auto, F::Rgb24, L::Corner},

    // Oxyd stones: the colour overlay is drawn into the recess of "st-oxyd"
    {"st-oxyd", s::Solid, Rgb(62, 72, 96), kNone, m::Oxyd, Rgb(28, 28, 38)},
    {"st-fakeoxyd", s::Solid, Rgb(62, 72, 96), kNone, m::Oxyd, Rgb(28, 28, 38), "?", S::Auto, {}, L::Centre},
    {"st-likeoxydc", s::Solid, Rgb(78, 88, 104), kNone, m::Oxyd, Rgb(84, 84, 124), "C", S::Auto, {}, L::Centre},
    {"st-likeoxydd", s::Solid, Rgb(78, 88, 104), kNone, m::Oxyd, Rgb(84, 84, 124), "D", S::Auto, {}, L::Centre},
    {"st-likeoxydc-open", s::Solid, Rgb(78, 88, 104), kNone, m::Oxyd, Rgb(84, 84, 124), "C", S::Auto, {},
     L::Centre},

    // Mirrors, puzzles, one-ways
    {"st-mirror-p_*", s::Solid, Rgb(88, 100, 124), kNone, m::MirrorPlane, Rgb(232, 242, 255)},
    {"st-mirror-3_*", s::Solid, Rgb(104, 90, 124), kNone, m::MirrorThree, Rgb(232, 242, 255)},
    {"st-puzzle2-*", s::Solid, Rgb(200, 120, 50), kNone, m::Puzzle, Rgb(120, 60, 20), {}, S::Clear, F::Indexed4},
    {"st-puzzle-*", s::Solid, Rgb(80, 122, 192), kNone, m::Puzzle, Rgb(40, 60, 110), {}, S::Clear, F::Indexed4},
    {"st-oneway-?", s::Solid, kGrey, kNone, m::Arrow, kInkLight},
    {"st-oneway_black-?", s::Solid, Rgb(40, 40, 46), kNone, m::Arrow, kInkLight},
    {"st-oneway_white-?", s::Solid, Rgb(222, 222, 222), kNone, m::Arrow, kInkDark},

    // Yin-yang, black and white
    {"st-yinyang?", s::Solid, kGrey, kNone, m::YinYang, kNone, "%n"},
    {"st-break_acblack", s::Solid, Rgb(40, 40, 46)},
    {"st-break_acwhite", s::Solid, Rgb(222, 222, 222)},
    {"st-black?", s::Solid, Rgb(36, 36, 42), kNone, nullptr, kNone, "%n"},
    {"st-white?", s::Solid, Rgb(226, 226, 226), kNone, nullptr, kNone, "%n"},

    // Magnetism, explosives, rubber bands, grates, shogun
    {"st-chargeminus", s::Solid, Rgb(86, 90, 172), kNone, nullptr, kNone, "-"},
    {"st-chargeplus", s::Solid, Rgb(172, 70, 70), kNone, nullptr, kNone, "+"},
    {"st-chargezero", s::Solid, kGrey, kNone, nullptr, kNone, "0"},
    {"st-bombs", s::Solid, Rgb(150, 110, 70), Rgb(255, 200, 50), m::BombPile, Rgb(40, 40, 44)},
    {"st-rubberband", s::Solid, Rgb(150, 150, 140), kNone, m::Band, Rgb(160, 60, 40)},
    {"st-scissors", s::Solid, Rgb(150, 150, 140), Rgb(40, 40, 40), m::Scissors, Rgb(205, 205, 215)},
    {"st-grate1", nullptr, kNone, kNone, m::Grate, Rgb(110, 110, 122), {}, S::Clear, F::Indexed1},
    {"st-grate2", nullptr, kNone, kNone, m::Grate, Rgb(140, 120, 90), {}, S::Clear},
    {"st-grate3", nullptr, kNone, kNone, m::Grate, Rgb(90, 112, 90), {}, S::Clear},
    {"st-shogun-*", nullptr, Rgb(172, 120, 192), kNone, m::ShogunStone, kNone, {}, S::Clear},

    // Lasers, switches and locks
    {"st-laser-?", s::Solid, Rgb(110, 110, 122), kNone, m::Laser, Rgb(232, 40, 30)},
    {"st-laserswitch", s::Solid, Rgb(110, 110, 122), kNone, m::Button, Rgb(232, 40, 30), "S"},
    {"st-key", s::Solid, Rgb(150, 140, 110), kNone, m::Keyhole, Rgb(40, 30, 20)},
    {"st-key_a", s::Solid, Rgb(150, 140, 110), kNone, m::Keyhole, Rgb(40, 30, 20), "A"},
    {"st-key_b", s::Solid, Rgb(150, 140, 110), kNone, m::Keyhole, Rgb(40, 30, 20), "B"},
    {"st-floppy", s::Solid, Rgb(100, 100, 132), kNone, m::Slot, Rgb(30, 30, 40)},
    {"st-switch", s::Solid, kGrey, kNone, m::Button, Rgb(180, 180, 190)},
    {"st-switch_black", s::Solid, kGrey, kNone, m::Button, Rgb(30, 30, 30)},
    {"st-switch_white", s::Solid, kGrey, kNone, m::Button, Rgb(242, 242, 242)},
    {"st-timer", s::Solid, Rgb(120, 110, 100), kNone, m::Clock, Rgb(40, 40, 40)},
    {"st-timeswitch", s::Solid, Rgb(120, 110, 100), kNone, m::Clock, Rgb(150, 40, 40), "S"},
    {"st-fourswitch", s::Solid, kGrey, kNone, m::Button, Rgb(240, 220, 60), "4"},
    {"st-coinslot", s::Solid, Rgb(110, 110, 122), kNone, m::CoinSlot, kGold},
    {"st-knight", s::Solid, Rgb(140, 140, 152), kNone, nullptr, kNone, "K"},

    // Doors, turnstiles, movers
    {"st-door-*", nullptr, Rgb(150, 110, 60), kNone, m::Door, Rgb(90, 90, 100), {}, S::Clear},
    {"st-turnstile", s::Solid, kGrey, kNone, m::TurnstilePivot, Rgb(200, 170, 60)},
    {"st-turnstile-?", nullptr, Rgb(200, 170, 60), kNone, m::TurnstileArm, Rgb(120, 100, 40), {}, S::Clear},
    {"st-swap", s::Solid, Rgb(128, 128, 140), kNone, m::Swap, kInkLight},
    {"st-actorimpulse", s::Solid, Rgb(110, 132, 110), kNone, m::FourWay, Rgb(255, 130, 50)},
    {"st-actorimpulse_invisible", nullptr, kNone, kNone, m::FourWay, Rgb(170, 170, 170), {}, S::Ghost},
    {"st-stoneimpulse", s::Solid, Rgb(130, 110, 90), kNone, m::FourWay, Rgb(120, 220, 255)},
    {"st-stoneimpulse-hollow", s::Solid, Rgb(130, 110, 90), kNone, m::FourWay, Rgb(120, 220, 255), {}, S::Frame},
    {"st-rotator_move-left", s::Solid, Rgb(128, 128, 140), kNone, m::Rotate, kInkLight, "L"},
    {"st-rotator_move-right", s::Solid, Rgb(128, 128, 140), kNone, m::Rotate, kInkLight, "R"},
    {"st-bolder-?", s::Solid, Rgb(140, 126, 100), kNone, m::Wedge, Rgb(240, 230, 200)},

    // Blocks
    {"st-stone1", s::Speckle, Rgb(140, 140, 146), Rgb(110, 110, 116)},
    {"st-stone2", s::Speckle, Rgb(110, 116, 128), Rgb(84, 90, 100)},
    {"st-stonebrush", s::Hay, Rgb(150, 146, 140), Rgb(112, 108, 102)},
    {"st-beads", s::Beads, Rgb(90, 80, 112), Rgb(200, 190, 232)},
    {"st-bigbrick-*", s::Bricks, Rgb(170, 76, 56), Rgb(110, 100, 90), nullptr, kNone, {}, S::BigBrick},
    {"st-blue-sand", s::Sand, Rgb(90, 110, 172), Rgb(150, 172, 222)},
    {"st-bluegray", s::Solid, Rgb(110, 120, 146)},
    {"st-brick", s::Bricks, Rgb(170, 70, 50), Rgb(110, 100, 90)},
    {"st-bug", s::Solid, Rgb(112, 142, 90), kNone, m::Bug, Rgb(40, 62, 30)},
    {"st-chameleon", s::Solid, Rgb(100, 172, 100), kNone, nullptr, kNone, "C", S::Frame},
    {"st-death", s::Solid, Rgb(42, 36, 36), kNone, m::Skull, Rgb(222, 222, 210)},
    {"st-death_invisible", nullptr, kNone, kNone, m::Skull, Rgb(120, 120, 120), {}, S::Ghost},
    {"st-dummy", s::Solid, Rgb(152, 152, 152), kNone, nullptr, kNone, "D"},
    {"st-greenbrown", s::Speckle, Rgb(110, 120, 70), Rgb(132, 100, 60)},
    {"st-invisible", nullptr, kNone, kNone, nullptr, Rgb(162, 162, 172), {}, S::Ghost, F::Indexed1},
    {"st-marble", s::Marble, Rgb(226, 220, 210), Rgb(150, 140, 130)},
    {"st-metal", s::Metal, Rgb(150, 156, 166), Rgb(100, 106, 116)},
    {"st-plain", s::Solid, Rgb(160, 160, 166)},
    {"st-plain_move", s::Solid, Rgb(160, 160, 166)},
    {"st-wood_001", s::PlanksV, Rgb(150, 105, 60), Rgb(90, 60, 30)},
    {"st-wood", s::Planks, Rgb(162, 112, 62), Rgb(96, 66, 32)},
    {"st-woven", s::Woven, Rgb(172, 152, 112), Rgb(122, 102, 72)},
    {"st-yellow", s::Solid, Rgb(222, 200, 60)},

    // Mail, break and move ("_hole", "_move" and "break" add their marks)
    {"st-mail-?", s::Solid, Rgb(150, 130, 100), kNone, m::Envelope, Rgb(200, 60, 40)},
    {"st-stone_break", s::Speckle, Rgb(140, 140, 146), Rgb(110, 110, 116)},
    {"st-bluegray_hole", s::Solid, Rgb(110, 120, 146)},
    {"st-glass_move", s::Ice, Rgb(172, 212, 232), Rgb(232, 246, 255)},
    {"st-glass1_move", s::Ice, Rgb(140, 190, 200), Rgb(212, 236, 240), nullptr, kNone, "1", S::Auto, {},
     L::Corner},
    {"st-rock1*", s::Speckle, Rgb(106, 106, 112), Rgb(76, 76, 82)},
    {"st-rock2*", s::Gravel, Rgb(126, 110, 94), Rgb(152, 136, 116)},
    {"st-rock3*", s::Speckle, Rgb(152, 126, 96), Rgb(110, 90, 66)},
    {"st-brownie", s::Speckle, Rgb(142, 100, 60), Rgb(100, 70, 40)},

    // Specials
    {"st-thief", s::Solid, Rgb(92, 80, 102), kNone, m::Mask, Rgb(20, 20, 20)},
    {"st-window", s::Ice, Rgb(172, 212, 232), Rgb(232, 246, 255), m::Panes, Rgb(120, 140, 150), {}, S::Frame},
    {"st-fart", s::Solid, Rgb(130, 150, 100), kNone, m::Cloud, Rgb(202, 222, 150)},
    {"st-surprise", s::Solid, Rgb(200, 120, 180), kNone, nullptr, kNone, "?"},

    // Items
    {"it-yinyang", nullptr, kNone, kNone, m::YinYang},
    {"it-blackbomb", nullptr, kNone, Rgb(255, 200, 40), m::Bomb, Rgb(40, 40, 46)},
    {"it-whitebomb", nullptr, kNone, Rgb(255, 200, 40), m::Bomb, Rgb(222, 222, 222)},
    {"it-magnet", nullptr, kNone, Rgb(200, 200, 210), m::Magnet, Rgb(200, 40, 40)},
    {"it-burnable_ash", nullptr, kNone, Rgb(60, 60, 60), m::Ash, Rgb(92, 92, 92)},
    {"it-burnable_fireproof", nullptr, kNone, Rgb(250, 160, 40), m::Ash, Rgb(150, 80, 40), "F"},
    {"it-dynamite", nullptr, kNone, Rgb(255, 220, 50), m::Dynamite, Rgb(200, 40, 30)},
    {"it-shogun-?", nullptr, kNone, kNone, m::ShogunDot, Rgb(120, 70, 140)},
    {"it-key", nullptr, kNone, kNone, m::Key, kGold},
    {"it-key_b", nullptr, kNone, kNone, m::Key, kGold, "B"},
    {"it-key_c", nullptr, kNone, kNone, m::Key, kGold, "C"},
    {"it-floppy", nullptr, kNone, kNone, m::Floppy, Rgb(50, 60, 140)},
    {"it-trigger", nullptr, kNone, kNone, m::Plate, Rgb(176, 176, 70)},
    {"it-coin1", nullptr, kNone, kNone, m::Coin, Rgb(200, 120, 60), "1", S::Auto, {}, L::Centre},
    {"it-coin2", nullptr, kNone, kNone, m::Coin, Rgb(192, 192, 202), "2", S::Auto, {}, L::Centre},
    {"it-coin4", nullptr, kNone, kNone, m::Coin, kGold, "4", S::Auto, {}, L::Centre},
    {"it-sword", nullptr, kNone, Rgb(200, 160, 40), m::Sword, Rgb(202, 202, 216)},
    {"it-hammer", nullptr, kNone, kNone, m::Hammer, Rgb(120, 120, 132)},
    {"it-cherry", nullptr, kNone, Rgb(60, 130, 40), m::Cherry, Rgb(200, 30, 40)},
    {"it-coffee", nullptr, kNone, Rgb(100, 60, 30), m::Cup, Rgb(232, 232, 232)},
    {"it-document", nullptr, kNone, Rgb(100, 100, 100), m::Paper, Rgb(246, 246, 236)},
    {"it-extinguisher", nullptr, kNone, kNone, m::Bottle, Rgb(210, 40, 40)},
    {"it-extralife", nullptr, kNone, kNone, m::Marble, Rgb(36, 36, 42), "+"},
    {"it-flagblack", nullptr, kNone, kNone, m::Flag, Rgb(30, 30, 30)},
    {"it-flagwhite", nullptr, kNone, kNone, m::Flag, Rgb(242, 242, 242)},
    {"it-seed", nullptr, kNone, Rgb(80, 60, 20), m::Seed, Rgb(130, 96, 44)},
    {"it-seed_nowood", nullptr, kNone, Rgb(50, 70, 20), m::Seed, Rgb(92, 112, 52), "N"},
    {"it-seed_volcano", nullptr, kNone, Rgb(110, 30, 10), m::Seed, Rgb(202, 72, 32), "V"},
    {"it-spade", nullptr, kNone, kNone, m::Spade, Rgb(170, 170, 182)},
    {"it-spring?", nullptr, kNone, Rgb(90, 90, 100), m::Coil, Rgb(192, 192, 202), "%n"},
    {"it-magicwand", nullptr, kNone, Rgb(255, 230, 90), m::Wand, Rgb(60, 40, 92)},
    {"it-glasses*", nullptr, kNone, Rgb(170, 210, 230), m::Glasses, Rgb(40, 40, 40)},
    {"it-wrench", nullptr, kNone, kNone, m::Wrench, Rgb(160, 160, 172)},
    {"it-odometer", nullptr, kNone, Rgb(200, 40, 40), m::Dial, Rgb(232, 232, 222)},
    {"it-pin", nullptr, kNone, kNone, m::Pin, Rgb(200, 40, 40)},
    {"it-umbrella", nullptr, kNone, Rgb(100, 70, 40), m::Umbrella, Rgb(60, 90, 180)},
    {"it-weight", nullptr, kNone, kNone, m::Weight, Rgb(72, 72, 82)},
    {"it-bag", nullptr, kNone, Rgb(90, 60, 30), m::Bag, Rgb(160, 120, 70)},
    {"it-brush", nullptr, kNone, kNone, m::Brush, Rgb(60, 50, 40)},
    {"it-pipe-*", nullptr, kNone, kNone, m::Pipe, Rgb(150, 160, 172), {}, S::Auto, F::Indexed4},
    {"it-wormhole", nullptr, kNone, Rgb(200, 150, 255), m::Spiral, Rgb(120, 60, 180)},
    {"it-vortex-*", nullptr, kNone, Rgb(180, 180, 255), m::Vortex, Rgb(92, 92, 112)},
    {"it-?strip", nullptr, kNone, Rgb(100, 70, 40), m::Strip, Rgb(140, 100, 60)},
    {"it-tinyhill", nullptr, kNone, kNone, m::Mound, Rgb(140, 130, 110)},
    {"it-tinyhollow", nullptr, kNone, kNone, m::Mound, Rgb(140, 130, 110)},
    {"it-hill", nullptr, kNone, kNone, m::Mound, Rgb(140, 130, 110)},
    {"it-hollow", nullptr, kNone, kNone, m::Mound, Rgb(140, 130, 110)},
    {"it-crack?", nullptr, kNone, kNone, m::Crack, Rgb(40, 35, 30)},
    {"it-landmine", nullptr, kNone, Rgb(222, 40, 30), m::Mine, Rgb(62, 62, 52)},
    {"it-sensor", nullptr, kNone, Rgb(90, 222, 90), m::Sensor, Rgb(90, 90, 100)},
    {"it-springboard", nullptr, kNone, kNone, m::Spring, Rgb(150, 150, 162)},
    {"it-surprise", nullptr, kNone, Rgb(250, 230, 80), m::Box, Rgb(200, 120, 180), "?", S::Auto, {}, L::Centre},
    {"it-dummy", nullptr, kNone, kNone, m::Token, Rgb(152, 152, 152), "D", S::Auto, {}, L::Centre},
    {"it-puller-?", nullptr, kNone, Rgb(90, 90, 112), m::Puller, Rgb(232, 232, 232)},
    {"it-blocker", nullptr, kNone, Rgb(200, 150, 80), m::Blocker, Rgb(150, 100, 60)},
    {"it-brake", nullptr, kNone, Rgb(200, 40, 40), m::Brake, Rgb(62, 62, 62)},

    // Actors
    {"ac-blackball", nullptr, kNone, kNone, m::Marble, Rgb(36, 36, 42)},
    {"ac-whiteball", nullptr, kNone, kNone, m::Marble, Rgb(226, 226, 226)},
    {"ac-whiteball-small", nullptr, kNone, kNone, m::Marble, Rgb(226, 226, 226)},
    {"ac-bug", nullptr, kNone, kNone, m::Beetle, Rgb(92, 142, 52)},
    {"ac-horse", nullptr, kNone, Rgb(100, 60, 30), m::Horse, Rgb(142, 92, 52)},
    {"ac-killerball", nullptr, kNone, Rgb(62, 62, 62), m::Killer, Rgb(200, 30, 30)},
    {"ac-rotor", nullptr, kNone, Rgb(222, 50, 40), m::Rotor, Rgb(172, 172, 192)},
    {"ac-top", nullptr, kNone, Rgb(60, 140, 222), m::Top, Rgb(222, 122, 40)},
};

}  // namespace

// Walks both texts from the left and remembers the latest "*", so that a mismatch can be answered
// by letting that star take one more character. The pattern has to cover the whole name: "st-key"
// does not match "st-key_a", which is why both have rows. A "*" may stand for nothing, so it
// matches even an empty name, while an empty pattern matches an empty name alone. Characters are
// compared one char at a time, so case counts. Nothing is allocated and the arguments are only
// read.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  // Iterative glob with one back-track point: enough for "*" and "?".
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  // At the top of each turn, the pattern before p matches the name before n, with the latest
  // star's run ending at mark. Every turn moves n, p or mark forward or leaves the function, so
  // the loop ends. Since mark is at most n, and n is below the size here, growing mark by one
  // cannot carry it past the end of the name.
  while (n < name.size()) {
    // The bounds test has to come first, because the pattern can run out while the name goes on:
    // "it-spring?" is used up after ten characters of "it-springboard", and reading pattern[10]
    // would be out of range. A "?" is handled here and not with the star, since it must take one
    // character; it cannot stand for nothing.
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      // Both positions move together, one character of the name for one of the pattern. For
      // "st-oneway-?" and "st-oneway-e" ten literal characters pass this way, then "?" takes the
      // "e", and both positions end at 11.
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Notes where the star is and steps past it, without taking a character yet, so the shortest
      // run is tried first. A second star overwrites the first, and nothing is lost by that: the
      // part between them has been found at its earliest place, and a longer first run would only
      // leave less of the name for the rest.
      star = p++;
      // The place in the name where the star's run ends for now; n stays where it is. With
      // "fl-gradient*" and "fl-gradient12" the first eleven characters match, so star becomes 11,
      // p 12 and mark 11.
      mark = n;
    } else if (star != std::string_view::npos) {
      // The text after the star did not fit here, so it is tried again from its beginning. For
      // "a*bc" and "abbc" the first try matches "b" at 1 and fails on "c" at 2; p then returns
      // from 3 to 2, the "b" behind the star.
      p = star + 1;
      // The run grows by one character and the name is taken up right behind it, which may be
      // earlier than the point of the mismatch. In "abbc" this sets n to 2, where "bc" fits. When
      // the star ends the pattern, as in "fl-gradient*", p is already at the end and each turn
      // comes here: n goes from 11 to 12 to 13 for "fl-gradient12", and the loop is done.
      n = ++mark;
    } else {
      // Without a star there is no run to lengthen, so the first mismatch is final. "st-oneway-?"
      // gives up on "st-oneway_black-e" at position 9, where "-" meets "_", and the search goes on
      // to the row for the black stones.
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up; the match holds only if the pattern is too, apart from stars that may
  // stand for nothing. "fl-gradient" stops with p at 11, the star is skipped and 12 is the
  // pattern's size, so it matches. "st-yinyang" against "st-yinyang?" stops at 10 of 11 with the
  // "?" unfilled, so it does not.
  return p == pattern.size();
}

// Tries the rows from the top on every call, without a cache or an index, so the cost grows with
// the table. The result points into the constant table: it stays valid for the whole run, and the
// caller must neither free it nor use it before testing for null.
const Recipe* FindRecipe(std::string_view name) {
  // The loop variable must stay a reference: its address is returned, and with a copy it would
  // point to a local that is gone after the return. A new row with a wide pattern belongs below
  // the narrower ones it covers. "it-spring?" may stand above "it-springboard" because its "?"
  // takes one character, but "it-spring*" in that place would hide the springboard.
  for (const Recipe& r : kRecipes)
    if (MatchesPattern(r.pattern, name)) return &r;
  // A name without a row is an ordinary result and not an error. "fl-bench0001", for instance,
  // fits no pattern in the table.
  return nullptr;
}

}  // namespace quarrion::tiles
