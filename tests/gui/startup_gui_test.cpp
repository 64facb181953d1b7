#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "editing/palette_layout.h"
#include "editing/places.h"
#include "ui/help_dialogs.h"
#include "ui/palette_window.h"
#include "gui_support.h"
#include "ui/log_window.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"
#include "ui/qt_font.h"
#include "ui/tool_dock.h"
#include "ui/wait_window.h"

namespace quarrion::testing {
namespace {

using StartupTest = GuiTest;

TEST_F(StartupTest, FirstShowRunsStartUpAndTheWindowsShowItsState) {
  EXPECT_TRUE(editor->modes.startupPending);
  Start();
  EXPECT_FALSE(editor->modes.startupPending);
  EXPECT_EQ(window->windowTitle(), "Quarrion 1.0");

  // Mode "Actors", the actor images in the palette, the first of them current.
  EXPECT_EQ(Control<QLabel>(10094)->text(), "Actors");
  ASSERT_GT(editor->catalogue.palette.entries.count(), 0);
  for (const auto& entry : editor->catalogue.palette.entries.items()) EXPECT_TRUE(entry.starts_with("ac-")) << entry;
  EXPECT_EQ(Control<QLabel>(10028)->text().toStdString(), editor->catalogue.palette.entries.at(0));
  EXPECT_NE(editor->catalogue.current.imageIndex, -1);

  // 20 x 13 with the radio button "1x1" checked and the view unable to move.
  EXPECT_EQ(editor->document.levelw(), 20);
  EXPECT_EQ(editor->document.levelh(), 13);
  EXPECT_TRUE(Control<QPushButton>(10001)->isChecked());
  EXPECT_EQ(Control<QScrollBar>(10181)->maximum(), 0);
  EXPECT_EQ(Control<QScrollBar>(10181)->pageStep(), 20);
  EXPECT_EQ(Control<QScrollBar>(10182)->maximum(), 0);
  EXPECT_EQ(Control<QScrollBar>(10182)->pageStep(), 13);

  EXPECT_EQ(Control<QLineEdit>(10090)->text(), "Map 001");
  EXPECT_EQ(Control<QLineEdit>(10013)->text(), "_VYK");
  EXPECT_EQ(Control<QListWidget>(10019)->count(), 28);
  EXPECT_EQ(Control<QListWidget>(10019)->item(14)->text(), "Explosivea");

  // The tool windows: mini map and palette shown, log and wait window hidden.
  EXPECT_TRUE(window->miniMap()->isVisible());
  EXPECT_EQ(window->miniMap()->size(), QSize(80, 52));
  EXPECT_TRUE(window->paletteWindow()->isVisible());
  const PaletteGrid grid = CurrentPaletteGrid(editor->catalogue);
  EXPECT_EQ(window->paletteWindow()->size(), QSize(PaletteClientWidth(grid), PaletteClientHeight(grid)));
  EXPECT_FALSE(window->logWindow()->isVisible());
  EXPECT_FALSE(window->waitWindow()->isVisible());
  EXPECT_EQ(window->logWindow()->windowTitle(), "Log");
  EXPECT_EQ(window->miniMap()->windowTitle(), "Mini Map");
  EXPECT_FALSE(window->logWindow()->windowFlags().testFlag(Qt::WindowCloseButtonHint));

  // No menu item is checked yet.
  for (int command : {5016, 5017, 5018, 5019, 5020, 5021, 5022}) EXPECT_FALSE(Menu(command)->isChecked()) << command;
}

// Counts the show events of a widget.
class ShowCounter : public QObject {
 public:
  int shown = 0;
  int painted = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    if (event->type() == QEvent::Paint) ++painted;
    return false;
  }
};

TEST_F(StartupTest, TheWaitWindowIsShownWhileTheTilesLoad) {
  ShowCounter counter;
  window->waitWindow()->installEventFilter(&counter);
  Start();
  EXPECT_EQ(counter.shown, 1);
  // Drawn before the load takes the thread, and once.
  EXPECT_EQ(counter.painted, 1);
  EXPECT_FALSE(window->waitWindow()->isVisible());
  const auto labels = window->waitWindow()->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front()->text(), "Loading Graphics ... stand by.");
  EXPECT_TRUE(window->waitWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Whether the main window was on its way to the screen when each tool
// window came there.
class ToolWindowShows : public QObject {
 public:
  explicit ToolWindowShows(QWidget* main) : main_(main) {}
  std::map<std::string, bool> mainWasThere;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && qobject_cast<ToolDock*>(widget) && widget->isWindow())
      mainWasThere[widget->objectName().toStdString()] = main_->windowHandle() && main_->windowHandle()->isVisible();
    return false;
  }

