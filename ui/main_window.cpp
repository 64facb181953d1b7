#include "ui/main_window.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QWheelEvent>
#include <set>
#include <utility>

#include "ui/accessibility.h"
#include "ui/command_actions.h"
#include "ui/focus_frame.h"
#include "ui/palette_window.h"
#include "ui/export_dialog.h"
#include "ui/palette_panel.h"
#include "ui/tool_dock.h"
#include "ui/pack_window.h"
#include "ui/help_dialogs.h"
#include "ui/level_drops.h"
#include "ui/problems_window.h"
#include "ui/property_dialog.h"
#include "ui/rubber_band_panel.h"
#include "ui/template_dialogs.h"
#include "ui/view_growth.h"
#include "ui/try_panel.h"
#include "editing/clipboard_cells.h"
#include "editing/commands.h"
#include "editing/editor.h"
#include "editing/help.h"
#include "editing/level_check.h"
#include "editing/property_dialogs.h"
#include "ui/log_window.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"
#include "editing/palette_layout.h"
#include "editing/pointer.h"
#include "ui/qt_desktop.h"
#include "ui/qt_images.h"
#include "ui/qt_tool_window.h"
#include "editing/recent_levels.h"
#include "editing/startup.h"
#include "editing/status_line.h"
#include "editing/try_mode.h"
#include "editing/unsaved_work.h"
#include "editing/cell_cursor.h"
#include "editing/viewport.h"
#include "editing/view_geometry.h"
#include "editing/window_places.h"
#include "editing/zoom.h"
#include "ui/wait_window.h"
#include "ui/translation.h"

