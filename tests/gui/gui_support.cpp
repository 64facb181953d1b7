#include "gui_support.h"

#include <QDialog>
#include <QMouseEvent>

#include "editing/palette_layout.h"
#include "editing/placement.h"
#include "ui/palette_window.h"
#include "ui/map_view.h"

namespace quarrion::testing {

DialogWatchdog::DialogWatchdog(int patienceMs) : patienceMs_(patienceMs) {
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
  timer_.start();
}

void DialogWatchdog::Look() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog || !dialog->isVisible()) {
      seenFor_.erase(w);
      continue;
    }
    int& age = seenFor_[w];
    age += 100;
    if (age < patienceMs_) continue;
    closed_.push_back(std::string(dialog->metaObject()->className()) + ": " + dialog->windowTitle().toStdString());
    seenFor_.erase(w);
    dialog->reject();
    // A dialog that closes only through its own buttons is ended all the same.
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
  }
}

std::string GuiTest::SettingsText() const {
  return "[PATHS]\nlevels\ntemplates\n[OPTIONS]\nEE_Cursor=0\n";
}

void GuiTest::SetUp() {
  previousDirectory = std::filesystem::current_path();  // which nothing moves
  std::filesystem::create_directories(dir / "levels");
  std::filesystem::create_directories(dir / "templates");
  dir.Write("vexloredit.ini", SettingsText());
  watchdog = std::make_unique<DialogWatchdog>();
  // Message boxes are answered at once and remembered; a test that wants the
  // real box clears the answerer.
  desktop.SetMessageAnswerer([this](const std::string& text) { answeredMessages.push_back(text); });
  // Questions get the answer a test sets; without one, the second button ("Discard").
  desktop.SetQuestionAnswerer([this](const std::string& text) {
    askedQuestions.push_back(text);
    return questionAnswer;
  });
  editor = std::make_unique<Editor>(desktop);
  // Started in the test's directory, as the program takes the directory it starts in.
  editor->files.directories.start = dir.path();
  editor->places.gfxDirectory = QUARRION_GFX;
  window = std::make_unique<MainWindow>(*editor, desktop);
}

void GuiTest::Start() {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  Settle();
}

void GuiTest::TearDown() {
  window.reset();
  editor.reset();
  Settle();
  EXPECT_TRUE(watchdog->closed().empty()) << "a dialog was left open: " << watchdog->closed().front();
  watchdog.reset();
  EXPECT_EQ(std::filesystem::current_path(), previousDirectory);
}

void GuiTest::Trigger(int command) {
  QAction* action = Menu(command);
  ASSERT_NE(action, nullptr) << command;
  action->trigger();
  Settle();
}

void GuiTest::Put(const std::string& name, int x, int y) {
  const ObjectKind kind = editor->catalogue.current.kind;
  {
    const LevelDocument::Unrecorded building(editor->document);
    PlaceObject(*editor, CellIndex(x, y), ImageOf(name));
  }
  editor->catalogue.current.kind = kind;
  window->mapView()->update();
  Settle();
}

QPoint GuiTest::CellPoint(int column, int row, int dx, int dy) { return QPoint(column * 32 + dx, row * 32 + dy); }

void GuiTest::ClickView(QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button) {
  QTest::mouseClick(window->mapView(), button, modifiers, at);
  Settle();
}

void GuiTest::MoveOver(QWidget* widget, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
  Settle();
}

void GuiTest::ClickPaletteEntry(int entry, Qt::KeyboardModifiers modifiers) {
  const int columns = editor->catalogue.paletteGrid.columns;
  const QPoint at(kPaletteMargin + 32 * (entry % columns) + 16, kPaletteMargin + 32 * (entry / columns) + 16);
  QTest::mouseClick(window->paletteWindow(), Qt::LeftButton, modifiers, at);
  Settle();
}

void GuiTest::Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace quarrion::testing
