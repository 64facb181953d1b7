// The level document: its fast reset restores exactly what a full reset
// would, every change inside a step is recorded so that undo and redo give
// back exactly the records and values before and after, and a change outside
// any step is reported unless an Unrecorded scope says it is meant.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/level_document.h"
#include "model/log.h"

namespace quarrion {
namespace {

// Every record of both levels, all four layers.
::testing::AssertionResult SameRecords(const LevelDocument& a, const LevelDocument& b) {
  for (ObjectKind kind : kAllKinds)
    for (int i = 0; i < kCellCount; ++i)
      if (!(a.cell(kind, i) == b.cell(kind, i)))
        return ::testing::AssertionFailure() << DisplayName(kind) << " cell " << i << " differs";
  return ::testing::AssertionSuccess();
}

void Scribble(LevelDocument& level, int seed) {
  for (int i = seed % 7; i < kCellCount; i += 97 + seed % 5) {
    for (ObjectKind kind : kAllKinds) {
      CellObject c = level.cell(kind, i);
      c.imageIndex = 3;
      c.objectName = "st-brick";
      c.SetAttribute(kAttrName, "n" + std::to_string(i));
      c.bandFrom = i;
      c.reserved[4] = 9;
      level.SetCell(kind, i, c);
    }
  }
  Log log;
  level.CreateFunction(log);
  level.AppendReferrer("n1");
  level.AppendBand("band", "Rubber 01", "10");
}

TEST(LevelDocumentReset, RestoresEveryChangedCellAsAFullResetWould) {
  LevelDocument fresh;
  const LevelDocument::Unrecorded buildingFresh(fresh);
  fresh.Reset(0, nullptr, "fl-normal");
  LevelDocument level;
  const LevelDocument::Unrecorded building(level);
  level.Reset(0, nullptr, "fl-normal");
  for (int round = 0; round < 3; ++round) {
    Scribble(level, round);
    level.Reset(0, nullptr, "fl-normal");
    EXPECT_TRUE(SameRecords(level, fresh)) << "round " << round;
    EXPECT_EQ(level.functions().count(), 0);
    EXPECT_TRUE(level.referrers().empty());
    EXPECT_EQ(level.bands().count(), 0);
  }
}

TEST(LevelDocumentReset, AnotherFloorIsLaidEverywhere) {
  LevelDocument level;
  const LevelDocument::Unrecorded building(level);
  level.Reset(-1, nullptr, "fl-normal");  // no floor picture yet
  EXPECT_EQ(level.cell(ObjectKind::Floors, 5555).imageIndex, -1);
  Scribble(level, 1);
  level.Reset(2, nullptr, "fl-normal");
  LevelDocument fresh;
  const LevelDocument::Unrecorded buildingFresh(fresh);
  fresh.Reset(2, nullptr, "fl-normal");
  EXPECT_TRUE(SameRecords(level, fresh));
  level.Reset(2, nullptr, "fl-other");
  EXPECT_EQ(level.cell(ObjectKind::Floors, 9999).objectName, "fl-other");
}

// A record with every kind of field set, so packing must keep each one.
CellObject FullRecord() {
  CellObject c;
  c.objectName = "st-oxyd";
  c.imageIndex = 7;
  c.bandFrom = -12;
  c.bandTo = 345;
  static const int anchor = 0;
  c.picture = reinterpret_cast<const Picture*>(&anchor);  // any address: it is kept, never followed
  c.SetAttribute(kAttrName, "door \"one\"");
  c.SetAttribute(kAttrType, std::string(31, 'x'));
  c.reserved[8] = -1;
  return c;
}

TEST(LevelDocumentSteps, UndoAndRedoGiveBackEveryFieldOfARecord) {
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.Reset(0, nullptr, "fl-normal");
  }
  level.MarkClean();
  const CellObject before = level.cell(ObjectKind::Stones, 4321);
  {
    const LevelDocument::Step step(level, "Paint");
    level.SetCell(ObjectKind::Stones, 4321, FullRecord());
  }
  EXPECT_TRUE(level.modified());
  EXPECT_EQ(level.history().undoName(), "Paint");