namespace quarrion {
namespace {

// Controls of IDD_MAIN that hold a piece of state themselves rather than run
// a command, by their names in the template.
constexpr std::string_view kMapNameEdit = "Map Name";
constexpr std::string_view kAuthorEdit = "Author";
constexpr std::string_view kForceXEdit = "Constant Force X";
constexpr std::string_view kForceYEdit = "Constant Force Y";
constexpr std::string_view kResetAfterDeathBox = "Reset map after marble death";
constexpr std::string_view kShuffleOxydsBox = "Shuffle order of Oxyd stones";
constexpr std::string_view kFillSwitch = "Fill";
constexpr std::string_view kGroupList = "Groups";
constexpr std::string_view kCurrentItemText = "Current Item";
constexpr std::string_view kPointerColumn = "Pointer Column";
constexpr std::string_view kPointerRow = "Pointer Row";
constexpr std::string_view kModeDisplay = "Current Mode";
// Hidden frames of the template, which are only places: the map area the
// property dialog is placed from, and where the rubber-band window lies.
constexpr std::string_view kMapArea = "Map Area";
constexpr std::string_view kRubberBandFrame = "Rubber Band Place";

// The view's top-left pixel in the client area: 8 plus a border of 1.
constexpr int kViewOrigin = 9;
// The current item preview at grid position (23, 0).
constexpr int kPreviewLeft = 23 * 32 + kViewOrigin;

void SetTextIfChanged(QLabel* label, const std::string& text) {
  if (label && label->text().toStdString() != text) SetLabelText(label, QString::fromStdString(text));
}

void SetTextIfChanged(QLineEdit* edit, const std::string& text) {
  // Only when it differs: setting the same text would move the user's cursor.
  if (edit && edit->text().toStdString() != text) edit->setText(QString::fromStdString(text));
}

// The part of the widget's screen that windows may take.
ScreenRect AvailableArea(const QWidget* widget) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

void SetChecked(QAbstractButton* button, bool on) {
  if (button && button->isChecked() != on) button->setChecked(on);
}

}  // namespace

MainWindow::MainWindow(Editor& editor, QtDesktop& desktop) : editor_(editor), desktop_(desktop) {
  InstallAccessibility();
  setWindowIcon(AppIcon());
  auto* client = new FocusFrameClient(this);
  built_ = BuildDialog(RequireTemplate("IDD_MAIN"), client);
  setCentralWidget(client);

  auto changed = [this] { RefreshControls(); };
  mapView_ = new MapView(editor_, client, changed, [this] { RefreshPointer(); });
  mapView_->move(kViewOrigin, kViewOrigin);
  client->Frame(mapView_);
  mapView_->OnRightClick([this](int cell, QPoint at, bool ctrl) { OpenPropertyDialog(cell, at, ctrl); });
  preview_ = new PreviewView(editor_, client);
  preview_->move(kPreviewLeft, kViewOrigin);

  commands_ = new CommandActions(editor_, this, [this](const Command& command) {
    RunCommand(editor_, command);
    RefreshControls();
    FollowQuit();
  });
  recentMenu_ = commands_->recentMenu();
  // The map's tools, one of them in use: the plain click, Select, Rectangle, Flood Fill.
  auto* tools = addToolBar(tr("Map Tools"));
  tools->setObjectName(QStringLiteral("Map Tools"));
  tools->setMovable(false);
  auto* toolGroup = new QActionGroup(tools);
  for (int number : {command::kPaintTool, command::kSelectTool, command::kRectangleTool, command::kFloodFillTool})
    if (QAction* action = commands_->action(number)) {
      tools->addAction(action);
      toolGroup->addAction(action);
    }
  BindControls();
  UseShortcuts({});

  // The tool windows are made now and shown by the start-up sequence.
  log_ = new LogWindow(editor_, this, changed);
  problems_ = new ProblemsWindow(editor_, this, mapView_, changed);
  problems_->OnOpenProperties([this](int cell, ObjectKind kind) { OpenObjectProperties(cell, kind); });
  miniMap_ = new MiniMapWindow(editor_, this, changed);
  try_ = new TryPanel(editor_, this);
  palette_ = new PaletteWindow(editor_, this, changed);
  // Each tool window in a dock of its own, floating until the user docks it.
  new ToolDock(QStringLiteral("Palette"), new PalettePanel(editor_, palette_, changed), this);
  new ToolDock(QStringLiteral("Mini Map"), miniMap_, this);
  new ToolDock(QStringLiteral("Log"), log_, this);
  new ToolDock(QStringLiteral("Problems"), problems_, this);
  pack_ = new PackWindow(editor_, this, changed);
  new ToolDock(QStringLiteral("Level Pack"), pack_, this);
  // Window > Dock Tool Windows is checked while every tool window is docked,
  // by the command or by the mouse.
  for (ToolDock* dock : findChildren<ToolDock*>(Qt::FindDirectChildrenOnly))
    connect(dock, &QDockWidget::topLevelChanged, this, [this] {
      bool all = true;
      for (const ToolDock* d : findChildren<ToolDock*>(Qt::FindDirectChildrenOnly)) all = all && !d->isFloating();
      if (all == editor_.modes.toolWindowsDocked) return;
      editor_.modes.toolWindowsDocked = all;
      RefreshControls();
    });
  // Tab goes from the map to the palette and on from there to what follows
  // the map in the main window; Shift+Tab goes back to the map.
  mapView_->OnTab([this](bool next) {
    if (!next || !palette_->isVisible()) return false;
    palette_->activateWindow();
    palette_->setFocus(Qt::TabFocusReason);
    return true;
  });
  palette_->OnTab([this](bool next) {
    activateWindow();
    mapView_->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (next) focusNextChild();
  });
  // The rubber-band window lies over the hidden frame 10035, inside the window.
  rubber_ = new RubberBandPanel(editor_, client, changed);
  if (const auto frame = built_.Place(kRubberBandFrame)) rubber_->setGeometry(*frame);
  rubber_->hide();
  wait_ = new WaitWindow(this);
  // A level file dropped on the window opens as Open LUA file would open it.
  AcceptLevelDrops(this, editor_, changed);

  setWindowTitle(QString::fromStdString(editor_.modes.caption));
  // While the level has changes, a copy of it is kept for a crash. The core
  // decides when it is written; after each change this timer is set for then.
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setSingleShot(true);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { ServeRecoveryCopy(); });
  // Under the dialog area: where the pointer is in the level and what lies
  // there, the level's size, the step Undo would undo, the last save's check.
  for (const char* name : {QT_TRANSLATE_NOOP("Dialog", "Position"), QT_TRANSLATE_NOOP("Dialog", "Objects"),
                           QT_TRANSLATE_NOOP("Dialog", "Level Size"), QT_TRANSLATE_NOOP("Dialog", "Undo"),
                           QT_TRANSLATE_NOOP("Dialog", "Level Check")}) {
    auto* label = new QLabel(statusBar());
    label->setAccessibleName(QCoreApplication::translate("Dialog", name));
    statusBar()->addWidget(label, std::string_view(name) == "Objects" ? 1 : 0);
    status_.push_back(label);
  }
  statusBar()->setAccessibleName(QCoreApplication::translate("Dialog", "Status"));
  // The window's first size is its least: it grows from there (by its frame;
  // the status bar keeps the look it has at that size, without a grip), and
  // the map view takes the room.
  statusBar()->setSizeGripEnabled(false);
  client->setMinimumSize(client->size());
  client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  setMinimumSize(size());
  new ViewGrowth(client, mapView_, built_.widget(kHorizontalScrollBar), built_.widget(kVerticalScrollBar));
  CentreOnScreen(this);
  qApp->installEventFilter(this);
  desktop_.Attach(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  for (QDialog* open : {properties_, templates_, help_}) {
    if (!open) continue;
    disconnect(open, nullptr, this, nullptr);
    delete open;
  }
  desktop_.Attach(nullptr);
}

void MainWindow::UseShortcutSettings(const std::filesystem::path& file) { UseShortcuts(ReadShortcutSettings(file)); }

void MainWindow::UseShortcuts(const std::map<std::string, std::string>& settings) {
  if (shortcutSettings_ == settings) return;
  shortcutSettings_ = settings;
  for (const std::string& note : commands_->UseShortcuts(settings)) editor_.log.Append(note);
  if (log_) log_->Sync();
  SetToolTips();  // they tell the keys in force
}

void MainWindow::OpenWindow(ShellWindow window) {
  switch (window) {
    case ShellWindow::LevelCheck: problems_->Open(); break;
    case ShellWindow::LevelPack: pack_->Open(); break;
    case ShellWindow::KeyboardShortcuts:
      ShowHelpDialog(new KeyboardShortcutsDialog(CommandHelp(commands_->shortcuts()), this));
      break;
    case ShellWindow::About: {
      const std::filesystem::path tiles = InDirectory(editor_.files.directories.start, editor_.places.gfxDirectory);
      ShowHelpDialog(new AboutDialog(AboutFacts{qVersion(), tiles.lexically_normal(), editor_.images.imageNames().count()}, this));
      break;
    }
    case ShellWindow::ExportLevel: ShowHelpDialog(new ExportLevelDialog(editor_, this)); break;
  }
}

void MainWindow::DockToolWindows(bool docked) {
  for (ToolDock* dock : findChildren<ToolDock*>(Qt::FindDirectChildrenOnly)) {
    if (docked) addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->setFloating(!docked);
  }
}

void MainWindow::ShowHelpDialog(QDialog* dialog) {
  delete help_;
  help_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QObject::destroyed, this, [this, dialog] {
    if (help_ == dialog) help_ = nullptr;
  });
  dialog->open();
}

