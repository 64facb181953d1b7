#include "tiles/catalogue.h"

namespace quarrion {

namespace {

constexpr std::string_view kGroup1[] = {
    "ac-blackball", "ac-whiteball", "ac-whiteball-small", "ac-bug", "ac-horse",
};
constexpr std::string_view kGroup2[] = {
    "ac-killerball", "ac-rotor", "ac-top",
};
constexpr std::string_view kGroup3[] = {
    "st-oxyd", "st-fakeoxyd", "st-likeoxydc", "st-likeoxydd", "st-likeoxydc-open",
};
constexpr std::string_view kGroup4[] = {
    "fl-hay", "fl-plank", "fl-wood", "fl-dunes", "fl-floor_001", "fl-stwood", "fl-stwood1", "fl-stwood2",
    "fl-brick", "fl-bumps", "fl-concrete", "fl-gravel", "fl-ice", "fl-ice_001", "fl-himalaya", "fl-leaves",
    "fl-mortar", "fl-rock", "fl-rough", "fl-samba", "fl-sahara", "fl-sand", "fl-stone", "fl-swamp",
    "fl-abyss", "fl-space", "fl-water", "fl-woven",
};
constexpr std::string_view kGroup5[] = {
    "fl-acblack", "fl-acwhite", "fl-white", "fl-lightgray", "fl-gray", "fl-black", "fl-bluegray",
    "fl-bluegreen", "fl-bluegreenx", "fl-bridge", "fl-darkgray", "fl-inverse", "fl-inverse2", "fl-light",
    "fl-marble", "fl-metal", "fl-normal", "fl-red", "fl-rough-blue", "fl-rough-red", "fl-springboard",
    "fl-tigris", "fl-trigger",
};
constexpr std::string_view kGroup6[] = {
    "fl-gradient5", "fl-gradient1", "fl-gradient6", "fl-gradient3", "no item", "fl-gradient4",
    "fl-gradient7", "fl-gradient2", "fl-gradient8",
};
constexpr std::string_view kGroup7[] = {
    "fl-gradient12", "fl-gradient2", "fl-gradient10", "fl-gradient4", "no item", "fl-gradient3",
    "fl-gradient11", "fl-gradient1", "fl-gradient9",
};
constexpr std::string_view kGroup8[] = {
    "st-mirror-3_01", "st-mirror-3_02", "st-mirror-3_03", "st-mirror-3_04", "st-mirror-3_05",
    "st-mirror-3_06", "st-mirror-3_07", "st-mirror-3_08", "st-mirror-3_09", "st-mirror-3_10",
    "st-mirror-3_11", "st-mirror-3_12", "st-mirror-3_13", "st-mirror-3_14", "st-mirror-3_15",
    "st-mirror-3_16",
};
constexpr std::string_view kGroup9[] = {
    "st-mirror-p_01", "st-mirror-p_02", "st-mirror-p_03", "st-mirror-p_04", "st-mirror-p_05",
    "st-mirror-p_06", "st-mirror-p_07", "st-mirror-p_08", "st-mirror-p_09", "st-mirror-p_10",
    "st-mirror-p_11", "st-mirror-p_12", "st-mirror-p_13", "st-mirror-p_14", "st-mirror-p_15",
    "st-mirror-p_16",
};
constexpr std::string_view kGroup10[] = {
    "st-puzzle2-ew", "no item", "st-puzzle2-s", "no item", "st-puzzle2-ns", "no item", "st-puzzle2-es",
    "st-puzzle2-nesw", "st-puzzle2-sw", "no item", "st-puzzle2-e", "st-puzzle2-nesw", "st-puzzle2-hollow",
    "st-puzzle2-nesw", "st-puzzle2-w", "no item", "st-puzzle2-ne", "st-puzzle2-nesw", "st-puzzle2-nw",
    "no item", "no item", "no item", "st-puzzle2-n", "no item", "no item",
};
constexpr std::string_view kGroup11[] = {
    "st-puzzle-ew", "no item", "st-puzzle-s", "no item", "st-puzzle-ns", "no item", "st-puzzle-es",
    "st-puzzle-nesw", "st-puzzle-sw", "no item", "st-puzzle-e", "st-puzzle-nesw", "st-puzzle-hollow",
    "st-puzzle-nesw", "st-puzzle-w", "no item", "st-puzzle-ne", "st-puzzle-nesw", "st-puzzle-nw", "no item",
    "no item", "no item", "st-puzzle-n", "no item", "no item",
};
constexpr std::string_view kGroup12[] = {
    "st-oneway-e", "st-oneway-n", "st-oneway-s", "st-oneway-w", "st-oneway_black-e", "st-oneway_black-n",
    "st-oneway_black-s", "st-oneway_black-w", "st-oneway_white-e", "st-oneway_white-n", "st-oneway_white-s",
    "st-oneway_white-w",
};
constexpr std::string_view kGroup13[] = {
    "fl-acblack", "fl-acwhite", "it-yinyang", "it-blackbomb", "it-whitebomb", "st-yinyang1", "st-yinyang2",
    "st-break_acblack", "st-break_acwhite", "st-oneway_black-e", "st-oneway_black-n", "st-oneway_black-s",
    "st-oneway_black-w", "st-oneway_white-e", "st-oneway_white-n", "st-oneway_white-s", "st-oneway_white-w",
    "st-black1", "st-black2", "st-black3", "st-black4", "st-white1", "st-white2", "st-white3", "st-white4",
};
constexpr std::string_view kGroup14[] = {
    "it-magnet", "st-chargeminus", "st-chargeplus", "st-chargezero",
};
constexpr std::string_view kGroup15[] = {
    "it-blackbomb", "it-whitebomb", "it-burnable_ash", "it-burnable_fireproof", "it-dynamite", "st-bombs",
};
constexpr std::string_view kGroup16[] = {
    "st-rubberband", "st-scissors",
};
constexpr std::string_view kGroup17[] = {
    "st-grate1", "st-grate2", "st-grate3", "st-black1", "st-black2", "st-black3", "st-black4", "st-white1",
    "st-white2", "st-white3", "st-white4",
};
constexpr std::string_view kGroup18[] = {
    "st-shogun-s", "st-shogun-m", "st-shogun-l", "no item", "it-shogun-s", "it-shogun-m", "it-shogun-l",
    "no item", "st-shogun-ml", "st-shogun-sl", "st-shogun-sm", "st-shogun-sml",
};
constexpr std::string_view kGroup19[] = {
    "st-laser-e", "st-laser-n", "st-laser-s", "st-laser-w", "st-laserswitch",
};
constexpr std::string_view kGroup20[] = {
    "it-key", "st-key", "it-key_b", "st-key_a", "it-key_c", "st-key_b", "it-floppy", "st-floppy",
    "st-switch", "st-switch_black", "st-switch_white", "st-timer", "st-laserswitch", "st-timeswitch",
    "st-fourswitch", "it-trigger", "it-coin1", "it-coin2", "it-coin4", "st-coinslot", "it-sword",
    "st-knight", "it-hammer", "st-rock3_break",
};
constexpr std::string_view kGroup21[] = {
    "st-door-h-open", "st-door-h", "st-door-v-open", "st-door-v", "fl-bridge", "st-oneway-e", "st-oneway-n",
    "st-oneway-s", "st-oneway-w", "st-turnstile-e", "st-turnstile-n", "st-turnstile-s", "st-turnstile-w",
    "st-turnstile",
};
constexpr std::string_view kGroup22[] = {
    "st-swap", "st-actorimpulse", "st-actorimpulse_invisible", "st-stoneimpulse-hollow", "st-stoneimpulse",
    "st-rotator_move-left", "st-rotator_move-right", "st-bolder-e", "st-bolder-n", "st-bolder-s",
    "st-bolder-w", "it-puller-e", "it-puller-n", "it-puller-s", "it-puller-w", "it-blocker", "it-brake",
};
constexpr std::string_view kGroup23[] = {
    "st-stone1", "st-stone2", "st-stonebrush", "st-beads", "st-bigbrick-es", "st-bigbrick-ne",
    "st-bigbrick-nw", "st-bigbrick-sw", "st-blue-sand", "st-bluegray", "st-brick", "st-bug", "st-chameleon",
    "st-death", "st-death_invisible", "st-dummy", "st-greenbrown", "st-invisible", "st-marble", "st-metal",
    "st-stone2", "st-plain", "st-wood_001", "st-woven", "st-yellow",
};
constexpr std::string_view kGroup24[] = {
    "it-cherry", "it-coffee", "it-document", "it-extinguisher", "it-extralife", "it-flagblack",
    "it-flagwhite", "it-seed", "it-seed_nowood", "it-seed_volcano", "it-spade", "it-spring1", "it-spring2",
    "it-magicwand", "it-glasses-broken", "it-glasses", "it-wrench", "it-hammer", "it-sword", "it-odometer",
    "it-pin", "it-umbrella", "it-weight", "it-bag", "it-brush",
};
constexpr std::string_view kGroup25[] = {
    "it-pipe-e", "it-pipe-es", "it-pipe-h", "it-pipe-n", "it-pipe-ne", "it-pipe-s", "it-pipe-sw",
    "it-pipe-v", "it-pipe-w", "it-pipe-wn", "st-mail-e", "st-mail-n", "st-mail-s", "st-mail-w",
};
constexpr std::string_view kGroup26[] = {
    "it-wormhole", "it-vortex-closed", "it-vortex-open", "it-vstrip", "it-hstrip", "it-tinyhill",
    "it-tinyhollow", "it-hill", "it-hollow",
};
constexpr std::string_view kGroup27[] = {
    "st-stone_break", "st-bluegray_hole", "st-glass_move", "st-glass1_move", "st-rock1_hole",
    "st-rock1_move", "st-rock2_hole", "st-rock3_hole", "st-rock3_move", "st-rock3_break",
    "st-rock3_movebreak", "st-wood", "st-plain_move", "st-brownie",
};
constexpr std::string_view kGroup28[] = {
    "it-crack0", "it-crack1", "it-crack2", "it-crack3", "it-landmine", "it-sensor", "it-springboard",
    "it-surprise", "it-dummy", "st-thief", "st-window", "st-fart", "st-surprise", "fl-springboard",
    "fl-ice_001", "fl-space", "fl-water", "fl-swamp", "it-hstrip", "it-vstrip",
};

constexpr std::array<CatalogueGroup, kGroupCount> kCatalogue = {{
    {"Players", 3, 2, kGroup1},
    {"Killers", 2, 2, kGroup2},
    {"Oxyds", 3, 2, kGroup3},
    {"Natural", 6, 5, kGroup4},
    {"Smooth", 5, 5, kGroup5},
    {"Slopes 1", 3, 3, kGroup6},
    {"Slopes 2", 3, 3, kGroup7},
    {"Mirrors (3-Way)", 4, 4, kGroup8},
    {"Mirrors", 4, 4, kGroup9},
    {"Puzzle (Expl.)", 5, 5, kGroup10},
    {"Puzzle (Push)", 5, 5, kGroup11},
    {"One-Way", 4, 3, kGroup12},
    {"Yin-Yang", 5, 5, kGroup13},
    {"Magnetism", 2, 2, kGroup14},
    {"Explosivea", 3, 2, kGroup15},
    {"Rubberband", 2, 1, kGroup16},
    {"Grates", 4, 3, kGroup17},
    {"Shogun Stones", 4, 3, kGroup18},
    {"Lasers", 3, 2, kGroup19},
    {"Switches and Locks", 5, 5, kGroup20},
    {"Doors and Bridges", 4, 4, kGroup21},
    {"Swap and Move", 5, 4, kGroup22},
    {"Blocks", 5, 5, kGroup23},
    {"Tools", 5, 5, kGroup24},
    {"Mail Stones and Pipes", 4, 4, kGroup25},
    {"Hills and Holes", 3, 3, kGroup26},
    {"Break and Move", 4, 4, kGroup27},
    {"Specials", 5, 4, kGroup28},
}};

}  // namespace

const std::array<CatalogueGroup, kGroupCount>& Catalogue() { return kCatalogue; }

}  // namespace quarrion
