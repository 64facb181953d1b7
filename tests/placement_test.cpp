#include "editing/placement.h"

#include <gtest/gtest.h>

#include <set>

#include "editor_fixture.h"
#include "editing/current_item.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(PlaceObject, GoesIntoItsOwnLayerAndSetsTheKind) {
  EditorFixture f;
  Editor& e = f.editor;
  e.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(e.document);
    EXPECT_EQ(PlaceObject(e, CellIndex(2, 3), f.Image("st-brick")), 1);
  }
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Stones);
  const CellObject& stone = f.At(ObjectKind::Stones, 2, 3);
  EXPECT_EQ(stone.objectName, "st-brick");
  EXPECT_EQ(stone.imageIndex, f.Image("st-brick"));
  EXPECT_EQ(stone.picture, e.images.pictureOfImage(f.Image("st-brick")));
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 3).objectName, "fl-normal");
}

TEST(PlaceObject, OxydSetsColourAndFlavourOtherStonesKeepThem) {
  EditorFixture f;
  const CellObject& stone = f.editor.document.cell(ObjectKind::Stones, CellIndex(1, 1));
  const LevelDocument::Unrecorded building(f.editor.document);
  f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(1, 1), kAttrColor, "3");
  f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(1, 1), kAttrFlavor, "c");
  f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(1, 1), kAttrName, "kept");
  f.Place("st-brick", 1, 1);
  EXPECT_EQ(stone.attribute(kAttrColor), "3");
  f.Place("st-oxyd", 1, 1);
  EXPECT_EQ(stone.attribute(kAttrColor), "0");
  EXPECT_EQ(stone.attribute(kAttrFlavor), "a");
  EXPECT_EQ(stone.attribute(kAttrName), "kept");  // an object inherits the record's values
}

TEST(EraseObject, EmptiesTheCurrentLayerAndTheStoneColour) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("st-oxyd", 4, 4);
  f.Place("ac-blackball", 4, 4);
  {
    const LevelDocument::Unrecorded building(e.document);
    EXPECT_EQ(EraseObject(e.document, e.catalogue.current, CellIndex(4, 4)), 0);
  }
  EXPECT_TRUE(f.At(ObjectKind::Actors, 4, 4).empty());
  EXPECT_EQ(f.At(ObjectKind::Actors, 4, 4).objectName, "no item");
  EXPECT_EQ(f.At(ObjectKind::Stones, 4, 4).imageIndex, f.Image("st-oxyd"));
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 4).attribute(kAttrColor).empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 4, 4).attribute(kAttrFlavor).empty());
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Actors);
}

TEST(ClickCell, CtrlErasesTopmostThenLowerLayers) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("ac-blackball", 3, 2);
  ClickCell(e, 3, 2, true, false);
  EXPECT_TRUE(f.At(ObjectKind::Actors, 3, 2).empty());
  EXPECT_FALSE(f.At(ObjectKind::Floors, 3, 2).empty());
  ClickCell(e, 3, 2, true, true);  // Ctrl wins over Shift
  EXPECT_TRUE(f.At(ObjectKind::Floors, 3, 2).empty());
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Floors);
  ClickCell(e, 3, 2, true, false);  // nothing left: kind stays, floor erased again
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Floors);
  EXPECT_TRUE(f.desktop.Called("cell 3,2"));
  EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(ClickCell, ShiftPicksTheTopmostObject) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("it-key", 5, 5);
  e.catalogue.current.kind = ObjectKind::Floors;
  ClickCell(e, 5, 5, false, true);
  EXPECT_EQ(e.catalogue.current.text, "it-key");
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Items);
  EXPECT_TRUE(f.desktop.messages.empty());

  f.Place("st-mirror-p_04", 6, 5);
  ClickCell(e, 6, 5, false, true);
  EXPECT_EQ(e.catalogue.current.text, "st-mirror-p_04");

  e.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(e.document);
    EraseObject(e.document, e.catalogue.current, CellIndex(7, 5));
  }
  ClickCell(e, 7, 5, false, true);
  EXPECT_EQ(f.desktop.messages, std::vector<std::string>{"no item"});
  EXPECT_EQ(e.catalogue.current.text, "no item");
}

TEST(ClickCell, PaintsTheCurrentItemOrErasesWithNoItem) {
  EditorFixture f;
  Editor& e = f.editor;
  SetCurrentItem(e, "st-brick");
  ClickCell(e, 0, 0, false, false);
  EXPECT_EQ(f.At(ObjectKind::Stones, 0, 0).imageIndex, f.Image("st-brick"));
  SetCurrentItem(e, "no item");
  ClickCell(e, 0, 0, false, false);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 0, 0).empty());
}

TEST(ClickCell, OutsideTheViewDoesNothing) {
  EditorFixture f;
  Editor& e = f.editor;
  SetCurrentItem(e, "st-brick");
  f.SetSize(58, e.document.levelh());
  e.view.x = 10;
  f.desktop.ClearCalls();
  for (auto [x, y] : {std::pair{9, 0}, {30, 0}, {10, 13}, {-1, 0}, {100, 0}}) ClickCell(e, x, y, false, false);
  EXPECT_TRUE(f.desktop.calls.empty());
  ClickCell(e, 29, 12, false, false);
  EXPECT_EQ(f.At(ObjectKind::Stones, 29, 12).imageIndex, f.Image("st-brick"));
  EXPECT_TRUE(f.desktop.Called("cell 19,12"));
}

