// Reset restores only the cells handed out for change since the last reset;
// the result must be the same as restoring every record.

#include <gtest/gtest.h>

#include "model/level_model.h"
#include "model/log.h"

namespace quarrion {
namespace {

// Every record of both maps, all four layers.
::testing::AssertionResult SameRecords(const LevelMap& a, const LevelMap& b) {
  for (ObjectKind kind : kAllKinds)
    for (int i = 0; i < kCellCount; ++i)
      if (!(a.cell(kind, i) == b.cell(kind, i)))
        return ::testing::AssertionFailure() << DisplayName(kind) << " cell " << i << " differs";
  return ::testing::AssertionSuccess();
}

void Scribble(LevelMap& map, int seed) {
  for (int i = seed % 7; i < kCellCount; i += 97 + seed % 5) {
    for (ObjectKind kind : kAllKinds) {
      CellObject& c = map.cell(kind, i);
      c.imageIndex = 3;
      c.objectName = "st-brick";
      c.attribute(kAttrName) = "n" + std::to_string(i);
      c.bandFrom = i;
      c.reserved[4] = 9;
    }
  }
  Log log;
  map.functions.Create(log);
  map.referrers.append("n1");
  map.bands.texts.append("band");
}

TEST(LevelMapReset, RestoresEveryChangedCellAsAFullResetWould) {
  LevelMap fresh;
  fresh.Reset(0, nullptr, "fl-normal");
  LevelMap map;
  map.Reset(0, nullptr, "fl-normal");
  for (int round = 0; round < 3; ++round) {
    Scribble(map, round);
    map.Reset(0, nullptr, "fl-normal");
    EXPECT_TRUE(SameRecords(map, fresh)) << "round " << round;
    EXPECT_EQ(map.functions.count(), 0);
    EXPECT_TRUE(map.referrers.empty());
    EXPECT_EQ(map.bands.count(), 0);
  }
}

TEST(LevelMapReset, AnotherFloorIsLaidEverywhere) {
  LevelMap map;
  map.Reset(-1, nullptr, "fl-normal");  // no floor picture yet
  EXPECT_EQ(map.cell(ObjectKind::Floors, 5555).imageIndex, -1);
  Scribble(map, 1);
  map.Reset(2, nullptr, "fl-normal");
  LevelMap fresh;
  fresh.Reset(2, nullptr, "fl-normal");
  EXPECT_TRUE(SameRecords(map, fresh));
  map.Reset(2, nullptr, "fl-other");
  EXPECT_EQ(map.cell(ObjectKind::Floors, 9999).objectName, "fl-other");
}

}  // namespace
}  // namespace quarrion