 private:
  QWidget* main_;
};

// As when the start-up sequence runs in the main window's first paint: the
// palette and the mini map come after the main window, which keeps the keyboard.
TEST_F(StartupTest, ThePaletteAndMiniMapComeOnTheScreenAfterTheMainWindow) {
  ToolWindowShows shows(window.get());
  qApp->installEventFilter(&shows);
  Start();
  qApp->removeEventFilter(&shows);
  EXPECT_EQ(shows.mainWasThere, (std::map<std::string, bool>{{"Mini Map", true}, {"Palette", true}}));
  EXPECT_TRUE(window->mapView()->hasFocus() || QApplication::focusWidget() == window->mapView());
}

TEST_F(StartupTest, WindowGeometryFollowsTheTemplate) {
  Start();
  // The map view: exactly 640 x 416 at 8 plus a border of one pixel.
  EXPECT_EQ(window->mapView()->geometry(), QRect(9, 9, 640, 416));
  EXPECT_EQ(window->preview()->geometry(), QRect(23 * 32 + 9, 9, 32, 32));
  // The client area is the template's 537 x 304 dialog units at 6 x 14 base units.
  EXPECT_EQ(window->client()->size(), QSize(806, 532));
  // Scroll bars just outside the view, below and to the right.
  EXPECT_EQ(Control<QScrollBar>(10181)->geometry(), QRect(11, 429, 643, 14));
  EXPECT_EQ(Control<QScrollBar>(10182)->geometry().left(), 654);
  // What the template hides is not made, so it is not on screen: the map
  // area is only a place, and the variant-name list (10108) never has a
  // selection for its notification to act on.
  EXPECT_EQ(window->controls().widget(10053), nullptr);
  EXPECT_EQ(window->controls().widget(10058), nullptr);
  EXPECT_EQ(window->controls().widget(10108), nullptr);
  EXPECT_EQ(window->controls().Place("Map Area"), QRect(11, 11, 643, 416));
  // The palette window starts at 538, 80 dialog units (6 x 13) from the client origin.
  const QPoint origin = window->client()->mapToGlobal(QPoint(0, 0));
  // (or just right of the main window's frame, where that reaches further).
  // Each tool window's window is its dock, floating.
  const QWidget* palette = window->paletteWindow()->window();
  EXPECT_EQ(palette->pos(), QPoint(std::max(origin.x() + 807, window->frameGeometry().right() + 1), origin.y() + 130));
  // The mini map below the palette.
  EXPECT_EQ(window->miniMap()->window()->pos(), palette->pos() + QPoint(0, palette->frameGeometry().height() + 8));
  // The one font of every window, where Debian's DejaVu fonts are installed.
  if (QFile::exists("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf")) {
    EXPECT_TRUE(DialogFontIsDejaVu());
    EXPECT_EQ(window->client()->font().pixelSize(), 11);
  }
  // Shortcuts are shown in the menu.
  EXPECT_EQ(Menu(5003)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  // "Save" takes Ctrl+S; the pack save that always asks has Ctrl+Shift+S.
  EXPECT_EQ(Menu(6003)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(Menu(5006)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  EXPECT_EQ(Menu(5001)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST_F(StartupTest, ExitClosesTheProgramAndItsToolWindows) {
  Start();
  Trigger(5022);  // the log shown too
  ASSERT_TRUE(window->logWindow()->isVisible());
  QTest::mouseClick(Control<QPushButton>(10043), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(editor->modes.quitRequested);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->miniMap()->isVisible());
  EXPECT_FALSE(window->paletteWindow()->isVisible());
  EXPECT_FALSE(window->logWindow()->isVisible());
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheToolWindowsToo) {
  Start();
  window->close();
  Settle();
  EXPECT_FALSE(window->miniMap()->isVisible());
  EXPECT_FALSE(window->paletteWindow()->isVisible());
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

class NamesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
};

// A screen reader tells the fields, lists and views apart by their names.
TEST_F(NamesTest, TheMainWindowsFieldsListsAndViewsHaveNames) {
  const std::pair<int, const char*> named[] = {
      {10090, "Map Name"}, {10013, "Author"}, {10704, "Constant Force X"}, {10705, "Constant Force Y"}, {10019, "Groups"}};
  for (const auto& [number, name] : named) EXPECT_EQ(window->controls().widget(number)->accessibleName(), name) << number;
  EXPECT_EQ(window->mapView()->accessibleName(), "Map");
  EXPECT_EQ(window->paletteWindow()->accessibleName(), "Palette");
  EXPECT_EQ(window->miniMap()->accessibleName(), "Mini Map");
  // Every field, list and scroll bar, and every button without a caption, has a name of its own.
  for (const auto& [number, widget] : window->controls().controls) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget) || qobject_cast<QScrollBar*>(widget) ||
        (button && button->text().isEmpty())) {
      EXPECT_FALSE(widget->accessibleName().isEmpty() && widget->isVisible()) << number;
    }
  }
  EXPECT_EQ(window->statusBar()->accessibleName(), "Status");
  EXPECT_EQ(window->logWindow()->list()->accessibleName(), "Log");
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

class ToolTipTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
};

// Every button, check box, radio button, field and list a user can see says what it does.
TEST_F(ToolTipTest, EveryControlOfTheMainWindowHasATooltip) {
  const DialogTemplate main = RequireTemplate("IDD_MAIN");
  int looked = 0;
  for (const ControlTemplate& c : main.controls) {
    if (c.number < 0 || c.hidden || !c.place) continue;
    if (c.kind == ControlKind::Static || c.kind == ControlKind::HScroll || c.kind == ControlKind::VScroll) continue;
    QWidget* widget = window->controls().widget(c.number);
    ASSERT_NE(widget, nullptr) << c.number;
    EXPECT_FALSE(widget->toolTip().isEmpty()) << "control " << c.number << " \"" << c.text << "\" has no tooltip";
    ++looked;
  }
  EXPECT_EQ(looked, 27);  // 10 buttons with the expert switch, 3 check boxes, 9 map sizes, 4 fields, the group list
}

// The group list shows every title whole and ends below a whole row, between
// the view's scroll bar and the window's right edge.
TEST_F(ToolTipTest, TheGroupListShowsWholeTitlesAndWholeRows) {
  auto* groups = Control<QListWidget>(10019);
  const QFontMetrics metrics(groups->font());
  const int textRoom = groups->viewport()->width();
  for (int i = 0; i < groups->count(); ++i) {
    const QString title = groups->item(i)->text();
    EXPECT_LE(metrics.horizontalAdvance(title), textRoom) << title.toStdString();
    EXPECT_GE(groups->visualItemRect(groups->item(i)).width(), metrics.horizontalAdvance(title))
        << title.toStdString();
  }
  const int rowHeight = groups->sizeHintForRow(0);
  EXPECT_EQ(groups->viewport()->height() % rowHeight, 0) << groups->viewport()->height() << " / " << rowHeight;
  EXPECT_GT(groups->geometry().left(), Control<QScrollBar>(10182)->geometry().right());
  EXPECT_LE(groups->geometry().right(), window->client()->width());
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

using ScreenPlacementTest = GuiTest;

// CTest runs this on screens of the sizes named in QUARRION_TEST_SCREEN.
TEST_F(ScreenPlacementTest, ToolWindowsStartBesideTheMainWindowAndOnTheScreen) {
  Start();
  Trigger(5022);  // the log shown too, at the place it got at start-up
  Settle();
  const QRect screen = window->screen()->availableGeometry();
  if (const QByteArray want = qgetenv("QUARRION_TEST_SCREEN"); !want.isEmpty()) {
    EXPECT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), QString::fromLatin1(want));
  }
  const std::pair<const char*, QRect> windows[] = {{"main window", window->frameGeometry()},
                                                  {"palette", window->paletteWindow()->window()->frameGeometry()},
                                                  {"mini map", window->miniMap()->window()->frameGeometry()},
                                                  {"log", window->logWindow()->window()->frameGeometry()}};
  for (const auto& [name, rect] : windows) EXPECT_TRUE(screen.contains(rect)) << name;
  for (std::size_t i = 0; i < std::size(windows); ++i)
    for (std::size_t j = i + 1; j < std::size(windows); ++j)
      EXPECT_FALSE(windows[i].second.intersects(windows[j].second)) << windows[i].first << " over " << windows[j].first;
  // The mini map below the palette, the log below the main window.
  EXPECT_EQ(windows[2].second.left(), windows[1].second.left());
  EXPECT_GT(windows[2].second.top(), windows[1].second.bottom());
  EXPECT_GT(windows[3].second.top(), windows[0].second.bottom());
}

}  // namespace
}  // namespace quarrion::testing