  const auto undone = level.Undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->name, "Paint");
  EXPECT_EQ(undone->cells, std::vector<int>{4321});
  EXPECT_EQ(level.cell(ObjectKind::Stones, 4321), before);
  EXPECT_FALSE(level.modified());

  ASSERT_TRUE(level.Redo());
  EXPECT_EQ(level.cell(ObjectKind::Stones, 4321), FullRecord());
  EXPECT_TRUE(level.modified());
}

// A record taken out leaves its cell as the reset left it, and the step
// gives it back on undo.
TEST(LevelDocumentSteps, ATakenCellIsLeftAsTheResetLeftIt) {
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.Reset(0, nullptr, "fl-normal");
  }
  const CellObject floor = level.cell(ObjectKind::Floors, 4321);
  {
    const LevelDocument::Step step(level, "Paint");
    level.SetCell(ObjectKind::Stones, 4321, FullRecord());
    level.SetCell(ObjectKind::Floors, 4321, FullRecord());
  }
  {
    const LevelDocument::Step step(level, "Take");
    EXPECT_EQ(level.TakeCell(ObjectKind::Stones, 4321), FullRecord());
    EXPECT_EQ(level.TakeCell(ObjectKind::Floors, 4321), FullRecord());
    EXPECT_EQ(level.TakeCell(ObjectKind::Items, 4321), CellObject());
  }
  EXPECT_EQ(level.cell(ObjectKind::Stones, 4321), CellObject());
  EXPECT_EQ(level.cell(ObjectKind::Floors, 4321), floor);
  ASSERT_TRUE(level.Undo());
  EXPECT_EQ(level.cell(ObjectKind::Stones, 4321), FullRecord());
  EXPECT_EQ(level.cell(ObjectKind::Floors, 4321), FullRecord());
}

TEST(LevelDocumentSteps, NestedStepsAreOneAndEmptyStepsLeaveNoTrace) {
  LevelDocument level;
  Log log;
  {
    const LevelDocument::Step outer(level, "Open Level");
    level.SetSize(39, 25);
    {
      const LevelDocument::Step inner(level, "Reset Map");
      level.Reset(0, nullptr, "fl-normal");
    }
    level.CreateFunction(log);
    level.MarkClean();  // kept for the end of the step
  }
  EXPECT_EQ(level.history().count(), 1);
  EXPECT_EQ(level.history().undoName(), "Open Level");
  EXPECT_FALSE(level.modified());

  // A step that changes nothing, or changes a value back, is no step and
  // does not cost the redo.
  ASSERT_TRUE(level.Undo());
  { const LevelDocument::Step step(level, "Map Size"); }
  {
    const LevelDocument::Step step(level, "Map Size");
    level.SetSize(58, 37);
    level.SetSize(20, 13);
  }
  EXPECT_EQ(level.history().count(), 1);
  EXPECT_TRUE(level.history().canRedo());
  ASSERT_TRUE(level.Redo());
  EXPECT_EQ(level.levelw(), 39);
  EXPECT_EQ(level.functions().count(), 1);
}

