#pragma once
// A tool window of the main window (palette, mini map, log, Problems) as a
// dock: it floats at start where the tool window would stand, and the user
// may dock it to a side of the main window or float it again. The user
// cannot close it: the editor shows and hides it itself. Its title follows
// the title its content sets (the palette names the tile under the mouse).
// A floating dock that grows past the screen's edge moves back inside.

#include <QDockWidget>

class QSettings;
class QMainWindow;

namespace quarrion {

class ToolDock : public QDockWidget {
  Q_OBJECT
 public:
  // name: the dock's object name, under which the main window's saved
  // layout knows it.
  ToolDock(const QString& name, QWidget* content, QMainWindow* owner);

  // The floating dock moved just enough to lie inside its screen's free area.
  void KeepOnScreen();
  // A floating dock shown for the first time: inside the screen, and beside
  // the other floating docks shown rather than over one of them.
  void StartApart();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// The dock that holds the widget, or null.
ToolDock* DockOf(const QWidget* content);

// The main window keeps the size of what it holds while it has a fixed
// size: a dock docked to a side makes it larger, floated again smaller.
void FitToDocks(QMainWindow& window);

// The docks' layout (docked or floating, places and sizes) between runs, in
// the program's own settings; none when store is null. Restoring answers
// whether a saved layout was there and taken.
void SaveDockLayout(const QMainWindow& window, QSettings* store);
bool RestoreDockLayout(QMainWindow& window, QSettings* store);

// The floating tool docks moved inside the screen, and apart where two start
// over each other.
void SeparateFloatingDocks(QMainWindow& window);

}  // namespace quarrion
