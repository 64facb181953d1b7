#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "editing/commands.h"
#include "ui/palette_window.h"
#include "gui_support.h"
#include "ui/focus_frame.h"
#include "ui/map_view.h"

namespace quarrion::testing {
namespace {

class MapViewTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  int Actor() const { return editor->catalogue.current.imageIndex; }
};

TEST_F(MapViewTest, ClickPaintsTheCellDrawnUnderThePointer) {
  ASSERT_EQ(editor->catalogue.current.kind, ObjectKind::Actors);
  // The last pixel of cell (3, 2) and the first of (4, 2): each edge paints its own cell.
  ClickView(CellPoint(3, 2, 31, 31));
  ClickView(CellPoint(4, 2, 0, 0));
  EXPECT_EQ(Cell(ObjectKind::Actors, 3, 2).imageIndex, Actor());
  EXPECT_EQ(Cell(ObjectKind::Actors, 4, 2).imageIndex, Actor());
  EXPECT_TRUE(Cell(ObjectKind::Actors, 2, 2).empty());
  EXPECT_TRUE(Cell(ObjectKind::Actors, 3, 1).empty());
  EXPECT_TRUE(Cell(ObjectKind::Actors, 5, 2).empty());
  // Left of and above the view is over no cell: a click on the window there places nothing.
  QTest::mouseClick(window->client(), Qt::LeftButton, {}, QPoint(4, 4));
  Settle();
  EXPECT_TRUE(Cell(ObjectKind::Actors, 0, 0).empty());
}

TEST_F(MapViewTest, CtrlErasesAndShiftPicks) {
  ClickView(CellPoint(7, 7));
  ASSERT_FALSE(Cell(ObjectKind::Actors, 7, 7).empty());
  ClickView(CellPoint(7, 7), Qt::ControlModifier);
  EXPECT_TRUE(Cell(ObjectKind::Actors, 7, 7).empty());

  // A stone at (5, 5); back to the actors; Shift-click picks the stone.
  QTest::mouseClick(Control<QPushButton>(10161), Qt::LeftButton);
  Settle();
  const std::string stone = editor->catalogue.current.text;
  ClickView(CellPoint(5, 5));
  QTest::mouseClick(Control<QPushButton>(10011), Qt::LeftButton);
  Settle();
  ASSERT_EQ(Control<QLabel>(10094)->text(), "Actors");
  ClickView(CellPoint(5, 5), Qt::ShiftModifier);
  EXPECT_EQ(Control<QLabel>(10028)->text().toStdString(), stone);
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Stones");
  EXPECT_TRUE(Cell(ObjectKind::Actors, 5, 5).empty());  // picking placed nothing
}

TEST_F(MapViewTest, RightClickOpensTheTopmostObjectsDialogAndPlacesNothing) {
  ClickView(CellPoint(2, 2), Qt::NoModifier, Qt::RightButton);
  ASSERT_NE(window->propertyDialog(), nullptr);
  EXPECT_EQ(window->propertyDialog()->windowTitle(), "Floors");
  EXPECT_TRUE(Cell(ObjectKind::Actors, 2, 2).empty());
  EXPECT_EQ(editor->catalogue.current.kind, ObjectKind::Actors);
  // Outside the view no second dialog opens, and the window closes with one open.
  QTest::mouseClick(window->client(), Qt::RightButton, {}, QPoint(4, 4));
  Settle();
}

TEST_F(MapViewTest, PointerDisplayShowsTheViewCellOrDashes) {
  auto column = [&] { return Control<QLabel>(10037)->text(); };
  auto row = [&] { return Control<QLabel>(10038)->text(); };
  MoveOver(window->mapView(), CellPoint(19, 12, 31, 31));
  EXPECT_EQ(column(), "19");
  EXPECT_EQ(row(), "12");
  MoveOver(window->mapView(), CellPoint(0, 0, 0, 0));
  EXPECT_EQ(column(), "0");
  EXPECT_EQ(row(), "0");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window->mapView(), &leave);
  Settle();
  EXPECT_EQ(column(), "-");
  EXPECT_EQ(row(), "-");
}