TEST(LevelDocumentSteps, MergedStepsAreOneUntilTheMergeCloses) {
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.Reset(0, nullptr, "fl-normal");
  }
  level.MarkClean();
  auto type = [&](const std::string& text) {
    const LevelDocument::Step step(level, "Map Name", "map name");
    level.ChangeSettings([&](LevelSettings& s) { s.mapName = text; });
  };
  auto paint = [&](int cell, int image) {
    const LevelDocument::Step step(level, "Paint", "paint stroke");
    level.SetObject(ObjectKind::Floors, cell, "fl-x", image, nullptr);
  };
  type("M");
  type("Ma");
  type("Map");
  level.CloseMerge();
  type("Map!");
  paint(1, 5);
  paint(2, 5);
  paint(1, 6);  // the same cell again in the stroke
  EXPECT_EQ(level.history().count(), 3);
  ASSERT_TRUE(level.Undo());
  EXPECT_EQ(level.cell(ObjectKind::Floors, 1).imageIndex, 0);
  EXPECT_EQ(level.cell(ObjectKind::Floors, 2).imageIndex, 0);
  ASSERT_TRUE(level.Undo());
  EXPECT_EQ(level.settings().mapName, "Map");
  ASSERT_TRUE(level.Undo());
  EXPECT_EQ(level.settings().mapName, "");
  EXPECT_FALSE(level.modified());
  ASSERT_TRUE(level.Redo());
  ASSERT_TRUE(level.Redo());
  ASSERT_TRUE(level.Redo());
  EXPECT_EQ(level.cell(ObjectKind::Floors, 1).imageIndex, 6);
  EXPECT_EQ(level.settings().mapName, "Map!");
}

// A level made anew (a file read) is one step that keeps the level before it
// whole: undo and redo give back every record, including those the step
// changed before the level was made anew, the step lists the cells that
// differ, and no record ever leaves its place.
TEST(LevelDocumentSteps, ALevelMadeAnewIsUndoneWholeAndItsRecordsStayWhereTheyAre) {
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.Reset(0, nullptr, "fl-normal");
    Scribble(level, 3);
  }
  LevelDocument before;
  {
    const LevelDocument::Unrecorded building(before);
    before.Reset(0, nullptr, "fl-normal");
    Scribble(before, 3);
  }
  const CellObject* const address = &level.cell(ObjectKind::Stones, 4321);
  {
    const LevelDocument::Step step(level, "Open Level");
    level.SetCell(ObjectKind::Stones, 4321, FullRecord());  // changed, then made anew
    level.ResetAnew(2, nullptr, "fl-other");
    level.SetCell(ObjectKind::Actors, 17, FullRecord());
    level.SetAttribute(ObjectKind::Items, 9999, kAttrText, "read");
  }
  LevelDocument after;
  {
    const LevelDocument::Unrecorded building(after);
    after.Reset(2, nullptr, "fl-other");
    after.SetCell(ObjectKind::Actors, 17, FullRecord());
    after.SetAttribute(ObjectKind::Items, 9999, kAttrText, "read");
  }
  EXPECT_TRUE(SameRecords(level, after));
  EXPECT_EQ(level.history().count(), 1);
  EXPECT_EQ(level.functions().count(), 0);

  const auto undone = level.Undo();
  ASSERT_TRUE(undone);
  EXPECT_TRUE(SameRecords(level, before));
  EXPECT_EQ(level.functions().count(), 1);
  EXPECT_EQ(level.bands().count(), 1);
  EXPECT_EQ(undone->cells.size(), static_cast<std::size_t>(kCellCount));  // every floor differs
  ASSERT_TRUE(level.Redo());
  EXPECT_TRUE(SameRecords(level, after));
  EXPECT_EQ(&level.cell(ObjectKind::Stones, 4321), address);

  // Made anew as it was: no step.
  {
    const LevelDocument::Step step(level, "Open Level");
    level.ResetAnew(2, nullptr, "fl-other");
    level.SetCell(ObjectKind::Actors, 17, FullRecord());
    level.SetAttribute(ObjectKind::Items, 9999, kAttrText, "read");
  }
  EXPECT_EQ(level.history().count(), 1);
  EXPECT_TRUE(level.history().canUndo());
}

TEST(LevelDocumentSteps, ChangesOutsideAStepForgetTheHistory) {
  LevelDocument level;
  {
    const LevelDocument::Step step(level, "Map Size");
    level.SetSize(58, 37);
  }
  level.MarkClean();
  {
    const LevelDocument::Unrecorded building(level);
    level.SetSize(20, 13);  // not recorded: the steps no longer lead back
  }
  EXPECT_FALSE(level.history().canUndo());
  EXPECT_TRUE(level.modified());
  EXPECT_FALSE(level.Undo());
}