void MainWindow::OpenPropertyDialog(int cell, QPoint viewPoint, bool ctrl) {
  if (properties_ || Trying(editor_.modes)) return;
  if (auto form = OpenProperties(editor_, cell, ctrl)) ShowPropertyDialog(std::move(*form), viewPoint);
}

void MainWindow::OpenObjectProperties(int cell, ObjectKind kind) {
  if (properties_ || Trying(editor_.modes)) return;
  auto form = OpenPropertiesOf(editor_, cell, kind);
  if (!form) return;
  ScrollToCell(editor_, cell);
  RefreshControls();
  const CellPixelRect shown = GridCellRect(editor_.view, CellX(cell), CellY(cell));
  const QPoint inView(shown.x + shown.width / 2, shown.y + shown.height / 2);
  ShowPropertyDialog(std::move(*form), inView);
}

void MainWindow::ShowPropertyDialog(PropertyForm form, QPoint viewPoint) {
  auto* dialog = new PropertyDialog(editor_, std::move(form), this, [this] { RefreshControls(); });
  // The lower right corner of its frame beside the click, measured from the
  // map area's corner by the click's place in the window, then wholly on the
  // screen. The frame is the window system's: until the dialog is shown it
  // is taken to be the main window's, and the dialog is placed again once
  // its own is known.
  const QPoint area = built_.client->mapToGlobal(built_.Place(kMapArea).value_or(QRect()).topLeft());
  const QPoint corner = area + mapView_->mapTo(built_.client, viewPoint);
  dialog->adjustSize();
  const QSize mainFrame = frameGeometry().size() - size();
  auto place = [this, dialog, corner, mainFrame] {
    const QSize frame = dialog->frameGeometry().size() - dialog->size();
    const QSize outer = dialog->size() + (frame.isEmpty() ? mainFrame : frame);
    const auto [x, y] = PlacePropertyDialog(corner.x(), corner.y(), outer.width(), outer.height(), AvailableArea(this));
    // move() places the frame's corner.
    if (dialog->frameGeometry().topLeft() != QPoint(x, y)) dialog->move(x, y);
  };
  place();
  ShowAndWait(dialog, properties_);
  place();
  QTimer::singleShot(0, dialog, place);  // a window manager may frame it a little later
  RefreshControls();
}

void MainWindow::ShowAndWait(QDialog* dialog, QDialog*& open) {
  open = dialog;
  connect(dialog, &QObject::destroyed, this, [this, &open] {
    open = nullptr;
    setEnabled(true);
    activateWindow();
    RefreshControls();
  });
  // The main window waits while the dialog is open; the dialog itself stays usable.
  setEnabled(false);
  dialog->setEnabled(true);
  dialog->show();
  dialog->activateWindow();
}

void MainWindow::UseRecentStore(QSettings* store) {
  recentStore_ = store;
  if (!store) return;
  std::vector<std::filesystem::path> files;
  for (const QString& file : store->value(QStringLiteral("recentLevels")).toStringList())
    files.emplace_back(file.toStdString());
  editor_.files.recent.Set(files);
  RefreshRecentMenu();
}

void MainWindow::UseViewStore(QSettings* store) {
  viewStore_ = store;
  if (!store) return;
  SetZoom(editor_, ValidZoom(store->value(QStringLiteral("zoom"), kActualSizeZoom).toInt()));
  editor_.view.connectionsShown = store->value(QStringLiteral("showConnections"), false).toBool();
  // Before the start-up sequence has run, it shows every control itself.
  if (editor_.modes.startupPending) return;
  mapView_->update();
  RefreshControls();
}