TEST_F(MapViewTest, TheScreenShowsTheCoreRasterUnchanged) {
  ClickView(CellPoint(3, 2));
  const QImage screen = window->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Picture& raster = window->mapView()->raster();
  ASSERT_EQ(screen.size(), QSize(640, 416));
  ASSERT_EQ(raster.width, 640);
  int differing = 0;
  for (int y = 0; y < 416; ++y)
    for (int x = 0; x < 640; ++x)
      if ((screen.pixel(x, y) | 0xFF000000u) != (raster.at(x, y) | 0xFF000000u)) ++differing;
  EXPECT_EQ(differing, 0);

  // The actor shows the floor through its magenta pixels.
  const Picture* floor = editor->images.pictureOfImage(Cell(ObjectKind::Floors, 3, 2).imageIndex);
  const Picture* actor = editor->images.pictureOfImage(Actor());
  ASSERT_TRUE(floor && actor);
  int seeThrough = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool clear = (actor->at(x, y) & 0xFFFFFFu) == (kMagenta & 0xFFFFFFu);
      seeThrough += clear;
      const Pixel want = clear ? floor->at(x, y) : actor->at(x, y);
      ASSERT_EQ(screen.pixel(96 + x, 64 + y) | 0xFF000000u, want | 0xFF000000u) << x << "," << y;
    }
  EXPECT_GT(seeThrough, 0);
}

TEST_F(MapViewTest, ShowGridDrawsTheGridAndNeverChecksItsMenuItem) {
  const Pixel before = (window->mapView()->grab().toImage().pixel(32, 1) | 0xFF000000u);
  Trigger(5021);
  EXPECT_TRUE(editor->view.gridShown);
  EXPECT_FALSE(Menu(5021)->isChecked());
  window->mapView()->repaint();
  const Picture& raster = window->mapView()->raster();
  // Dotted black outlines along the cells' left edges.
  int black = 0;
  for (int y = 0; y < 32; ++y) black += (raster.at(32, y) & 0xFFFFFFu) == 0;
  EXPECT_GE(black, 8);
  Trigger(5021);
  EXPECT_FALSE(editor->view.gridShown);
  EXPECT_FALSE(Menu(5021)->isChecked());
  window->mapView()->repaint();
  EXPECT_EQ(window->mapView()->raster().at(32, 1) | 0xFF000000u, before);
}

TEST_F(MapViewTest, ExpertButtonTogglesTheCaption) {
  auto* expert = Control<QPushButton>(10180);
  QTest::mouseClick(expert, Qt::LeftButton);
  Settle();
  EXPECT_EQ(window->windowTitle(), "Quarrion 1.0 EXPERT");
  QTest::mouseClick(expert, Qt::LeftButton);
  Settle();
  EXPECT_EQ(window->windowTitle(), "Quarrion 1.0");
}

TEST_F(MapViewTest, WithoutTheCursorOptionThePointerStaysAnArrow) {
  MoveOver(window->mapView(), CellPoint(1, 1), Qt::NoButton, Qt::ControlModifier);
  QTest::keyPress(window->mapView(), Qt::Key_Control);
  Settle();
  EXPECT_EQ(window->mapView()->cursor().shape(), Qt::ArrowCursor);
  QTest::keyRelease(window->mapView(), Qt::Key_Control);
}

class CursorOptionTest : public MapViewTest {
 protected:
  std::string SettingsText() const override { return "[OPTIONS]\nEE_Cursor=1\n"; }
};

TEST_F(CursorOptionTest, CustomCursorsFollowTheKeys) {
  ASSERT_EQ(editor->settings.cursorOption, 1);
  auto* view = window->mapView();
  MoveOver(view, CellPoint(1, 1));
  EXPECT_EQ(editor->view.pointer.cursor, CursorShape::Paint);
  EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
  QTest::keyPress(view, Qt::Key_Control);
  Settle();
  EXPECT_EQ(editor->view.pointer.cursor, CursorShape::Erase);
  QTest::keyRelease(view, Qt::Key_Control);
  Settle();
  EXPECT_EQ(editor->view.pointer.cursor, CursorShape::Paint);
  QTest::keyPress(view, Qt::Key_Shift);
  Settle();
  EXPECT_EQ(editor->view.pointer.cursor, CursorShape::Pick);
  QTest::keyRelease(view, Qt::Key_Shift);
  Settle();
  EXPECT_EQ(editor->view.pointer.cursor, CursorShape::Paint);
}

