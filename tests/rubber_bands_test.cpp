// Rubber bands: the clicks that make them, the rubber-band window's commands,
// the lines drawn over the view, and undo and redo of each.

#include "editing/rubber_bands.h"

#include <gtest/gtest.h>

#include "editing/cell_rendering.h"
#include "editing/commands.h"
#include "editing/history_commands.h"
#include "editing/level_reader.h"
#include "editing/placement.h"
#include "editing/pointer.h"
#include "editing/viewport.h"
#include "editor_fixture.h"
#include "tiles/picture.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

struct BandFixture : EditorFixture {
  BandFixture() { editor.modes.rubberBandMode = true; }
  void Click(int x, int y) { BandClick(editor, CellIndex(x, y)); }
  std::string Name(ObjectKind kind, int x, int y) const { return std::string(At(kind, x, y).attribute(kAttrName).view()); }
  const BandList& Bands() const { return editor.document.bands(); }
};

TEST(BandClicks, MakeBandsAsTheClickProtocolSays) {
  BandFixture f;
  f.Place("ac-blackball", 1, 1);
  f.Place("ac-whiteball", 4, 2);
  f.Place("st-brick", 5, 3);
  f.Place("st-brick", 6, 6);

  // No actor under the first click: nothing starts.
  f.Click(5, 3);
  EXPECT_EQ(f.editor.modes.bandClickState, 0);
  // Two unnamed actors right after start-up: Rub0000 and Rub0001.
  f.Click(1, 1);
  EXPECT_EQ(f.editor.modes.bandClickState, 1);
  f.Click(8, 8);  // neither actor nor stone: the first end stays chosen
  EXPECT_EQ(f.editor.modes.bandClickState, 1);
  f.Click(4, 2);
  EXPECT_EQ(f.editor.modes.bandClickState, 0);
  EXPECT_EQ(f.Name(ObjectKind::Actors, 1, 1), "Rub0000");
  EXPECT_EQ(f.Name(ObjectKind::Actors, 4, 2), "Rub0001");
  ASSERT_EQ(f.Bands().count(), 1);
  EXPECT_EQ(f.Bands().texts.at(0),
            "AddRubberBand(vexlor.GetNamedObject(\"Rub0000\"), vexlor.GetNamedObject(\"Rub0001\"), 10)");
  EXPECT_EQ(f.Bands().labels.at(0), "Rubber 01");
  EXPECT_EQ(f.Bands().forces.at(0), "10");
  EXPECT_EQ(f.At(ObjectKind::Actors, 4, 2).bandFrom, CellIndex(1, 1));
  EXPECT_EQ(f.At(ObjectKind::Actors, 1, 1).bandTo, CellIndex(4, 2));

  // An actor with a name keeps it; an unnamed stone gets "Rub%02d" and is named by its place.
  f.Click(4, 2);
  f.Click(5, 3);
  EXPECT_EQ(f.Name(ObjectKind::Stones, 5, 3), "Rub02");
  EXPECT_EQ(f.Bands().texts.at(1), "AddRubberBand(vexlor.GetNamedObject(\"Rub0001\"), vexlor.GetStone(05,03), 10)");
  EXPECT_EQ(f.At(ObjectKind::Stones, 5, 3).bandFrom, CellIndex(4, 2));
  EXPECT_EQ(f.At(ObjectKind::Actors, 4, 2).bandTo, CellIndex(5, 3));
  EXPECT_EQ(f.Bands().labels.at(1), "Rubber 02");

  // The same actor twice: a band to itself.
  f.Click(1, 1);
  f.Click(1, 1);
  EXPECT_EQ(f.Bands().texts.at(2),
            "AddRubberBand(vexlor.GetNamedObject(\"Rub0000\"), vexlor.GetNamedObject(\"Rub0000\"), 10)");
  EXPECT_EQ(f.editor.modes.rubber.nameCounter, 3);
}

