// What a screen reader finds in the running editor: no hidden control that
// holds nothing a user can reach, buttons whose caption is a value that tell
// it, and menu items that tell whether they are checked.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "editing/commands.h"
#include "editing/property_dialogs.h"
#include "gui_support.h"
#include "ui/property_dialog.h"
#include "ui/rubber_band_panel.h"
#include "ui/tool_dock.h"

namespace quarrion::testing {
namespace {

class AccessibilityTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  // The interface of a menu's item with that text.
  QAccessibleInterface* MenuItem(const char* menuTitle, const char* item) const {
    for (QAction* top : window->menuBar()->actions()) {
      if (!top->menu() || top->text().remove('&') != menuTitle) continue;
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->menu());
      for (int i = 0; menu && i < menu->childCount(); ++i)
        if (QAccessibleInterface* child = menu->child(i); child && child->text(QAccessible::Name) == item) return child;
    }
    return nullptr;
  }
};

// Every object of the main window's tree, but what lies in a menu that is
// not open or in the band window while band mode is off: those hold what a
// user reaches by opening them.
void Walk(QAccessibleInterface* face, const QWidget* bandPanel, std::vector<QAccessibleInterface*>& out) {
  if (!face || face->role() == QAccessible::PopupMenu || face->object() == bandPanel) return;
  out.push_back(face);
  // The rows of a list are there to scroll to, whether or not they are shown.
  if (face->role() == QAccessible::List) return;
  for (int i = 0; i < face->childCount(); ++i) Walk(face->child(i), bandPanel, out);
}

// A tool window is announced by its name, docked or floating, whatever its
// caption shows (the palette's is empty until the pointer is over a tile).
TEST_F(AccessibilityTest, EveryToolWindowHasAName) {
  const auto docks = window->findChildren<ToolDock*>();
  ASSERT_FALSE(docks.isEmpty());
  for (ToolDock* dock : docks) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dock);
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << dock->objectName().toStdString();
  }
}

TEST_F(AccessibilityTest, HiddenControlsAreNotInTheTree) {
  std::vector<QAccessibleInterface*> all;
  Walk(QAccessible::queryAccessibleInterface(window.get()), window->rubberBandPanel(), all);
  ASSERT_GT(all.size(), 50u);
  QStringList hidden;
  for (QAccessibleInterface* face : all)
    if (face->state().invisible)
      hidden << QString::fromUtf8(face->object() ? face->object()->metaObject()->className() : "?") + " '" +
                    face->text(QAccessible::Name) + "'";
  EXPECT_TRUE(hidden.isEmpty()) << hidden.join(", ").toStdString();
  // The band window is there to be found when band mode is on.
  Trigger(command::kRubberband);
  all.clear();
  Walk(QAccessible::queryAccessibleInterface(window.get()), nullptr, all);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](QAccessibleInterface* face) {
    return face->object() == window->rubberBandPanel() && !face->state().invisible;
  }));
}

TEST_F(AccessibilityTest, OwnerAndControlledByTellTheirValueInTheirNames) {
  Put("ac-blackball", 4, 4);
  ClickView(CellPoint(4, 4), Qt::NoModifier, Qt::RightButton);
  auto* dialog = qobject_cast<PropertyDialog*>(window->propertyDialog());
  ASSERT_NE(dialog, nullptr);
  auto* owner = dialog->controls().control<QPushButton>(property::kOwner);
  auto* controlled = dialog->controls().control<QPushButton>(property::kControlledBy);
  ASSERT_TRUE(owner && controlled);
  auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
  EXPECT_EQ(name(owner), "Owner: <not set>");
  EXPECT_EQ(name(controlled), "Controlled by: <not set>");
  QTest::mouseClick(owner, Qt::LeftButton);
  QTest::mouseClick(controlled, Qt::LeftButton);
  QTest::mouseClick(controlled, Qt::LeftButton);
  EXPECT_EQ(owner->text(), "Black");  // the caption is the value
  EXPECT_EQ(name(owner), "Owner: Black");
  EXPECT_EQ(name(controlled), "Controlled by: White");
  QTest::mouseClick(dialog->controls().control<QPushButton>(property::kOk), Qt::LeftButton);
}

TEST_F(AccessibilityTest, CheckableMenuItemsTellWhetherTheyAreChecked) {
  struct Case {
    const char* menu;
    const char* item;
    bool checked;
  };
  const Case atStart[] = {{"Mode", "All Actors", false}, {"Mode", "All Floors", false},
                          {"Mode", "Rubberband", false}, {"Window", "Log Window", false}};
  for (const Case& c : atStart) {
    QAccessibleInterface* item = MenuItem(c.menu, c.item);
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_TRUE(item->state().checkable) << c.item;
    EXPECT_EQ(item->state().checked, c.checked) << c.item;
    // Over AT-SPI only a role with a check tells whether it is on.
    EXPECT_EQ(item->role(), QAccessible::CheckBox) << c.item;
  }
  Trigger(command::kRubberband);
  Trigger(command::kLogWindow);
  Trigger(command::kAllFloors);
  EXPECT_TRUE(MenuItem("Mode", "Rubberband")->state().checked);
  EXPECT_TRUE(MenuItem("Window", "Log Window")->state().checked);
  EXPECT_TRUE(MenuItem("Mode", "All Floors")->state().checked);
  EXPECT_FALSE(MenuItem("Mode", "All Actors")->state().checked);
  // An item that is no switch stays a menu item.
  EXPECT_FALSE(MenuItem("Window", "Check Level")->state().checkable);
  EXPECT_EQ(MenuItem("Window", "Check Level")->role(), QAccessible::MenuItem);
  EXPECT_EQ(MenuItem("Window", "Show Grid")->role(), QAccessible::MenuItem);

  // Each menu finds its items again by their places, and each item its menu;
  // a menu's parent is the item that opens it.
  for (QAction* top : window->menuBar()->actions()) {
    ASSERT_NE(top->menu(), nullptr);
    SCOPED_TRACE(top->text().toStdString());
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->menu());
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    ASSERT_NE(menu->parent(), nullptr);
    EXPECT_EQ(menu->parent()->object(), top);
    ASSERT_EQ(menu->childCount(), top->menu()->actions().size());
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* item = menu->child(i);
      ASSERT_NE(item, nullptr) << i;
      EXPECT_EQ(menu->indexOfChild(item), i);
      EXPECT_EQ(item->parent()->object(), top->menu());
      EXPECT_EQ(item->object(), top->menu()->actions().at(i));
    }
  }
  // The recent levels open from their item of the File menu.
  QAccessibleInterface* recent = MenuItem("File", "Recent Levels");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->childCount(), 1);
  EXPECT_EQ(recent->child(0)->role(), QAccessible::PopupMenu);
  EXPECT_EQ(recent->child(0)->parent()->object(), recent->object());
}

}  // namespace
}  // namespace quarrion::testing
