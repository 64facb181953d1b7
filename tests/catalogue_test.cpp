#include "tiles/catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <vector>

#include "editor_fixture.h"
#include "editing/current_item.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

struct GroupRow {
  std::string_view title;
  std::size_t count;
  int columns;
  int rows;
  std::vector<std::string_view> members;
};

// The whole catalogue, written out on its own so that any drift in the
// built-in table shows. Each line holds one row of the group's palette grid.
TEST(Catalogue, EveryGroupHasItsTitleShapeAndMembersInOrder) {
  const GroupRow expected[] = {
      {"Players", 5, 3, 2,
       {"ac-blackball", "ac-whiteball", "ac-whiteball-small",
        "ac-bug", "ac-horse"}},
      {"Killers", 3, 2, 2,
       {"ac-killerball", "ac-rotor",
        "ac-top"}},
      {"Oxyds", 5, 3, 2,
       {"st-oxyd", "st-fakeoxyd", "st-likeoxydc",
        "st-likeoxydd", "st-likeoxydc-open"}},
      {"Natural", 28, 6, 5,
       {"fl-hay", "fl-plank", "fl-wood", "fl-dunes", "fl-floor_001", "fl-stwood",
        "fl-stwood1", "fl-stwood2", "fl-brick", "fl-bumps", "fl-concrete", "fl-gravel",
        "fl-ice", "fl-ice_001", "fl-himalaya", "fl-leaves", "fl-mortar", "fl-rock",
        "fl-rough", "fl-samba", "fl-sahara", "fl-sand", "fl-stone", "fl-swamp",
        "fl-abyss", "fl-space", "fl-water", "fl-woven"}},
      {"Smooth", 23, 5, 5,
       {"fl-acblack", "fl-acwhite", "fl-white", "fl-lightgray", "fl-gray",
        "fl-black", "fl-bluegray", "fl-bluegreen", "fl-bluegreenx", "fl-bridge",
        "fl-darkgray", "fl-inverse", "fl-inverse2", "fl-light", "fl-marble",
        "fl-metal", "fl-normal", "fl-red", "fl-rough-blue", "fl-rough-red",
        "fl-springboard", "fl-tigris", "fl-trigger"}},
      {"Slopes 1", 9, 3, 3,
       {"fl-gradient5", "fl-gradient1", "fl-gradient6",
        "fl-gradient3", "no item", "fl-gradient4",
        "fl-gradient7", "fl-gradient2", "fl-gradient8"}},
      {"Slopes 2", 9, 3, 3,
       {"fl-gradient12", "fl-gradient2", "fl-gradient10",
        "fl-gradient4", "no item", "fl-gradient3",
        "fl-gradient11", "fl-gradient1", "fl-gradient9"}},
      {"Mirrors (3-Way)", 16, 4, 4,
       {"st-mirror-3_01", "st-mirror-3_02", "st-mirror-3_03", "st-mirror-3_04",
        "st-mirror-3_05", "st-mirror-3_06", "st-mirror-3_07", "st-mirror-3_08",
        "st-mirror-3_09", "st-mirror-3_10", "st-mirror-3_11", "st-mirror-3_12",
        "st-mirror-3_13", "st-mirror-3_14", "st-mirror-3_15", "st-mirror-3_16"}},
      {"Mirrors", 16, 4, 4,
       {"st-mirror-p_01", "st-mirror-p_02", "st-mirror-p_03", "st-mirror-p_04",
        "st-mirror-p_05", "st-mirror-p_06", "st-mirror-p_07", "st-mirror-p_08",
        "st-mirror-p_09", "st-mirror-p_10", "st-mirror-p_11", "st-mirror-p_12",
        "st-mirror-p_13", "st-mirror-p_14", "st-mirror-p_15", "st-mirror-p_16"}},
      {"Puzzle (Expl.)", 25, 5, 5,
       {"st-puzzle2-ew", "no item", "st-puzzle2-s", "no item", "st-puzzle2-ns",
        "no item", "st-puzzle2-es", "st-puzzle2-nesw", "st-puzzle2-sw", "no item",
        "st-puzzle2-e", "st-puzzle2-nesw", "st-puzzle2-hollow", "st-puzzle2-nesw", "st-puzzle2-w",
        "no item", "st-puzzle2-ne", "st-puzzle2-nesw", "st-puzzle2-nw", "no item",
        "no item", "no item", "st-puzzle2-n", "no item", "no item"}},
      {"Puzzle (Push)", 25, 5, 5,
       {"st-puzzle-ew", "no item", "st-puzzle-s", "no item", "st-puzzle-ns",
        "no item", "st-puzzle-es", "st-puzzle-nesw", "st-puzzle-sw", "no item",
        "st-puzzle-e", "st-puzzle-nesw", "st-puzzle-hollow", "st-puzzle-nesw", "st-puzzle-w",
        "no item", "st-puzzle-ne", "st-puzzle-nesw", "st-puzzle-nw", "no item",
        "no item", "no item", "st-puzzle-n", "no item", "no item"}},
      {"One-Way", 12, 4, 3,
       {"st-oneway-e", "st-oneway-n", "st-oneway-s", "st-oneway-w",
        "st-oneway_black-e", "st-oneway_black-n", "st-oneway_black-s", "st-oneway_black-w",
        "st-oneway_white-e", "st-oneway_white-n", "st-oneway_white-s", "st-oneway_white-w"}},
      {"Yin-Yang", 25, 5, 5,
       {"fl-acblack", "fl-acwhite", "it-yinyang", "it-blackbomb", "it-whitebomb",
        "st-yinyang1", "st-yinyang2", "st-break_acblack", "st-break_acwhite", "st-oneway_black-e",
        "st-oneway_black-n", "st-oneway_black-s", "st-oneway_black-w", "st-oneway_white-e", "st-oneway_white-n",
        "st-oneway_white-s", "st-oneway_white-w", "st-black1", "st-black2", "st-black3",
        "st-black4", "st-white1", "st-white2", "st-white3", "st-white4"}},
      {"Magnetism", 4, 2, 2,
       {"it-magnet", "st-chargeminus",
        "st-chargeplus", "st-chargezero"}},
      {"Explosivea", 6, 3, 2,
       {"it-blackbomb", "it-whitebomb", "it-burnable_ash",
        "it-burnable_fireproof", "it-dynamite", "st-bombs"}},
      {"Rubberband", 2, 2, 1,
       {"st-rubberband", "st-scissors"}},
      {"Grates", 11, 4, 3,
       {"st-grate1", "st-grate2", "st-grate3", "st-black1",
        "st-black2", "st-black3", "st-black4", "st-white1",
        "st-white2", "st-white3", "st-white4"}},
      {"Shogun Stones", 12, 4, 3,
       {"st-shogun-s", "st-shogun-m", "st-shogun-l", "no item",
        "it-shogun-s", "it-shogun-m", "it-shogun-l", "no item",
        "st-shogun-ml", "st-shogun-sl", "st-shogun-sm", "st-shogun-sml"}},
      {"Lasers", 5, 3, 2,
       {"st-laser-e", "st-laser-n", "st-laser-s",
        "st-laser-w", "st-laserswitch"}},
      {"Switches and Locks", 24, 5, 5,
       {"it-key", "st-key", "it-key_b", "st-key_a", "it-key_c",
        "st-key_b", "it-floppy", "st-floppy", "st-switch", "st-switch_black",
        "st-switch_white", "st-timer", "st-laserswitch", "st-timeswitch", "st-fourswitch",
        "it-trigger", "it-coin1", "it-coin2", "it-coin4", "st-coinslot",
        "it-sword", "st-knight", "it-hammer", "st-rock3_break"}},
      {"Doors and Bridges", 14, 4, 4,
       {"st-door-h-open", "st-door-h", "st-door-v-open", "st-door-v",
        "fl-bridge", "st-oneway-e", "st-oneway-n", "st-oneway-s",
        "st-oneway-w", "st-turnstile-e", "st-turnstile-n", "st-turnstile-s",
        "st-turnstile-w", "st-turnstile"}},
      {"Swap and Move", 17, 5, 4,
       {"st-swap", "st-actorimpulse", "st-actorimpulse_invisible", "st-stoneimpulse-hollow", "st-stoneimpulse",
        "st-rotator_move-left", "st-rotator_move-right", "st-bolder-e", "st-bolder-n", "st-bolder-s",
        "st-bolder-w", "it-puller-e", "it-puller-n", "it-puller-s", "it-puller-w",
        "it-blocker", "it-brake"}},
      {"Blocks", 25, 5, 5,
       {"st-stone1", "st-stone2", "st-stonebrush", "st-beads", "st-bigbrick-es",
        "st-bigbrick-ne", "st-bigbrick-nw", "st-bigbrick-sw", "st-blue-sand", "st-bluegray",
        "st-brick", "st-bug", "st-chameleon", "st-death", "st-death_invisible",
        "st-dummy", "st-greenbrown", "st-invisible", "st-marble", "st-metal",
        "st-stone2", "st-plain", "st-wood_001", "st-woven", "st-yellow"}},
      {"Tools", 25, 5, 5,
       {"it-cherry", "it-coffee", "it-document", "it-extinguisher", "it-extralife",
        "it-flagblack", "it-flagwhite", "it-seed", "it-seed_nowood", "it-seed_volcano",
        "it-spade", "it-spring1", "it-spring2", "it-magicwand", "it-glasses-broken",
        "it-glasses", "it-wrench", "it-hammer", "it-sword", "it-odometer",
        "it-pin", "it-umbrella", "it-weight", "it-bag", "it-brush"}},
      {"Mail Stones and Pipes", 14, 4, 4,
       {"it-pipe-e", "it-pipe-es", "it-pipe-h", "it-pipe-n",
        "it-pipe-ne", "it-pipe-s", "it-pipe-sw", "it-pipe-v",
        "it-pipe-w", "it-pipe-wn", "st-mail-e", "st-mail-n",
        "st-mail-s", "st-mail-w"}},
      {"Hills and Holes", 9, 3, 3,
       {"it-wormhole", "it-vortex-closed", "it-vortex-open",
        "it-vstrip", "it-hstrip", "it-tinyhill",
        "it-tinyhollow", "it-hill", "it-hollow"}},
      {"Break and Move", 14, 4, 4,
       {"st-stone_break", "st-bluegray_hole", "st-glass_move", "st-glass1_move",
        "st-rock1_hole", "st-rock1_move", "st-rock2_hole", "st-rock3_hole",
        "st-rock3_move", "st-rock3_break", "st-rock3_movebreak", "st-wood",
        "st-plain_move", "st-brownie"}},
      {"Specials", 20, 5, 4,
       {"it-crack0", "it-crack1", "it-crack2", "it-crack3", "it-landmine",
        "it-sensor", "it-springboard", "it-surprise", "it-dummy", "st-thief",
        "st-window", "st-fart", "st-surprise", "fl-springboard", "fl-ice_001",
        "fl-space", "fl-water", "fl-swamp", "it-hstrip", "it-vstrip"}},
  };
  const auto& groups = Catalogue();
  ASSERT_EQ(groups.size(), std::size(expected));
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const GroupRow& want = expected[g];
    const CatalogueGroup& group = groups[g];
    ASSERT_EQ(want.members.size(), want.count) << want.title;  // the table itself
    EXPECT_EQ(group.title, want.title) << g;
    EXPECT_EQ(group.members.size(), want.count) << want.title;
    EXPECT_EQ(group.columns, want.columns) << want.title;
    EXPECT_EQ(group.rows, want.rows) << want.title;
    EXPECT_EQ(std::vector<std::string_view>(group.members.begin(), group.members.end()), want.members)
        << want.title;
  }
}