// What the handler below was told, in order.
std::vector<std::string> g_reported;

void Report(const char* what) { g_reported.emplace_back(what); }

TEST(LevelDocumentSteps, AChangeOutsideAStepAndAnUnrecordedScopeIsReportedAndStillMade) {
  g_reported.clear();
  const WriteOutsideStepHandler previous = SetWriteOutsideStepHandler(&Report);
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.SetSize(39, 25);
    const LevelDocument::Step step(level, "Map Size");  // a step inside the scope still records
    level.SetSize(58, 37);
  }
  {
    const LevelDocument::Step step(level, "Paint");
    level.SetObject(ObjectKind::Stones, 7, "st-brick", 3, nullptr);
  }
  const bool quietSoFar = g_reported.empty();
  const bool couldUndo = level.history().canUndo();
  level.SetSize(20, 13);
  level.SetAttribute(ObjectKind::Stones, 7, kAttrName, "door");
  SetWriteOutsideStepHandler(previous);

  EXPECT_TRUE(quietSoFar);
  EXPECT_TRUE(couldUndo);
  EXPECT_EQ(g_reported, (std::vector<std::string>{"a part of the level", "a cell record"}));
  EXPECT_EQ(level.levelw(), 20);
  EXPECT_EQ(level.cell(ObjectKind::Stones, 7).attribute(kAttrName), "door");
  EXPECT_FALSE(level.history().canUndo());
}

TEST(LevelDocumentSteps, TheRevisionMovesWithEveryChangeAndOnlyThen) {
  LevelDocument level;
  std::uint64_t last = level.revision();
  auto moved = [&] {
    const bool m = level.revision() != last;
    last = level.revision();
    return m;
  };
  {
    const LevelDocument::Step step(level, "Paint", "paint stroke");
    level.SetObject(ObjectKind::Floors, 1, "fl-x", 5, nullptr);
  }
  EXPECT_TRUE(moved());
  {
    // Merged into the step before: the history's count stays, the level changed.
    const LevelDocument::Step step(level, "Paint", "paint stroke");
    level.SetObject(ObjectKind::Floors, 2, "fl-x", 5, nullptr);
  }
  EXPECT_TRUE(moved());
  level.SetObject(ObjectKind::Floors, 2, "fl-x", 5, nullptr);  // the same again
  EXPECT_FALSE(moved());
  ASSERT_TRUE(level.Undo());
  EXPECT_TRUE(moved());
  ASSERT_TRUE(level.Redo());
  EXPECT_TRUE(moved());
  level.MarkClean();
  EXPECT_FALSE(moved());
  {
    const LevelDocument::Unrecorded building(level);
    level.SetSize(30, 20);  // outside a step
  }
  EXPECT_TRUE(moved());
}

TEST(LevelDocumentSteps, AFillStepKeepsOnlyWhatItChanged) {
  LevelDocument level;
  {
    const LevelDocument::Unrecorded building(level);
    level.Reset(0, nullptr, "fl-normal");
  }
  {
    const LevelDocument::Step step(level, "Fill");
    for (int i = 0; i < kCellCount; ++i) level.SetObject(ObjectKind::Floors, i, "fl-water", 1, nullptr);
  }
  // A kilobyte record each would be 10 MB a side; packed, the step is small.
  EXPECT_LT(level.history().MemoryBytes(), std::size_t{2} << 20);
  ASSERT_TRUE(level.Undo());
  LevelDocument fresh;
  const LevelDocument::Unrecorded buildingFresh(fresh);
  fresh.Reset(0, nullptr, "fl-normal");
  EXPECT_TRUE(SameRecords(level, fresh));
}

}  // namespace
}  // namespace quarrion
