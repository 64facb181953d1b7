#pragma once
// The main window (IDD_MAIN with the menus of the command table): the map
// view, the current item preview and the controls bound to the editor's
// state, and the tool windows it owns. Every menu item is an action made from
// the core's command table, and every button goes to the core's
// DispatchCommand by number; after each core call the bound widgets are
// refreshed from the core. The window keeps no editor state of its own.

#include <QMainWindow>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editing/desktop.h"
#include "ui/qt_dialog_builder.h"

class QAction;
class QMenu;
class QSettings;
class QLabel;
class QListWidget;
class QDialog;
class QTimer;

namespace quarrion {

struct Editor;
struct PropertyForm;
enum class ObjectKind : int;
class QtDesktop;
class MapView;
class PreviewView;
class LogWindow;
class MiniMapWindow;
class PaletteWindow;
class ProblemsWindow;
class PackWindow;
class RubberBandPanel;
class TryPanel;
class WaitWindow;
class CommandActions;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Editor& editor, QtDesktop& desktop);
  ~MainWindow() override;

  // A menu command or button by number, then the window follows the core.
  void Dispatch(int number);
  // Every bound widget shows the core's state again.
  void RefreshControls();
  void ShowToolWindow(ToolWindow window, bool visible);

  MapView* mapView() const { return mapView_; }
  PreviewView* preview() const { return preview_; }
  LogWindow* logWindow() const { return log_; }
  ProblemsWindow* problemsWindow() const { return problems_; }
  PackWindow* packWindow() const { return pack_; }
  MiniMapWindow* miniMap() const { return miniMap_; }
  PaletteWindow* paletteWindow() const { return palette_; }
  RubberBandPanel* rubberBandPanel() const { return rubber_; }
  WaitWindow* waitWindow() const { return wait_; }
  const BuiltDialog& controls() const { return built_; }
  QWidget* client() const { return built_.client; }
  // The action of a command number (a menu item, or the window's own for a
  // button's command), or null.
  QAction* menuAction(int command) const;
  // The shortcuts of the [Shortcuts] group of this settings file (the user's
  // quarrion.ini) replace the defaults; what could not be taken is logged.
  void UseShortcutSettings(const std::filesystem::path& file);
  // Window > Check Level and the Help menu's windows.
  void OpenWindow(ShellWindow window);
  // Docks every tool window to the right side, or floats them all again.
  void DockToolWindows(bool docked);
  // The property dialog of the right-clicked cell; one at a time.
  void OpenPropertyDialog(int cell, QPoint viewPoint, bool ctrl);
  // The property dialog of the cell's object in one layer (a problem's
  // object), beside the cell, which is brought into view first.
  void OpenObjectProperties(int cell, ObjectKind kind);
  QDialog* propertyDialog() const { return properties_; }
  // Keeps the recent levels between runs in these settings (the program's
  // own store; tests give none, so nothing is kept).
  void UseRecentStore(QSettings* store);
  // Keeps the map view's zoom and View > Show Connections between runs in
  // these settings, and takes the ones kept there now (tests give none: every
  // run starts at 100 %, the connections hidden).
  void UseViewStore(QSettings* store);
  // The template chooser or saver; the open dialog, if any.
  void OpenTemplateDialog(bool save);
  QDialog* templateDialog() const { return templates_; }
  // The help dialog open now (Keyboard Shortcuts or About), if any.
  QDialog* helpDialog() const { return help_; }
  // Mode > Try Level: the window of what the clicks did.
  TryPanel* tryPanel() const { return try_; }

 signals:
  // Once after the start-up sequence, when the windows have their places and
  // the offer of a recovery copy has been answered.
  void startupFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowHelpDialog(QDialog* dialog);
  // The dialog of the form, its frame's corner beside the view's point.
  void ShowPropertyDialog(PropertyForm form, QPoint viewPoint);
  void UseShortcuts(const std::map<std::string, std::string>& settings);
  // Shows a dialog the main window waits for, kept in open until it has gone:
  // the main window is disabled meanwhile and active again after.
  void ShowAndWait(QDialog* dialog, QDialog*& open);
  void BindControls();
  void SetToolTips();
  void RefreshPointer();
  void RefreshScrollBars();
  void FitGroupList(QListWidget* groups);
  void ScrollAction(int scrollBar, int action);
  void FollowQuit();
  // The tool windows' places beside the main window; with moveMain the main
  // window first takes its start-up place. A tool window goes to its new
  // place only while it still stands where it was put last (the user has not
  // moved it), or when it has no place yet.
  void PlaceWindows(bool moveMain);
  // The docks where the last run left them (when a layout was kept).
  void RestoreLayout();

  Editor& editor_;
  QtDesktop& desktop_;
  BuiltDialog built_;
  CommandActions* commands_ = nullptr;
  MapView* mapView_ = nullptr;
  PreviewView* preview_ = nullptr;
  LogWindow* log_ = nullptr;
  ProblemsWindow* problems_ = nullptr;
  PackWindow* pack_ = nullptr;
  MiniMapWindow* miniMap_ = nullptr;
  PaletteWindow* palette_ = nullptr;
  RubberBandPanel* rubber_ = nullptr;
  WaitWindow* wait_ = nullptr;
  // Where each tool window was put last; empty until it has a place.
  std::optional<QPoint> paletteSetAt_, miniMapSetAt_, logSetAt_;
  bool closing_ = false;
  // While the start-up sequence runs, the refreshes it asks for after each
  // of its parts wait for its end, which refreshes once.
  bool startingUp_ = false;
  // The tool windows the start-up sequence shows: they come on the screen
  // once the main window is there, as they would when the sequence runs in
  // the main window's first paint.
  std::vector<ToolWindow> shownAfterMain_;
  // The shortcut settings in force: the same ones again change nothing.
  std::optional<std::map<std::string, std::string>> shortcutSettings_;
  QDialog* properties_ = nullptr;
  QDialog* templates_ = nullptr;
  QDialog* help_ = nullptr;
  std::vector<QLabel*> status_;  // the status bar's fields
  QMenu* recentMenu_ = nullptr;
  QSettings* recentStore_ = nullptr;
  std::vector<std::filesystem::path> recentShown_;
  void RefreshRecentMenu();
  QSettings* viewStore_ = nullptr;
  void KeepView();
  // Gives the core its look at the recovery copy and comes back when it says.
  void ServeRecoveryCopy();
  QTimer* recoveryTimer_ = nullptr;
  // While trying, the Try window is shown and every control that would change
  // the level is disabled (those it disabled are enabled again after).
  void FollowTrying();
  TryPanel* try_ = nullptr;
  bool tryPlaced_ = false;
  std::vector<QWidget*> disabledForTrying_;
};

}  // namespace quarrion
