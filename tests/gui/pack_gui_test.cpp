// The Level Pack window on a pack of five levels: open, reorder, remove,
// par time and undo, with the index file compared after each step.

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QScreen>
#include <QSignalBlocker>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "gui_support.h"
#include "editing/pack_view.h"
#include "ui/map_view.h"
#include "ui/pack_window.h"
#include "ui/tool_dock.h"

namespace quarrion::testing {
namespace {

std::string Entry(char c, const std::string& par = "999, no one") {
  const std::string file(1, c);
  return "{file=\"" + file + "\" name=\"Map " + file + "\" author=\"Ann\" par_time=\"" + par + "\"}\r\n";
}

class PackTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    index = dir.Write("levels/index_five.txt", Entry('a') + Entry('b') + Entry('c') + Entry('d') + Entry('e'));
    for (const char* level : {"a", "b", "c", "e"})
      dir.Write(std::string("levels/") + level + ".lua",
                std::string("-- NAME=Map ") + level + "\r\n-- AUTHOR=Ann\r\nlevelw=20\r\nlevelh=13\r\n");
    QImage picture(120, 78, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(QString::fromStdString((dir / "levels" / "Ann_Map b.png").string()), "PNG");
    Start();
    Trigger(command::kLevelPack);
  }
  PackWindow* Pack() const { return window->packWindow(); }
  QTreeWidget* List() const { return Pack()->entries(); }
  std::string Index() const { return TempDir::Read(index); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(List(), key, modifiers);
    Settle();
  }
  void Select(int row) {
    List()->setCurrentItem(List()->topLevelItem(row));
    Settle();
  }
  std::filesystem::path index;
};

TEST_F(PackTest, TheWindowListsThePacksEntriesWithTheirPicturesAndMissingLevels) {
  ToolDock* dock = DockOf(Pack());
  ASSERT_NE(dock, nullptr);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_EQ(Menu(command::kLevelPack)->text(), "Level &Pack");
  EXPECT_EQ(Pack()->packList()->currentText(), "index_five.txt");
  ASSERT_EQ(List()->topLevelItemCount(), 5);
  const QTreeWidgetItem* b = List()->topLevelItem(1);
  EXPECT_EQ(b->text(PackWindow::kMapName), "Map b");
  EXPECT_EQ(b->text(PackWindow::kAuthor), "Ann");
  EXPECT_EQ(b->text(PackWindow::kParTime), "999, no one");
  EXPECT_EQ(b->text(PackWindow::kFile), "b.lua");
  EXPECT_FALSE(b->icon(PackWindow::kPicture).isNull());
  const QTreeWidgetItem* d = List()->topLevelItem(3);
  EXPECT_EQ(d->text(PackWindow::kPicture), "missing");
  EXPECT_EQ(d->foreground(PackWindow::kMapName).color(), List()->palette().color(QPalette::Disabled, QPalette::Text));
  EXPECT_EQ(QApplication::focusWidget(), List());
  // It starts on the screen and over no other tool window, as does the Problems window after it.
  Trigger(command::kCheckLevel);
  std::vector<QRect> shown;
  for (ToolDock* tool : window->findChildren<ToolDock*>())
    if (tool->isVisible() && tool->isFloating()) shown.push_back(tool->frameGeometry());
  ASSERT_EQ(shown.size(), 4u);  // palette, mini map, pack, problems
  const QRect screen = window->screen()->availableGeometry();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(screen.contains(shown[i])) << i;
    for (std::size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i].intersects(shown[j]))
          << i << " over " << j << ": " << shown[i].x() << "," << shown[i].y() << " " << shown[i].width() << "x"
          << shown[i].height() << " and " << shown[j].x() << "," << shown[j].y() << " " << shown[j].width() << "x"
          << shown[j].height();
  }

  // Another pack of the levels directory is chosen in the Pack list.
  dir.Write("levels/index_two.txt", Entry('q'));
  Settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pack()->packList()->count() == 2; }, 2000));
  Pack()->packList()->setCurrentIndex(1);
  emit Pack()->packList()->activated(1);
  Settle();
  EXPECT_EQ(List()->topLevelItemCount(), 1);
  EXPECT_EQ(editor->packView.index, dir / "levels" / "index_two.txt");
}

