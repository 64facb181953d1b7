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
  {
    const LevelDocument::Unrecorded building(e.document);
    e.document.SetSize(39, e.document.levelh());
    e.document.SetSettings({"Demo", "Ann", true, true, "3", "4"});
    f.Place("st-brick", 5, 5);
    f.Place("ac-blackball", 6, 6);
    e.document.SetAttribute(ObjectKind::Actors, CellIndex(6, 6), kAttrName, "ball");
    e.document.SetBandLinks(ObjectKind::Actors, CellIndex(6, 6), kNoLink, 77);
    e.document.AppendReferrer("ball");
    e.document.AppendBand("AddRubberBand(...)", "Rubber 01", "10");
    e.document.CreateFunction(e.log);
  }

  ResetMap(e);

  const int normal = f.Image("fl-normal");
  for (int i = 0; i < kCellCount; ++i) {
    const CellObject& floor = e.document.cell(ObjectKind::Floors, i);
    ASSERT_EQ(floor.imageIndex, normal);
    ASSERT_EQ(floor.objectName, "fl-normal");
    ASSERT_EQ(floor.picture, e.images.pictureOfImage(normal));
    for (ObjectKind k : {ObjectKind::Stones, ObjectKind::Items, ObjectKind::Actors}) {
      const CellObject& r = e.document.cell(k, i);
      ASSERT_TRUE(r.empty());
      ASSERT_TRUE(r.objectName.empty());
      ASSERT_EQ(r.picture, nullptr);
      ASSERT_EQ(r.bandFrom, kNoLink);
      ASSERT_EQ(r.bandTo, kNoLink);
      for (const auto& a : r.attributes()) ASSERT_TRUE(a.empty());
      ASSERT_EQ(r.attributeMask(), 0u);
    }
  }
  EXPECT_EQ(e.document.functions().count(), 0);
  EXPECT_TRUE(e.document.referrers().empty());
  EXPECT_EQ(e.document.bands().count(), 0);
  EXPECT_EQ(e.document.levelw(), 39);
  EXPECT_EQ(e.document.settings(), (LevelSettings{"Demo", "Ann", true, true, "3", "4"}));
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
  LevelDocument& level = e.document;
  const LevelDocument::Unrecorded building(level);  // the list itself is tested, not an edit
  const int first = level.CreateFunction(e.log);
  EXPECT_EQ(level.functions().at(first).number, 1);
  EXPECT_TRUE(level.functions().at(first).name.empty());
  EXPECT_EQ(level.functions().at(first).setsUsed, 0);
  EXPECT_EQ(e.log.lines().count(), 1);
  EXPECT_EQ(e.log.lines().at(0), "newFunction()");
  LevelFunction named = level.functions().at(first);
  named.name = "doors";
  level.SetFunction(first, named);
  const int second = level.CreateFunction(e.log);
  named = level.functions().at(second);
  named.name = "doors";
  level.SetFunction(second, named);
  EXPECT_EQ(level.functions().at(second).number, 2);
  EXPECT_EQ(level.functions().FindByName("doors"), &level.functions().at(first));
  EXPECT_EQ(level.functions().FindByName("Doors"), nullptr);
  EXPECT_EQ(level.functions().FindByName("door"), nullptr);

  // The list grows past its starting room, and numbering goes on.
  for (int i = 0; i < 70; ++i) level.CreateFunction(e.log);
  EXPECT_EQ(level.functions().at(71).number, 72);
  EXPECT_EQ(level.functions().at(0).name, "doors");

  ResetMap(e);
  EXPECT_EQ(level.functions().FindByName("doors"), nullptr);
  EXPECT_EQ(level.functions().at(level.CreateFunction(e.log)).number, 1);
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
