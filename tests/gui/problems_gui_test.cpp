// The Problems window: opened from Window > Check Level (F7), refreshed after
// each step while open, and a double click that brings the problem's cell
// into the view and frames it there for a while.

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "editing/commands.h"
#include "editing/viewport.h"
#include "gui_support.h"
#include "model/level_document.h"
#include "ui/function_editor_dialog.h"
#include "ui/map_view.h"
#include "ui/problems_window.h"
#include "ui/property_dialog.h"

namespace quarrion::testing {
namespace {

class ProblemsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  ProblemsWindow* Problems() const { return window->problemsWindow(); }
  // A level whose one problem is its function "lonely", which no object
  // calls, checked by Window > Check Level.
  void CheckALevelWithAFunctionNoOneCalls() {
    {
      const LevelDocument::Step step(editor->document, "Setup");
      Put("ac-blackball", 1, 1);
      const int position = editor->document.CreateFunction(editor->log);
      LevelFunction record = editor->document.functions().at(position);
      record.name = "lonely";
      editor->document.SetFunction(position, record);
    }
    window->RefreshControls();
    Trigger(kCheckLevelCommand);
  }
  // A right click on an item, through the window as the window system gives it.
  void RightClick(QListWidget* list, int row) {
    // The window is the Problems dock, floating.
    QWidget* shown = Problems()->window();
    const QPoint at = list->viewport()->mapTo(shown, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(shown->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    Settle();
  }
  QStringList Shown() const {
    QStringList texts;
    for (int i = 0; i < Problems()->list()->count(); ++i) texts << Problems()->list()->item(i)->text();
    return texts;
  }
};

TEST_F(ProblemsTest, CheckLevelInTheWindowMenuListsErrorsFirst) {
  QAction* check = Menu(kCheckLevelCommand);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text().remove('&'), "Check Level");
  EXPECT_EQ(check->shortcut(), QKeySequence(Qt::Key_F7));
  bool inWindowMenu = false;
  for (QAction* top : window->menuBar()->actions())
    if (top->menu() && top->text().remove('&') == "Window") inWindowMenu = top->menu()->actions().contains(check);
  EXPECT_TRUE(inWindowMenu);

  {
    const LevelDocument::Step step(editor->document, "Setup");
    Put("st-brick", 4, 5);
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(4, 5), kAttrAction, "opne");
    Put("st-brick", 6, 2);
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(6, 2), kAttrAction, "callback");
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(6, 2), kAttrTarget, "nowhere");
  }
  window->RefreshControls();
  EXPECT_FALSE(Problems()->isVisible());
  QTest::keyClick(window.get(), Qt::Key_F7);
  Settle();
  ASSERT_TRUE(Problems()->isVisible());
  EXPECT_EQ(Problems()->windowTitle(), "Problems");
  EXPECT_EQ(Problems()->list()->accessibleName(), "Problems");
  const QStringList shown = Shown();
  ASSERT_GE(shown.size(), 3) << shown.join("\n").toStdString();
  EXPECT_TRUE(shown[0].startsWith("error: st-brick at (6, 2): ")) << shown[0].toStdString();
  EXPECT_TRUE(shown[1].startsWith("warning: st-brick at (4, 5): ")) << shown[1].toStdString();
  EXPECT_TRUE(shown.contains("warning: the level: it has no actor"));
  EXPECT_FALSE(Problems()->list()->item(0)->icon().isNull());

  // Undo takes the objects away; the open window follows.
  Trigger(command::kUndo);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == QStringList{"warning: the level: it has no actor"}; }, 2000))
      << Shown().join("\n").toStdString();
}

TEST_F(ProblemsTest, DoubleClickBringsTheCellIntoViewAndFramesIt) {
  {
    const LevelDocument::Unrecorded building(editor->document);
    SetMapSize(*editor, 58, 37);
  }
  {
    const LevelDocument::Step step(editor->document, "Setup");
    Put("ac-blackball", 1, 1);
    Put("st-brick", 45, 30);
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(45, 30), kAttrAction, "callback");
  }
  window->RefreshControls();
  Trigger(kCheckLevelCommand);
  Settle();
  QListWidget* list = Problems()->list();
  ASSERT_EQ(list->count(), 1);
  ASSERT_EQ(editor->view.x, 0);

  const QRect item = list->visualItemRect(list->item(0));
  // A double click is a press and a release, then the double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  Settle();
  // The least move that shows the cell: it is now in the last column and row of the view.
  EXPECT_EQ(editor->view.x, 45 - 19);
  EXPECT_EQ(editor->view.y, 30 - 12);
  QFrame* frame = Problems()->cellFrame();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->parentWidget(), window->mapView());
  EXPECT_EQ(frame->geometry(), QRect(19 * 32, 12 * 32, 32, 32));
  QTest::qWait(ProblemsWindow::kFrameMs / 2);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); }, ProblemsWindow::kFrameMs));
}