namespace quarrion::testing {
namespace {

using HelpTest = GuiTest;

// The texts of a table's rows, each "where | keys | action".
QStringList Rows(const QTableWidget* table) {
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r)
    rows << table->item(r, 0)->text() + " | " + table->item(r, 1)->text() + " | " + table->item(r, 2)->text();
  return rows;
}

// Keys set in the user's settings file replace the defaults: the shortcut
// list shows the keys in force, the Exit button tells its keys, the new key
// undoes and the old one no longer does; a key two commands ask for is logged.
TEST_F(HelpTest, ShortcutsSetInTheUserSettingsAreListedAndWork) {
  // gui_main points XDG_CONFIG_HOME at a directory of the test run.
  const std::filesystem::path settings = UserSettingsFile(Environment::OfProcess());
  ASSERT_TRUE(settings.string().starts_with(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString())) << settings;
  std::filesystem::create_directories(settings.parent_path());
  {
    std::ofstream out(settings);
    out << "[Shortcuts]\nundo=Ctrl+U\nexit=Ctrl+E, Ctrl+Q\nredo=Ctrl+U, Ctrl+Shift+Z\n";
  }
  window->UseShortcutSettings(settings);
  std::filesystem::remove(settings);
  Start();
  const std::string clash = "[Shortcuts] redo=Ctrl+U, Ctrl+Shift+Z: Ctrl+U is the shortcut of undo already; ignored";
  EXPECT_NE(editor->log.lines().find(clash), -1);

  // The new key undoes, the old one no longer does.
  ClickView(CellPoint(3, 3));
  ASSERT_NE(Cell(ObjectKind::Actors, 3, 3).imageIndex, -1);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_NE(Cell(ObjectKind::Actors, 3, 3).imageIndex, -1);
  QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Cell(ObjectKind::Actors, 3, 3).imageIndex, -1);
  EXPECT_TRUE(Control<QPushButton>(10043)->toolTip().endsWith(" (Ctrl+E, Ctrl+Q)")) << Control<QPushButton>(10043)->toolTip().toStdString();

