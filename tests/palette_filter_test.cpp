// The palette's filter field and its keyboard.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "editor_fixture.h"
#include "editing/current_item.h"
#include "editing/palette_filter.h"
#include "editing/palette_keys.h"
#include "editing/palette_layout.h"
#include "model/text_util.h"
#include "tiles/catalogue.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(PaletteFilter, ShowsEveryTileHoldingTheTextOnceAndGivesTheListBack) {
  EditorFixture f;
  Editor& editor = f.editor;
  FilterPaletteByPrefix(editor, "fl");
  editor.catalogue.palette.Select(1, true);
  const TextList before = editor.catalogue.palette.entries;
  const std::string current = editor.catalogue.current.text;

  SetPaletteFilter(editor, "OXYD");
  const auto& shown = editor.catalogue.palette.entries.items();
  std::set<std::string> seen;
  for (const std::string& name : shown) {
    EXPECT_NE(ToLowerAscii(name).find("oxyd"), std::string::npos) << name;
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
  }
  // From a group of the catalogue that is not loaded, and from the images.
  EXPECT_TRUE(seen.contains("st-oxyd"));
  EXPECT_TRUE(seen.contains("st-fakeoxyd"));
  EXPECT_FALSE(seen.contains("st-brick"));
  EXPECT_EQ(editor.catalogue.palette.selected.size(), shown.size());
  EXPECT_EQ(editor.catalogue.current.text, current);  // filtering chooses nothing
  EXPECT_TRUE(f.desktop.Called("palette"));

  // A narrower text filters the whole catalogue again, not what is shown.
  SetPaletteFilter(editor, "fakeoxyd");
  EXPECT_EQ(editor.catalogue.palette.entries.items(), std::vector<std::string>{"st-fakeoxyd"});
  SetPaletteFilter(editor, "no tile has this");
  EXPECT_EQ(editor.catalogue.palette.entries.count(), 0);
  EXPECT_EQ(CurrentPaletteGrid(editor.catalogue).rows, 0);

  SetPaletteFilter(editor, "");
  EXPECT_EQ(editor.catalogue.palette.entries.items(), before.items());
  EXPECT_EQ(editor.catalogue.palette.SelectedPositions(5), std::vector<int>{1});
}

TEST(PaletteFilter, LoadingAGroupDropsTheFilter) {
  EditorFixture f;
  Editor& editor = f.editor;
  SetPaletteFilter(editor, "oxyd");
  LoadGroupIntoPalette(editor, Catalogue()[0]);
  EXPECT_TRUE(editor.catalogue.filter.empty());
  EXPECT_EQ(editor.catalogue.palette.entries.count(), static_cast<int>(Catalogue()[0].members.size()));
  // Clearing the field now keeps the group.
  SetPaletteFilter(editor, "");
  EXPECT_EQ(editor.catalogue.palette.entries.count(), static_cast<int>(Catalogue()[0].members.size()));
}

TEST(PaletteKeys, ArrowsStayInTheGrid) {
  const PaletteGrid grid = PaletteGridShape(7);  // 3 x 3, two places empty
  ASSERT_EQ(grid.columns, 3);
  using K = PaletteKey;
  const std::tuple<int, PaletteKey, int> cases[] = {
      {-1, K::Down, 0}, {0, K::Right, 1}, {2, K::Right, 2}, {3, K::Left, 3}, {4, K::Left, 3},
      {1, K::Down, 4},  {4, K::Down, 4},  {6, K::Up, 3},    {0, K::Up, 0},   {5, K::End, 6},
      {6, K::Home, 0},  {9, K::Left, 0},  {6, K::Right, 6},
  };
  for (const auto& [from, key, to] : cases) EXPECT_EQ(MovePaletteKey(grid, from, key), to) << from;
  EXPECT_EQ(MovePaletteKey(PaletteGridShape(0), -1, K::Down), -1);
}

}  // namespace
}  // namespace quarrion
