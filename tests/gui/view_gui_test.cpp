#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "gui_support.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"

namespace quarrion::testing {
namespace {

class ViewTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  QScrollBar* Horizontal() const { return Control<QScrollBar>(10181); }
  QScrollBar* Vertical() const { return Control<QScrollBar>(10182); }
  void Press(int button) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
    Settle();
  }
  // One wheel message over the map view, or over another widget of the window.
  void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* over = nullptr) {
    if (!over) over = window->mapView();
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
    Settle();
  }
  void MiniMapMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window->miniMap()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window->miniMap(), &event);
    Settle();
  }
  std::pair<int, int> View() const { return {editor->view.x, editor->view.y}; }
};

TEST_F(ViewTest, OneScreenLevelCannotScroll) {
  Horizontal()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  Vertical()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Wheel(-120);
  Wheel(-120, Qt::ControlModifier);
  MiniMapMouse(QEvent::MouseButtonPress, QPoint(79, 51), Qt::LeftButton);
  EXPECT_EQ(View(), std::make_pair(0, 0));
  EXPECT_EQ(Horizontal()->value(), 0);
}

TEST_F(ViewTest, ScrollBarsPageAndLineStepsStayInTheLevel) {
  Press(10009);  // 3x3: 58 x 37
  ASSERT_EQ(editor->document.levelw(), 58);
  EXPECT_EQ(Horizontal()->maximum(), 38);
  EXPECT_EQ(Vertical()->maximum(), 24);
  EXPECT_EQ(window->miniMap()->size(), QSize(232, 148));

  Horizontal()->setSliderPosition(30);  // a thumb drag
  Settle();
  EXPECT_EQ(View().first, 30);
  Horizontal()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  Settle();
  EXPECT_EQ(View().first, 38);  // not 50
  EXPECT_EQ(Horizontal()->value(), 38);
  Horizontal()->triggerAction(QAbstractSlider::SliderPageStepSub);
  Settle();
  EXPECT_EQ(View().first, 18);

  // The wheel moves the view; the arrow then starts from where the wheel left it.
  for (int i = 0; i < 5; ++i) Wheel(-120);
  EXPECT_EQ(View().second, 5);
  EXPECT_EQ(Vertical()->value(), 5);  // the thumb follows
  Vertical()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  Settle();
  EXPECT_EQ(View().second, 6);

  // Ctrl turns the wheel sideways; one message is one cell whatever its size.
  Wheel(720, Qt::ControlModifier);
  EXPECT_EQ(View(), std::make_pair(17, 6));
  Wheel(360);
  EXPECT_EQ(View(), std::make_pair(17, 5));

  // The view shows the scrolled cells.
  ClickView(CellPoint(0, 0));
  EXPECT_FALSE(Cell(ObjectKind::Actors, 17, 5).empty());
}

// Over the scroll bars a notch is one cell too, sideways only with Ctrl,
// whichever bar it is over.
TEST_F(ViewTest, TheWheelOverTheScrollBarsMovesOneCell) {
  Press(10009);
  Wheel(-120, Qt::NoModifier, Vertical());
  EXPECT_EQ(View(), std::make_pair(0, 1));
  Wheel(-120, Qt::NoModifier, Horizontal());
  EXPECT_EQ(View(), std::make_pair(0, 2));
  Wheel(-120, Qt::ControlModifier, Vertical());
  EXPECT_EQ(View(), std::make_pair(1, 2));
  Wheel(-360, Qt::ControlModifier, Horizontal());
  EXPECT_EQ(View(), std::make_pair(2, 2));
  Wheel(120, Qt::NoModifier, Horizontal());
  EXPECT_EQ(View(), std::make_pair(2, 1));
  EXPECT_EQ(Horizontal()->value(), 2);
  EXPECT_EQ(Vertical()->value(), 1);
}