  QTest::keyClick(window.get(), Qt::Key_F1);
  Settle();
  auto* dialog = qobject_cast<KeyboardShortcutsDialog*>(window->helpDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "Keyboard Shortcuts");
  EXPECT_EQ(dialog->table()->accessibleName(), "Keyboard Shortcuts");
  const QStringList rows = Rows(dialog->table());
  for (const char* row : {"File | Ctrl+O | Open LUA file", "File | Ctrl+E, Ctrl+Q | Exit", "Edit | Ctrl+U | Undo the last step",
                          "Edit | Ctrl+Shift+Z | Redo the step undone last", "Window | F7 | Check Level",
                          "Help | F1 | Keyboard Shortcuts", "Map | Ctrl+Click | Erase the topmost object of the cell",
                          "Map | Ctrl+Wheel | Scroll the view left or right by one cell"})
    EXPECT_TRUE(rows.contains(QString::fromLatin1(row))) << row << "\n" << rows.join('\n').toStdString();
  EXPECT_FALSE(rows.join('\n').contains("Ctrl+Z")) << rows.join('\n').toStdString();
  QTest::keyClick(dialog, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(window->helpDialog(), nullptr);
}

TEST_F(HelpTest, AboutTellsTheVersionQtAndTheTileDirectory) {
  Start();
  Menu(kAboutCommand)->trigger();
  Settle();
  QDialog* about = window->helpDialog();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Quarrion");
  QStringList texts;
  for (const QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("Quarrion 1.0"));
  EXPECT_TRUE(texts.contains(QStringLiteral("Qt ") + qVersion()));
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Licence: "); }));
  const QString tiles = QString::fromStdString(std::filesystem::path(QUARRION_GFX).lexically_normal().string());
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
    return t.startsWith("Tile directory: " + tiles + " (") && !t.contains("(0 tiles)");
  })) << texts.join('\n').toStdString();
  // Its Close button closes it.
  auto* close = about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  QTest::mouseClick(close, Qt::LeftButton);
  Settle();
  EXPECT_EQ(window->helpDialog(), nullptr);
}

}  // namespace
}  // namespace quarrion::testing