// Neither end of a band comes from a layer the view hides.
TEST(BandClicks, TakeNoEndFromAHiddenLayer) {
  BandFixture f;
  f.Place("ac-blackball", 1, 1);
  f.Place("ac-whiteball", 4, 2);
  f.Place("st-brick", 4, 2);
  f.Place("st-brick", 5, 3);
  ToggleLayerShown(f.editor, ObjectKind::Actors);
  f.Click(1, 1);
  EXPECT_EQ(f.editor.modes.bandClickState, 0);
  ToggleLayerShown(f.editor, ObjectKind::Actors);
  f.Click(1, 1);
  ToggleLayerShown(f.editor, ObjectKind::Actors);
  // The hidden actor over the stone is passed over: the stone is the end.
  f.Click(4, 2);
  ASSERT_EQ(f.Bands().count(), 1);
  EXPECT_EQ(f.Bands().texts.at(0), "AddRubberBand(vexlor.GetNamedObject(\"Rub0000\"), vexlor.GetStone(04,02), 10)");
  EXPECT_EQ(f.Name(ObjectKind::Actors, 4, 2), "");
  ToggleLayerShown(f.editor, ObjectKind::Actors);
  ToggleLayerShown(f.editor, ObjectKind::Stones);
  f.Click(1, 1);
  f.Click(5, 3);  // a hidden stone: the first end stays chosen
  EXPECT_EQ(f.editor.modes.bandClickState, 1);
  EXPECT_EQ(f.Bands().count(), 1);
  EXPECT_EQ(f.Name(ObjectKind::Stones, 5, 3), "");
}

// The view frames the first end from the first click until the second, and
// only while band mode is on; the end stays chosen while the mode is off.
TEST(BandClicks, TheFirstEndIsMarkedUntilTheBandIsMade) {
  BandFixture f;
  f.Place("ac-blackball", 1, 1);
  f.Place("ac-whiteball", 4, 2);
  EXPECT_EQ(BandStartCell(f.editor), -1);
  f.Click(1, 1);
  EXPECT_EQ(BandStartCell(f.editor), CellIndex(1, 1));
  f.Click(8, 8);  // nothing there: still started
  EXPECT_EQ(BandStartCell(f.editor), CellIndex(1, 1));
  DispatchCommand(f.editor, command::kRubberband);  // off
  EXPECT_EQ(BandStartCell(f.editor), -1);
  DispatchCommand(f.editor, command::kRubberband);  // on again
  EXPECT_EQ(BandStartCell(f.editor), CellIndex(1, 1));
  f.Click(4, 2);
  EXPECT_EQ(BandStartCell(f.editor), -1);
}

TEST(BandWindow, SetRemoveSingleAndRemoveAll) {
  BandFixture f;
  for (int x : {1, 3, 5, 7}) f.Place("ac-blackball", x, 1);
  f.Click(1, 1), f.Click(3, 1);
  f.Click(3, 1), f.Click(5, 1);
  f.Click(5, 1), f.Click(7, 1);
  ASSERT_EQ(f.Bands().count(), 3);
  const std::string first = f.Bands().texts.at(0);
  const std::string third = f.Bands().texts.at(2);

  // Set with 25 on the second band changes its force alone.
  SelectBand(f.editor, 1);
  EXPECT_EQ(f.editor.modes.rubber.forceText, "10");
  f.editor.modes.rubber.forceText = "25";
  SetBandForce(f.editor);
  EXPECT_EQ(f.Bands().forces.items(), (std::vector<std::string>{"10", "25", "10"}));
  EXPECT_EQ(UndoText(f.editor.document), "Undo Band Force");

  // Remove single on the second: two labels, the first and third bands.
  RemoveSelectedBand(f.editor);
  EXPECT_EQ(f.Bands().labels.items(), (std::vector<std::string>{"Rubber 01", "Rubber 02"}));
  EXPECT_EQ(f.Bands().texts.items(), (std::vector<std::string>{first, third}));
  EXPECT_EQ(f.Bands().forces.items(), (std::vector<std::string>{"10", "10"}));
  EXPECT_EQ(SelectedBand(f.editor.document, f.editor.modes.rubber), -1);
  EXPECT_EQ(f.At(ObjectKind::Actors, 5, 1).bandFrom, kNoLink);  // the removed band's link is gone

  // With nothing selected, Set and Remove single change nothing.
  const int steps = f.editor.document.history().count();
  SetBandForce(f.editor);
  RemoveSelectedBand(f.editor);
  EXPECT_EQ(f.editor.document.history().count(), steps);

  RemoveAllBands(f.editor);
  EXPECT_EQ(f.Bands().count(), 0);
  for (int i = 0; i < kCellCount; ++i)
    for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Stones}) {
      ASSERT_EQ(f.editor.document.cell(kind, i).bandFrom, kNoLink);
      ASSERT_EQ(f.editor.document.cell(kind, i).bandTo, kNoLink);
    }

  // Each command is a step: undoing them all gives back the three bands.
  EXPECT_EQ(UndoText(f.editor.document), "Undo Remove All Bands");
  UndoStep(f.editor);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Remove Band");
  UndoStep(f.editor);
  UndoStep(f.editor);
  EXPECT_EQ(f.Bands().forces.items(), (std::vector<std::string>{"10", "10", "10"}));
  EXPECT_EQ(f.At(ObjectKind::Actors, 5, 1).bandFrom, CellIndex(3, 1));
  RedoStep(f.editor);
  EXPECT_EQ(f.Bands().forces.at(1), "25");
}

