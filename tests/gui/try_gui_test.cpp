// A switch wired through the property dialogs and the function editor to a
// door and a kill_stone, on the real windows: Show Connections draws the
// lines between their cells and the status bar tells them; F5 tries the
// level, a click removes the stone in the copy and lists the message in the
// Try window, and Escape gives back the level exactly as it was.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>

#include "editing/commands.h"
#include "editing/connections.h"
#include "editing/logic_paint.h"
#include "editing/property_dialogs.h"
#include "gui_support.h"
#include "levelfile/level_writer.h"
#include "ui/function_editor_dialog.h"
#include "ui/map_view.h"
#include "ui/problems_window.h"
#include "ui/property_dialog.h"
#include "ui/try_panel.h"

namespace quarrion::testing {
namespace {

class TryTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  template <class T>
  T* DialogControl(int number) const {
    auto* dialog = qobject_cast<PropertyDialog*>(window->propertyDialog());
    return dialog ? dialog->controls().control<T>(number) : nullptr;
  }
  // The door at (5, 3) named door1, the brick at (4, 4), and the switch at
  // (3, 3) whose function "opendoor" opens the door and removes the brick.
  void Wire() {
    Put("st-door-h", 5, 3);
    Put("st-brick", 4, 4);
    Put("st-switch", 3, 3);
    ClickView(CellPoint(5, 3), Qt::NoModifier, Qt::RightButton);
    ASSERT_NE(window->propertyDialog(), nullptr);
    QTest::keyClicks(DialogControl<QLineEdit>(property::kReferrer), "door1");
    QTest::mouseClick(DialogControl<QPushButton>(property::kOk), Qt::LeftButton);
    Settle();

    ClickView(CellPoint(3, 3), Qt::NoModifier, Qt::RightButton);
    ASSERT_NE(window->propertyDialog(), nullptr);
    QTest::keyClicks(DialogControl<QLineEdit>(property::kTarget), "opendoor");
    bool filled = false;
    QTimer::singleShot(50, [&] {
      auto* functions = qobject_cast<FunctionEditorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(functions, nullptr);
      const BuiltDialog& c = functions->controls();
      c.control<QComboBox>(10501)->setEditText("vexlor.SendMessage");
      QTest::mouseClick(c.control<QPushButton>(10700), Qt::LeftButton);  // set FN
      c.control<QComboBox>(10516)->setEditText("door1");
      c.control<QComboBox>(10521)->setEditText("openclose");
      c.control<QSlider>(10506)->setValue(1);  // set 0, slot 1
      c.control<QComboBox>(10501)->setEditText("kill_stone");
      QTest::mouseClick(c.control<QPushButton>(10700), Qt::LeftButton);
      c.control<QComboBox>(10521)->setEditText("4");
      c.control<QComboBox>(10526)->setEditText("4");
      QTest::mouseClick(c.control<QPushButton>(10103), Qt::LeftButton);  // OK
      filled = true;
    });
    QTest::mouseClick(DialogControl<QPushButton>(property::kFunction), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(filled);
    QTest::mouseClick(DialogControl<QPushButton>(property::kOk), Qt::LeftButton);
    Settle();
    ASSERT_EQ(window->propertyDialog(), nullptr);
  }
  Pixel Shown(int x, int y) const { return window->mapView()->raster().at(x, y); }
  QString ObjectsField() const {
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
      if (label->accessibleName() == "Objects") return label->text();
    return {};
  }
  std::string LevelText() const { return FormatLevel(editor->document, editor->images); }
};

TEST_F(TryTest, ConnectionsShowTheWiringAndTryingLeavesTheLevelAsItWas) {
  Wire();
  EXPECT_EQ(Cell(ObjectKind::Stones, 3, 3).attribute(kAttrAction).view(), "callback");

  // Show Connections: a line of set 0's colour from the switch to the door
  // and one to the brick, and the switch's wiring under the pointer.
  EXPECT_NE(Shown(4 * 32 + 16, 3 * 32 + 16), SetColour(0));
  Trigger(command::kShowConnections);
  EXPECT_TRUE(Menu(command::kShowConnections)->isChecked());
  EXPECT_EQ(Shown(4 * 32 + 16, 3 * 32 + 16), SetColour(0));  // towards (5, 3)
  EXPECT_EQ(Shown(4 * 32, 4 * 32), SetColour(0));            // towards (4, 4)
  MoveOver(window->mapView(), CellPoint(3, 3));
  EXPECT_EQ(ObjectsField().toStdString(),
            "st-switch (3, 3) → opendoor: set 1: SendMessage door1 \"openclose\"; set 1: kill_stone (4, 4)");

  const std::string before = LevelText();
  const bool modified = editor->document.modified();
  const QString undo = Menu(command::kUndo)->text();

  // F5: the copy with its frame and "(trying)"; the fields are off.
  QTest::keyClick(window->mapView(), Qt::Key_F5);
  Settle();
  ASSERT_TRUE(Menu(command::kTryLevel)->isChecked());
  EXPECT_TRUE(window->windowTitle().endsWith(" (trying)")) << window->windowTitle().toStdString();
  EXPECT_EQ(Shown(0, 0), kTryFrameColour);
  EXPECT_TRUE(window->tryPanel()->isVisible());
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
  EXPECT_FALSE(Control<QAbstractButton>(command::kMapSizeButton3x3)->isEnabled());
  EXPECT_FALSE(window->problemsWindow()->isEnabled());  // its function editor would change the level
  EXPECT_TRUE(Control<QAbstractButton>(command::kExitButton)->isEnabled());

  const Pixel brick = Shown(4 * 32 + 8, 4 * 32 + 24);
  ClickView(CellPoint(3, 3));
  QStringList listed;
  for (int i = 0; i < window->tryPanel()->list()->count(); ++i) listed << window->tryPanel()->list()->item(i)->text().trimmed();
  EXPECT_TRUE(listed.contains("door1 ← openclose")) << listed.join("\n").toStdString();
  EXPECT_TRUE(listed.contains("kill_stone (4, 4): st-brick removed")) << listed.join("\n").toStdString();
  EXPECT_NE(Shown(4 * 32 + 8, 4 * 32 + 24), brick);  // gone from the view
  EXPECT_FALSE(Cell(ObjectKind::Stones, 4, 4).empty());  // but not from the level
  // A right click opens no dialog while trying.
  ClickView(CellPoint(5, 3), Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(window->propertyDialog(), nullptr);

  // Escape leaves: the level byte for byte, the same step to undo, the same mark.
  QTest::keyClick(window->mapView(), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Menu(command::kTryLevel)->isChecked());
  EXPECT_FALSE(window->windowTitle().contains("trying"));
  EXPECT_FALSE(window->tryPanel()->isVisible());
  EXPECT_EQ(LevelText(), before);
  EXPECT_EQ(editor->document.modified(), modified);
  EXPECT_EQ(Menu(command::kUndo)->text(), undo);
  EXPECT_TRUE(Control<QAbstractButton>(command::kMapSizeButton3x3)->isEnabled());
  EXPECT_TRUE(window->problemsWindow()->isEnabled());
  EXPECT_EQ(Shown(4 * 32 + 8, 4 * 32 + 24), brick);
  EXPECT_NE(Shown(0, 0), kTryFrameColour);
}

// Show Connections is kept in the view settings and taken from them at the next start.
TEST_F(TryTest, ShowConnectionsIsKeptBetweenRuns) {
  QSettings store(QString::fromStdString((dir / "view.ini").string()), QSettings::IniFormat);
  window->UseViewStore(&store);
  EXPECT_FALSE(Menu(command::kShowConnections)->isChecked());
  Trigger(command::kShowConnections);
  EXPECT_TRUE(store.value("showConnections").toBool());
  editor->view.connectionsShown = false;  // as a new run starts
  window->UseViewStore(&store);
  EXPECT_TRUE(editor->view.connectionsShown);
  EXPECT_TRUE(Menu(command::kShowConnections)->isChecked());
}

}  // namespace
}  // namespace quarrion::testing
