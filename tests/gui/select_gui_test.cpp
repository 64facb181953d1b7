// The selection, the clipboard, the area tools and the layers shown, on the
// real main window: keys, the tool bar, drags over the map view and the
// system's clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>

#include "editing/clipboard_cells.h"
#include "editing/layer_visibility.h"
#include "editing/commands.h"
#include "gui_support.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"
#include "ui/qt_desktop.h"

namespace quarrion::testing {
namespace {

// Drives the running main window with synthetic keys, clicks and drags, then checks the outcome in
// the editor's state, the map's cells, the undo menu text and grabbed pictures of the map view.
// Each test starts on a freshly started window of 20 by 13 cells, drawn 32 pixels wide and high.
// The helpers that send keys or drags let the window settle before they return, so a check can
// follow at once. Steps within a test build on each other: the tool, selection and clipboard left
// by one are what the next acts on.
class SelectTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  // One fixed pixel format for every grab, so that whole pictures can be compared with == and
  // single pixels by value.
  QImage Screen() const { return window->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void Keys(QKeyCombination keys) {
    QTest::keyClick(window->mapView(), keys.key(), keys.keyboardModifiers());
    Settle();
  }
  // A drag over the map view from one cell's centre to another's.
  void Drag(int c0, int r0, int c1, int r1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Press, two moves with the button held, then release, as a real drag arrives. The middle cell
    // is rounded down by integer division: from 2,2 to 4,3 it is 3,2. With equal corners the drag
    // stays on one cell.
    QWidget* view = window->mapView();
    QTest::mousePress(view, Qt::LeftButton, modifiers, CellPoint(c0, r0));
    MoveOver(view, CellPoint((c0 + c1) / 2, (r0 + r1) / 2), Qt::LeftButton, modifiers);
    MoveOver(view, CellPoint(c1, r1), Qt::LeftButton, modifiers);
    QTest::mouseRelease(view, Qt::LeftButton, modifiers, CellPoint(c1, r1));
    Settle();
  }
  // Null when the tool bar is missing or has no button for the command, so a test asserts on the
  // result before using it.
  QToolButton* ToolButton(int command) const {
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("Map Tools"));
    return bar ? qobject_cast<QToolButton*>(bar->widgetForAction(Menu(command))) : nullptr;
  }
  // The menu text carries an & before its mnemonic letter; it is removed so that the step's name
  // compares plainly.
  QString UndoText() const { return Menu(command::kUndo)->text().remove('&'); }
};

TEST_F(SelectTest, TheSelectToolByKeyOrButtonDragsShowADashedOutline) {
  const QImage plain = Screen();
  Keys(Qt::Key_S);
  ASSERT_NE(ToolButton(command::kSelectTool), nullptr);
  EXPECT_TRUE(ToolButton(command::kSelectTool)->isChecked());
  EXPECT_FALSE(ToolButton(command::kPaintTool)->isChecked());
  // Both end cells count: columns 2 to 4 by rows 2 to 3 make 6 cells.
  Drag(2, 2, 4, 3);
  EXPECT_EQ(editor->tools.selection.count(), 6);
  const QImage selected = Screen();
  // The outline lies on the cells' edges, nowhere inside them.
  EXPECT_NE(selected.pixel(2 * 32 + 16, 2 * 32), plain.pixel(2 * 32 + 16, 2 * 32));
  EXPECT_EQ(selected.pixel(3 * 32 + 16, 2 * 32 + 16), plain.pixel(3 * 32 + 16, 2 * 32 + 16));
  // Shift adds to the selection, 6 + 1 = 7; the Ctrl drag below takes the two cells 2,2 and 2,3
  // out again, leaving 5.
  Drag(6, 6, 6, 6, Qt::ShiftModifier);
  EXPECT_EQ(editor->tools.selection.count(), 7);
  Drag(2, 2, 2, 3, Qt::ControlModifier);
  EXPECT_EQ(editor->tools.selection.count(), 5);
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());  // the selection is no step
  Keys(Qt::Key_Escape);
  EXPECT_TRUE(editor->tools.selection.empty());
  // The Select tool is still active here, so the tool alone must leave no mark on the view.
  EXPECT_EQ(Screen(), plain);
  Keys(Qt::CTRL | Qt::Key_A);
  EXPECT_EQ(editor->tools.selection.count(), 20 * 13);
  Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
  EXPECT_TRUE(editor->tools.selection.empty());
  QTest::mouseClick(ToolButton(command::kPaintTool), Qt::LeftButton);
  EXPECT_EQ(editor->tools.tool, EditTool::Paint);
}