TEST(BandWindow, ResetAndOpenLeaveNoBandSelected) {
  BandFixture f;
  auto tieTwoBalls = [&] {
    f.Place("ac-blackball", 1, 1);
    f.Place("ac-whiteball", 4, 2);
    f.Click(1, 1);
    f.Click(4, 2);
  };
  tieTwoBalls();
  SelectBand(f.editor, 0);
  ASSERT_EQ(SelectedBand(f.editor.document, f.editor.modes.rubber), 0);
  ResetMap(f.editor);
  // Two new clicks make a band the user never chose: Set leaves it alone.
  tieTwoBalls();
  EXPECT_EQ(SelectedBand(f.editor.document, f.editor.modes.rubber), -1);
  f.editor.modes.rubber.forceText = "99";
  SetBandForce(f.editor);
  EXPECT_EQ(f.Bands().forces.at(0), "10");

  // Reading a level clears the selection too.
  SelectBand(f.editor, 0);
  ReadLevelText(f.editor,
                "levelw=20\r\nlevelh=13\r\nset_actor(\"ac-blackball\", 01.5, 01.5, {name=\"a\"})\r\n"
                "set_actor(\"ac-whiteball\", 04.5, 02.5, {name=\"b\"})\r\n"
                "AddRubberBand(vexlor.GetNamedObject(\"a\"), vexlor.GetNamedObject(\"b\"),33)\r\n");
  ASSERT_EQ(f.Bands().count(), 1);
  EXPECT_EQ(SelectedBand(f.editor.document, f.editor.modes.rubber), -1);
  SetBandForce(f.editor);
  EXPECT_EQ(f.Bands().forces.at(0), "33");
}

TEST(BandClicks, TwoClicksAreOneStepWithTheNamesTheyGave) {
  BandFixture f;
  f.Place("ac-blackball", 1, 1);
  f.Place("st-brick", 2, 2);
  f.Click(1, 1);
  f.Click(2, 2);
  EXPECT_EQ(f.editor.document.history().count(), 1);
  EXPECT_EQ(UndoText(f.editor.document), "Undo Band");
  UndoStep(f.editor);
  EXPECT_EQ(f.Bands().count(), 0);
  EXPECT_EQ(f.Name(ObjectKind::Actors, 1, 1), "");
  EXPECT_EQ(f.Name(ObjectKind::Stones, 2, 2), "");
  EXPECT_EQ(f.At(ObjectKind::Actors, 1, 1).bandTo, kNoLink);
  RedoStep(f.editor);
  EXPECT_EQ(f.Name(ObjectKind::Stones, 2, 2), "Rub01");
  EXPECT_EQ(f.At(ObjectKind::Stones, 2, 2).bandFrom, CellIndex(1, 1));
}

