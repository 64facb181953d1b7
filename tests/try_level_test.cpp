// Trying the wired level: what a click runs and lists, the call counters,
// the receivers' states, the problems, the chain limit, and that the level
// itself is left exactly as it was.

#include "editing/try_level.h"

#include <gtest/gtest.h>

#include "editing/cell_cursor.h"
#include "editing/cell_rendering.h"
#include "editing/clipboard_cells.h"
#include "editing/commands.h"
#include "editing/level_reader.h"
#include "editing/logic_paint.h"
#include "editing/pointer.h"
#include "editing/selection.h"
#include "editing/try_mode.h"
#include "editing/unsaved_work.h"
#include "editing/view_geometry.h"
#include "model/level_document.h"
#include "wired_level.h"

namespace quarrion {
namespace {

using testing::WiredLevel;
using Kind = TryLine::Kind;

std::vector<std::string> Texts(const std::vector<TryLine>& lines) {
  std::vector<std::string> out;
  for (const TryLine& l : lines) out.push_back(l.text);
  return out;
}

TEST(TryLevel, AClickRunsTheSetOnTheCopyAndListsWhatItDid) {
  WiredLevel f;
  TryLevel trying(f.editor.document, f.editor.images);
  const auto first = trying.Click(CellIndex(3, 3));
  EXPECT_EQ(first, (std::vector<TryLine>{{Kind::Click, "st-switch (3, 3) → opendoor"},
                                         {Kind::Set, "opendoor: set 1"},
                                         {Kind::Message, "door1 ← openclose"},
                                         {Kind::State, "door1 (5, 3): open"},
                                         {Kind::Command, "kill_stone (4, 4): st-brick removed"}}));
  EXPECT_TRUE(trying.level().cell(ObjectKind::Stones, CellIndex(4, 4)).empty());
  EXPECT_FALSE(f.At(ObjectKind::Stones, 4, 4).empty());  // the level itself keeps its brick
  EXPECT_EQ(trying.states().at(CellIndex(5, 3)), ReceiverState::Open);

  // Again: the door closes, and the brick is gone now.
  EXPECT_EQ(Texts(trying.Click(CellIndex(3, 3))),
            (std::vector<std::string>{"st-switch (3, 3) → opendoor", "opendoor: set 1", "door1 ← openclose",
                                      "door1 (5, 3): closed",
                                      "problem: function opendoor: set 1, command 2: kill_stone: no stone at (4, 4)"}));
  EXPECT_EQ(trying.lines().size(), 10u);

  // A switch aimed at the door itself sends its action; one aimed at nothing
  // is a problem; anything else is only named.
  EXPECT_EQ(Texts(trying.Click(CellIndex(12, 2))),
            (std::vector<std::string>{"st-switch (12, 2) → door1", "door1 ← openclose", "door1 (5, 3): open"}));
  EXPECT_EQ(Texts(trying.Click(CellIndex(14, 2))),
            (std::vector<std::string>{"st-switch (14, 2) → nowhere",
                                      "problem: st-switch at (14, 2): its target \"nowhere\" names no level function "
                                      "and no object"}));
  EXPECT_EQ(Texts(trying.Click(CellIndex(5, 3))), (std::vector<std::string>{"st-door-h (5, 3): nothing to run"}));
  EXPECT_EQ(Texts(trying.Click(CellIndex(0, 0))), (std::vector<std::string>{"fl-normal (0, 0): nothing to run"}));
}

// A four-way switch runs its sets as the written function counts: one up,
// back to 0 at the set count, then that set; the first hit runs set 2.
TEST(TryLevel, SetsFollowTheWrittenCounter) {
  WiredLevel f;
  TryLevel trying(f.editor.document, f.editor.images);
  std::vector<std::string> sets;
  for (int hit = 0; hit < 6; ++hit) sets.push_back(Texts(trying.Click(CellIndex(8, 8)))[1]);
  EXPECT_EQ(sets, (std::vector<std::string>{"four: set 2", "four: set 3", "four: set 4", "four: set 1", "four: set 2",
                                            "four: set 3"}));
  EXPECT_EQ(trying.counter(1), 2);
  for (const auto& [x, y] : {std::pair{8, 7}, {9, 8}, {8, 9}, {7, 8}})
    EXPECT_EQ(trying.level().cell(ObjectKind::Stones, CellIndex(x, y)).objectName, std::string_view("st-wood")) << x << y;
}

TEST(TryLevel, WhatWouldMisbehaveIsListedWithTheSetThatRanIt) {
  WiredLevel f;
  TryLevel trying(f.editor.document, f.editor.images);
  EXPECT_EQ(Texts(trying.Click(CellIndex(10, 10))),
            (std::vector<std::string>{
                "it-trigger (10, 10) → lamp", "lamp: set 1", "laser ← onoff", "laser (11, 11): off",
                "problem: function lamp: set 1, command 2: vexlor.SendMessage: no object is named \"ghost\"",
                "problem: function lamp: set 1, command 3: kill_stone: X coordinate 30 lies outside the level (0 to 19)",
                "problem: function lamp: set 1, command 4: set_stone: the tile set knows no object \"st-nosuch\"",
                "problem: function lamp: set 1, command 5: kill_stone: no stone at (6, 6)"}));
  // The laser was on ("on" 1): the toggle switched it off, and on again.
  EXPECT_EQ(Texts(trying.Click(CellIndex(10, 10)))[3], "laser (11, 11): on");
}

// An object removed in the copy is no longer there to receive: a message to
// its name is a problem from then on.
TEST(TryLevel, AKilledReceiverGetsNoMoreMessages) {
  WiredLevel f;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    LevelFunction open = f.editor.document.functions().at(0);
    open.command[4] = "kill_stone";  // slot 1 of set 0: the door itself
    open.param1[4] = "5";
    open.param2[4] = "3";
    f.editor.document.SetFunction(0, open);
  }
  TryLevel trying(f.editor.document, f.editor.images);
  EXPECT_EQ(Texts(trying.Click(CellIndex(3, 3))).back(), "kill_stone (5, 3): st-door-h removed");
  EXPECT_TRUE(trying.states().empty());  // its badge went with it
  EXPECT_EQ(Texts(trying.Click(CellIndex(3, 3)))[2],
            "problem: function opendoor: set 1, command 1: vexlor.SendMessage: no object is named \"door1\"");
}

TEST(TryLevel, ACallbackChainStopsAt64Calls) {
  WiredLevel f;
  TryLevel trying(f.editor.document, f.editor.images);
  // The timer's function sends "callback" to the timer itself.
  const auto lines = trying.Click(CellIndex(16, 6));
  int sets = 0;
  for (const TryLine& l : lines) sets += l.kind == Kind::Set ? 1 : 0;
  EXPECT_EQ(sets, kMaxTryDepth);
  EXPECT_EQ(lines.back(), (TryLine{Kind::Problem, "problem: function again: calls go more than 64 deep; it was not run"}));
}

// Try mode in the editor: the view shows the copy with its frame and badges,
// the commands that would change the level are off, and leaving it gives
// back the level byte for byte, with no step and no change mark.
TEST(TryMode, LeavesTheLevelAsItWas) {
  WiredLevel f;
  Editor& e = f.editor;
  const std::string before = FormatLevel(e);
  ToggleTryMode(e);
  ASSERT_TRUE(Trying(e.modes));
  EXPECT_EQ(WindowCaption(e.modes, e.files, e.document), "Quarrion 1.0 (trying)");
  for (const char* name : {"undo", "reset-map", "save", "border", "map-size-3x3", "rubber-band-mode"})
    EXPECT_FALSE(IsEnabled(*FindCommand(name), e)) << name;
  for (const char* name : {"try-level", "show-connections", "show-grid", "exit"})
    EXPECT_TRUE(IsEnabled(*FindCommand(name), e)) << name;
  DispatchCommand(e, command::kBorderButton);  // refused: not enabled

  TryClick(e, CellIndex(3, 3));
  Picture view;
  PaintView(e, view);
  EXPECT_EQ(view.at(0, 0), kTryFrameColour);
  // The brick is gone from the view (its floor shows), and the door has its badge.
  EXPECT_EQ(view.at(4 * 32 + 16, 4 * 32 + 16), e.images.pictureOfImage(f.Image("fl-normal"))->at(16, 16));
  EXPECT_EQ(view.at(5 * 32 + 7, 3 * 32 + 24), kBadgeColour);

  RunCommand(e, *FindCommand("try-level"));
  EXPECT_FALSE(Trying(e.modes));
  EXPECT_EQ(FormatLevel(e), before);
  EXPECT_FALSE(e.document.modified());
  EXPECT_FALSE(e.document.history().canUndo());
  EXPECT_EQ(WindowCaption(e.modes, e.files, e.document), "Quarrion 1.0");
  PaintView(e, view);
  EXPECT_NE(view.at(0, 0), kTryFrameColour);

  // A level opened while trying (dropped on the window) ends trying first.
  EnterTryMode(e);
  OpenLevelFile(e, testing::WiredLevelFile());
  EXPECT_FALSE(Trying(e.modes));
}

// The map's own tools while trying: a paste under way, a drag of the select,
// move and rectangle tools and the keys at the cell cursor act on nothing of
// the level; Space at the cursor is a Try click as a click is.
TEST(TryMode, TheMapsToolsAndKeysLeaveTheLevelAlone) {
  WiredLevel f;
  Editor& e = f.editor;
  SelectAll(e);
  e.tools.stamp = std::make_shared<Stamp>(TakeStamp(e));
  const std::string before = FormatLevel(e);
  EnterTryMode(e);
  const ViewGeometry geometry = GeometryOf(e.view);
  auto drag = [&](int x0, int y0, int x1, int y1, bool ctrl, bool shift) {
    LeftClick(e, geometry, x0 * 32 + 16, y0 * 32 + 16, ctrl, shift);
    LeftDrag(e, geometry, x1 * 32 + 16, y1 * 32 + 16);
    LeftRelease(e);
  };
  drag(6, 6, 9, 9, false, false);  // the stamp
  e.tools.stamp.reset();
  for (EditTool tool : {EditTool::Select, EditTool::Rectangle, EditTool::FloodFill, EditTool::Paint}) {
    e.tools.tool = tool;
    drag(6, 6, 9, 9, false, false);
    drag(6, 6, 7, 9, true, false);
  }
  e.view.cursorX = 4;
  e.view.cursorY = 4;
  CursorClick(e, true, false);
  CursorClick(e, false, true);
  e.view.cursorX = 3;
  e.view.cursorY = 3;
  CursorClick(e, false, false);
  EXPECT_TRUE(TryCopy(e.modes)->level().cell(ObjectKind::Stones, CellIndex(4, 4)).empty());
  EXPECT_FALSE(e.document.history().canUndo());
  LeaveTryMode(e);
  EXPECT_EQ(FormatLevel(e), before);
  EXPECT_FALSE(e.document.modified());
}

}  // namespace
}  // namespace quarrion