TEST_F(ProblemsTest, DoubleClickOnAFunctionProblemOpensItsFunctionEditor) {
  CheckALevelWithAFunctionNoOneCalls();
  QListWidget* list = Problems()->list();
  ASSERT_EQ(list->count(), 1);
  ASSERT_TRUE(list->item(0)->text().startsWith("warning: function lonely: "));
  const int steps = editor->document.history().count();

  QString opened;
  QTimer::singleShot(50, [&] {
    auto* functions = qobject_cast<FunctionEditorDialog*>(QApplication::activeModalWidget());
    if (!functions) return;
    opened = functions->windowTitle();
    QTest::mouseClick(functions->controls().control<QPushButton>(10103), Qt::LeftButton);  // OK
  });
  const QRect item = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  Settle();
  EXPECT_EQ(opened, "lonely");
  // OK without a change adds no step.
  EXPECT_EQ(editor->document.history().count(), steps);
}

TEST_F(ProblemsTest, ALevelWithoutProblemsSaysSo) {
  Put("ac-blackball", 1, 1);
  window->RefreshControls();
  Trigger(kCheckLevelCommand);
  EXPECT_EQ(Shown(), QStringList{"No problems found."});
}

// A right click or the Menu key on a problem opens what a right click on its
// cell would: the property dialog of the object it is about, by the cell,
// which is brought into view; for a function, its function editor.
TEST_F(ProblemsTest, RightClickOrMenuKeyOnAProblemOpensItsObjectsDialog) {
  {
    const LevelDocument::Unrecorded building(editor->document);
    SetMapSize(*editor, 58, 37);
  }
  {
    const LevelDocument::Step step(editor->document, "Setup");
    Put("ac-blackball", 1, 1);
    Put("st-brick", 45, 30);
    Put("it-key", 45, 30);  // on top: the problem is the stone's
    editor->document.SetAttribute(ObjectKind::Stones, CellIndex(45, 30), kAttrAction, "callback");
  }
  window->RefreshControls();
  Trigger(kCheckLevelCommand);
  QListWidget* list = Problems()->list();
  ASSERT_EQ(list->count(), 1);

  auto expectStoneDialog = [&](const char* how) {
    SCOPED_TRACE(how);
    auto* dialog = qobject_cast<PropertyDialog*>(window->propertyDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Stones");
    EXPECT_EQ(dialog->form().cell, CellIndex(45, 30));
    EXPECT_EQ(editor->view.x, 45 - 19);
    EXPECT_EQ(editor->view.y, 30 - 12);
    QTest::mouseClick(dialog->controls().control<QPushButton>(10103), Qt::LeftButton);  // OK
    Settle();
    EXPECT_EQ(window->propertyDialog(), nullptr);
  };
  RightClick(list, 0);
  expectStoneDialog("right click");

  // The Menu key: the window system asks the focus widget for its menu.
  SetViewOffsets(*editor, 0, 0);
  list->setCurrentRow(0);
  list->setFocus();
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(list, &key);
  Settle();
  expectStoneDialog("Menu key");
}

TEST_F(ProblemsTest, RightClickOnAFunctionProblemOpensItsFunctionEditor) {
  CheckALevelWithAFunctionNoOneCalls();
  QListWidget* list = Problems()->list();
  ASSERT_EQ(list->count(), 1);
  QString opened;
  QTimer::singleShot(50, [&] {
    auto* functions = qobject_cast<FunctionEditorDialog*>(QApplication::activeModalWidget());
    if (!functions) return;
    opened = functions->windowTitle();
    QTest::mouseClick(functions->controls().control<QPushButton>(10103), Qt::LeftButton);  // OK
  });
  RightClick(list, 0);
  EXPECT_EQ(opened, "lonely");
}

}  // namespace
}  // namespace quarrion::testing
