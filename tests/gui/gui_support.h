#pragma once
// The GUI tests' fixture: a fresh working directory with "vexloredit.ini" and
// its levels and templates folders, an editor over the generated tile set,
// and its real main window, shown on Qt's offscreen platform. A watchdog
// closes every dialog a test leaves open, so a broken test fails instead of
// hanging.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../temp_dir.h"
#include "editing/editor.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

namespace quarrion::testing {

// Closes any dialog that has been open for longer than its patience: a test
// that forgot to answer one fails instead of waiting for ever.
class DialogWatchdog : public QObject {
 public:
  explicit DialogWatchdog(int patienceMs = 3000);
  // What it had to close, as "class: title".
  const std::vector<std::string>& closed() const { return closed_; }

 private:
  void Look();
  QTimer timer_;
  int patienceMs_;
  std::map<QWidget*, int> seenFor_;
  std::vector<std::string> closed_;
};

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The settings file written before the editor starts; tests override it.
  virtual std::string SettingsText() const;

  // Starts the editor: the main window shown, start-up run.
  void Start();

  template <class T>
  T* Control(int number) const {
    return window->controls().control<T>(number);
  }
  QAction* Menu(int command) const { return window->menuAction(command); }
  void Trigger(int command);

  // The centre of view cell (c, r) in map-view coordinates, moved by (dx, dy).
  static QPoint CellPoint(int column, int row, int dx = 16, int dy = 16);
  void ClickView(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton);
  // A mouse move over a widget with the given buttons held, sent straight to
  // it (Qt Test skips a move to where its pointer already is).
  static void MoveOver(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Ctrl-click (or a plain click) on palette entry k of the last paint.
  void ClickPaletteEntry(int entry, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  int ImageOf(const std::string& name) const { return editor->images.imageNames().find(name); }
  // An object placed at grid cell (x, y) to build the test's level (outside
  // any step, so there is nothing to undo), the current kind kept, and the
  // view drawn again.
  void Put(const std::string& name, int x, int y);
  const CellObject& Cell(ObjectKind kind, int x, int y) const { return editor->document.cell(kind, CellIndex(x, y)); }
  // Processes pending events, so paints and layout happen.
  static void Settle();

  TempDir dir;
  std::filesystem::path previousDirectory;
  QtDesktop desktop;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<DialogWatchdog> watchdog;
  std::vector<std::string> answeredMessages;
  std::vector<std::string> askedQuestions;
  int questionAnswer = 1;
};

}  // namespace quarrion::testing
