// The tool windows as docks, their kept layout, and the palette's filter
// field and keyboard.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QToolButton>

#include "gui_support.h"
#include "editing/commands.h"
#include "editing/palette_layout.h"
#include "model/text_util.h"
#include "ui/log_window.h"
#include "ui/mini_map_window.h"
#include "ui/palette_panel.h"
#include "ui/palette_window.h"
#include "ui/problems_window.h"
#include "ui/drawn_icons_style.h"
#include "ui/tool_dock.h"

namespace quarrion::testing {
namespace {

class DockTest : public GuiTest {
 protected:
  ToolDock* Dock(QWidget* content) const { return DockOf(content); }
  ToolDock* PaletteDock() const { return Dock(window->paletteWindow()); }
  ToolDock* MiniMapDock() const { return Dock(window->miniMap()); }
  // The editor made again over the same store, as the next run makes it.
  void Restart(QSettings& store) {
    window->close();
    Settle();
    window.reset();
    editor = std::make_unique<Editor>(desktop);
    editor->files.directories.start = dir.path();
    editor->places.gfxDirectory = QUARRION_GFX;
    window = std::make_unique<MainWindow>(*editor, desktop);
    window->UseRecentStore(&store);
    Start();
    Settle();
  }
};

TEST_F(DockTest, ToolWindowsFloatInDocksThatDockToASideAndFloatAgain) {
  Start();
  Settle();
  for (QWidget* content : std::initializer_list<QWidget*>{window->paletteWindow(), window->miniMap(), window->logWindow(),
                                                         window->problemsWindow()}) {
    ToolDock* dock = Dock(content);
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isFloating()) << dock->objectName().toStdString();
    EXPECT_FALSE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_FALSE(dock->objectName().isEmpty());
  }
  EXPECT_TRUE(PaletteDock()->isVisible());
  EXPECT_FALSE(Dock(window->logWindow())->isVisible());

  // Docked to the left, the main window grows by the palette and the map keeps its size.
  const QSize before = window->size();
  const QSize client = window->client()->size();
  window->addDockWidget(Qt::LeftDockWidgetArea, PaletteDock());
  PaletteDock()->setFloating(false);
  Settle();
  EXPECT_EQ(window->dockWidgetArea(PaletteDock()), Qt::LeftDockWidgetArea);
  EXPECT_TRUE(window->paletteWindow()->isVisible());
  EXPECT_EQ(window->paletteWindow()->window(), window.get());
  EXPECT_EQ(window->client()->size(), client);
  EXPECT_GE(window->width(), before.width() + window->paletteWindow()->width());
  // A click on a tile still picks it.
  ClickPaletteEntry(1);
  EXPECT_EQ(editor->catalogue.current.text, editor->catalogue.palette.entries.at(1));
  // Hidden and shown by the editor as before (rubber-band mode takes the palette away).
  Trigger(5020);
  EXPECT_FALSE(window->paletteWindow()->isVisible());
  Trigger(5020);
  EXPECT_TRUE(window->paletteWindow()->isVisible());

  // Floated again, the palette leaves its room to the map: the window, which
  // the user sizes, keeps its size.
  const QSize docked = window->size();
  PaletteDock()->setFloating(true);
  Settle();
  EXPECT_EQ(window->size(), docked);
  EXPECT_GE(window->client()->width(), client.width() + window->paletteWindow()->width());
  EXPECT_EQ(window->paletteWindow()->window(), PaletteDock());
}

TEST_F(DockTest, WindowDockToolWindowsDocksAndFloatsThemFromTheKeyboard) {
  Start();
  Settle();
  QAction* item = Menu(command::kDockToolWindows);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isChecked());
  const QSize client = window->client()->size();
  Trigger(command::kDockToolWindows);
  Settle();
  for (ToolDock* dock : window->findChildren<ToolDock*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_FALSE(dock->isFloating()) << dock->objectName().toStdString();
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea) << dock->objectName().toStdString();
  }
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(window->paletteWindow()->window(), window.get());
  EXPECT_GE(window->client()->width(), client.width());  // the map keeps its room
  Trigger(command::kDockToolWindows);
  Settle();
  for (ToolDock* dock : window->findChildren<ToolDock*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(dock->isFloating()) << dock->objectName().toStdString();
  EXPECT_FALSE(item->isChecked());
  // Docked by the mouse one by one, the item follows once all are docked.
  for (ToolDock* dock : window->findChildren<ToolDock*>(Qt::FindDirectChildrenOnly)) dock->setFloating(false);
  Settle();
  EXPECT_TRUE(item->isChecked());
}

