// The main window that grows, the zoom, and the cell cursor, on the real
// widgets: where the controls go, where clicks land, what the screen and a
// screen reader are told, and what is kept between runs.

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QWheelEvent>

#include "gui_support.h"
#include "editing/commands.h"
#include "editing/view_geometry.h"
#include "ui/map_view.h"
#include "ui/property_dialog.h"

namespace quarrion::testing {
namespace {

// The regions the widget is painted in.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

class ViewSizeTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
  // Every child of the client where it stands now.
  std::map<QWidget*, QRect> Places() const {
    std::map<QWidget*, QRect> places;
    for (QWidget* w : window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) places[w] = w->geometry();
    return places;
  }
  QString Status(const char* name) const {
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
      if (label->accessibleName() == name) return label->text();
    return QStringLiteral("<none>");
  }
  void Keys(QKeyCombination keys, QWidget* to = nullptr) {
    QTest::keyClick(to ? to : window->mapView(), keys.key(), keys.keyboardModifiers());
    Settle();
  }
  QImage Screen() const { return window->mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // How many pixels of the screen differ from the core's raster.
  int DifferingFromRaster() const {
    const QImage screen = Screen();
    const Picture& raster = window->mapView()->raster();
    if (screen.width() != raster.width || screen.height() != raster.height) return -1;
    int differing = 0;
    for (int y = 0; y < raster.height; ++y)
      for (int x = 0; x < raster.width; ++x)
        if ((screen.pixel(x, y) | 0xFF000000u) != (raster.at(x, y) | 0xFF000000u)) ++differing;
    return differing;
  }
};

TEST_F(ViewSizeTest, TheViewTakesTheRoomAndTheControlsKeepTheirPlacesBesideIt) {
  Trigger(command::kMapSize3x3);  // 58 x 37
  const QSize first = window->size();
  EXPECT_EQ(window->minimumSize(), first);
  const std::map<QWidget*, QRect> before = Places();
  window->resize(first + QSize(320, 160));
  Settle();

  EXPECT_EQ(window->mapView()->geometry(), QRect(9, 9, 960, 576));  // 30 x 18 cells
  EXPECT_EQ(std::make_pair(ColumnsShown(editor->view), RowsShown(editor->view)), std::make_pair(30, 18));
  auto moved = [&](QWidget* w) { return w->geometry().topLeft() - before.at(w).topLeft(); };
  EXPECT_EQ(moved(window->preview()), QPoint(320, 0));                  // the panel on the right
  EXPECT_EQ(moved(Control<QPushButton>(10050)), QPoint(320, 160));      // its buttons below the view's bottom
  EXPECT_EQ(moved(Control<QPushButton>(10014)), QPoint(0, 160));        // the tools below the view
  EXPECT_EQ(moved(Control<QPushButton>(10001)), QPoint(0, 160));
  auto* horizontal = Control<QScrollBar>(10181);
  auto* vertical = Control<QScrollBar>(10182);
  EXPECT_EQ(horizontal->geometry(), before.at(horizontal).adjusted(0, 160, 320, 160));
  EXPECT_EQ(vertical->geometry(), before.at(vertical).adjusted(320, 0, 320, 160));
  // The scroll bars' pages and ranges are the cells shown.
  EXPECT_EQ(horizontal->pageStep(), 30);
  EXPECT_EQ(horizontal->maximum(), 28);
  EXPECT_EQ(vertical->maximum(), 19);

  // The new cells take clicks, and the pointer's status tells of them.
  ClickView(CellPoint(25, 15));
  EXPECT_FALSE(Cell(ObjectKind::Actors, 25, 15).empty());
  MoveOver(window->mapView(), CellPoint(29, 17));
  EXPECT_EQ(Status("Position"), "x 29, y 17");
  EXPECT_EQ(DifferingFromRaster(), 0);

  // Back at the first size everything stands where it stood, the view's
  // offsets inside the level.
  vertical->setSliderPosition(19);
  Settle();
  window->resize(first);
  Settle();
  EXPECT_EQ(Places(), before);
  EXPECT_EQ(editor->view.y, 19);
  EXPECT_EQ(vertical->maximum(), 24);
}

TEST_F(ViewSizeTest, ZoomStepsByMenuAndKeysAndClicksFollowIt) {
  QAction* zoomIn = Menu(command::kZoomIn);
  ASSERT_NE(zoomIn, nullptr);
  EXPECT_EQ(zoomIn->text(), "Zoom &In");
  Keys(Qt::CTRL | Qt::Key_Equal, window.get());
  EXPECT_EQ(editor->view.zoom, 200);
  Keys(Qt::CTRL | Qt::Key_Plus, window.get());
  EXPECT_EQ(editor->view.zoom, 300);
  Keys(Qt::CTRL | Qt::Key_Minus, window.get());
  Keys(Qt::CTRL | Qt::Key_Minus, window.get());
  Keys(Qt::CTRL | Qt::Key_Minus, window.get());
  EXPECT_EQ(editor->view.zoom, 50);
  Keys(Qt::CTRL | Qt::Key_0, window.get());
  EXPECT_EQ(editor->view.zoom, 100);
  for (int i = 0; i < 3; ++i) Trigger(command::kZoomIn);
  EXPECT_EQ(editor->view.zoom, 400);
  EXPECT_FALSE(zoomIn->isEnabled());

  // At 200 % a cell is 64 pixels: the click, the drag, the pointer's status
  // and the band frame go by them.
  Trigger(command::kActualSize);
  Trigger(command::kZoomIn);
  Trigger(command::kMapSize3x3);  // the view at (0, 0)
  ClickView(QPoint(64 * 3 + 60, 64 * 2 + 3));
  EXPECT_FALSE(Cell(ObjectKind::Actors, 3, 2).empty());
  EXPECT_TRUE(Cell(ObjectKind::Actors, 4, 2).empty());
  // A drag over the cells of row 4: each is drawn again where it lies at this zoom.
  Trigger(command::kAllStones);
  PaintWatch watch(window->mapView());
  QTest::mousePress(window->mapView(), Qt::LeftButton, {}, QPoint(64 * 3 + 5, 64 * 4 + 5));
  MoveOver(window->mapView(), QPoint(64 * 6 + 5, 64 * 4 + 5), Qt::LeftButton);
  QTest::mouseRelease(window->mapView(), Qt::LeftButton, {}, QPoint(64 * 6 + 5, 64 * 4 + 5));
  Settle();
  for (int x = 3; x <= 6; ++x) {
    EXPECT_FALSE(Cell(ObjectKind::Stones, x, 4).empty()) << x;
    EXPECT_TRUE(watch.painted.contains(QRect(64 * x, 64 * 4, 64, 64))) << x;
  }
  MoveOver(window->mapView(), QPoint(64 * 9 + 1, 64 * 5 + 1));
  EXPECT_EQ(Status("Position"), "x 9, y 5");
  EXPECT_EQ(DifferingFromRaster(), 0);
  // Ctrl and the wheel still scroll sideways by one cell.
  const QPointF at(100, 100);
  QWheelEvent wheel(at, window->mapView()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->mapView(), &wheel);
  Settle();
  EXPECT_EQ(std::make_pair(editor->view.x, editor->view.y), std::make_pair(1, 0));
  EXPECT_EQ(Control<QScrollBar>(10181)->pageStep(), 10);
}

TEST_F(ViewSizeTest, TheZoomIsKeptBetweenRuns) {
  const QString file = QString::fromStdString((dir.path() / "view.ini").string());
  {
    QSettings store(file, QSettings::IniFormat);
    window->UseViewStore(&store);
    EXPECT_EQ(editor->view.zoom, 100);  // nothing kept yet
    Trigger(command::kZoomOut);
    window->UseViewStore(nullptr);
  }
  QSettings again(file, QSettings::IniFormat);
  EXPECT_EQ(again.value("zoom").toInt(), 50);
  Trigger(command::kActualSize);
  window->UseViewStore(&again);  // the next run's start
  EXPECT_EQ(editor->view.zoom, 50);
  window->UseViewStore(nullptr);
  again.setValue("zoom", 77);  // no step: the run starts at 100 %
  window->UseViewStore(&again);
  EXPECT_EQ(editor->view.zoom, 100);
  window->UseViewStore(nullptr);
}

TEST_F(ViewSizeTest, TheKeyboardPaintsErasesPicksAndOpensPropertiesAtTheCursor) {
  ClickView(CellPoint(2, 1), Qt::ShiftModifier);  // a pick of the floor: the cursor is at (2, 1)
  const std::string floor = editor->catalogue.current.text;
  Trigger(command::kAllStones);
  const std::string stone = editor->catalogue.current.text;
  ASSERT_EQ(stone.rfind("st-", 0), 0u);
  EXPECT_EQ(DifferingFromRaster(), 0);  // after a click no cursor is framed

  Keys(Qt::Key_Right);
  Keys(Qt::Key_Space);
  EXPECT_EQ(Cell(ObjectKind::Stones, 3, 1).objectName.view(), stone);
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Paint");
  EXPECT_EQ(Status("Position"), "x 3, y 1");
  QAccessibleInterface* map = QAccessible::queryAccessibleInterface(window->mapView());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->text(QAccessible::Description).toStdString(), "x 3, y 1: " + stone + " on " + floor);
  EXPECT_GT(DifferingFromRaster(), 0);  // the cursor is framed over the raster now

  Keys(Qt::Key_Down);
  Keys(Qt::SHIFT | Qt::Key_Space);  // a pick of the floor below
  EXPECT_EQ(editor->catalogue.current.text, floor);
  Keys(Qt::Key_Up);
  Keys(Qt::CTRL | Qt::Key_Space);   // the stone is the topmost object: it goes
  EXPECT_TRUE(Cell(ObjectKind::Stones, 3, 1).empty());
  EXPECT_EQ(Menu(command::kUndo)->text().remove('&'), "Undo Erase");

  // The Menu key and Shift+F10 open the property dialog of the cursor's cell.
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
    Keys(keys);
    auto* dialog = qobject_cast<PropertyDialog*>(window->propertyDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Floors");
    EXPECT_EQ(dialog->form().cell, CellIndex(3, 1));
    QTest::mouseClick(dialog->controls().control<QPushButton>(10103), Qt::LeftButton);  // OK
    Settle();
    ASSERT_EQ(window->propertyDialog(), nullptr);
  }
}

}  // namespace
}  // namespace quarrion::testing