void MainWindow::KeepView() {
  if (!viewStore_) return;
  if (viewStore_->value(QStringLiteral("zoom")).toInt() != editor_.view.zoom)
    viewStore_->setValue(QStringLiteral("zoom"), editor_.view.zoom);
  if (viewStore_->value(QStringLiteral("showConnections"), false).toBool() != editor_.view.connectionsShown)
    viewStore_->setValue(QStringLiteral("showConnections"), editor_.view.connectionsShown);
}

void MainWindow::RefreshRecentMenu() {
  if (!recentMenu_ || recentShown_ == editor_.files.recent.files()) return;
  recentShown_ = editor_.files.recent.files();
  recentMenu_->clear();
  QStringList stored;
  for (const std::filesystem::path& file : recentShown_) {
    const QString path = QString::fromStdString(file.string());
    stored << path;
    // "&1 name.lua": the number is the item's mnemonic, an "&" of the name is shown as it is.
    const QString name = EscapedForMenu(QString::fromStdString(file.filename().string()));
    const int number = recentMenu_->actions().size() + 1;
    QAction* open = recentMenu_->addAction(number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(name) : name);
    open->setToolTip(path);
    connect(open, &QAction::triggered, this, [this, file] {
      OpenRecentLevel(editor_, file);
      RefreshControls();
    });
  }
  recentMenu_->setEnabled(!recentShown_.empty());
  if (recentStore_) recentStore_->setValue(QStringLiteral("recentLevels"), stored);
}

void MainWindow::OpenTemplateDialog(bool save) {
  if (templates_ || properties_) return;
  auto* dialog = new TemplateDialog(editor_, save ? TemplateDialog::Kind::Saver : TemplateDialog::Kind::Chooser,
                                    this, [this] { RefreshControls(); });
  dialog->adjustSize();
  const QRect screenArea = screen()->availableGeometry();
  dialog->move(screenArea.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
  ShowAndWait(dialog, templates_);
}

QAction* MainWindow::menuAction(int command) const { return commands_->action(command); }

// A short sentence of what each control of the main window does: a button's
// from its command, with the command's keys in force.
void MainWindow::SetToolTips() {
  static const std::pair<std::string_view, const char*> kTips[] = {
      {kMapNameEdit, QT_TRANSLATE_NOOP("Dialog", "The level's name, written into the level file and the pack index.")},
      {kAuthorEdit, QT_TRANSLATE_NOOP("Dialog", "The level's author, written into the level file and the pack index.")},
      {kGroupList, QT_TRANSLATE_NOOP("Dialog", "The object groups; a double click shows a group in the palette.")},
      {kFillSwitch, QT_TRANSLATE_NOOP("Dialog", "The next click on the map replaces every cell of the same object "
                                                "with the current item.")},
      {kShuffleOxydsBox, QT_TRANSLATE_NOOP("Dialog", "The game shuffles the order of the oxyd stones' colours.")},
      {kResetAfterDeathBox, QT_TRANSLATE_NOOP("Dialog", "The game resets the level when a marble dies.")},
      {kForceXEdit, QT_TRANSLATE_NOOP("Dialog", "The constant force pulling every marble sideways "
                                                "(negative: to the left).")},
      {kForceYEdit, QT_TRANSLATE_NOOP("Dialog", "The constant force pulling every marble up or down (negative: up).")},
  };
  for (const auto& [name, tip] : kTips)
    if (QWidget* widget = built_.Named(name)) widget->setToolTip(Translated("Dialog", tip));
  for (const Command& c : Commands()) {
    QWidget* button = c.tip.empty() ? nullptr : built_.widget(c.twin ? c.twin : c.number);
    QAction* tool = c.tip.empty() || button || c.menu.size() ? nullptr : commands_->action(c.number);
    if (!button && !tool) continue;
    QString tip = Translated("Menu", c.tip);
    if (const QString keys = commands_->KeysOf(c); !keys.isEmpty()) tip += QStringLiteral(" (%1)").arg(keys);
    if (button) button->setToolTip(tip);
    else tool->setToolTip(tip);  // a tool of the tool bar
  }
}

void MainWindow::BindControls() {
  // Buttons and push-like radio buttons of a command run it; the check boxes
  // hold state of their own.
  for (const auto& [number, widget] : built_.controls) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !FindCommand(number)) continue;
    const int n = number;
    connect(button, &QAbstractButton::clicked, this, [this, n] { Dispatch(n); });
  }
  // Fields and switches write the core's state as the user changes them.
  // A run of typing is one step of the history until the field loses focus.
  auto bindEdit = [this](std::string_view name, SettingsField field) {
    if (auto* edit = built_.Named<QLineEdit>(name)) {
      connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        TypeIntoField(editor_.document, field, text.toStdString());
        commands_->Refresh();
      });
      connect(edit, &QLineEdit::editingFinished, this, [this] { FieldLeft(editor_.document); });
    }
  };
  bindEdit(kMapNameEdit, SettingsField::MapName);
  bindEdit(kAuthorEdit, SettingsField::Author);
  bindEdit(kForceXEdit, SettingsField::ForceX);
  bindEdit(kForceYEdit, SettingsField::ForceY);
  auto bindSwitch = [this](std::string_view name, SettingsSwitch which) {
    if (auto* button = built_.Named<QAbstractButton>(name))
      connect(button, &QAbstractButton::clicked, this, [this, which](bool on) {
        SetSettingsSwitch(editor_.document, which, on);
        commands_->Refresh();
      });
  };
  bindSwitch(kResetAfterDeathBox, SettingsSwitch::ResetAfterDeath);
  bindSwitch(kShuffleOxydsBox, SettingsSwitch::ShuffleOxyds);
  if (auto* button = built_.Named<QAbstractButton>(kFillSwitch))
    connect(button, &QAbstractButton::clicked, this, [this](bool on) { editor_.modes.fillSwitch = on; });

  if (auto* groups = built_.Named<QListWidget>(kGroupList)) {
    connect(groups, &QListWidget::currentRowChanged, this, [this](int row) { editor_.catalogue.groupSelection = row; });
    connect(groups, &QListWidget::itemDoubleClicked, this, [this, groups](QListWidgetItem* item) {
      editor_.catalogue.groupSelection = groups->row(item);
      ListDoubleClick(editor_, command::kGroupList);
      RefreshControls();
    });
  }
  for (int bar : {kHorizontalScrollBar, kVerticalScrollBar})
    if (auto* scroll = built_.control<QScrollBar>(bar))
      connect(scroll, &QScrollBar::actionTriggered, this, [this, bar](int action) { ScrollAction(bar, action); });
}