TEST_F(DockTest, AFloatingPaletteThatGrowsStaysOnTheScreen) {
  Start();
  Settle();
  const QRect screen = window->screen()->availableGeometry();
  ToolDock* dock = PaletteDock();
  // Against the screen's lower right corner with the actors' small palette.
  dock->move(screen.right() - dock->frameGeometry().width(), screen.bottom() - dock->frameGeometry().height());
  Settle();
  const QSize small = dock->frameGeometry().size();
  window->Dispatch(10161);  // every stone
  Settle();
  ASSERT_GT(dock->frameGeometry().width(), small.width());
  EXPECT_TRUE(screen.contains(dock->frameGeometry())) << dock->frameGeometry().x() << "," << dock->frameGeometry().y();
}

TEST_F(DockTest, TheLayoutIsKeptBetweenRunsAndFloatingDocksStartApartOnTheScreen) {
  TempDir storeDir;
  QSettings store(QString::fromStdString((storeDir / "recent.ini").string()), QSettings::IniFormat);
  window->UseRecentStore(&store);
  Start();
  Settle();
  // The palette docked to the right; the mini map over the log, half past the screen's edge.
  window->addDockWidget(Qt::RightDockWidgetArea, PaletteDock());
  PaletteDock()->setFloating(false);
  Trigger(5022);  // the log shown
  const QRect screen = window->screen()->availableGeometry();
  Dock(window->logWindow())->move(screen.right() - 200, screen.top() + 40);
  MiniMapDock()->move(screen.right() - 190, screen.top() + 50);
  Settle();
  Trigger(5022);  // and hidden again: the editor says which docks show
  Restart(store);

  EXPECT_FALSE(PaletteDock()->isFloating());
  EXPECT_EQ(window->dockWidgetArea(PaletteDock()), Qt::RightDockWidgetArea);
  EXPECT_TRUE(window->paletteWindow()->isVisible());
  EXPECT_TRUE(MiniMapDock()->isFloating());
  EXPECT_TRUE(window->miniMap()->isVisible());
  EXPECT_FALSE(window->logWindow()->isVisible());
  Trigger(5022);
  Settle();
  const QRect miniMap = MiniMapDock()->frameGeometry();
  const QRect log = Dock(window->logWindow())->frameGeometry();
  EXPECT_TRUE(screen.contains(miniMap));
  EXPECT_TRUE(screen.contains(log));
  EXPECT_FALSE(miniMap.intersects(log));
}

