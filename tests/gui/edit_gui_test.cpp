/*
 * Drives undo and redo through the running editor's window and checks them by what the map view
 * shows, what the Edit menu says and what the document holds. Most edits go through one shared
 * check, which takes a picture before and after the edit and compares the view with them after
 * undo and redo. That check ends with the edit redone, so a test that goes on afterwards starts
 * from the edited map.
 */
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "editing/commands.h"
#include "editing/startup.h"
#include "gui_support.h"
#include "ui/map_view.h"

namespace quarrion::testing {
namespace {

class EditTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  // What the map view shows, as the screen has it.
  QImage Screen() const { return window->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The keys go to the map view, whichever widget had the focus, and the events are settled before
  // a caller looks at the result.
  void Keys(QKeyCombination keys) {
    QTest::keyClick(window->mapView(), keys.key(), keys.keyboardModifiers());
    Settle();
  }
  void Undo() { Keys(Qt::CTRL | Qt::Key_Z); }
  void Redo() { Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }
  // The menu text carries a mnemonic mark, which is taken out so that it compares with plain words
  // such as "Undo Paint".
  QString UndoText() const { return Menu(command::kUndo)->text().remove('&'); }
  QString RedoText() const { return Menu(command::kRedo)->text().remove('&'); }

  // Does the edit, then checks that Ctrl+Z shows the view as it was before
  // and Ctrl+Shift+Z as it was after, with the step's name in the menu.
  template <typename Edit>
  void ExpectUndoneAndRedone(const QString& step, Edit edit) {
    SCOPED_TRACE(step.toStdString());
    const QImage before = Screen();
    edit();
    const QImage after = Screen();
    // An edit that changed nothing on screen would let the picture comparisons below pass without
    // proving anything. A failure here leaves only this helper, and the calling test runs on.
    ASSERT_NE(before, after);
    EXPECT_EQ(UndoText(), "Undo " + step);
    EXPECT_TRUE(Menu(command::kUndo)->isEnabled());
    Undo();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(RedoText(), "Redo " + step);
    EXPECT_TRUE(Menu(command::kRedo)->isEnabled());
    Redo();
    EXPECT_EQ(Screen(), after);
    EXPECT_FALSE(Menu(command::kRedo)->isEnabled());
  }
};

TEST_F(EditTest, TheEditMenuFollowsFileAndGreysOutWithNothingToUndo) {
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_GE(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");  // Alt+F opens it
  EXPECT_EQ(menus[1]->text(), "&Edit");
  EXPECT_EQ(UndoText(), "Undo");
  EXPECT_EQ(RedoText(), "Redo");
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
  EXPECT_FALSE(Menu(command::kRedo)->isEnabled());
  EXPECT_EQ(Menu(command::kUndo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(Menu(command::kRedo)->shortcuts(),
            (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
  EXPECT_FALSE(editor->document.modified());

  // Ctrl+Y redoes too; undoing to the start greys Undo out again.
  ClickView(CellPoint(2, 2));
  // The click made the only step, so one undo empties the history and the document counts as
  // unmodified again.
  Undo();
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
  EXPECT_FALSE(editor->document.modified());
  Keys(Qt::CTRL | Qt::Key_Y);
  EXPECT_EQ(Cell(ObjectKind::Actors, 2, 2).imageIndex, editor->catalogue.current.imageIndex);
  EXPECT_TRUE(editor->document.modified());
}

TEST_F(EditTest, APaintIsUndoneAndRedoneOnScreen) {
  ExpectUndoneAndRedone("Paint", [&] { ClickView(CellPoint(3, 4)); });
}

TEST_F(EditTest, ADragStrokePaintsEveryCellAndIsOneStep) {
  // The stroke runs right along row 1 from column 1 to 5, then down column 5 to row 3: seven cells
  // in one step.
  ExpectUndoneAndRedone("Paint", [&] {
    QTest::mousePress(window->mapView(), Qt::LeftButton, {}, CellPoint(1, 1));
    MoveOver(window->mapView(), CellPoint(5, 1), Qt::LeftButton);
    MoveOver(window->mapView(), CellPoint(5, 3), Qt::LeftButton);
    QTest::mouseRelease(window->mapView(), Qt::LeftButton, {}, CellPoint(5, 3));
    Settle();
    for (int x = 1; x <= 5; ++x) EXPECT_FALSE(Cell(ObjectKind::Actors, x, 1).empty()) << x;
    EXPECT_FALSE(Cell(ObjectKind::Actors, 5, 2).empty());
    EXPECT_FALSE(Cell(ObjectKind::Actors, 5, 3).empty());
  });
  // The whole stroke went with one Ctrl+Z.
  Undo();
  // Cell (3, 1) lies in the middle of the first leg, so its being empty shows that more than the
  // stroke's last cell was taken back.
  EXPECT_TRUE(Cell(ObjectKind::Actors, 3, 1).empty());
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
}

TEST_F(EditTest, AFillAndAResetMapAreUndoneAndRedoneOnScreen) {
  QTest::mouseClick(Control<QPushButton>(10050), Qt::LeftButton);  // the floors
  Settle();
  ClickPaletteEntry(3);
  ExpectUndoneAndRedone("Fill", [&] {
    QTest::mouseClick(Control<QAbstractButton>(10048), Qt::LeftButton, {}, QPoint(4, 4));
    Settle();
    ClickView(CellPoint(0, 0));
  });
  // The fill is still on the map here, which gives the reset something visible to remove.
  ExpectUndoneAndRedone("Reset Map", [&] { Trigger(command::kResetMap); });
}

TEST_F(EditTest, TypingTheMapNameIsOneStepUntilTheFieldIsLeft) {
  auto* name = Control<QLineEdit>(10090);
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Marble Run");
  Settle();
  EXPECT_EQ(UndoText(), "Undo Map Name");
  ClickView(CellPoint(1, 1));  // the field loses its focus to the view
  name->clearFocus();
  Settle();
  // The first undo takes back the click's paint, the second all ten typed characters at once. Had
  // each key been its own step, the default name would not be back and Undo would still be
  // enabled.
  Undo();
  Undo();
  EXPECT_EQ(editor->document.settings().mapName, kDefaultMapName);
  EXPECT_EQ(name->text().toStdString(), kDefaultMapName);
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
}

}  // namespace
}  // namespace quarrion::testing
