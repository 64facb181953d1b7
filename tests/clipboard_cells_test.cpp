// Copy, Cut, Paste, Delete and Move of selected cells: the clipboard's level
// lines, a paste into another editor and into the same one (names made
// unique), the bands and functions that go with the cells, and their undo.

#include "editing/clipboard_cells.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/area_tools.h"
#include "editing/commands.h"
#include "editing/history_commands.h"
#include "editing/pointer.h"
#include "levelfile/band_links.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

// A ball tied to an oxyd beside it and to a ball far away, a door, and a key
// whose callback is the function "doors"; the selection holds the four cells
// (2, 3) to (3, 4).
struct ClipFixture : EditorFixture {
  ClipFixture() {
    Place("ac-blackball", 2, 3);
    Place("it-key", 3, 3);
    Place("st-door-h", 2, 4);
    Place("st-oxyd", 3, 4);
    Place("ac-whiteball", 8, 8);
    LevelDocument& level = editor.document;
    const LevelDocument::Unrecorded building(level);
    level.SetAttribute(ObjectKind::Actors, CellIndex(2, 3), kAttrName, "ball");
    level.SetAttribute(ObjectKind::Actors, CellIndex(8, 8), kAttrName, "far");
    level.SetAttribute(ObjectKind::Stones, CellIndex(2, 4), kAttrName, "door1");
    level.SetAttribute(ObjectKind::Stones, CellIndex(3, 4), kAttrName, "oxyd");
    level.SetAttribute(ObjectKind::Stones, CellIndex(3, 4), kAttrTarget, "door1");
    level.SetAttribute(ObjectKind::Items, CellIndex(3, 3), kAttrTarget, "doors");
    level.SetAttribute(ObjectKind::Items, CellIndex(3, 3), kAttrAction, "callback");
    BandEnds toStone{"ball", true, "", 3, 4};
    BandEnds toFar{"ball", false, "far"};
    level.AppendBand(ComposeBandText(toStone, 10), "Rubber 01", "10");
    level.AppendBand(ComposeBandText(toFar, 10), "Rubber 02", "07");
    for (const char* name : {"other", "doors"}) {
      LevelFunction function = level.functions().at(level.CreateFunction(editor.log));
      function.name = name;
      function.command[0] = "vexlor.SendMessage";
      function.target[0] = "door1";
      function.param1[0] = "openclose";
      function.setsUsed = 1;
      level.SetFunction(function.number - 1, function);
    }
    RebuildBandLinks(level);
    editor.document.ForgetHistory();
    editor.tools.selection.SetRectangle(2, 3, 3, 4, true);
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

TEST(Copy, TheClipboardCarriesTheLevelLinesFromTheSelectionsCorner) {
  ClipFixture f;
  DispatchCommand(f.editor, command::kCopy);
  const ClipboardContent content = f.desktop.Clipboard();
  const std::vector<std::string> lines = Lines(content.text);
  const std::vector<std::string> expected = {
      "-- Quarrion cells: 2 x 2",
      "set_actor(\"ac-blackball\", 00.5, 00.5, {name=\"ball\"})",
      "set_floor(\"fl-normal\", 00, 00)",
      "set_floor(\"fl-normal\", 00, 01)",
      "set_floor(\"fl-normal\", 01, 00)",
      "set_floor(\"fl-normal\", 01, 01)",
      "set_stone(\"st-door-h\", 00, 01, {name=\"door1\"})",
      "set_stone(\"st-oxyd\", 01, 01, {name=\"oxyd\", target=\"door1\", flavor=\"a\", color=\"0\"})",
      "set_item(\"it-key\", 01, 00, {target=\"doors\", action=\"callback\"})",
      // The band to the far ball has an end outside: it stays behind.
      "AddRubberBand(vexlor.GetNamedObject(\"ball\"), vexlor.GetStone(01,01),10)",
      "-- functions called: doors",
      "",
      "",
      "function doors()"};
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_EQ(content.text.find("function other"), std::string::npos);
  EXPECT_FALSE(content.own.empty());
  EXPECT_FALSE(f.editor.document.history().canUndo());  // a copy changes nothing
}

// The text alone, as another editor gets it, gives the same objects, the band and the function.
TEST(Paste, IntoAnotherEditorFromTheTextAlone) {
  ClipFixture f;
  CopySelection(f.editor);
  EditorFixture other;
  ClipboardContent content = f.desktop.Clipboard();
  content.own.clear();  // put there by another program
  other.desktop.SetClipboard(content);
  DispatchCommand(other.editor, command::kPaste);
  ASSERT_TRUE(other.editor.tools.stamp);
  EXPECT_EQ(other.editor.tools.stamp->width, 2);
  LeftClick(other.editor, ViewGeometry(), 10 * 32 + 5, 5 * 32 + 5, false, false);
  LeftRelease(other.editor);
  for (const ObjectKind kind : kAllKinds)
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy) {
        const CellObject& from = f.At(kind, 2 + dx, 3 + dy);
        const CellObject& to = other.At(kind, 10 + dx, 5 + dy);
        EXPECT_EQ(to.imageIndex, from.imageIndex) << static_cast<int>(kind) << " " << dx << "," << dy;
        EXPECT_EQ(to.attributes(), from.attributes()) << static_cast<int>(kind) << " " << dx << "," << dy;
      }
  const LevelDocument& level = other.editor.document;
  EXPECT_EQ(level.history().undoName(), "Paste");
  ASSERT_EQ(level.bands().count(), 1);
  EXPECT_NE(level.bands().texts.at(0).find("GetStone(11,06)"), std::string::npos);
  EXPECT_EQ(level.cell(ObjectKind::Actors, CellIndex(10, 5)).bandTo, CellIndex(11, 6));
  ASSERT_EQ(level.functions().count(), 1);
  EXPECT_EQ(level.functions().at(0).name.view(), "doors");
  EXPECT_EQ(level.functions().at(0).command[0].view(), "vexlor.SendMessage");
  EXPECT_TRUE(level.referrers().find("door1") >= 0);
  // The paste goes on until Escape.
  EXPECT_TRUE(other.editor.tools.stamp);
  EscapeOnMap(other.editor);
  EXPECT_FALSE(other.editor.tools.stamp);
  UndoStep(other.editor);
  EXPECT_TRUE(other.At(ObjectKind::Actors, 10, 5).empty());
  EXPECT_EQ(other.editor.document.bands().count(), 0);
  EXPECT_EQ(other.editor.document.functions().count(), 0);
}

TEST(Paste, ANameTheLevelHoldsGetsAFreeSuffix) {
  ClipFixture f;
  Editor& e = f.editor;
  CopySelection(e);
  StartPaste(e);
  ASSERT_EQ(e.tools.stamp, e.tools.copied);  // this editor's own copy: its cells as they were
  f.editor.log.Clear();
  PlaceStamp(e, *e.tools.stamp, 10, 5);
  PlaceStamp(e, *e.tools.stamp, 10, 8);
  EXPECT_EQ(f.At(ObjectKind::Actors, 10, 5).attribute(kAttrName), "ball_2");
  EXPECT_EQ(f.At(ObjectKind::Stones, 10, 6).attribute(kAttrName), "door1_2");
  EXPECT_EQ(f.At(ObjectKind::Actors, 10, 8).attribute(kAttrName), "ball_3");
  // What a pasted object aims at among the pasted ones follows its new name;
  // the function the level has already is the one called.
  EXPECT_EQ(f.At(ObjectKind::Stones, 11, 6).attribute(kAttrTarget), "door1_2");
  EXPECT_EQ(f.At(ObjectKind::Items, 11, 5).attribute(kAttrTarget), "doors");
  EXPECT_EQ(e.document.functions().count(), 2);
  EXPECT_NE(e.document.bands().texts.at(2).find("\"ball_2\"), vexlor.GetStone(11,06)"), std::string::npos);
  EXPECT_EQ(e.document.cell(ObjectKind::Stones, CellIndex(11, 6)).bandFrom, CellIndex(10, 5));
  ASSERT_GE(e.log.lines().count(), 1);
  EXPECT_EQ(e.log.lines().at(0), "the name ball is taken; the pasted object is named ball_2.");

  // Pasted over itself, each name replaces the one it would meet: none is made anew.
  e.log.Clear();
  PlaceStamp(e, *e.tools.stamp, 2, 3);
  EXPECT_EQ(f.At(ObjectKind::Actors, 2, 3).attribute(kAttrName), "ball");
  EXPECT_EQ(f.At(ObjectKind::Stones, 3, 4).attribute(kAttrTarget), "door1");
  EXPECT_EQ(e.log.lines().count(), 0);
}

TEST(Paste, ANameTheStampHoldsTwiceStaysWithItsFirstObject) {
  ClipFixture f;
  Editor& e = f.editor;
  const Stamp stamp = ReadStamp(e.images,
                                "set_actor(\"ac-whiteball\", 0, 0, {name=\"twin\"})\n"
                                "set_actor(\"ac-whiteball\", 1, 0, {name=\"twin\"})\n"
                                "set_stone(\"st-oxyd\", 0, 1, {target=\"twin\"})\n",
                                e.random);
  e.log.Clear();
  PlaceStamp(e, stamp, 12, 2);
  EXPECT_EQ(f.At(ObjectKind::Actors, 12, 2).attribute(kAttrName), "twin");
  EXPECT_EQ(f.At(ObjectKind::Actors, 13, 2).attribute(kAttrName), "twin_2");
  EXPECT_EQ(f.At(ObjectKind::Stones, 12, 3).attribute(kAttrTarget), "twin");
  ASSERT_EQ(e.log.lines().count(), 1);
  EXPECT_EQ(e.log.lines().at(0), "the name twin is taken; the pasted object is named twin_2.");
}

// Either form the editor writes levels in reads back to the same cells, band and function.
TEST(Paste, BothLuaFormsReadBackWhole) {
  ClipFixture f;
  const Stamp copied = TakeStamp(f.editor);
  for (const LuaForm form : {LuaForm::Lua4, LuaForm::Lua5}) {
    const Stamp read = ReadStamp(f.editor.images, StampText(copied, f.editor.images, form), f.editor.random);
    ASSERT_EQ(read.cells.size(), copied.cells.size()) << static_cast<int>(form);
    for (std::size_t i = 0; i < read.cells.size(); ++i) {
      EXPECT_EQ(read.cells[i].record.imageIndex, copied.cells[i].record.imageIndex) << i;
      EXPECT_EQ(read.cells[i].record.attributes(), copied.cells[i].record.attributes()) << i;
    }
    ASSERT_EQ(read.bands.size(), 1u) << static_cast<int>(form);
    EXPECT_EQ(read.bands[0].ends.x, 1);
    ASSERT_EQ(read.functions.size(), 1u) << static_cast<int>(form);
    EXPECT_EQ(read.functions[0].command[0].view(), "vexlor.SendMessage");
  }
}

TEST(Paste, AClipboardWithoutCellsStartsNoPaste) {
  EditorFixture f;
  for (const char* text : {"", "hello", "set_stone(\"st-nothing\", 01, 01)", "-- Quarrion cells: 3 x 3\r\n"}) {
    f.desktop.SetClipboard({text, ""});
    StartPaste(f.editor);
    EXPECT_FALSE(f.editor.tools.stamp) << text;
    EXPECT_EQ(f.editor.log.lines().at(f.editor.log.lines().count() - 1), "the clipboard holds no cells to paste.");
  }
  // A whole level file pasted: its objects from its corner.
  f.desktop.SetClipboard({"levelw=20\r\nset_stone(\"st-brick\", 04, 02)\r\n", ""});
  StartPaste(f.editor);
  ASSERT_TRUE(f.editor.tools.stamp);
  EXPECT_EQ(f.editor.tools.stamp->width, 5);
  EXPECT_EQ(f.editor.tools.stamp->height, 3);
}

TEST(CutAndDelete, EmptyTheShownLayersOfTheSelectionInOneStep) {
  ClipFixture f;
  Editor& e = f.editor;
  DispatchCommand(e, command::kCut);
  EXPECT_EQ(e.document.history().undoName(), "Cut");
  for (const ObjectKind kind : kAllKinds) EXPECT_TRUE(f.At(kind, 3, 4).empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 3, 4).attribute(kAttrName).empty());
  ASSERT_EQ(e.document.bands().count(), 1);  // the band to the far ball stays
  EXPECT_EQ(e.document.bands().labels.at(0), "Rubber 01");
  EXPECT_EQ(e.document.bands().forces.at(0), "07");
  EXPECT_NE(f.desktop.Clipboard().text.find("set_stone(\"st-oxyd\""), std::string::npos);
  UndoStep(e);
  EXPECT_EQ(f.At(ObjectKind::Stones, 3, 4).attribute(kAttrName), "oxyd");
  EXPECT_EQ(e.document.bands().count(), 2);
  EXPECT_EQ(e.document.cell(ObjectKind::Stones, CellIndex(3, 4)).bandFrom, CellIndex(2, 3));

