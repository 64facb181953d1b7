#include <QMenu>
#include "editing/commands.h"
#include "editing/quiet_desktop.h"
#include "editing/unsaved_work.h"
#include "gui_support.h"
#include "ui/map_view.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace quarrion::testing {
namespace {

namespace fs = std::filesystem;

class UnsavedTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
  }
};

TEST_F(UnsavedTest, ExitAndTheCloseBoxWithChangesAskAndCancelKeepsTheWindow) {
  ClickView(CellPoint(4, 4));  // a change
  EXPECT_TRUE(window->windowTitle().endsWith(" *"));
  questionAnswer = 2;  // Cancel
  Trigger(command::kExit);
  EXPECT_EQ(askedQuestions.size(), 1u);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(editor->quitRequested);
  window->close();
  Settle();
  EXPECT_EQ(askedQuestions.size(), 2u);
  EXPECT_TRUE(window->isVisible());
  // Discard goes on.
  questionAnswer = 1;
  Trigger(command::kExit);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(UnsavedTest, CtrlSAfterTheFirstSaveWritesWithoutADialog) {
  int dialogs = 0;
  desktop.SetFileAnswerer([&](FileDialogKind, const QString&) -> std::optional<fs::path> {
    ++dialogs;
    return dir / "levels" / "index_mine.txt";
  });
  ClickView(CellPoint(4, 4));
  QTest::keyClick(window->mapView(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(window->windowTitle().endsWith(" *"));
  EXPECT_TRUE(window->windowTitle().endsWith(".lua")) << window->windowTitle().toStdString();
  ClickView(CellPoint(5, 4));
  QTest::keyClick(window->mapView(), Qt::Key_S, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(dialogs, 1);  // no second dialog
  EXPECT_FALSE(editor->document.modified());
  // The saved level is on File > Recent Levels.
  QMenu* recent = nullptr;
  for (QMenu* menu : window->findChildren<QMenu*>())
    if (menu->title() == "Recent Levels") recent = menu;
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_TRUE(recent->actions().front()->text().endsWith(".lua"));
}


// An editor that ends without a word (killed) leaves its copy; the next start offers it.
class RecoveryTest : public GuiTest {};

TEST_F(RecoveryTest, AKilledEditorsCopyIsOfferedAtTheNextStart) {
  const fs::path state = dir / "state";
  const pid_t child = fork();
  if (child == 0) {
    // The other editor: a level with a change, its copy kept, then it waits to be killed.
    QuietDesktop screen;
    Editor other(screen);
    other.recoveryDirectory = state;
    {
      const LevelDocument::Step step(other.document, "Map Name");
      other.document.ChangeSettings([](LevelSettings& s) { s.mapName = "Unsaved Work"; });
    }
    KeepRecoveryCopy(other, std::chrono::steady_clock::now());
    for (;;) pause();
  }
  ASSERT_GT(child, 0);
  for (int i = 0; i < 200 && (!fs::exists(state) || fs::is_empty(state)); ++i) usleep(10000);
  ASSERT_TRUE(fs::exists(state) && !fs::is_empty(state));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  editor->recoveryDirectory = state;
  questionAnswer = 0;  // Restore
  Start();
  Settle();
  ASSERT_EQ(askedQuestions.size(), 1u);
  EXPECT_EQ(askedQuestions[0], "Quarrion did not end normally. Restore the level it was editing?");
  EXPECT_EQ(editor->document.settings().mapName, "Unsaved Work");
  EXPECT_TRUE(window->windowTitle().endsWith(" *"));
  EXPECT_TRUE(fs::is_empty(state));
}

}  // namespace
}  // namespace quarrion::testing