TEST(CurrentItem, GroupDoubleClickLoadsThePaletteAndFirstMember) {
  EditorFixture f;
  Editor& e = f.editor;
  FillGroupList(e);
  ASSERT_EQ(e.catalogue.groupList.count(), 28);

  e.catalogue.groupSelection = -1;
  ChooseGroup(e);  // nothing selected: nothing happens
  EXPECT_TRUE(e.catalogue.palette.entries.empty());

  e.catalogue.groupSelection = e.catalogue.groupList.find("Puzzle (Expl.)");
  ChooseGroup(e);
  EXPECT_EQ(e.catalogue.palette.entries.count(), 25);
  EXPECT_EQ(e.catalogue.current.text, "st-puzzle2-ew");
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Stones);
  EXPECT_EQ(e.catalogue.current.imageIndex, -1);  // not in the small image table
  EXPECT_TRUE(f.desktop.Called("palette"));
  EXPECT_TRUE(f.desktop.Called("preview"));

  e.catalogue.groupSelection = 0;
  ChooseGroup(e);
  EXPECT_EQ(e.catalogue.current.text, "ac-blackball");
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Actors);
  EXPECT_EQ(e.catalogue.current.imageIndex, f.Image("ac-blackball"));
}

TEST(CurrentItem, PrefixFilterListsImagesInTableOrder) {
  EditorFixture f;
  Editor& e = f.editor;
  FilterPaletteByPrefix(e, "fl-");
  ASSERT_EQ(e.catalogue.palette.entries.count(), 5);
  EXPECT_EQ(e.catalogue.palette.entries.at(0), "fl-normal");
  EXPECT_EQ(e.catalogue.palette.entries.at(4), "fl-abyss");
  EXPECT_EQ(e.catalogue.current.text, "fl-normal");

  FilterPaletteByPrefix(e, "zz-");
  EXPECT_TRUE(e.catalogue.palette.entries.empty());
  EXPECT_EQ(e.catalogue.current.text, "");
  EXPECT_EQ(e.catalogue.current.imageIndex, -1);
}