TEST_F(PackTest, ReorderRemoveParTimeAndUndoRewriteTheIndexEntryByEntry) {
  const std::string caption = window->windowTitle().toStdString();
  Select(1);
  Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Index(), Entry('a') + Entry('c') + Entry('b') + Entry('d') + Entry('e'));
  EXPECT_EQ(List()->currentItem(), List()->topLevelItem(2));  // the entry keeps the selection
  QTest::mouseClick(Pack()->moveUpButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Index(), Entry('a') + Entry('b') + Entry('c') + Entry('d') + Entry('e'));
  Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Index(), Entry('b') + Entry('a') + Entry('c') + Entry('d') + Entry('e'));
  Key(Qt::Key_Up, Qt::AltModifier);  // the first stays first: nothing written
  EXPECT_EQ(Index(), Entry('b') + Entry('a') + Entry('c') + Entry('d') + Entry('e'));

  // The level file and its picture stay.
  Select(0);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Index(), Entry('a') + Entry('c') + Entry('d') + Entry('e'));
  EXPECT_TRUE(std::filesystem::exists(dir / "levels" / "b.lua"));
  EXPECT_TRUE(std::filesystem::exists(dir / "levels" / "Ann_Map b.png"));

  // The par time, typed in place.
  Select(1);
  Key(Qt::Key_F2);
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr);
  field->selectAll();
  QTest::keyClicks(field, "1:15 by \"Bo\"");
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
  EXPECT_EQ(Index(), Entry('a') + Entry('c', "1:15 by 'Bo'") + Entry('d') + Entry('e'));

  // A drag of the first entry below the last.
  Select(0);
  const QRect last = List()->visualItemRect(List()->topLevelItem(3));
  EXPECT_TRUE(List()->viewport()->acceptDrops());
  Pack()->DropAt(QPoint(last.center().x(), last.bottom() - 1));
  Settle();
  EXPECT_EQ(Index(), Entry('c', "1:15 by 'Bo'") + Entry('d') + Entry('e') + Entry('a'));

  // Edit > Undo names and undoes the pack's steps while the keyboard is in the window.
  List()->setFocus();
  Settle();
  EXPECT_EQ(Menu(command::kUndo)->text(), "Undo Move in Pack");
  const std::string steps[] = {
      Entry('a') + Entry('c', "1:15 by 'Bo'") + Entry('d') + Entry('e'),
      Entry('a') + Entry('c') + Entry('d') + Entry('e'),
      Entry('b') + Entry('a') + Entry('c') + Entry('d') + Entry('e'),
      Entry('a') + Entry('b') + Entry('c') + Entry('d') + Entry('e'),
  };
  for (const std::string& after : steps) {
    Trigger(command::kUndo);
    EXPECT_EQ(Index(), after);
  }
  EXPECT_EQ(Menu(command::kUndo)->text(), "Undo Move in Pack");
  Trigger(command::kRedo);
  EXPECT_EQ(Index(), Entry('b') + Entry('a') + Entry('c') + Entry('d') + Entry('e'));
  EXPECT_EQ(List()->topLevelItem(0)->text(PackWindow::kFile), "b.lua");
  // Ctrl+Z in the window is the same Undo.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Index(), Entry('a') + Entry('b') + Entry('c') + Entry('d') + Entry('e'));

  // None of it is the level's: not modified, nothing of the level to undo.
  EXPECT_FALSE(editor->document.modified());
  EXPECT_EQ(window->windowTitle().toStdString(), caption);
  window->activateWindow();
  window->mapView()->setFocus();
  Settle();
  EXPECT_EQ(Menu(command::kUndo)->text(), "Undo");
  EXPECT_FALSE(Menu(command::kUndo)->isEnabled());
}

TEST_F(PackTest, ReturnOpensTheLevelAfterTheUnsavedWorkQuestion) {
  Put("st-brick", 3, 3);
  {
    const LevelDocument::Step step(editor->document, "Paint");
    Put("st-brick", 4, 4);
  }
  window->RefreshControls();
  ASSERT_TRUE(editor->document.modified());
  Select(2);
  List()->setFocus();
  questionAnswer = 2;  // Cancel
  Key(Qt::Key_Return);
  EXPECT_EQ(askedQuestions.size(), 1u);
  EXPECT_TRUE(editor->document.modified());
  questionAnswer = 1;  // Discard
  Key(Qt::Key_Return);
  EXPECT_EQ(editor->files.level, dir / "levels" / "c.lua");
  EXPECT_EQ(editor->document.settings().mapName, "Map c");
  EXPECT_EQ(editor->files.pack, index);
  // A missing level opens nothing and says so.
  Select(3);
  Key(Qt::Key_Return);
  EXPECT_EQ(editor->files.level, dir / "levels" / "c.lua");
  EXPECT_EQ(editor->log.lines().items().back(), "could not open d.lua: it is missing");
}

TEST_F(PackTest, AnIndexAnotherProgramChangedIsReadAgainBeforeAnyChange) {
  // Another editor appends an entry: the window shows it once the file changed.
  dir.Write("levels/index_five.txt", Entry('a') + Entry('b') + Entry('c') + Entry('d') + Entry('e') + Entry('f'));
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->topLevelItemCount() == 6; }, 3000));
  // Changed again, and a move asked before the window has seen it: the move
  // is not written over the other program's index.
  const std::string other = Entry('f') + Entry('e');
  const QSignalBlocker unwatched(Pack()->findChild<QFileSystemWatcher*>());
  dir.Write("levels/index_five.txt", other);
  Select(0);
  Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Index(), other);
  EXPECT_EQ(List()->topLevelItemCount(), 2);
  EXPECT_NE(editor->log.lines().items().back().find("was changed by another program"), std::string::npos);
}

}  // namespace
}  // namespace quarrion::testing
