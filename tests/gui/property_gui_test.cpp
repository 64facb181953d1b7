/*
 * Drives the property dialog through simulated clicks and keys and checks what it leaves in the
 * document. A test places an object, right-clicks its cell to open the dialog for that object's
 * kind, works its controls by number, and ends with OK or Remove. After that the cell's
 * attributes, the map picture or the undo history show the result. Objects placed here go in
 * without an undo step, so the steps seen later come from the dialogs. Events need Settle before
 * their outcome is read.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "editing/commands.h"
#include "editing/placement.h"
#include "gui_support.h"
#include "ui/function_editor_dialog.h"
#include "ui/map_view.h"
#include "ui/property_dialog.h"

namespace quarrion::testing {
namespace {

class PropertyTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  QDialog* Dialog() const { return window->propertyDialog(); }
  // Gives null both when no dialog is open and when the open one is not a PropertyDialog, so a
  // test asserts on Dialog() first to tell a missing dialog from a missing control.
  template <class T>
  T* DialogControl(int number) const {
    auto* dialog = qobject_cast<PropertyDialog*>(Dialog());
    return dialog ? dialog->controls().control<T>(number) : nullptr;
  }
  // One fixed pixel format makes two grabs comparable with ==, since QImage treats pictures of
  // different formats as unequal.
  QImage Screen() const { return window->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PropertyTest, ARightClickOpensTheObjectsTemplateOnScreenWithTheMainWindowWaiting) {
  Put("st-switch", 0, 0);  // the top left: the dialog must still be wholly on the screen
  // The catalogue stands on Actors while the click lands on a stone: the template must follow the
  // object, and opening it must leave the catalogue's kind alone.
  ASSERT_EQ(editor->catalogue.current.kind, ObjectKind::Actors);
  ClickView(CellPoint(0, 0), Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->isVisible());
  EXPECT_EQ(Dialog()->windowTitle(), "Stones");
  EXPECT_NE(DialogControl<QLineEdit>(property::kTarget), nullptr);  // the stone template
  // Modality alone would not change isEnabled() in Qt, so this requires the main window to be
  // disabled outright while the dialog stays usable.
  EXPECT_FALSE(window->isEnabled());
  EXPECT_TRUE(Dialog()->isEnabled());
  EXPECT_EQ(editor->catalogue.current.kind, ObjectKind::Actors);
  EXPECT_TRUE(window->screen()->availableGeometry().contains(Dialog()->geometry())) << Dialog()->x() << "," << Dialog()->y();
  EXPECT_EQ(QApplication::focusWidget(), DialogControl<QLineEdit>(property::kReferrer));

  // Escape and a close request leave it open and change nothing.
  QTest::keyClick(Dialog(), Qt::Key_Escape);
  Dialog()->close();
  Settle();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->isVisible());
  // Also shows that the history is empty at this point, so "Undo Properties" below can only come
  // from OK.
  EXPECT_FALSE(editor->document.history().canUndo());

  // A name typed under Referrer, and Return presses OK.
  QTest::keyClicks(DialogControl<QLineEdit>(property::kReferrer), "door");
  QTest::keyClick(DialogControl<QLineEdit>(property::kReferrer), Qt::Key_Return);
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(Cell(ObjectKind::Stones, 0, 0).attribute(kAttrName).view(), "door");
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Properties");
}

// The dialog's outer corner, frame and all, lies 8 pixels left of and above
// the click, counted from the map area's corner.
TEST_F(PropertyTest, TheDialogsFrameEndsBesideTheClick) {
  // Unlike the corner cell of the test before, this one leaves room for the dialog up and left of
  // the click, so its position is not bent to fit the screen.
  Put("st-brick", 12, 9);
  const QPoint at = CellPoint(12, 9, 5, 7);
  ClickView(at, Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(Dialog(), nullptr);
  Settle();
  const DialogTemplate& main = window->controls().dialog;
  const QPoint area = window->client()->mapToGlobal(PixelRect(main, *main.control(10053)->place).topLeft());
  const QPoint click = area + window->mapView()->mapTo(window->client(), at);
  const QRect outer = Dialog()->frameGeometry();
  // Without a frame the outer and inner sizes would agree, and the checks below could not tell
  // which of them was used for placing.
  ASSERT_GT(outer.width(), Dialog()->width());  // the window system frames it
  // x() + width() is the first column past the frame; QRect::right() would be one less. With a
  // click at x = 600 and a frame 250 wide, x() must be 342, as 342 + 250 = 592.
  EXPECT_EQ(outer.x() + outer.width(), click.x() - 8);
  EXPECT_EQ(outer.y() + outer.height(), click.y() - 8);
  QTest::mouseClick(DialogControl<QPushButton>(property::kOk), Qt::LeftButton);
}

TEST_F(PropertyTest, OwnerAndControlledByKeepWhatWasTyped) {
  Put("ac-blackball", 4, 4);
  ClickView(CellPoint(4, 4), Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(Dialog(), nullptr);
  auto* referrer = DialogControl<QLineEdit>(property::kReferrer);
  auto* mouseForce = DialogControl<QLineEdit>(property::kMouseForce);
  ASSERT_TRUE(referrer && mouseForce);
  QTest::keyClicks(referrer, "abc");
  QTest::keyClicks(mouseForce, "7");
  auto* owner = DialogControl<QPushButton>(property::kOwner);
  auto* controlled = DialogControl<QPushButton>(property::kControlledBy);
  ASSERT_TRUE(owner && controlled);
  const QString ownerBefore = owner->text();
  QTest::mouseClick(owner, Qt::LeftButton);
  QTest::mouseClick(controlled, Qt::LeftButton);
  // The changed caption proves that the click took effect; otherwise the kept texts would prove
  // nothing. Both fields are read through pointers fetched before the clicks, so the same widgets
  // must live on.
  EXPECT_NE(owner->text(), ownerBefore);
  EXPECT_EQ(referrer->text(), "abc");
  EXPECT_EQ(mouseForce->text(), "7");
  QTest::mouseClick(DialogControl<QPushButton>(property::kOk), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(ObjectKind::Actors, 4, 4).attribute(kAttrName).view(), "abc");
  EXPECT_EQ(Cell(ObjectKind::Actors, 4, 4).attribute(kAttrMouseforce).view(), "7");
}

TEST_F(PropertyTest, RemoveTakesTheObjectFromTheMapAndTheView) {
  const QImage before = Screen();
  Put("st-brick", 3, 2);
  const QImage placed = Screen();
  // Guards the picture comparisons below: if the stone did not show, they would pass whether or
  // not Remove worked.
  ASSERT_NE(before, placed);
  ClickView(CellPoint(3, 2), Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(Dialog(), nullptr);
  QTest::mouseClick(DialogControl<QPushButton>(property::kRemove), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(Cell(ObjectKind::Stones, 3, 2).empty());
  EXPECT_EQ(Screen(), before);
  // Remove moves the catalogue to the removed object's kind, which merely opening the dialog does
  // not do.
  EXPECT_EQ(editor->catalogue.current.kind, ObjectKind::Stones);
  Trigger(command::kUndo);
  EXPECT_EQ(Screen(), placed);
}

TEST_F(PropertyTest, FunctionOpensTheFunctionEditorOverTheDialog) {
  Put("st-switch", 6, 4);
  ClickView(CellPoint(6, 4), Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(Dialog(), nullptr);
  QTest::keyClicks(DialogControl<QLineEdit>(property::kTarget), "doors");

  // While the editor is open (it is modal), fill one command and press OK.
  bool seen = false;
  // Armed before the click on Function, because the modal editor runs its own event loop and that
  // click returns only once the editor closes. The timer fires inside that loop, and its last
  // click, on OK, ends it.
  QTimer::singleShot(50, [&] {
    auto* functions = qobject_cast<FunctionEditorDialog*>(QApplication::activeModalWidget());
    if (!functions) return;
    seen = true;
    EXPECT_EQ(functions->windowTitle(), "doors");
    QTest::keyClick(functions, Qt::Key_Escape);  // ignored
    auto* command = functions->controls().control<QComboBox>(10501);
    ASSERT_NE(command, nullptr);
    // Return in the command list lays the row out and is not taken as OK.
    command->lineEdit()->selectAll();
    QTest::keyClicks(command->lineEdit(), "kill_stone");
    QTest::keyClick(command->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(functions->isVisible());
    EXPECT_EQ(functions->controls().control<QLabel>(10558)->text(), "not used");
    EXPECT_EQ(functions->controls().control<QComboBox>(10521)->currentText(), "0");
    // Entered after Return has laid out the row, which shows "0" here; the 7 is what OK stores as
    // param1[0].
    functions->controls().control<QComboBox>(10521)->setEditText("7");
    // "set FN" lays out the second row.
    functions->controls().control<QComboBox>(10502)->setEditText("vexlor.SendMessage");
    QTest::mouseClick(functions->controls().control<QPushButton>(10701), Qt::LeftButton);
    EXPECT_EQ(functions->controls().control<QLabel>(10559)->text(), "Referrer");
    QTest::mouseClick(functions->controls().control<QPushButton>(10103), Qt::LeftButton);
  });
  QTest::mouseClick(DialogControl<QPushButton>(property::kFunction), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(seen);
  // The function is in the document while the property dialog is still open: the editor's OK
  // records it as a step of its own, ahead of the dialog's.
  ASSERT_EQ(editor->document.functions().count(), 1);
  const LevelFunction& doors = editor->document.functions().at(0);
  EXPECT_EQ(doors.name, "doors");
  EXPECT_EQ(doors.command[0], "kill_stone");
  EXPECT_EQ(doors.param1[0], "7");
  EXPECT_EQ(doors.setsUsed, 2);  // sets 0 and 1 hold commands
  // Closing the editor with OK also set the Action field; the stone itself gets action and target
  // only with the dialog's OK.
  EXPECT_EQ(DialogControl<QComboBox>(property::kAction)->currentText(), "callback");
  QTest::mouseClick(DialogControl<QPushButton>(property::kOk), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(ObjectKind::Stones, 6, 4).attribute(kAttrTarget).view(), "doors");
  EXPECT_EQ(Cell(ObjectKind::Stones, 6, 4).attribute(kAttrAction).view(), "callback");
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Properties");
  // Steps come off newest first, so taking back the properties leaves the function's step next in
  // line.
  Trigger(command::kUndo);
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Function");
}

}  // namespace
}  // namespace quarrion::testing
