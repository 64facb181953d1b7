#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWindow>

#include "ui/palette_window.h"
#include "gui_support.h"
#include "ui/log_window.h"

namespace quarrion::testing {
namespace {

class ToolsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  void Press(int button) {
    QTest::mouseClick(qobject_cast<QAbstractButton*>(window->controls().widget(button)), Qt::LeftButton);
    Settle();
  }
  void DoubleClickGroup(const QString& title) {
    auto* list = Control<QListWidget>(10019);
    const auto items = list->findItems(title, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << title.toStdString();
    list->scrollToItem(items.front());
    const QPoint at = list->visualItemRect(items.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
  }
  // Which menu items among 5016..5019 carry a check mark.
  std::vector<int> CheckedLayers() const {
    std::vector<int> checked;
    for (int c = 5016; c <= 5019; ++c)
      if (Menu(c)->isChecked()) checked.push_back(c);
    return checked;
  }
};

TEST_F(ToolsTest, LayerButtonsAndMenuLeaveExactlyOneCheck) {
  const std::tuple<int, bool, int, const char*, const char*> steps[] = {
      {10050, true, 5017, "Floors", "fl-"}, {5019, false, 5019, "Stones", "st-"},
      {10072, true, 5018, "Items", "it-"},  {5016, false, 5016, "Actors", "ac-"},
      {10161, true, 5019, "Stones", "st-"},
  };
  for (const auto& [number, button, checked, mode, prefix] : steps) {
    SCOPED_TRACE(number);
    if (button) Press(number);
    else Trigger(number);
    EXPECT_EQ(CheckedLayers(), std::vector<int>{checked});
    EXPECT_EQ(Control<QLabel>(10094)->text(), mode);
    ASSERT_GT(editor->catalogue.palette.entries.count(), 0);
    for (const auto& e : editor->catalogue.palette.entries.items()) EXPECT_TRUE(e.starts_with(prefix)) << e;
  }
}

TEST_F(ToolsTest, GroupDoubleClickLoadsThePaletteInItsShape) {
  // Title, palette window client size: columns * 32 + 24 by rows * 32 + 24.
  const std::tuple<const char*, QSize, const char*> groups[] = {
      {"Puzzle (Push)", QSize(184, 184), "st-puzzle-ew"},  // 5 x 5
      {"Players", QSize(120, 88), "ac-blackball"},         // 3 x 2
      {"Rubberband", QSize(88, 56), "st-rubberband"},      // 2 x 1
      {"Mirrors", QSize(152, 152), "st-mirror-p_01"},      // 4 x 4
  };
  for (const auto& [title, size, first] : groups) {
    SCOPED_TRACE(title);
    DoubleClickGroup(title);
    EXPECT_EQ(window->paletteWindow()->size(), size);
    EXPECT_EQ(Control<QLabel>(10028)->text(), first);
  }
  // A single click selects a title but loads nothing.
  auto* list = Control<QListWidget>(10019);
  list->scrollToItem(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  Settle();
  EXPECT_EQ(Control<QLabel>(10028)->text(), "st-mirror-p_01");
}

TEST_F(ToolsTest, PaletteHoverSetsTheTitleAndClickTheCurrentItem) {
  DoubleClickGroup("Slopes 1");  // 3 x 3 with "no item" in the middle
  auto* palette = window->paletteWindow();
  MoveOver(palette, QPoint(8 + 32 * 2 + 10, 8 + 10));
  EXPECT_EQ(palette->windowTitle(), "fl-gradient6");
  ClickPaletteEntry(5);
  EXPECT_EQ(Control<QLabel>(10028)->text(), "fl-gradient4");
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Floors");
  // "no item" becomes the current item and keeps the kind.
  ClickPaletteEntry(4);
  EXPECT_EQ(Control<QLabel>(10028)->text(), "no item");
  EXPECT_EQ(editor->catalogue.current.imageIndex, -1);
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Floors");
  // Past the last entry: the title stays.
  DoubleClickGroup("Players");
  MoveOver(palette, QPoint(8 + 32 * 2 + 10, 8 + 32 + 10));
  EXPECT_EQ(palette->windowTitle(), "fl-gradient6");
}

TEST_F(ToolsTest, FloorBorderCheckerAndFill) {
  Trigger(5017);  // floors
  ClickPaletteEntry(1);
  const int second = editor->catalogue.current.imageIndex;
  ASSERT_NE(second, -1);
  Press(10049);  // Floor: the whole grid
  EXPECT_EQ(Cell(ObjectKind::Floors, 0, 0).imageIndex, second);
  EXPECT_EQ(Cell(ObjectKind::Floors, 99, 99).imageIndex, second);

  // Checker with two entries chosen by Ctrl-click.
  ClickPaletteEntry(2);
  ClickPaletteEntry(3, Qt::ControlModifier);
  const int a = ImageOf(editor->catalogue.palette.entries.at(2));
  const int b = ImageOf(editor->catalogue.palette.entries.at(3));
  ASSERT_EQ(editor->catalogue.palette.SelectedPositions(3), (std::vector<int>{2, 3}));
  Press(10022);
  const int c00 = Cell(ObjectKind::Floors, 0, 0).imageIndex;
  const int c10 = Cell(ObjectKind::Floors, 1, 0).imageIndex;
  EXPECT_TRUE((c00 == a && c10 == b) || (c00 == b && c10 == a)) << c00 << " " << c10;
  EXPECT_EQ(Cell(ObjectKind::Floors, 1, 1).imageIndex, c00);

  // Fill: one click replaces every cell with the clicked cell's floor, once.
  Press(10049);  // back to one floor everywhere (the current item is entry 3)
  const int everywhere = Cell(ObjectKind::Floors, 5, 5).imageIndex;
  ClickPaletteEntry(0);
  const int fill = editor->catalogue.current.imageIndex;
  ASSERT_NE(fill, everywhere);
  Press(10048);
  EXPECT_TRUE(editor->modes.fillSwitch);
  ClickView(CellPoint(4, 4));
  EXPECT_EQ(Cell(ObjectKind::Floors, 19, 12).imageIndex, fill);
  EXPECT_EQ(Cell(ObjectKind::Floors, 0, 0).imageIndex, fill);
  EXPECT_FALSE(editor->modes.fillSwitch);
  EXPECT_FALSE(Control<QPushButton>(10048)->isChecked());

  // Border with a stone: the level's edge, not the inside.
  Trigger(5019);
  const int stone = editor->catalogue.current.imageIndex;
  Press(10014);
  EXPECT_EQ(Cell(ObjectKind::Stones, 0, 0).imageIndex, stone);
  EXPECT_EQ(Cell(ObjectKind::Stones, 19, 12).imageIndex, stone);
  EXPECT_EQ(Cell(ObjectKind::Stones, 10, 0).imageIndex, stone);
  EXPECT_TRUE(Cell(ObjectKind::Stones, 10, 6).empty());
}

TEST_F(ToolsTest, LogWindowHideClearAndMenuAgree) {
  Trigger(5022);
  EXPECT_TRUE(window->logWindow()->isVisible());
  EXPECT_TRUE(Menu(5022)->isChecked());
  editor->log.Append("first");
  editor->log.Append("second");
  auto* list = window->logWindow()->list();
  ASSERT_GE(list->count(), 2);
  EXPECT_EQ(list->item(list->count() - 1)->text(), "second");

  QTest::mouseClick(window->logWindow()->controls().control<QPushButton>(10061), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(window->logWindow()->isVisible());
  EXPECT_FALSE(Menu(5022)->isChecked());
  Trigger(5022);
  EXPECT_TRUE(window->logWindow()->isVisible());

  QTest::mouseClick(window->logWindow()->controls().control<QPushButton>(10023), Qt::LeftButton);
  Settle();
  EXPECT_EQ(list->count(), 0);
  editor->log.Append("again");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "again");
}

// Counts how often the list asks for the size of a line.
class CountingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++asked;
    return QStyledItemDelegate::sizeHint(option, index);
  }
  mutable long asked = 0;
};

TEST_F(ToolsTest, TheLogWindowMeasuresANewLineWithoutMeasuringAllTheOthersAgain) {
  Trigger(5022);
  ASSERT_TRUE(window->logWindow()->isVisible());
  auto* list = window->logWindow()->list();
  CountingDelegate delegate;
  list->setItemDelegate(&delegate);
  constexpr int kLines = 400;
  for (int i = 0; i < kLines; ++i) editor->log.Append("line " + std::to_string(i));
  Settle();
  EXPECT_EQ(list->item(list->count() - 1)->text(), "line 399");
  // Measuring every line again for each new one would ask some 80,000 times.
  EXPECT_LT(delegate.asked, 10L * kLines);
  list->setItemDelegate(nullptr);
}

TEST_F(ToolsTest, RubberBandModeHidesThePaletteAndPlacesNothing) {
  Press(10012);
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Rubberband");
  EXPECT_TRUE(Menu(5020)->isChecked());
  EXPECT_FALSE(window->paletteWindow()->isVisible());
  ClickView(CellPoint(2, 2));
  EXPECT_TRUE(Cell(ObjectKind::Actors, 2, 2).empty());
  Trigger(5020);
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Actors");
  EXPECT_FALSE(Menu(5020)->isChecked());
  EXPECT_TRUE(window->paletteWindow()->isVisible());
}

TEST_F(ToolsTest, ThePaletteWindowCannotBeClosed) {
  auto* palette = window->paletteWindow();
  ASSERT_TRUE(palette->isVisible());
  // Its window is its dock, floating.
  ASSERT_NE(palette->window()->windowHandle(), nullptr);
  // What the window manager does for Alt+F4 or a close request.
  EXPECT_FALSE(palette->window()->windowHandle()->close());
  Settle();
  EXPECT_TRUE(palette->isVisible());
  EXPECT_FALSE(palette->close());
  EXPECT_TRUE(palette->isVisible());
}

TEST_F(ToolsTest, LevelSettingsAreBoundBothWays) {
  auto* name = Control<QLineEdit>(10090);
  name->selectAll();
  QTest::keyClicks(name, "Marble Run");
  Settle();
  EXPECT_EQ(editor->document.settings().mapName, "Marble Run");
  QTest::keyClicks(Control<QLineEdit>(10704), "3");
  QTest::mouseClick(Control<QCheckBox>(10125), Qt::LeftButton, {}, QPoint(4, 4));
  Settle();
  EXPECT_EQ(editor->document.settings().forceX, "3");
  EXPECT_TRUE(editor->document.settings().shuffleOxyds);
  // And back: the core's state shows after a refresh.
  {
    const LevelDocument::Unrecorded building(editor->document);
    editor->document.ChangeSettings([&](LevelSettings& s) { s.author = "Someone"; });
    editor->document.ChangeSettings([&](LevelSettings& s) { s.resetAfterDeath = true; });
  }
  window->RefreshControls();
  EXPECT_EQ(Control<QLineEdit>(10013)->text(), "Someone");
  EXPECT_TRUE(Control<QCheckBox>(10112)->isChecked());
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

class LogFollowTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
};

TEST_F(LogFollowTest, TheLogFollowsNewLinesUnlessScrolledUp) {
  Trigger(5022);  // the log window
  QListWidget* list = window->logWindow()->list();
  for (int i = 0; i < 200; ++i) editor->log.Append("line " + std::to_string(i));
  Settle();
  QScrollBar* bar = list->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());  // the newest line shows
  bar->setValue(0);  // the user reads older lines
  editor->log.Append("one more");
  Settle();
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace quarrion::testing