void MainWindow::Dispatch(int number) {
  DispatchCommand(editor_, number);
  RefreshControls();
  FollowQuit();
}

void MainWindow::FollowQuit() {
  if (editor_.modes.quitRequested && !closing_) close();
}

void MainWindow::ScrollAction(int scrollBar, int action) {
  auto* bar = built_.control<QScrollBar>(scrollBar);
  if (!bar) return;
  ScrollRequest request = ScrollRequest::Other;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: request = ScrollRequest::LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: request = ScrollRequest::LineDown; break;
    case QAbstractSlider::SliderPageStepSub: request = ScrollRequest::PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: request = ScrollRequest::PageDown; break;
    case QAbstractSlider::SliderMove: request = ScrollRequest::ThumbTrack; break;
    default: break;
  }
  Scroll(editor_, scrollBar, request, bar->sliderPosition());
  // Qt moves the thumb after this signal by its own reckoning; the core's
  // offset is the one that counts, so the thumb is put there instead.
  const ScrollBarState state =
      scrollBar == kHorizontalScrollBar ? HorizontalScrollBarState(editor_.document, editor_.view)
                                        : VerticalScrollBarState(editor_.document, editor_.view);
  bar->setSliderPosition(state.position);
}

void MainWindow::FitGroupList(QListWidget* groups) {
  // Its place in the template is a little narrow for the longest titles and
  // ends inside a row: it grows to the right, then to the left, as far as the
  // neighbouring controls leave room, and ends below its last whole row.
  if (groups->count() == 0) return;
  const QRect place = groups->geometry();
  const int frame = 2 * groups->frameWidth();
  const int rowHeight = std::max(1, groups->sizeHintForRow(0));
  const int rows = std::max(1, (place.height() - frame) / rowHeight);
  const bool scrolls = groups->count() > rows;
  const int scrollBar = scrolls ? groups->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, groups) : 0;
  const int wanted = groups->sizeHintForColumn(0) + frame + scrollBar + 2;
  QRect fitted(place.topLeft(), QSize(std::max(place.width(), wanted), rows * rowHeight + frame));
  const int rightLimit = client()->width() - 2;
  const QWidget* scrollBarLeft = built_.widget(kVerticalScrollBar);
  const int leftLimit = scrollBarLeft ? scrollBarLeft->geometry().right() + 6 : place.left();
  if (fitted.right() > rightLimit) fitted.moveRight(std::max(rightLimit, place.right()));
  if (fitted.left() < leftLimit) fitted.setLeft(std::min(leftLimit, place.left()));
  groups->setGeometry(fitted);
}