TEST_F(SelectTest, CopyAndPasteGoThroughTheSystemClipboard) {
  Put("st-brick", 1, 1);
  Put("it-coffee", 2, 1);
  Keys(Qt::Key_S);
  Drag(1, 1, 2, 1);
  Keys(Qt::CTRL | Qt::Key_C);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The size is that of the selection, and positions are counted from its top left cell: the brick
  // at 1,1 is written as 00, 00.
  EXPECT_TRUE(data->text().startsWith("-- Quarrion cells: 2 x 1\r\n"));
  EXPECT_TRUE(data->text().contains("set_stone(\"st-brick\", 00, 00)"));
  EXPECT_FALSE(data->data(QtDesktop::kCellsMimeType).isEmpty());

  Keys(Qt::CTRL | Qt::Key_V);
  ASSERT_TRUE(editor->tools.stamp);
  const QImage before = Screen();
  // The pointer has to be over the view before the stamp can show, so the move comes after the
  // picture it is compared with.
  MoveOver(window->mapView(), CellPoint(5, 6));
  EXPECT_NE(Screen(), before);  // the stamp under the pointer
  ClickView(CellPoint(5, 6));
  EXPECT_EQ(Cell(ObjectKind::Stones, 5, 6).imageIndex, ImageOf("st-brick"));
  // The copied cells keep their distance: the coffee was one column right of the brick, so a click
  // at 5,6 puts it at 6,6.
  EXPECT_EQ(Cell(ObjectKind::Items, 6, 6).imageIndex, ImageOf("it-coffee"));
  EXPECT_EQ(UndoText(), "Undo Paste");
  Keys(Qt::Key_Escape);
  EXPECT_FALSE(editor->tools.stamp);
  ClickView(CellPoint(9, 9));  // the paste has ended: a click of the Select tool
  EXPECT_TRUE(Cell(ObjectKind::Stones, 9, 9).empty());

  // Text another program put there.
  QGuiApplication::clipboard()->setText(QStringLiteral("set_stone(\"st-brick\", 01, 00)\n"));
  Keys(Qt::CTRL | Qt::Key_V);
  ASSERT_TRUE(editor->tools.stamp);
  MoveOver(window->mapView(), CellPoint(10, 2));
  ClickView(CellPoint(10, 2));
  // The offset in the text is kept, not trimmed away: column 01 pasted at 10 lands in column 11.
  EXPECT_EQ(Cell(ObjectKind::Stones, 11, 2).imageIndex, ImageOf("st-brick"));
}

TEST_F(SelectTest, CutDeleteAndADragInsideTheSelection) {
  Put("st-brick", 3, 3);
  Put("st-brick", 4, 3);
  Keys(Qt::Key_S);
  // Only one of the two bricks is selected, so Delete has a single cell to empty and undo a single
  // cell to bring back.
  Drag(3, 3, 3, 3);
  Keys(Qt::Key_Delete);
  EXPECT_TRUE(Cell(ObjectKind::Stones, 3, 3).empty());
  EXPECT_EQ(UndoText(), "Undo Delete");
  Keys(Qt::CTRL | Qt::Key_Z);
  EXPECT_FALSE(Cell(ObjectKind::Stones, 3, 3).empty());

  Keys(Qt::Key_Escape);  // a drag from a selected cell would move it
  Drag(3, 3, 4, 3);
  // The move is the distance between press and release, here 0 columns and 3 rows, and it applies
  // to both selected cells, not just the one under the pointer.
  Drag(4, 3, 4, 6);  // from inside: the cells go three rows down
  EXPECT_EQ(UndoText(), "Undo Move");
  EXPECT_TRUE(Cell(ObjectKind::Stones, 3, 3).empty());
  EXPECT_EQ(Cell(ObjectKind::Stones, 3, 6).imageIndex, ImageOf("st-brick"));
  EXPECT_EQ(Cell(ObjectKind::Stones, 4, 6).imageIndex, ImageOf("st-brick"));
  // No new drag is needed: the selection went along with the moved cells, so Cut takes them from
  // row 6.
  Keys(Qt::CTRL | Qt::Key_X);
  EXPECT_EQ(UndoText(), "Undo Cut");
  EXPECT_TRUE(Cell(ObjectKind::Stones, 4, 6).empty());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("st-brick"));
}