// The map has the keyboard at start-up, so the first arrow keys move the view,
// and again after a click; a frame shows it. Tab reaches the map and, from
// it, the palette, and goes back into the main window from there.
TEST_F(MapViewTest, TheMapHasTheKeyboardAtStartAndOnAClickAndTabReachesItAndThePalette) {
  MapView* view = window->mapView();
  EXPECT_EQ(QApplication::focusWidget(), view);
  // The frame stands around the view, which shows the core's raster unchanged.
  auto frameColour = [&] {
    const QPoint corner = view->geometry().topLeft() - QPoint(kFocusFrameOutset, kFocusFrameOutset);
    return window->client()->grab().toImage().pixelColor(corner);
  };
  const QColor framed = frameColour();
  EXPECT_EQ(framed, window->client()->palette().color(QPalette::Active, QPalette::Highlight));
  auto* mapName = window->controls().control<QLineEdit>(10090);
  mapName->setFocus();
  Settle();
  EXPECT_NE(frameColour(), framed);  // the frame goes with the focus
  ClickView(CellPoint(5, 5));
  EXPECT_EQ(QApplication::focusWidget(), view);
  EXPECT_EQ(frameColour(), framed);

  QTest::keyClick(view, Qt::Key_Tab);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), window->paletteWindow());
  EXPECT_TRUE(window->paletteWindow()->isActiveWindow());
  QTest::keyClick(window->paletteWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_Tab);
  QTest::keyClick(window->paletteWindow(), Qt::Key_Tab);
  Settle();
  // On into the main window: to what Tab takes after the map there.
  EXPECT_TRUE(window->isActiveWindow());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), view);
  EXPECT_EQ(QApplication::focusWidget()->window(), window.get());
  // And round through the window's controls to the map again.
  for (int i = 0; i < 60 && QApplication::focusWidget() != view; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
  }
  EXPECT_EQ(QApplication::focusWidget(), view);
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

class StatusBarTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  QString Field(const char* name) const {
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
      if (label->accessibleName() == name) return label->text();
    return QStringLiteral("<none>");
  }
};

TEST_F(StatusBarTest, FollowsThePointer) {
  ClickView(CellPoint(3, 2));  // an actor on the floor
  MoveOver(window->mapView(), CellPoint(3, 2));
  EXPECT_EQ(Field("Position"), "x 3, y 2");
  EXPECT_TRUE(Field("Objects").startsWith("ac-")) << Field("Objects").toStdString();
  EXPECT_TRUE(Field("Objects").endsWith(" on fl-normal")) << Field("Objects").toStdString();
  EXPECT_EQ(Field("Level Size"), "20 x 13");
  EXPECT_EQ(Field("Undo"), "Undo Paint");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window->mapView(), &leave);
  Settle();
  EXPECT_EQ(Field("Position"), "");
}

// After a key the status tells of the cell cursor's cell, after a mouse move
// of the pointer's, in the view where the keys have moved it.
TEST_F(StatusBarTest, TellsOfTheCursorAfterAKeyAndOfThePointerAfterAMove) {
  Trigger(command::kMapSize3x3);
  MoveOver(window->mapView(), CellPoint(3, 2));
  ASSERT_EQ(Field("Position"), "x 3, y 2");
  window->mapView()->setFocus();
  for (int i = 0; i < 20; ++i) QTest::keyClick(window->mapView(), Qt::Key_Right);
  Settle();
  ASSERT_EQ(editor->view.x, 1);
  EXPECT_EQ(Field("Position"), "x 20, y 0");
  MoveOver(window->mapView(), CellPoint(3, 2, 17));
  EXPECT_EQ(Field("Position"), "x 4, y 2");
}

}  // namespace
}  // namespace quarrion::testing
