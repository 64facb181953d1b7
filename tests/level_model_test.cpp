#include "model/level_model.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "model/level_function.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(CellIndex, MapsBothWays) {
  EXPECT_EQ(CellIndex(0, 0), 0);
  EXPECT_EQ(CellIndex(99, 0), 99);
  EXPECT_EQ(CellIndex(0, 1), 100);
  EXPECT_EQ(CellIndex(99, 99), 9999);
  EXPECT_EQ(CellX(250), 50);
  EXPECT_EQ(CellY(250), 2);
}

TEST(AttributeTable, HoldsTheGameKeysInWriterOrder) {
  EXPECT_EQ(kAttributeNames.front(), "name");
  EXPECT_EQ(kAttributeNames[9], "color");
  EXPECT_EQ(kAttributeNames.back(), "type");
  EXPECT_EQ(AttributeIndex("targety"), 21);
  EXPECT_EQ(AttributeIndex("Name"), -1);  // exact, case-sensitive
}

TEST(ResetMap, EmptiesTheLevelButKeepsSizeAndSettings) {
  EditorFixture f;
  Editor& e = f.editor;
  e.map.levelw = 39;
  e.map.settings = {"Demo", "Ann", true, true, "3", "4"};
  f.Place("st-brick", 5, 5);
  f.Place("ac-blackball", 6, 6);
  e.map.cell(ObjectKind::Actors, CellIndex(6, 6)).attribute(kAttrName) = "ball";
  e.map.cell(ObjectKind::Actors, CellIndex(6, 6)).bandTo = 77;
  e.map.referrers.append("ball");
  e.map.bands.texts.append("AddRubberBand(...)");
  e.map.functions.Create(e.log);

  ResetMap(e);

  const int normal = f.Image("fl-normal");
  for (int i = 0; i < kCellCount; ++i) {
    const CellObject& floor = e.map.cell(ObjectKind::Floors, i);
    ASSERT_EQ(floor.imageIndex, normal);
    ASSERT_EQ(floor.objectName, "fl-normal");
    ASSERT_EQ(floor.picture, e.images.pictureOfImage(normal));
    for (ObjectKind k : {ObjectKind::Stones, ObjectKind::Items, ObjectKind::Actors}) {
      const CellObject& r = e.map.cell(k, i);
      ASSERT_TRUE(r.empty());
      ASSERT_TRUE(r.objectName.empty());
      ASSERT_EQ(r.picture, nullptr);
      ASSERT_EQ(r.bandFrom, kNoLink);
      ASSERT_EQ(r.bandTo, kNoLink);
      for (const auto& a : r.attributes()) ASSERT_TRUE(a.empty());
      ASSERT_EQ(r.attributeMask(), 0u);
    }
  }
  EXPECT_EQ(e.map.functions.count(), 0);
  EXPECT_TRUE(e.map.referrers.empty());
  EXPECT_EQ(e.map.bands.count(), 0);
  EXPECT_EQ(e.map.levelw, 39);
  EXPECT_EQ(e.map.settings, (LevelSettings{"Demo", "Ann", true, true, "3", "4"}));
  EXPECT_TRUE(f.desktop.Called("view"));
}

TEST(ResetMap, WithoutTheNormalFloorLeavesEmptyFloors) {
  EditorFixture f({"st-brick"});
  const CellObject& floor = f.At(ObjectKind::Floors, 3, 3);
  EXPECT_EQ(floor.imageIndex, -1);
  EXPECT_EQ(floor.picture, nullptr);
  EXPECT_EQ(floor.objectName, "fl-normal");
}

TEST(FunctionList, NumbersRecordsAndFindsThemByExactName) {
  EditorFixture f;
  Editor& e = f.editor;
  LevelFunction& first = e.map.functions.Create(e.log);
  EXPECT_EQ(first.number, 1);
  EXPECT_TRUE(first.name.empty());
  EXPECT_EQ(first.setsUsed, 0);
  EXPECT_EQ(e.log.lines().count(), 1);
  EXPECT_EQ(e.log.lines().at(0), "newFunction()");
  first.name = "doors";
  LevelFunction& second = e.map.functions.Create(e.log);
  second.name = "doors";
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(e.map.functions.FindByName("doors"), &first);
  EXPECT_EQ(e.map.functions.FindByName("Doors"), nullptr);
  EXPECT_EQ(e.map.functions.FindByName("door"), nullptr);

  // The list grows past its starting room, and numbering goes on.
  for (int i = 0; i < 70; ++i) e.map.functions.Create(e.log);
  EXPECT_EQ(e.map.functions.at(71).number, 72);
  EXPECT_EQ(e.map.functions.at(0).name, "doors");  // records never move

  ResetMap(e);
  EXPECT_EQ(e.map.functions.FindByName("doors"), nullptr);
  EXPECT_EQ(e.map.functions.Create(e.log).number, 1);
}

TEST(FunctionList, LongNamesAreCutTo31Characters) {
  LevelFunction f;
  f.name = std::string(40, 'x');
  EXPECT_EQ(f.name.size(), 31u);
}

TEST(CountSetsUsed, CountsLeadingNonEmptySets) {
  struct Case { std::vector<int> setsWithCommands; int expected; };
  for (const Case& c : {Case{{}, 0}, Case{{0}, 1}, Case{{1}, 0}, Case{{0, 2}, 1}, Case{{0, 1, 2, 3}, 4},
                        Case{{0, 1, 3}, 2}}) {
    LevelFunction f;
    for (int set : c.setsWithCommands) f.command[EntryIndex(7, set)] = "set_stone";
    EXPECT_EQ(CountSetsUsed(f), c.expected);
  }
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

TEST(CellObject, KeepsTrackOfWhichAttributesAreSet) {
  CellObject c;
  c.attribute(kAttrTargety) = "3";
  c.attribute(kAttrName) = std::string(40, 'n');
  EXPECT_EQ(c.attributeMask(), (1u << kAttrTargety) | (1u << kAttrName));
  EXPECT_EQ(c.attribute(kAttrName).view().size(), 31u);
  c.attribute(kAttrTargety).clear();
  c.attribute(kAttrName) = "";
  EXPECT_EQ(c.attributeMask(), 0u);
  EXPECT_EQ(c, CellObject{});
}

}  // namespace
}  // namespace quarrion