  DispatchCommand(e, command::kShowFloors);  // hidden: Delete leaves it
  DispatchCommand(e, command::kDelete);
  EXPECT_EQ(e.document.history().undoName(), "Delete");
  EXPECT_EQ(f.At(ObjectKind::Floors, 2, 3).objectName, "fl-normal");
  EXPECT_TRUE(f.At(ObjectKind::Actors, 2, 3).empty());
}

TEST(Move, ADragInsideTheSelectionMovesItsCellsAndTheirBands) {
  ClipFixture f;
  Editor& e = f.editor;
  DispatchCommand(e, command::kSelectTool);
  const ViewGeometry view;
  LeftClick(e, view, 2 * 32 + 16, 3 * 32 + 16, false, false);
  LeftDrag(e, view, 4 * 32 + 16, 5 * 32 + 16);
  EXPECT_EQ(f.At(ObjectKind::Actors, 4, 5).imageIndex, -1);  // nothing moves before the release
  LeftRelease(e);
  EXPECT_EQ(e.document.history().undoName(), "Move");
  EXPECT_TRUE(f.At(ObjectKind::Actors, 2, 3).empty());
  EXPECT_TRUE(f.At(ObjectKind::Floors, 2, 3).empty());
  EXPECT_EQ(f.At(ObjectKind::Actors, 4, 5).attribute(kAttrName), "ball");  // no new name: it is the same object
  EXPECT_EQ(f.At(ObjectKind::Stones, 5, 6).attribute(kAttrName), "oxyd");
  EXPECT_NE(e.document.bands().texts.at(0).find("GetStone(05,06)"), std::string::npos);
  EXPECT_EQ(e.document.cell(ObjectKind::Actors, CellIndex(4, 5)).bandTo, CellIndex(5, 6));
  EXPECT_TRUE(e.tools.selection.contains(5, 6));
  EXPECT_FALSE(e.tools.selection.contains(2, 3));
  UndoStep(e);
  EXPECT_EQ(f.At(ObjectKind::Actors, 2, 3).attribute(kAttrName), "ball");
  EXPECT_NE(e.document.bands().texts.at(0).find("GetStone(03,04)"), std::string::npos);
}