void MainWindow::RefreshScrollBars() {
  for (int number : {kHorizontalScrollBar, kVerticalScrollBar}) {
    auto* bar = built_.control<QScrollBar>(number);
    if (!bar) continue;
    const ScrollBarState s =
        number == kHorizontalScrollBar ? HorizontalScrollBarState(editor_.document, editor_.view)
                                       : VerticalScrollBarState(editor_.document, editor_.view);
    // Qt's maximum is the largest thumb position: the range's end less a page.
    const QSignalBlocker block(bar);
    bar->setRange(s.minimum, std::max(s.minimum, s.maximum - s.page + 1));
    bar->setPageStep(s.page);
    bar->setSingleStep(1);
    bar->setValue(s.position);
  }
}

void MainWindow::RefreshPointer() {
  SetTextIfChanged(built_.Named<QLabel>(kPointerColumn), editor_.view.pointer.column);
  SetTextIfChanged(built_.Named<QLabel>(kPointerRow), editor_.view.pointer.row);
  if (status_.size() == 5) {
    const StatusTexts texts = StatusOf(ShownLevel(editor_), editor_.view, editor_.files);
    const std::string* shown[] = {&texts.position, &texts.objects, &texts.size, &texts.undo, &texts.check};
    for (std::size_t i = 0; i < status_.size(); ++i) {
      QString text = shown[i] == &texts.check ? TranslatedMessage(texts.check) : QString::fromStdString(*shown[i]);
      // The step Undo would undo, named in the user's language.
      if (shown[i] == &texts.undo && !texts.undo.empty())
        text = WithoutMnemonic(UndoRedoText(true, editor_.document.history().undoName()));
      if (status_[i]->text() == text) continue;
      status_[i]->setText(text);
      // A screen reader reads a named label's name, not its text: the text goes with it as the description.
      status_[i]->setAccessibleDescription(text);
    }
  }
  if (editor_.view.pointer.cursor == CursorShape::Arrow) mapView_->unsetCursor();
  else mapView_->setCursor(CursorFor(editor_.view.pointer.cursor));
}

void MainWindow::RefreshControls() {
  if (startingUp_) return;
  const QString caption = QString::fromStdString(WindowCaption(editor_.modes, editor_.files, editor_.document));
  if (windowTitle() != caption) setWindowTitle(caption);
  if (rubber_) rubber_->Refresh();
  // The palette frames the current item and the mini map shows the level:
  // any command may have changed either.
  if (palette_) palette_->update();
  if (miniMap_) miniMap_->update();
  mapView_->FollowMarks();
  SetTextIfChanged(built_.Named<QLabel>(kCurrentItemText), editor_.catalogue.current.text);
  SetTextIfChanged(built_.Named<QLabel>(kModeDisplay),
                   Translated("Dialog", ModeDisplay(editor_.modes, editor_.catalogue.current)).toStdString());
  RefreshPointer();

  commands_->Refresh();
  RefreshRecentMenu();
  if (problems_) problems_->LevelChanged();
  if (pack_) pack_->Refresh();
  FollowTrying();
  const LevelSettings& s = editor_.document.settings();
  SetTextIfChanged(built_.Named<QLineEdit>(kMapNameEdit), s.mapName);
  SetTextIfChanged(built_.Named<QLineEdit>(kAuthorEdit), s.author);
  SetTextIfChanged(built_.Named<QLineEdit>(kForceXEdit), s.forceX);
  SetTextIfChanged(built_.Named<QLineEdit>(kForceYEdit), s.forceY);
  SetChecked(built_.Named<QAbstractButton>(kResetAfterDeathBox), s.resetAfterDeath);
  SetChecked(built_.Named<QAbstractButton>(kShuffleOxydsBox), s.shuffleOxyds);
  SetChecked(built_.Named<QAbstractButton>(kFillSwitch), editor_.modes.fillSwitch);

  // The map-size radio buttons: the checked one, or none.
  if (const auto it = built_.groups.find("mapsize"); it != built_.groups.end()) {
    QButtonGroup* group = it->second;
    QAbstractButton* want = group->button(editor_.view.mapSizeButton);
    if (group->checkedButton() != want) {
      group->setExclusive(false);
      for (QAbstractButton* b : group->buttons()) b->setChecked(b == want);
      group->setExclusive(true);
    }
  }

  if (auto* groups = built_.Named<QListWidget>(kGroupList)) {
    const QSignalBlocker block(groups);
    if (groups->count() != editor_.catalogue.groupList.count()) {
      groups->clear();
      for (const std::string& title : editor_.catalogue.groupList.items()) groups->addItem(QString::fromStdString(title));
      FitGroupList(groups);
    }
    if (groups->currentRow() != editor_.catalogue.groupSelection) groups->setCurrentRow(editor_.catalogue.groupSelection);
  }

  RefreshScrollBars();
  KeepView();

  // Every operation ends here: a change of the level sets the copy's timer.
  ServeRecoveryCopy();
}

