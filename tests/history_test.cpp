// The history as a pure stack of steps with a clean mark: what can be undone
// and redone, and whether the level is modified, after each kind of event.

#include "model/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarrion {
namespace {

struct Expect {
  bool modified;
  std::string undo;  // the name Undo would undo, "" for none
  std::string redo;
};

// do:NAME pushes a step; undo and redo move; write and read set the clean
// mark; forget drops every step.
void Happen(History& h, const std::string& event) {
  if (event.rfind("do:", 0) == 0) {
    HistoryStep step{event.substr(3), {}, {}};
    step.change.Parts().size.other = LevelSize{1, 1};
    h.Push(std::move(step));
  } else if (event == "undo") {
    h.Undo();
  } else if (event == "redo") {
    h.Redo();
  } else if (event == "write" || event == "read") {
    h.MarkClean();
  } else if (event == "forget") {
    h.Forget();
  } else {
    FAIL() << "unknown event " << event;
  }
}

TEST(History, ModifiedStateFollowsTheCleanMark) {
  struct Case {
    std::vector<std::string> events;
    Expect after;
  };
  const Case cases[] = {
      {{}, {false, "", ""}},
      {{"do:Paint"}, {true, "Paint", ""}},
      {{"do:Paint", "undo"}, {false, "", "Paint"}},
      {{"do:Paint", "undo", "redo"}, {true, "Paint", ""}},
      {{"do:Paint", "write"}, {false, "Paint", ""}},
      {{"do:Paint", "write", "undo"}, {true, "", "Paint"}},
      {{"do:Paint", "write", "undo", "redo"}, {false, "Paint", ""}},
      {{"do:Paint", "do:Fill", "write", "undo", "undo", "redo", "redo"}, {false, "Fill", ""}},
      // A new step after undoing past the clean mark: that state cannot come back.
      {{"do:Paint", "write", "undo", "do:Erase"}, {true, "Erase", ""}},
      {{"do:Paint", "write", "undo", "do:Erase", "undo"}, {true, "", "Erase"}},
      // A new step after undoing below the mark keeps the mark's own state reachable.
      {{"do:Paint", "do:Fill", "undo", "write", "do:Border", "undo"}, {false, "Paint", "Border"}},
      {{"do:Paint", "read", "do:Fill", "undo"}, {false, "Paint", "Fill"}},
      {{"read", "do:Reset Map", "undo"}, {false, "", "Reset Map"}},
      {{"do:Paint", "forget"}, {true, "", ""}},
      {{"do:Paint", "forget", "read"}, {false, "", ""}},
      {{"undo", "redo"}, {false, "", ""}},
  };
  for (const Case& c : cases) {
    History h;
    std::string trace;
    for (const std::string& e : c.events) {
      Happen(h, e);
      trace += e + " ";
    }
    EXPECT_EQ(h.modified(), c.after.modified) << trace;
    EXPECT_EQ(h.undoName(), c.after.undo) << trace;
    EXPECT_EQ(h.redoName(), c.after.redo) << trace;
    EXPECT_EQ(h.canUndo(), !c.after.undo.empty()) << trace;
    EXPECT_EQ(h.canRedo(), !c.after.redo.empty()) << trace;
  }
}

TEST(History, KeepsTheNewest200Steps) {
  History h;
  h.MarkClean();
  for (int i = 0; i < 250; ++i) h.Push("step " + std::to_string(i), {});
  EXPECT_EQ(h.count(), History::kMaxSteps);
  EXPECT_EQ(h.undoName(), "step 249");
  int undone = 0;
  while (h.Undo()) ++undone;
  EXPECT_EQ(undone, 200);
  EXPECT_EQ(h.redoName(), "step 50");
  // The clean state was dropped with the oldest steps.
  EXPECT_TRUE(h.modified());
}

TEST(History, MergesOnlyIntoTheTopStepWithTheSameKeyWhileOpen) {
  History h;
  h.Push("Map Name", "map name");
  EXPECT_EQ(h.MergeTarget("map name"), nullptr);  // a push leaves the merge closed
  h.OpenMerge();
  EXPECT_NE(h.MergeTarget("map name"), nullptr);
  EXPECT_EQ(h.MergeTarget("author"), nullptr);
  EXPECT_EQ(h.MergeTarget(""), nullptr);
  h.CloseMerge();
  EXPECT_EQ(h.MergeTarget("map name"), nullptr);
  h.OpenMerge();
  h.Undo();
  EXPECT_EQ(h.MergeTarget("map name"), nullptr);
}

}  // namespace
}  // namespace quarrion