TEST(PasteAndMove, StopAtTheLevelsEdge) {
  // Only the level's cells are written into its file: nothing may go past them.
  ClipFixture f;
  Editor& e = f.editor;
  ASSERT_EQ(e.document.levelw(), 20);
  ASSERT_EQ(e.document.levelh(), 13);
  const Stamp stamp = TakeStamp(e);  // the 2 x 2 cells at (2, 3)
  PlaceStamp(e, stamp, 19, 12);
  EXPECT_EQ(f.At(ObjectKind::Actors, 19, 12).imageIndex, f.At(ObjectKind::Actors, 2, 3).imageIndex);
  EXPECT_TRUE(f.At(ObjectKind::Items, 20, 12).empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 19, 13).empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 20, 13).empty());
  UndoStep(e);
  // A move as far as the drag goes, stopped where the last column and row are.
  MoveSelection(e, 40, 40);
  EXPECT_EQ(f.At(ObjectKind::Actors, 18, 11).attribute(kAttrName), "ball");
  EXPECT_EQ(f.At(ObjectKind::Stones, 19, 12).attribute(kAttrName), "oxyd");
  EXPECT_TRUE(e.tools.selection.contains(19, 12));
  MoveSelection(e, 1, 1);  // already against the edge
  EXPECT_EQ(e.document.history().undoName(), "Move");
  EXPECT_EQ(f.At(ObjectKind::Stones, 19, 12).attribute(kAttrName), "oxyd");
  EXPECT_EQ(f.At(ObjectKind::Actors, 18, 11).attribute(kAttrName), "ball");
}

TEST(FreeName, TheFirstSuffixNotTaken) {
  const NameSet taken = {"door1", "door1_2", std::string(31, 'n')};
  EXPECT_EQ(FreeName("door2", taken), "door2");
  EXPECT_EQ(FreeName("door1", taken), "door1_3");
  EXPECT_EQ(FreeName(std::string(31, 'n'), taken), std::string(29, 'n') + "_2");
}

}  // namespace
}  // namespace quarrion