TEST_F(DockTest, TheFilterFieldShowsTheTilesHoldingItsTextAndEscapeClearsIt) {
  Start();
  auto* panel = qobject_cast<PalettePanel*>(PaletteDock()->widget());
  ASSERT_NE(panel, nullptr);
  QLineEdit* filter = panel->filter();
  EXPECT_FALSE(filter->accessibleName().isEmpty());
  const std::vector<std::string> actors = editor->catalogue.palette.entries.items();
  const QSize small = window->paletteWindow()->size();

  filter->setFocus();
  QTest::keyClicks(filter, "oxyd");
  Settle();
  const auto& shown = editor->catalogue.palette.entries.items();
  ASSERT_GT(shown.size(), 2u);
  for (const std::string& name : shown) EXPECT_NE(ToLowerAscii(name).find("oxyd"), std::string::npos) << name;
  const PaletteGrid grid = CurrentPaletteGrid(editor->catalogue);
  EXPECT_EQ(window->paletteWindow()->size(), QSize(PaletteClientWidth(grid), PaletteClientHeight(grid)));
  EXPECT_NE(window->paletteWindow()->size(), small);
  // A tile of the filtered palette is picked as any other.
  ClickPaletteEntry(0);
  EXPECT_EQ(editor->catalogue.current.text, shown.at(0));

  QTest::keyClick(filter, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(filter->text().isEmpty());
  EXPECT_EQ(editor->catalogue.palette.entries.items(), actors);
  EXPECT_EQ(window->paletteWindow()->size(), small);

  // Typing in the palette itself goes on in the field; a layer's button drops the filter.
  window->paletteWindow()->setFocus();
  QTest::keyClicks(window->paletteWindow(), "ball");
  Settle();
  EXPECT_EQ(filter->text(), "ball");
  EXPECT_EQ(editor->catalogue.filter, "ball");
  window->Dispatch(10161);
  Settle();
  EXPECT_TRUE(filter->text().isEmpty());
  EXPECT_TRUE(editor->catalogue.palette.entries.at(0).starts_with("st-"));
}

// Under the program's own style the field's clear button has its drawn
// cross, shows while there is text and empties the field.
TEST_F(DockTest, TheFilterFieldsClearButtonIsDrawnAndClearsIt) {
  QApplication::setStyle(new DrawnIconsStyle);
  window.reset();
  editor = std::make_unique<Editor>(desktop);
  editor->files.directories.start = dir.path();
  editor->places.gfxDirectory = QUARRION_GFX;
  window = std::make_unique<MainWindow>(*editor, desktop);
  Start();
  QLineEdit* filter = qobject_cast<PalettePanel*>(PaletteDock()->widget())->filter();
  const std::vector<std::string> actors = editor->catalogue.palette.entries.items();
  auto* clear = filter->findChild<QToolButton*>();
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->accessibleName(), "Clear filter");
  EXPECT_FALSE(clear->isVisible());
  filter->setFocus();
  QTest::keyClicks(filter, "oxyd");
  Settle();
  ASSERT_TRUE(clear->isVisible());
  const QImage cross = clear->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  int drawn = 0;
  for (int y = 0; y < cross.height(); ++y)
    for (int x = 0; x < cross.width(); ++x) drawn += qAlpha(cross.pixel(x, y)) > 0;
  EXPECT_GT(drawn, 10);
  QTest::mouseClick(clear, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(filter->text().isEmpty());
  EXPECT_EQ(editor->catalogue.palette.entries.items(), actors);
  window.reset();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(DockTest, ThePalettesTilesAreListItemsChosenWithTheArrowsAndReturn) {
  Start();
  PaletteWindow* palette = window->paletteWindow();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(palette);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  const TextList& entries = editor->catalogue.palette.entries;
  ASSERT_EQ(list->childCount(), entries.count());
  for (int k = 0; k < entries.count(); ++k) {
    QAccessibleInterface* item = list->child(k);
    ASSERT_NE(item, nullptr) << k;
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), entries.at(k));
    EXPECT_EQ(list->indexOfChild(item), k);
    EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
  }

  // The keyboard starts at the current item's tile, the first.
  palette->activateWindow();
  palette->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_EQ(palette->keyEntry(), 0);
  const int columns = editor->catalogue.paletteGrid.columns;
  QTest::keyClick(palette, Qt::Key_Right);
  QTest::keyClick(palette, Qt::Key_Down);
  const int framed = 1 + columns;
  ASSERT_LT(framed, entries.count());
  EXPECT_EQ(palette->keyEntry(), framed);
  EXPECT_EQ(list->focusChild(), list->child(framed));
  EXPECT_TRUE(list->child(framed)->state().focused);
  QTest::keyClick(palette, Qt::Key_Return);
  Settle();
  EXPECT_EQ(editor->catalogue.current.text, entries.at(framed));
  EXPECT_TRUE(list->child(framed)->state().selected);
  EXPECT_FALSE(list->child(0)->state().selected);
  QTest::keyClick(palette, Qt::Key_End);
  EXPECT_EQ(palette->keyEntry(), entries.count() - 1);
}

}  // namespace
}  // namespace quarrion::testing