TEST(Fill, ReplacesEveryMatchingCellOfTheGridAndServesOnce) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("fl-black", 50, 50);  // a different floor elsewhere stays
  SetCurrentItem(e, "fl-water");
  e.modes.fillSwitch = true;
  ClickCell(e, 1, 1, true, true);  // any keys: the fill wins
  EXPECT_FALSE(e.modes.fillSwitch);
  int water = 0;
  for (int i = 0; i < kCellCount; ++i) water += e.document.cell(ObjectKind::Floors, i).imageIndex == f.Image("fl-water");
  EXPECT_EQ(water, kCellCount - 1);
  EXPECT_EQ(f.At(ObjectKind::Floors, 50, 50).imageIndex, f.Image("fl-black"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 99, 99).imageIndex, f.Image("fl-water"));  // outside the level too
  EXPECT_TRUE(f.desktop.Called("view"));
}

TEST(Fill, AnEmptyTargetFillsEveryEmptyCellOfTheLayer) {
  EditorFixture f;
  Editor& e = f.editor;
  f.Place("it-key", 2, 2);
  SetCurrentItem(e, "it-vortex-open");
  e.modes.fillSwitch = true;
  ClickCell(e, 0, 0, false, false);
  EXPECT_EQ(f.At(ObjectKind::Items, 2, 2).imageIndex, f.Image("it-key"));
  EXPECT_EQ(f.At(ObjectKind::Items, 0, 0).imageIndex, f.Image("it-vortex-open"));
  EXPECT_EQ(f.At(ObjectKind::Items, 99, 0).imageIndex, f.Image("it-vortex-open"));
}

TEST(Border, FramesTheLevelOnly) {
  EditorFixture f;
  Editor& e = f.editor;
  f.SetSize(39, 25);
  BorderWith(e, "st-brick");
  std::set<int> cells;
  for (int i = 0; i < kCellCount; ++i)
    if (!e.document.cell(ObjectKind::Stones, i).empty()) cells.insert(i);
  for (int i : cells) {
    const int x = CellX(i), y = CellY(i);
    EXPECT_TRUE(x == 0 || x == 38 || y == 0 || y == 24) << x << "," << y;
    EXPECT_TRUE(x <= 38 && y <= 24);
  }
  EXPECT_EQ(cells.size(), static_cast<std::size_t>(2 * 39 + 2 * 25 - 4));
}

TEST(Checker, AlternatesTwoNamesEachInItsOwnLayer) {
  EditorFixture f;
  Editor& e = f.editor;
  CheckerWith(e, "fl-black", "fl-white");
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).imageIndex, f.Image("fl-black"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 1, 0).imageIndex, f.Image("fl-white"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 1).imageIndex, f.Image("fl-white"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 99, 99).imageIndex, f.Image("fl-black"));

  ResetMap(e);
  CheckerWith(e, "fl-black", "st-brick");
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).imageIndex, f.Image("fl-black"));
  EXPECT_TRUE(f.At(ObjectKind::Stones, 0, 0).empty());
  EXPECT_EQ(f.At(ObjectKind::Stones, 1, 0).imageIndex, f.Image("st-brick"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 1, 0).imageIndex, f.Image("fl-normal"));
}

TEST(Checker, NeedsExactlyTwoSelectedPaletteEntries) {
  EditorFixture f;
  Editor& e = f.editor;
  FilterPaletteByPrefix(e, "fl-");
  e.catalogue.palette.Select(2, true);
  CheckerFromPalette(e);
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).imageIndex, f.Image("fl-normal"));
  e.catalogue.palette.Select(3, true);
  e.catalogue.palette.Select(4, true);  // three selected: the first two in list order
  CheckerFromPalette(e);
  EXPECT_EQ(f.At(ObjectKind::Floors, 0, 0).imageIndex, f.Image("fl-black"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 1, 0).imageIndex, f.Image("fl-white"));
}

TEST(Floor, CoversTheWholeGridInTheObjectsOwnLayer) {
  EditorFixture f;
  Editor& e = f.editor;
  FloorWith(e, "st-brick");
  EXPECT_EQ(f.At(ObjectKind::Stones, 99, 99).imageIndex, f.Image("st-brick"));
  EXPECT_EQ(f.At(ObjectKind::Floors, 99, 99).imageIndex, f.Image("fl-normal"));
  EXPECT_EQ(e.catalogue.current.kind, ObjectKind::Stones);
}

TEST(Variants, APlacementPicksAmongTheImageAndUpToNineVariants) {
  auto countPictures = [](int variants) {
    EditorFixture f({"fl-rock", "fl-normal"});
    for (int v = 0; v < variants; ++v)
      f.editor.images.AddVariant("fl-rock#" + std::to_string(v), testing::SolidPicture(Rgb(v, v, v)));
    f.editor.images.AddVariant("fl-rockx#1", testing::SolidPicture(Rgb(1, 2, 3)));  // another object's
    std::set<const Picture*> seen;
    for (int i = 0; i < 400; ++i) {
      f.Place("fl-rock", i % 100, i / 100);
      seen.insert(f.At(ObjectKind::Floors, i % 100, i / 100).picture);
    }
    return seen.size();
  };
  EXPECT_EQ(countPictures(0), 1u);
  EXPECT_EQ(countPictures(3), 4u);
  EXPECT_EQ(countPictures(12), 10u);
}

TEST(Variants, TheSequenceRepeatsInEveryRun) {
  auto firstPictures = [] {
    EditorFixture f({"fl-rock"});
    for (int v = 0; v < 5; ++v) f.editor.images.AddVariant("fl-rock#" + std::to_string(v), testing::SolidPicture(Rgb(v, 0, 0)));
    std::vector<Pixel> colours;
    for (int i = 0; i < 20; ++i) {
      f.Place("fl-rock", i, 0);
      colours.push_back(f.At(ObjectKind::Floors, i, 0).picture->at(0, 0));
    }
    return colours;
  };
  EXPECT_EQ(firstPictures(), firstPictures());
}

}  // namespace
}  // namespace quarrion