TEST_F(SelectTest, RectangleAndFloodFillFromTheToolBar) {
  editor->catalogue.current.kind = ObjectKind::Floors;
  Put("fl-water", 0, 0);
  Put("fl-water", 1, 0);
  QTest::mouseClick(ToolButton(command::kRectangleTool), Qt::LeftButton);
  ClickPaletteEntry(0);  // the palette's first entry is the current item
  const std::string item = editor->catalogue.current.text;
  Drag(5, 5, 7, 6);
  EXPECT_EQ(UndoText(), "Undo Rectangle");
  // The layer is looked up from the image, since the test does not fix which item the palette
  // lists first. Cell 7,6 is the corner where the drag ended, so the rectangle includes it.
  EXPECT_EQ(Cell(LayerOfImage(editor->images, ImageOf(item), ObjectKind::Floors), 7, 6).imageIndex, ImageOf(item));

  Keys(Qt::Key_G);
  EXPECT_TRUE(ToolButton(command::kFloodFillTool)->isChecked());
  editor->catalogue.current.kind = ObjectKind::Floors;
  editor->catalogue.current.text = "fl-abyss";
  // The fill starts on the water at 0,0, spreads to the water at 1,0 and stops at 2,0, which has a
  // different floor.
  ClickView(CellPoint(0, 0));
  EXPECT_EQ(UndoText(), "Undo Flood Fill");
  EXPECT_EQ(Cell(ObjectKind::Floors, 1, 0).imageIndex, ImageOf("fl-abyss"));
  EXPECT_EQ(Cell(ObjectKind::Floors, 2, 0).imageIndex, ImageOf("fl-normal"));
}

TEST_F(SelectTest, AHiddenLayerIsNotDrawnNorClickedButSaved) {
  Put("st-brick", 2, 2);
  const QImage shown = Screen();
  QAction* stones = Menu(command::kShowStones);
  ASSERT_NE(stones, nullptr);
  EXPECT_TRUE(stones->isChecked());
  Trigger(command::kShowStones);
  EXPECT_FALSE(stones->isChecked());
  const QImage hidden = Screen();
  // The centre of the brick's cell, pixel 80,80, must change, while the centre of the cell to its
  // right, 112,80, must not.
  EXPECT_NE(hidden.pixel(2 * 32 + 16, 2 * 32 + 16), shown.pixel(2 * 32 + 16, 2 * 32 + 16));
  EXPECT_EQ(hidden.pixel(3 * 32 + 16, 2 * 32 + 16), shown.pixel(3 * 32 + 16, 2 * 32 + 16));
  // The mouse places nothing there.
  editor->catalogue.current.text = "st-brick";
  ClickView(CellPoint(5, 5));
  EXPECT_TRUE(Cell(ObjectKind::Stones, 5, 5).empty());
  Trigger(command::kShowStones);
  // Equal to the first picture as a whole: the hidden brick is still there, and the click left
  // nothing behind at 5,5.
  EXPECT_EQ(Screen(), shown);
}

// The tools' letters and the editing keys are a field's while it has the keyboard.
TEST_F(SelectTest, KeysTypedIntoAFieldStayThere) {
  auto* name = Control<QLineEdit>(10090);
  ASSERT_NE(name, nullptr);
  // With every cell selected, a Delete that reached the map would empty it, which the floor check
  // at the end would show.
  Keys(Qt::CTRL | Qt::Key_A);  // the map's: every cell
  name->setFocus();
  Settle();
  // In the field the same keys select its text, so Delete clears the old name and the typed
  // letters are all that remains.
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_Delete);
  QTest::keyClicks(name, "SRGP");
  Settle();
  EXPECT_EQ(name->text(), "SRGP");
  EXPECT_EQ(editor->tools.tool, EditTool::Paint);
  EXPECT_EQ(editor->tools.selection.count(), 20 * 13);  // Delete emptied the field, not the cells
  EXPECT_EQ(Cell(ObjectKind::Floors, 0, 0).imageIndex, ImageOf("fl-normal"));
}

}  // namespace
}  // namespace quarrion::testing
