#include "tiles/catalogue.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/current_item.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(Catalogue, HasTwentyEightGroupsWithTheirGridShapes) {
  const auto& groups = Catalogue();
  ASSERT_EQ(groups.size(), 28u);
  EXPECT_EQ(groups[0].title, "Players");
  EXPECT_EQ(groups[14].title, "Explosivea");
  EXPECT_EQ(groups[27].title, "Specials");
  for (const auto& g : groups) {
    EXPECT_FALSE(g.members.empty()) << g.title;
    EXPECT_LE(static_cast<int>(g.members.size()), g.columns * g.rows) << g.title;
  }
  const auto& puzzle = groups[9];
  EXPECT_EQ(puzzle.title, "Puzzle (Expl.)");
  EXPECT_EQ(puzzle.members.size(), 25u);
  EXPECT_EQ(std::count(puzzle.members.begin(), puzzle.members.end(), kNoItem), 10);
}

TEST(CurrentItem, GroupDoubleClickLoadsThePaletteAndFirstMember) {
  EditorFixture f;
  Editor& e = f.editor;
  FillGroupList(e);
  ASSERT_EQ(e.groupList.count(), 28);

  e.groupSelection = -1;
  ChooseGroup(e);  // nothing selected: nothing happens
  EXPECT_TRUE(e.palette.entries.empty());

  e.groupSelection = e.groupList.find("Puzzle (Expl.)");
  ChooseGroup(e);
  EXPECT_EQ(e.palette.entries.count(), 25);
  EXPECT_EQ(e.current.text, "st-puzzle2-ew");
  EXPECT_EQ(e.current.kind, ObjectKind::Stones);
  EXPECT_EQ(e.current.imageIndex, -1);  // not in the small image table
  EXPECT_TRUE(f.desktop.Called("palette"));
  EXPECT_TRUE(f.desktop.Called("preview"));

  e.groupSelection = 0;
  ChooseGroup(e);
  EXPECT_EQ(e.current.text, "ac-blackball");
  EXPECT_EQ(e.current.kind, ObjectKind::Actors);
  EXPECT_EQ(e.current.imageIndex, f.Image("ac-blackball"));
}

TEST(CurrentItem, PrefixFilterListsImagesInTableOrder) {
  EditorFixture f;
  Editor& e = f.editor;
  FilterPaletteByPrefix(e, "fl-");
  ASSERT_EQ(e.palette.entries.count(), 5);
  EXPECT_EQ(e.palette.entries.at(0), "fl-normal");
  EXPECT_EQ(e.palette.entries.at(4), "fl-abyss");
  EXPECT_EQ(e.current.text, "fl-normal");

  FilterPaletteByPrefix(e, "zz-");
  EXPECT_TRUE(e.palette.entries.empty());
  EXPECT_EQ(e.current.text, "");
  EXPECT_EQ(e.current.imageIndex, -1);
}

TEST(CurrentItem, NoItemKeepsTheKindAndLevelNamesAreNormalised) {
  EditorFixture f;
  Editor& e = f.editor;
  SetCurrentItem(e, "it-key");
  EXPECT_EQ(e.current.kind, ObjectKind::Items);
  SetCurrentItem(e, "no item");
  EXPECT_EQ(e.current.kind, ObjectKind::Items);
  EXPECT_EQ(e.current.imageIndex, -1);
  SetCurrentItem(e, "st-mirror-p/");
  EXPECT_EQ(e.current.text, "st-mirror-p_04");
  EXPECT_EQ(e.current.imageIndex, f.Image("st-mirror-p_04"));
}

TEST(CurrentItem, PaletteClicksSelectOneOrAddWithControl) {
  EditorFixture f;
  Editor& e = f.editor;
  FilterPaletteByPrefix(e, "fl-");
  ClickPaletteEntry(e, 2, false);
  ClickPaletteEntry(e, 3, true);
  EXPECT_EQ(e.palette.SelectedPositions(10), (std::vector<int>{2, 3}));
  ClickPaletteEntry(e, 1, false);
  EXPECT_EQ(e.palette.SelectedPositions(10), (std::vector<int>{1}));
  EXPECT_EQ(e.current.text, "fl-water");
  ClickPaletteEntry(e, 99, false);  // past the last entry: nothing
  EXPECT_EQ(e.current.text, "fl-water");
}

}  // namespace
}  // namespace quarrion
