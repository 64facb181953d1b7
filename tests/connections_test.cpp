// The lines drawn from switches to what they act on: which lines a level
// gives, what hidden layers leave out, what the status bar says, and where
// the pixels land in the view.

#include "editing/connections.h"

#include <gtest/gtest.h>

#include "editing/cell_rendering.h"
#include "editing/status_line.h"
#include "editing/viewport.h"
#include "model/level_document.h"
#include "wired_level.h"

namespace quarrion {
namespace {

using testing::WiredLevel;

// "kind from -> to set" for each line, in the order given.
std::vector<std::string> Describe(const std::vector<Connection>& lines) {
  static const char* const kKinds[] = {"message", "place", "kill", "object", "nothing"};
  std::vector<std::string> out;
  for (const Connection& c : lines) {
    std::string s = std::string(kKinds[static_cast<int>(c.kind)]) + " (" + std::to_string(CellX(c.from)) + "," +
                    std::to_string(CellY(c.from)) + ")";
    if (c.to >= 0) s += " -> (" + std::to_string(CellX(c.to)) + "," + std::to_string(CellY(c.to)) + ")";
    if (c.set >= 0) s += " set " + std::to_string(c.set);
    out.push_back(s);
  }
  return out;
}

TEST(Connections, EachObjectWithATargetGivesItsLinesSetBySet) {
  WiredLevel f;
  // Objects in the writer's order (stones by column, then the item); only
  // commands with a cell in the level and an object of that name give lines.
  EXPECT_EQ(Describe(LevelConnections(f.editor.document)),
            (std::vector<std::string>{"message (3,3) -> (5,3) set 0", "kill (3,3) -> (4,4) set 0",
                                      "place (8,8) -> (8,7) set 0", "place (8,8) -> (9,8) set 1",
                                      "place (8,8) -> (8,9) set 2", "place (8,8) -> (7,8) set 3",
                                      "object (12,2) -> (5,3)", "nothing (14,2)", "message (16,6) -> (16,6) set 0",
                                      "message (10,10) -> (11,11) set 0", "place (10,10) -> (1,1) set 0",
                                      "kill (10,10) -> (6,6) set 0"}));
}

TEST(Connections, OnlyTheSetsTheFileHoldsAndTheLevelsCellsCount) {
  WiredLevel f;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    LevelFunction four = f.editor.document.functions().at(1);
    four.setsUsed = 2;  // sets 2 and 3 are not written, so they never run
    f.editor.document.SetFunction(1, four);
    f.editor.document.SetSize(20, 13);
  }
  const auto lines = Describe(ConnectionsOf(f.editor.document, ObjectKind::Stones, CellIndex(8, 8)));
  EXPECT_EQ(lines, (std::vector<std::string>{"place (8,8) -> (8,7) set 0", "place (8,8) -> (9,8) set 1"}));
}

TEST(Connections, HiddenLayersHideTheirObjectsLinesAndLinesToThem) {
  WiredLevel f;
  LayersShown noStones;
  noStones.shown[static_cast<int>(ObjectKind::Stones)] = false;
  // The item's message goes to a stone and its kill_stone removes one: both
  // end on the hidden layer.
  EXPECT_EQ(Describe(LevelConnections(f.editor.document, noStones)), std::vector<std::string>{});
  LayersShown noItems;
  noItems.shown[static_cast<int>(ObjectKind::Items)] = false;
  EXPECT_EQ(LevelConnections(f.editor.document, noItems).size(), 9u);
}

TEST(Connections, TheStatusBarTellsAnObjectsConnections) {
  WiredLevel f;
  const LevelDocument& level = f.editor.document;
  const std::pair<int, std::string> cases[] = {
      {CellIndex(3, 3), "st-switch (3, 3) → opendoor: set 1: SendMessage door1 \"openclose\"; set 1: kill_stone (4, 4)"},
      {CellIndex(8, 8),
       "st-fourswitch (8, 8) → four: set 1: set_stone st-wood (8, 7); set 2: set_stone st-wood (9, 8); "
       "set 3: set_stone st-wood (8, 9); set 4: set_stone st-wood (7, 8)"},
      {CellIndex(12, 2), "st-switch (12, 2) → door1 (5, 3)"},
      {CellIndex(14, 2), "st-switch (14, 2) → nowhere: names no function or object"},
      {CellIndex(4, 4), ""},  // a brick has no target
  };
  for (const auto& [cell, text] : cases) EXPECT_EQ(ConnectionStatus(level, cell), text) << CellX(cell);

  // In the status bar only while the connections are shown.
  f.editor.view.pointer.viewColumn = 3;
  f.editor.view.pointer.viewRow = 3;
  EXPECT_EQ(StatusOf(level, f.editor.view, f.editor.files).objects, "st-switch on fl-normal");
  f.editor.view.connectionsShown = true;
  EXPECT_EQ(StatusOf(level, f.editor.view, f.editor.files).objects, cases[0].second);
}

TEST(Connections, TheViewDrawsThemOverTheCellsWhenShown) {
  WiredLevel f;
  Picture plain, shown;
  PaintView(f.editor, plain);
  f.editor.view.connectionsShown = true;
  PaintView(f.editor, shown);
  // Between the switch at (3, 3) and door1 at (5, 3): the first set's colour,
  // along the row of centres; the arrow's tip at the door's centre.
  EXPECT_EQ(shown.at(4 * 32 + 16, 3 * 32 + 16), SetColour(0));
  EXPECT_NE(plain.at(4 * 32 + 16, 3 * 32 + 16), SetColour(0));
  EXPECT_EQ(shown.at(5 * 32 + 12, 3 * 32 + 16 - 2), SetColour(0));  // a barb of the arrowhead
  // The switch aimed at nothing: a red stub up and to the right.
  EXPECT_EQ(shown.at(14 * 32 + 16 + 6, 2 * 32 + 16 - 6), kNoTargetColour);
  // A line to an object: the straight colour, halfway from (12, 2) to (5, 3).
  bool straight = false;
  for (int y = 2 * 32 + 16; y <= 3 * 32 + 16 && !straight; ++y) straight = shown.at(8 * 32 + 24, y) == kObjectLinkColour;
  EXPECT_TRUE(straight);

  // A change of the level is drawn at the next paint: without a name the
  // door gets no line, and the straight switch's target names nothing.
  {
    const LevelDocument::Step step(f.editor.document, "Properties");
    f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(5, 3), kAttrName, "");
  }
  PaintView(f.editor, shown);
  EXPECT_NE(shown.at(4 * 32 + 16, 3 * 32 + 16), SetColour(0));
  EXPECT_EQ(shown.at(12 * 32 + 16 + 6, 2 * 32 + 16 - 6), kNoTargetColour);

  // A line whose ends both lie outside the view is drawn where it crosses it.
  f.editor.document.Undo();
  SetViewOffsets(f.editor, 0, 0);
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.SetSize(58, 37);
  }
  SetViewOffsets(f.editor, 4, 0);  // (3, 3) is left of the view, (5, 3) inside it
  PaintView(f.editor, shown);
  EXPECT_EQ(shown.at(0, 3 * 32 + 16), SetColour(0));
}

}  // namespace
}  // namespace quarrion