void MainWindow::FollowTrying() {
  if (!try_) return;
  const bool trying = Trying(editor_.modes);
  if (trying && disabledForTrying_.empty()) {
    std::set<const QWidget*> allowed;  // buttons whose command may run while trying (Exit)
    for (const auto& [number, w] : built_.controls)
      if (const Command* c = FindCommand(number); c && AllowedWhileTrying(*c)) allowed.insert(w);
    for (QWidget* w : client()->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w);
      if (!control || !w->isEnabled() || allowed.count(w)) continue;
      w->setEnabled(false);
      disabledForTrying_.push_back(w);
    }
    // The keyboard stays in the map, where Escape leaves.
    mapView_->setFocus(Qt::OtherFocusReason);
    // The Try window first goes under the main window, where it hides none
    // of the map, as far down as the screen allows.
    if (!tryPlaced_) {
      tryPlaced_ = true;
      const ScreenRect area = AvailableArea(this);
      const QSize size = try_->sizeHint();
      const QRect frame = frameGeometry();
      const int bottom = area.y + area.height - size.height() - 32;
      try_->move(std::max(area.x, frame.left()), std::max(area.y, std::min(frame.bottom() + 8, bottom)));
    }
  } else if (!trying && !disabledForTrying_.empty()) {
    for (QWidget* w : disabledForTrying_) w->setEnabled(true);
    disabledForTrying_.clear();
  }
  // Neither a problem's function nor a recent level may change the level meanwhile.
  if (problems_) problems_->setEnabled(!trying);
  if (recentMenu_) recentMenu_->setEnabled(!trying);
  try_->Follow();
}

void MainWindow::ServeRecoveryCopy() {
  if (!recoveryTimer_ || closing_) return;
  // Not while a dialog is open: the level may be half-way through a change.
  if (properties_ || templates_ || QApplication::activeModalWidget()) {
    recoveryTimer_->start(std::chrono::milliseconds(kRecoverySettle));
    return;
  }
  if (const auto due = KeepRecoveryCopy(editor_, std::chrono::steady_clock::now()))
    recoveryTimer_->start(*due);
  else
    recoveryTimer_->stop();
}

void MainWindow::ShowToolWindow(ToolWindow window, bool visible) {
  QWidget* w = nullptr;
  bool placed = true;
  switch (window) {
    case ToolWindow::MiniMap:
      w = miniMap_;
      placed = miniMapSetAt_.has_value();
      break;
    case ToolWindow::Palette:
      w = palette_;
      placed = paletteSetAt_.has_value();
      break;
    case ToolWindow::Log:
      w = log_;
      placed = logSetAt_.has_value();
      break;
    case ToolWindow::RubberBand:
      w = rubber_;
      break;
  }
  if (!w || closing_) return;
  if (startingUp_) {
    std::erase(shownAfterMain_, window);
    if (visible) {
      shownAfterMain_.push_back(window);
      return;
    }
  }
  if (visible && !placed) PlaceWindows(false);
  ToolDock* dock = DockOf(w);
  (dock ? static_cast<QWidget*>(dock) : w)->setVisible(visible);
  if (dock && visible) dock->KeepOnScreen();
}

void MainWindow::PlaceWindows(bool moveMain) {
  const ScreenRect screenArea = AvailableArea(this);
  if (screenArea.width <= 0) return;

  // Outer sizes: the client size plus the frame the window system has told
  // of so far; a window not framed yet is taken to get a frame like the main window's.
  const QSize mainFrame = frameGeometry().size() - size();
  auto outer = [mainFrame](const QWidget* content) {
    const QWidget* w = DockOf(content);
    const QSize frame = w->frameGeometry().size() - w->size();
    return w->sizeHint() + (frame.isEmpty() && !w->isVisible() ? mainFrame : frame);
  };
  const QRect frame = frameGeometry();
  const QPoint clientAt = client()->mapTo(this, QPoint(0, 0)) + (geometry().topLeft() - frame.topLeft());
  // The palette template's place counts from the main window's client origin.
  const DialogTemplate showcase = RequireTemplate("IDD_SHOWCASE");
  const DialogRect place = showcase.place.value_or(DialogRect{});
  const QSize palette = outer(palette_);
  const QSize miniMap = outer(miniMap_);
  const QSize log = outer(log_);
  StartupWindowSizes sizes;
  sizes.mainWidth = frame.width();
  sizes.mainHeight = frame.height();
  sizes.clientLeft = clientAt.x();
  sizes.clientTop = clientAt.y();
  sizes.paletteLeft = showcase.PixelsX(place.x);
  sizes.paletteTop = showcase.PixelsY(place.y);
  sizes.paletteWidth = palette.width();
  sizes.paletteHeight = palette.height();
  sizes.miniMapWidth = miniMap.width();
  sizes.miniMapHeight = miniMap.height();
  sizes.logWidth = log.width();
  sizes.logHeight = log.height();

  const StartupPlaces places =
      moveMain ? PlaceStartupWindows(screenArea, sizes)
               : PlaceToolWindows(screenArea, ScreenRect{frame.x(), frame.y(), frame.width(), frame.height()}, sizes);
  if (moveMain) move(places.main.x, places.main.y);
  auto put = [](QWidget* content, std::optional<QPoint>& setAt, const ScreenRect& to) {
    QWidget* w = DockOf(content);
    if (!w->isWindow() || (setAt && w->pos() != *setAt)) return;  // docked or moved by the user: left where it is
    setAt = QPoint(to.x, to.y);
    w->move(*setAt);
  };
  put(palette_, paletteSetAt_, places.palette);
  put(miniMap_, miniMapSetAt_, places.miniMap);
  put(log_, logSetAt_, places.log);
}