TEST(BandLines, DrawnCentreToCentreTheSelectedOneMarked) {
  BandFixture f;
  MapSizeCommand(f.editor, 8);  // 58 x 37, so the far end is inside the level
  f.Place("ac-blackball", 2, 2);
  f.Place("ac-blackball", 6, 2);
  f.Place("st-brick", 2, 8);
  f.Place("ac-blackball", 9, 3);
  f.Place("ac-whiteball", 30, 3);  // beyond the view's right edge
  f.Click(2, 2), f.Click(6, 2);
  f.Click(6, 2), f.Click(2, 8);
  f.Click(2, 8);  // a stone cannot start a band
  EXPECT_EQ(f.editor.modes.bandClickState, 0);
  f.Click(9, 3), f.Click(30, 3);
  Picture view;
  PaintView(f.editor, view);
  // Centres at (32 c + 16, 32 r + 16); a flat line covers its row and the one below.
  EXPECT_EQ(view.at(4 * 32 + 16, 2 * 32 + 16), kLinkColour);
  EXPECT_EQ(view.at(4 * 32 + 16, 2 * 32 + 17), kLinkColour);
  EXPECT_NE(view.at(4 * 32 + 16, 2 * 32 + 18), kLinkColour);
  // Actor (6, 2) to the stone at (2, 8): a steep line from centre to centre.
  EXPECT_EQ(view.at(4 * 32 + 16, 5 * 32 + 16), kLinkColour);

  // Selected, the band is drawn marked, and stays so through another paint.
  SelectBand(f.editor, 0);
  PaintView(f.editor, view);
  EXPECT_EQ(view.at(4 * 32 + 16, 2 * 32 + 16), kMarkedLinkColour);
  EXPECT_EQ(view.at(4 * 32 + 16, 5 * 32 + 16), kLinkColour);
  PaintView(f.editor, view);
  EXPECT_EQ(view.at(4 * 32 + 16, 2 * 32 + 16), kMarkedLinkColour);

  // Nothing selected: the normal colour again.
  SelectBand(f.editor, -1);
  PaintView(f.editor, view);
  EXPECT_EQ(view.at(4 * 32 + 16, 2 * 32 + 16), kLinkColour);

  // Ends beyond the view: there is a line from (9, 3) toward (30, 3) right to the view's edge.
  EXPECT_EQ(view.at(19 * 32 + 31, 3 * 32 + 16), kLinkColour);
  // And after scrolling so that only the far end shows, it is drawn from that end back.
  SetViewOffsets(f.editor, 20, 0);
  PaintView(f.editor, view);
  EXPECT_EQ(view.at(0, 3 * 32 + 16), kLinkColour);
}

TEST(BandLinks, HighlightWorksForBandsEndingInTheFirstCells) {
  BandFixture f;
  f.Place("ac-blackball", 0, 0);
  f.Place("ac-blackball", 1, 0);
  f.Click(0, 0), f.Click(1, 0);
  SelectBand(f.editor, 0);
  EXPECT_EQ(f.At(ObjectKind::Actors, 1, 0).bandFrom, 0);  // links stay as they are
  EXPECT_EQ(f.At(ObjectKind::Actors, 0, 0).bandTo, 1);
  Picture view;
  PaintView(f.editor, view);
  EXPECT_EQ(view.at(24, 16), kMarkedLinkColour);
}


TEST(BandClicks, TheCursorShowsWhetherTheNextClickStartsOrEndsABand) {
  BandFixture f;
  f.editor.settings.cursorOption = 1;
  f.Place("ac-blackball", 1, 1);
  const ViewGeometry view;
  LeftClick(f.editor, view, 32 + 5, 32 + 5, false, false);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::BandEnd);
  LeftClick(f.editor, view, 32 + 5, 32 + 5, false, false);
  EXPECT_EQ(f.editor.view.pointer.cursor, CursorShape::BandStart);
  EXPECT_EQ(f.Bands().count(), 1);
  LeftClick(f.editor, view, 700, 5, false, false);  // outside the view: over no cell
  EXPECT_EQ(f.editor.modes.bandClickState, 0);
}

}  // namespace
}  // namespace quarrion
