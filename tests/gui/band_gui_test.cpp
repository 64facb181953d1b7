#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editing/commands.h"
#include "editing/placement.h"
#include "gui_support.h"
#include "ui/map_view.h"
#include "ui/palette_window.h"
#include "ui/rubber_band_panel.h"

namespace quarrion::testing {
namespace {

class BandTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  template <class T>
  T* PanelControl(int number) const {
    return window->rubberBandPanel()->controls().control<T>(number);
  }
};

TEST_F(BandTest, TwoClicksMakeABandThatTheWindowListsAndSets) {
  Put("ac-blackball", 2, 2);
  Put("ac-whiteball", 7, 4);
  QTest::mouseClick(Control<QPushButton>(10012), Qt::LeftButton);  // band mode
  Settle();
  RubberBandPanel* panel = window->rubberBandPanel();
  ASSERT_TRUE(panel->isVisible());
  EXPECT_FALSE(window->paletteWindow()->isVisible());
  // The panel lies exactly over the hidden frame 10035.
  EXPECT_EQ(panel->geometry(), window->controls().Place("Rubber Band Place"));

  const QImage before = window->mapView()->grab().toImage();
  ClickView(CellPoint(2, 2));
  ClickView(CellPoint(7, 4));
  auto* list = PanelControl<QListWidget>(10084);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Rubber 01");
  EXPECT_NE(window->mapView()->grab().toImage(), before);  // the line shows
  EXPECT_TRUE(Cell(ObjectKind::Actors, 2, 2).empty() == false);

  // Select it, type a force, Set.
  list->setCurrentRow(0);
  Settle();
  auto* force = PanelControl<QLineEdit>(10051);
  EXPECT_EQ(force->text(), "10");
  force->selectAll();
  QTest::keyClicks(force, "25");
  QTest::mouseClick(PanelControl<QPushButton>(10124), Qt::LeftButton);
  Settle();
  EXPECT_EQ(editor->document.bands().forces.at(0), "25");
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Band Force");

  // Remove all, then undo it from the menu: the list follows the level.
  QTest::mouseClick(PanelControl<QPushButton>(10114), Qt::LeftButton);
  Settle();
  EXPECT_EQ(list->count(), 0);
  Trigger(command::kUndo);
  EXPECT_EQ(list->count(), 1);

  // Leaving band mode brings the palette back.
  QTest::mouseClick(Control<QPushButton>(10012), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(window->paletteWindow()->isVisible());
}

// After the first click the first end's cell is framed, until the second
// click or until band mode ends.
TEST_F(BandTest, TheFirstEndIsFramedUntilTheSecondClick) {
  Put("ac-blackball", 2, 2);
  Put("ac-whiteball", 7, 4);
  QTest::mouseClick(Control<QPushButton>(10012), Qt::LeftButton);
  Settle();
  auto framed = [this]() -> QWidget* {
    for (auto* frame : window->mapView()->findChildren<QFrame*>(QStringLiteral("bandStart")))
      if (frame->isVisible()) return frame;
    return nullptr;
  };
  EXPECT_EQ(framed(), nullptr);
  ClickView(CellPoint(2, 2));
  ASSERT_NE(framed(), nullptr);
  EXPECT_EQ(framed()->geometry(), QRect(2 * 32, 2 * 32, 32, 32));
  ClickView(CellPoint(7, 4));
  EXPECT_EQ(framed(), nullptr);

  ClickView(CellPoint(7, 4));
  ASSERT_NE(framed(), nullptr);
  EXPECT_EQ(framed()->geometry(), QRect(7 * 32, 4 * 32, 32, 32));
  QTest::mouseClick(Control<QPushButton>(10012), Qt::LeftButton);  // band mode off
  Settle();
  EXPECT_EQ(framed(), nullptr);
}

}  // namespace
}  // namespace quarrion::testing
