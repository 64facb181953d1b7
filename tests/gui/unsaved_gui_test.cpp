#include <QMenu>
#include "editing/commands.h"
#include "editing/quiet_desktop.h"
#include "editing/unsaved_work.h"
#include "gui_support.h"
#include "levelfile/level_writer.h"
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
  EXPECT_FALSE(editor->modes.quitRequested);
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
    if (menu->title().remove('&') == "Recent Levels") recent = menu;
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
    other.recovery.directory = state;
    {
      const LevelDocument::Step step(other.document, "Map Name");
      other.document.ChangeSettings([](LevelSettings& s) { s.mapName = "Unsaved Work"; });
    }
    // Written when the core says it is due.
    auto now = std::chrono::steady_clock::now();
    while (const auto due = KeepRecoveryCopy(other, now)) now += *due;
    for (;;) pause();
  }
  ASSERT_GT(child, 0);
  const fs::path copy = state / ("recovery-" + std::to_string(child) + ".lua");
  for (int i = 0; i < 200 && !fs::exists(copy); ++i) usleep(10000);
  ASSERT_TRUE(fs::exists(copy));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  editor->recovery.directory = state;
  questionAnswer = 0;  // Restore
  Start();
  Settle();
  ASSERT_EQ(askedQuestions.size(), 1u);
  const std::string question = askedQuestions[0];
  const std::string start = "Quarrion did not end normally while editing \"Unsaved Work\" (no file, changed ";
  EXPECT_EQ(question.substr(0, start.size()), start);
  EXPECT_EQ(question.substr(question.size() - 14), "). Restore it?");
  EXPECT_EQ(editor->document.settings().mapName, "Unsaved Work");
  EXPECT_TRUE(window->windowTitle().endsWith(" *"));
  // The killed editor's copy is gone; the restored level has this editor's.
  ASSERT_EQ(std::distance(fs::directory_iterator(state), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::directory_iterator(state)->path(), RecoveryCopyPath(editor->recovery));
}

// The copy follows the changes within seconds: the window arms a timer for
// when the core says the copy is due.
TEST_F(RecoveryTest, EachChangeReachesTheCopyWithinFiveSeconds) {
  editor->recovery.directory = dir / "state";
  Start();
  const fs::path copy = RecoveryCopyPath(editor->recovery);
  auto holdsTheLevel = [&] {
    const std::string level = FormatLevel(editor->document, editor->images);
    const std::string text = TempDir::Read(copy);
    return text.size() >= level.size() && text.compare(text.size() - level.size(), level.size(), level) == 0;
  };
  ClickView(CellPoint(4, 4));
  EXPECT_TRUE(QTest::qWaitFor(holdsTheLevel, 6000));
  ClickView(CellPoint(6, 4));
  EXPECT_FALSE(holdsTheLevel());
  EXPECT_TRUE(QTest::qWaitFor(holdsTheLevel, 6000));
}

}  // namespace
}  // namespace quarrion::testing