TEST_F(ViewTest, MapSizeFromTheMenuResetsTheViewAndTicksItsRadioButton) {
  Press(10009);
  Horizontal()->setSliderPosition(10);
  Vertical()->setSliderPosition(5);
  Settle();
  ASSERT_EQ(View(), std::make_pair(10, 5));
  Trigger(5011);  // "2x2"
  EXPECT_EQ(View(), std::make_pair(0, 0));
  EXPECT_EQ(editor->document.levelw(), 39);
  EXPECT_EQ(editor->document.levelh(), 25);
  EXPECT_EQ(window->miniMap()->size(), QSize(156, 100));
  EXPECT_FALSE(Control<QPushButton>(10009)->isChecked());
  EXPECT_TRUE(Control<QPushButton>(10005)->isChecked());
  EXPECT_EQ(Horizontal()->value(), 0);
  EXPECT_EQ(Horizontal()->maximum(), 19);
  // The buttons move the check; exactly one is checked.
  Press(10004);
  int checked = 0;
  for (int b = 10001; b <= 10009; ++b) checked += Control<QPushButton>(b)->isChecked();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(Control<QPushButton>(10004)->isChecked());
  EXPECT_EQ(editor->document.levelw(), 39);
  EXPECT_EQ(editor->document.levelh(), 13);
}

TEST_F(ViewTest, MiniMapClickAndDragMoveTheView) {
  Press(10009);
  MiniMapMouse(QEvent::MouseButtonPress, QPoint(231, 147), Qt::LeftButton);
  EXPECT_EQ(View(), std::make_pair(38, 24));
  EXPECT_EQ(Horizontal()->value(), 38);
  MiniMapMouse(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
  EXPECT_EQ(View(), std::make_pair(0, 0));
  // A drag follows the pointer; a move without the button does nothing.
  MiniMapMouse(QEvent::MouseMove, QPoint(100, 50), Qt::LeftButton);
  EXPECT_EQ(View(), std::make_pair(15, 6));
  MiniMapMouse(QEvent::MouseButtonRelease, QPoint(100, 50), Qt::NoButton);
  MiniMapMouse(QEvent::MouseMove, QPoint(200, 120), Qt::NoButton);
  EXPECT_EQ(View(), std::make_pair(15, 6));
  // The mini map draws the view's outline where the view now is.
  window->miniMap()->repaint();
  const Picture& mini = window->miniMap()->raster();
  ASSERT_EQ(mini.width, 232);
  EXPECT_EQ(mini.at(60, 24) & 0xFFFFFFu, 0u);  // top-left corner of the outline at 4 * (15, 6)
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

class KeysTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
};

// The keys move the cell cursor; the view moves only when the cursor would
// leave it, and a page moves both.
TEST_F(KeysTest, ArrowsPagesHomeAndEndMoveTheCursorAndTheViewFollows) {
  QTest::mouseClick(Control<QPushButton>(10009), Qt::LeftButton);  // 58 x 37
  Settle();
  ClickView(CellPoint(0, 0), Qt::ShiftModifier);  // a pick: the view takes the keyboard, the cursor the cell
  struct Step {
    Qt::Key key;
    int times;
    std::pair<int, int> cursor, view;
  };
  const Step steps[] = {
      {Qt::Key_Right, 1, {1, 0}, {0, 0}},    {Qt::Key_Down, 1, {1, 1}, {0, 0}},
      {Qt::Key_PageDown, 1, {1, 14}, {0, 13}}, {Qt::Key_End, 1, {1, 36}, {0, 24}},
      {Qt::Key_Home, 1, {1, 0}, {0, 0}},     {Qt::Key_Left, 2, {0, 0}, {0, 0}},
      {Qt::Key_Right, 20, {20, 0}, {1, 0}},  // one past the right edge: the view follows by one
      {Qt::Key_Right, 40, {57, 0}, {38, 0}},  // and stops at the level's edge
  };
  for (const Step& s : steps) {
    for (int i = 0; i < s.times; ++i) QTest::keyClick(window->mapView(), s.key);
    Settle();
    EXPECT_EQ(std::make_pair(editor->view.cursorX, editor->view.cursorY), s.cursor) << s.key;
    EXPECT_EQ(std::make_pair(editor->view.x, editor->view.y), s.view) << s.key;
  }
  EXPECT_EQ(Control<QScrollBar>(10181)->value(), 38);  // the scroll bars follow
}

}  // namespace
}  // namespace quarrion::testing