TEST(CurrentItem, NoItemKeepsTheKindAndLevelNamesAreNormalised) {
  EditorFixture f;
  Editor& e = f.editor;
  SetCurrentItem(e, "it-key");
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Items);
  SetCurrentItem(e, "no item");
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Items);
  EXPECT_EQ(e.catalogue.current.imageIndex, -1);
  SetCurrentItem(e, "st-mirror-p/");
  EXPECT_EQ(e.catalogue.current.text, "st-mirror-p_04");
  EXPECT_EQ(e.catalogue.current.imageIndex, f.Image("st-mirror-p_04"));
}

TEST(CurrentItem, PaletteClicksSelectOneOrAddWithControl) {
  EditorFixture f;
  Editor& e = f.editor;
  FilterPaletteByPrefix(e, "fl-");
  ClickPaletteEntry(e, 2, false);
  ClickPaletteEntry(e, 3, true);
  EXPECT_EQ(e.catalogue.palette.SelectedPositions(10), (std::vector<int>{2, 3}));
  ClickPaletteEntry(e, 1, false);
  EXPECT_EQ(e.catalogue.palette.SelectedPositions(10), (std::vector<int>{1}));
  EXPECT_EQ(e.catalogue.current.text, "fl-water");
  ClickPaletteEntry(e, 99, false);  // past the last entry: nothing
  EXPECT_EQ(e.catalogue.current.text, "fl-water");
}

}  // namespace
}  // namespace quarrion
