// Level files handed to the editor from outside: named on its command line or
// dropped on its main window. Each is opened as Open LUA file opens the file
// chosen in its dialog.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "editing/handed_levels.h"
#include "editing/help.h"
#include "gui_support.h"
#include "ui/command_line.h"
#include "ui/level_drops.h"
#include "ui/map_view.h"

namespace quarrion::testing {
namespace {

namespace fs = std::filesystem;
using Outcome = CommandLine::Outcome;

TEST(CommandLineTest, HelpVersionErrorsAndTheLevels) {
  struct Case {
    QStringList arguments;
    Outcome outcome;
    std::vector<fs::path> levels;
    std::string inText;
  };
  const Case cases[] = {
      {{"quarrion"}, Outcome::Run, {}, ""},
      {{"quarrion", "a.lua", "/b/c.lua"}, Outcome::Run, {"a.lua", "/b/c.lua"}, ""},
      {{"quarrion", "--", "-odd.lua"}, Outcome::Run, {"-odd.lua"}, ""},
      {{"quarrion", "--help"}, Outcome::Help, {}, "--version"},
      {{"quarrion", "-h", "a.lua"}, Outcome::Help, {}, "[LEVEL.lua...]"},
      {{"quarrion", "--version"}, Outcome::Version, {}, "quarrion " + ProgramVersion() + "\n"},
      {{"quarrion", "--frobnicate"}, Outcome::Error, {}, "frobnicate"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.arguments.join(' ').toStdString();
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.outcome, c.outcome) << shown;
    EXPECT_EQ(line.levels, c.levels) << shown;
    EXPECT_NE(line.text.find(c.inText), std::string::npos) << shown << ": " << line.text;
  }
}

constexpr std::string_view kCave = "-- NAME=Cave\r\nlevelw=20\r\nlevelh=13\r\n";

class HandedLevelsTest : public GuiTest {
 protected:
  bool Logged(const std::string& line) const {
    const auto& log = editor->log.lines().items();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  // A drag of these files entering the window over the map, as the window
  // system delivers it; true when the window takes it.
  bool DragOverMap(const std::vector<fs::path>& files) {
    mime_ = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const fs::path& file : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    mime_->setUrls(urls);
    QDragEnterEvent enter(OverMap().toPoint(), Qt::CopyAction, mime_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    return enter.isAccepted();
  }
  // The drop that ends the drag, then what it leads to.
  void Drop() {
    QDropEvent drop(OverMap(), Qt::CopyAction, mime_.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &drop);
    Settle();
  }
  QPointF OverMap() const { return QPointF(window->mapView()->mapTo(window.get(), QPoint(40, 40))); }

  std::unique_ptr<QMimeData> mime_;
};

TEST_F(HandedLevelsTest, TheFirstLevelOfTheCommandLineOpensAfterStartUpAndTheOthersAreLogged) {
  dir.Write("levels/cave.lua", kCave);
  const CommandLine line = ReadCommandLine({"quarrion", "levels/cave.lua", "other.lua", "/elsewhere/third.lua"});
  OpenAfterStartup(*window, *editor, line.levels);
  Start();
  Settle();
  // Start-up names the map "Map 001": the level was read after it.
  EXPECT_EQ(editor->document.settings().mapName, "Cave");
  EXPECT_EQ(editor->files.level, dir / "levels" / "cave.lua");  // from the directory it started in
  EXPECT_EQ(editor->files.directories.chosen, dir / "levels");
  EXPECT_TRUE(window->windowTitle().endsWith("cave.lua")) << window->windowTitle().toStdString();
  EXPECT_FALSE(editor->document.modified());
  EXPECT_TRUE(Logged("not opened, one level at a time: " + (dir / "other.lua").string()));
  EXPECT_TRUE(Logged("not opened, one level at a time: /elsewhere/third.lua"));
  EXPECT_TRUE(answeredMessages.empty()) << answeredMessages.front();
}

TEST_F(HandedLevelsTest, ALevelOfTheCommandLineThatCannotBeOpenedIsToldAsOpenTellsIt) {
  dir.Write("notes.lua", "-- NAME=Not a level\r\nprint(\"hello\")\r\n");
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"gone.lua", "could not read gone.lua: No such file or directory"},
      {"notes.lua", "notes.lua is not a level file."},
      {"levels", "could not read levels: is a directory"},
  };
  OpenAfterStartup(*window, *editor, {cases[0].file});
  Start();
  Settle();
  for (const Case& c : cases) {
    if (&c != &cases[0]) OpenHandedLevels(*editor, {c.file});
    ASSERT_FALSE(answeredMessages.empty()) << c.file;
    EXPECT_EQ(answeredMessages.back(), c.message);
    EXPECT_TRUE(Logged(c.message)) << c.message;
  }
  // The level start-up made is still there, untouched.
  EXPECT_EQ(editor->document.settings().mapName, "Map 001");
  EXPECT_TRUE(editor->files.level.empty());
}

TEST_F(HandedLevelsTest, ALevelDroppedOnTheWindowOpensAfterTheQuestionAboutUnsavedWork) {
  Start();
  const fs::path cave = dir.Write("cave.lua", kCave);
  const fs::path notes = dir.Write("notes.txt", "hello");
  // Only a drop that holds a level file is taken.
  EXPECT_FALSE(DragOverMap({notes}));
  EXPECT_FALSE(DragOverMap({}));

  ClickView(CellPoint(4, 4));  // a change not saved
  ASSERT_TRUE(editor->document.modified());
  questionAnswer = 2;  // Cancel
  ASSERT_TRUE(DragOverMap({notes, cave}));
  Drop();
  EXPECT_EQ(askedQuestions.size(), 1u);
  EXPECT_EQ(editor->document.settings().mapName, "Map 001");
  EXPECT_TRUE(editor->document.modified());
  EXPECT_TRUE(Logged("not opened, one level at a time: " + notes.string()));
  editor->log.Clear();

  questionAnswer = 1;  // Discard
  ASSERT_TRUE(DragOverMap({notes, cave}));
  Drop();
  EXPECT_EQ(askedQuestions.size(), 2u);
  EXPECT_EQ(editor->document.settings().mapName, "Cave");
  EXPECT_EQ(editor->files.level, cave);
  EXPECT_TRUE(window->windowTitle().endsWith("cave.lua")) << window->windowTitle().toStdString();
  // The level goes first; the other file is named as not opened.
  EXPECT_TRUE(Logged("not opened, one level at a time: " + notes.string()));
}

TEST(DroppedLevelsTest, TheFirstLevelFileLeadsAndOnlyLocalFilesCount) {
  auto urls = [](std::initializer_list<const char*> texts) {
    QList<QUrl> list;
    for (const char* text : texts) list.push_back(QUrl(QString::fromUtf8(text)));
    return list;
  };
  using Files = std::vector<fs::path>;
  EXPECT_EQ(DroppedLevels(urls({"file:///a/x.txt", "file:///a/CAVE.LUA", "file:///a/y.lua"})),
            (Files{"/a/CAVE.LUA", "/a/x.txt", "/a/y.lua"}));
  EXPECT_EQ(DroppedLevels(urls({"https://example.org/x.lua", "file:///a/x.txt"})), Files{});
  EXPECT_EQ(DroppedLevels(urls({})), Files{});
}

}  // namespace
}  // namespace quarrion::testing