void MainWindow::RestoreLayout() {
  // The kept layout places the docks; which of them show is the editor's to say.
  const QList<ToolDock*> docks = findChildren<ToolDock*>(Qt::FindDirectChildrenOnly);
  std::vector<bool> shown;
  for (const ToolDock* dock : docks) shown.push_back(dock->isVisible());
  if (!RestoreDockLayout(*this, recentStore_)) return;
  for (qsizetype i = 0; i < docks.size(); ++i) docks[i]->setVisible(shown[static_cast<std::size_t>(i)]);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The start-up sequence runs once, before the first paint of the window:
  // until it has run there are no tiles and no level to show.
  if (editor_.modes.startupPending) {
    startingUp_ = true;
    RunStartup(editor_);
    startingUp_ = false;
    RefreshControls();
    log_->Sync();
    // The keyboard starts in the map: the first arrow keys move the view.
    mapView_->setFocus(Qt::OtherFocusReason);
    // With the tool windows' sizes known, the main window takes its place and
    // they theirs beside it. The window system may still frame or move the
    // main window once it is on the screen: then the tool windows follow,
    // unless the user has moved them already.
    PlaceWindows(true);
    QTimer::singleShot(0, this, [this] {
      // The main window is on its way to the screen: now the tool windows.
      for (const ToolWindow window : std::exchange(shownAfterMain_, {})) ShowToolWindow(window, true);
      activateWindow();
      PlaceWindows(false);
      RestoreLayout();
      // A level the last run left behind is offered once the window is there.
      OfferRecovery(editor_);
      RefreshControls();
      emit startupFinished();
    });
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box asks before changes are lost, as Exit does (Exit has asked already).
  if (!editor_.modes.quitRequested && !ConfirmLosingWork(editor_)) {
    event->ignore();
    RefreshControls();
    return;
  }
  // Closing ends the program: the tool windows go with the main window.
  closing_ = true;
  SaveDockLayout(*this, recentStore_);
  for (QWidget* w : std::initializer_list<QWidget*>{miniMap_, palette_, log_, problems_, pack_})
    if (ToolDock* dock = DockOf(w)) dock->hide();
  wait_->hide();
  try_->hide();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Escape leaves Try mode, as F5 does.
  if (event->key() == Qt::Key_Escape && Trying(editor_.modes)) {
    LeaveTryMode(editor_);
    RefreshControls();
    event->accept();
    return;
  }
  // Escape ends a paste, else empties the selection.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      (editor_.tools.stamp || !editor_.tools.selection.empty())) {
    EscapeOnMap(editor_);
    RefreshControls();
    event->accept();
    return;
  }
  // Keys no field took move the cell cursor, and the view with it.
  static const std::pair<int, ViewKey> kKeys[] = {
      {Qt::Key_Left, ViewKey::Left},       {Qt::Key_Right, ViewKey::Right},       {Qt::Key_Up, ViewKey::Up},
      {Qt::Key_Down, ViewKey::Down},       {Qt::Key_PageUp, ViewKey::PageUp},     {Qt::Key_PageDown, ViewKey::PageDown},
      {Qt::Key_Home, ViewKey::Home},       {Qt::Key_End, ViewKey::End}};
  for (const auto& [key, viewKey] : kKeys) {
    if (event->key() != key || event->modifiers() != Qt::NoModifier) continue;
    MoveCursor(editor_, viewKey);
    RefreshControls();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  Wheel(editor_, delta, event->modifiers().testFlag(Qt::ControlModifier));
  RefreshControls();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Left to themselves the scroll bars would take a notch for three rows, a
  // page with Ctrl, and sideways over the horizontal bar; over them the wheel
  // moves one cell as it does everywhere else in the window.
  if (event->type() == QEvent::Wheel &&
      (watched == built_.widget(kHorizontalScrollBar) || watched == built_.widget(kVerticalScrollBar))) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  // Ctrl and Shift give cursor feedback over the map, wherever the keyboard
  // focus is in the main window; the keys do nothing else.
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isActiveWindow() &&
      watched->isWidgetType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
      const Key which = key->key() == Qt::Key_Control ? Key::Control
                        : key->key() == Qt::Key_Shift ? Key::Shift
                                                      : Key::Other;
      if (event->type() == QEvent::KeyPress) KeyDown(editor_.view, editor_.settings, which);
      else KeyUp(editor_.view, editor_.settings, which);
      RefreshPointer();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace quarrion
