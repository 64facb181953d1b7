#include "model/level_model.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "model/level_function.h"
#include "model/text_util.h"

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

std::string Times(int n, std::string_view piece) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The 31 of a text field are characters: a text is cut between UTF-8
// characters, never inside one, and a byte that begins no character counts
// as one. The same holds for every kind of field a record has.
TEST(TextFields, HoldThirtyOneCharactersAndAreCutBetweenThem) {
  const std::string a30(30, 'a');
  const struct Case {
    std::string given;
    std::string kept;
  } cases[] = {
      {Times(20, "\xc3\xa9"), Times(20, "\xc3\xa9")},              // 20 e-acute: 40 bytes, all kept
      {Times(40, "\xc3\xa9"), Times(31, "\xc3\xa9")},              // 62 bytes of 31 characters
      {a30 + "\xe2\x82\xac" "b", a30 + "\xe2\x82\xac"},            // the euro sign is the 31st
      {a30 + "a\xc3\xa9", a30 + "a"},                               // the e-acute would be the 32nd
      {Times(33, "\xf0\x9f\x98\x80"), Times(31, "\xf0\x9f\x98\x80")},  // four bytes each
      {std::string(40, '\xff'), std::string(31, '\xff')},            // no UTF-8: a byte a character
      {"\xc3" + std::string(31, 'a'), "\xc3" + a30},                 // a lead byte without its follower
      {"\xe2\x82" + std::string(31, 'a'), "\xe2\x82" + std::string(29, 'a')},
      {std::string(31, 'x'), std::string(31, 'x')},
      {"", ""},
  };
  for (const Case& c : cases) {
    const Text32 field(c.given);
    EXPECT_EQ(field.view(), c.kept) << c.given;
    EXPECT_EQ(std::string(field.c_str()), c.kept) << c.given;
    EXPECT_EQ(IsUtf8(field.view()), IsUtf8(c.kept));
    CellObject record;
    record.SetAttribute(kAttrName, c.given);
    EXPECT_EQ(record.attribute(kAttrName).view(), c.kept) << c.given;
    EXPECT_EQ(record.attributeMask() != 0, !c.kept.empty());
    record.objectName = c.given;
    EXPECT_EQ(record.objectName.view(), c.kept) << c.given;
    LevelFunction function;
    function.target[3] = c.given;
    EXPECT_EQ(function.target[3].view(), c.kept) << c.given;
    // Copies and moves keep the text, inside the field or outside it.
    Text32 copy = field;
    Text32 moved = std::move(copy);
    copy = moved;
    EXPECT_EQ(copy.view(), c.kept);
    EXPECT_EQ(moved.view(), c.kept);
    moved = moved.view();  // the field's own text
    EXPECT_EQ(moved.view(), c.kept);
  }
  EXPECT_TRUE(IsUtf8(Times(31, "\xc3\xa9")));
  EXPECT_FALSE(IsUtf8("\xc3\xa9\xc3"));
  EXPECT_FALSE(IsUtf8("\xed\xa0\x80"));  // a surrogate
  EXPECT_FALSE(IsUtf8("\xc0\xaf"));      // an overlong slash
}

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
