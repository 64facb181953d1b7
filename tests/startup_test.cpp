// The start-up sequence over a small tile directory on disk.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "recording_desktop.h"
#include "editing/editor.h"
#include "editing/pointer.h"
#include "editing/level_saving.h"
#include "editing/level_templates.h"
#include "editing/startup.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::RecordingDesktop;
using testing::TempDir;

// A 32 x 32 24-bit BMP of one colour with the 40-byte info header.
std::string SolidBmp(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int side = 32, rowBytes = side * 3, imageBytes = rowBytes * side;
  std::string bmp;
  auto put = [&bmp](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bmp += "BM";
  put(14 + 40 + imageBytes, 4);
  put(0, 4);
  put(14 + 40, 4);
  put(40, 4);
  put(side, 4);
  put(side, 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(imageBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int i = 0; i < side * side; ++i) {
    bmp.push_back(static_cast<char>(b));
    bmp.push_back(static_cast<char>(g));
    bmp.push_back(static_cast<char>(r));
  }
  return bmp;
}

struct StartupFixture {
  StartupFixture() : editor(desktop) {
    std::filesystem::create_directories(dir / "gfx");
    for (const char* name : {"ac-whiteball", "ac-blackball", "fl-normal", "st-brick", "it-key", "_oxyd0"})
      dir.Write(std::string("gfx/") + name + ".bmp", SolidBmp(10, 20, 30));
    editor.places.gfxDirectory = dir / "gfx";
  }
  TempDir dir;
  RecordingDesktop desktop;
  Editor editor;
};

TEST(Startup, LeavesTheEditorReadyWithActors) {
  StartupFixture f;
  f.dir.Write("vexloredit.ini", "[PATHS]\nlevels\ntemplates\n[OPTIONS]\nEE_Cursor=1\n");
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.SetSize(58, f.editor.document.levelh());  // whatever was there before
  }
  f.editor.view.x = 7;
  f.editor.files.directories.start = f.dir.path();
  RunStartup(f.editor, "vexloredit.ini");

  EXPECT_FALSE(f.editor.modes.startupPending);
  EXPECT_EQ(f.editor.catalogue.groupList.count(), 28);
  EXPECT_EQ(ModeDisplay(f.editor.modes, f.editor.catalogue.current), "Actors");
  // The actor images in the image table's order (file names sorted).
  ASSERT_EQ(f.editor.catalogue.palette.entries.count(), 2);
  EXPECT_EQ(f.editor.catalogue.palette.entries.at(0), "ac-blackball");
  EXPECT_EQ(f.editor.catalogue.palette.entries.at(1), "ac-whiteball");
  EXPECT_EQ(f.editor.catalogue.current.text, "ac-blackball");
  EXPECT_EQ(f.editor.catalogue.current.imageIndex, f.editor.images.imageNames().find("ac-blackball"));
  EXPECT_EQ(f.editor.document.levelw(), 20);
  EXPECT_EQ(f.editor.document.levelh(), 13);
  // What start-up made is where the designer begins: nothing to undo, nothing modified.
  EXPECT_FALSE(f.editor.document.history().canUndo());
  EXPECT_FALSE(f.editor.document.modified());
  EXPECT_EQ(f.editor.view.x, 0);
  EXPECT_EQ(f.editor.view.mapSizeButton, 10001);
  EXPECT_EQ(f.editor.document.settings().mapName, "Map 001");
  EXPECT_EQ(f.editor.document.settings().author, "_VYK");
  // Relative names are taken from the start directory, made whole.
  EXPECT_EQ(f.editor.settings.levelsDirectory, (f.dir / "levels").string());
  EXPECT_EQ(f.editor.files.directories.chosen, f.dir.path());
  EXPECT_EQ(f.editor.settings.cursorOption, 1);
  EXPECT_EQ(f.editor.document.cell(ObjectKind::Floors, 0).objectName, "fl-normal");
  EXPECT_TRUE(f.editor.log.lines().empty());

  // The wait window surrounds the load, and both tool windows end up shown.
  const auto& calls = f.desktop.calls;
  EXPECT_EQ(calls.front(), "show wait");
  EXPECT_EQ(calls.at(1), "hide wait");
  EXPECT_TRUE(f.desktop.Called("show palette"));
  EXPECT_TRUE(f.desktop.Called("show minimap"));
  EXPECT_EQ(calls.back(), "minimap");
}

TEST(Startup, RunsOnlyOnce) {
  StartupFixture f;
  RunStartup(f.editor, f.dir / "none.ini");
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.ChangeSettings([&](LevelSettings& s) { s.mapName = "Mine"; });
  }
  f.desktop.ClearCalls();
  RunStartup(f.editor, f.dir / "none.ini");
  EXPECT_EQ(f.editor.document.settings().mapName, "Mine");
  EXPECT_EQ(f.editor.catalogue.groupList.count(), 28);
  EXPECT_TRUE(f.desktop.calls.empty());
}

TEST(Startup, WithoutTilesOrSettingsTheEditorStillStarts) {
  RecordingDesktop desktop;
  Editor editor(desktop);
  TempDir dir;
  editor.places.gfxDirectory = dir / "missing";
  RunStartup(editor, dir / "missing.ini");
  EXPECT_EQ(editor.catalogue.palette.entries.count(), 0);
  EXPECT_EQ(editor.catalogue.current.text, "");
  EXPECT_EQ(editor.catalogue.current.imageIndex, -1);
  EXPECT_EQ(ModeDisplay(editor.modes, editor.catalogue.current), "Actors");
  EXPECT_EQ(editor.settings, Settings{});
  EXPECT_EQ(editor.document.settings().author, "_VYK");
  ASSERT_EQ(editor.log.lines().count(), 1);
  EXPECT_NE(editor.log.lines().at(0).find("no tile pictures"), std::string::npos);
}

TEST(Startup, LogsTilesThatGaveNoPicture) {
  StartupFixture f;
  f.dir.Write("gfx/st-broken.bmp", "BM not really");
  RunStartup(f.editor, f.dir / "none.ini");
  ASSERT_EQ(f.editor.log.lines().count(), 1);
  EXPECT_EQ(f.editor.log.lines().at(0).rfind("skipped tile st-broken.bmp: ", 0), 0u) << f.editor.log.lines().at(0);
}

// The program starts reading its tiles before the window system is there;
// start-up takes that read only when it is of the directory start-up
// chooses, and the editor then is as if it had read them itself.
TEST(Startup, TilesReadAheadAreTakenOnlyForTheDirectoryStartUpChooses) {
  auto started = [](const std::function<void(StartupFixture&)>& readAhead) {
    auto f = std::make_unique<StartupFixture>();
    f->dir.Write("gfx/st-broken.bmp", "BM not really");
    std::filesystem::create_directories(f->dir / "other");
    f->dir.Write("other/ac-other.bmp", SolidBmp(1, 2, 3));
    readAhead(*f);
    RunStartup(f->editor, f->dir / "none.ini");
    return f;
  };
  const auto inPlace = started([](StartupFixture&) {});
  const auto taken = started([](StartupFixture& f) {
    f.editor.tilesAhead = TileReadAhead(StartupTileDirectory(f.dir.path(), f.editor.places));
  });
  const auto dropped = started([](StartupFixture& f) { f.editor.tilesAhead = TileReadAhead(f.dir / "other"); });
  for (const StartupFixture* f : {taken.get(), dropped.get()}) {
    EXPECT_EQ(f->editor.places.gfxDirectory, f->dir / "gfx");
    EXPECT_EQ(f->editor.images.imageNames().items(), inPlace->editor.images.imageNames().items());
    EXPECT_EQ(f->editor.log.lines().items(), inPlace->editor.log.lines().items());
    EXPECT_EQ(f->editor.catalogue.current.text, "ac-blackball");
    EXPECT_EQ(f->desktop.calls, inPlace->desktop.calls);
  }
  EXPECT_EQ(inPlace->editor.log.lines().count(), 1);

  // A read ahead is taken once; after it the tiles are read where asked.
  TempDir dir;
  dir.Write("ac-one.bmp", SolidBmp(1, 2, 3));
  TileReadAhead ahead(dir.path());
  EXPECT_EQ(ahead.Take(dir.path()).table.count(), 1);
  dir.Write("ac-two.bmp", SolidBmp(1, 2, 3));
  EXPECT_EQ(ahead.Take(dir.path()).table.count(), 2);
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

// An installed editor started in a directory without "gfx" or "vexloredit.ini".
struct InstalledFixture {
  InstalledFixture() : editor(desktop) {
    std::filesystem::create_directories(dir / "work");
    std::filesystem::create_directories(dir / "share/gfx");
    for (const char* name : {"ac-blackball", "fl-normal"}) dir.Write(std::string("share/gfx/") + name + ".bmp", SolidBmp(1, 2, 3));
    editor.places.gfxDirectory = dir / "work/gfx";
    editor.places.fallbacks = {dir / "share/gfx", dir / "config/quarrion/vexloredit.ini", dir / "data/quarrion"};
  }
  TempDir dir;
  RecordingDesktop desktop;
  Editor editor;
};

TEST(InstalledStartup, ReadsTheInstalledTileSetAndSaysSo) {
  InstalledFixture f;
  RunStartup(f.editor, f.dir / "work/vexloredit.ini");
  EXPECT_EQ(f.editor.places.gfxDirectory, f.dir / "share/gfx");
  EXPECT_EQ(f.editor.catalogue.palette.entries.count(), 1);
  ASSERT_GE(f.editor.log.lines().count(), 1);
  EXPECT_EQ(f.editor.log.lines().at(0), "no \"" + (f.dir / "work/gfx").string() +
                                             "\" in the working directory: using the installed tile set in \"" +
                                             (f.dir / "share/gfx").string() + "\"");
  EXPECT_TRUE(f.desktop.messages.empty());

  // A "gfx" in the working directory wins, even an empty one.
  InstalledFixture g;
  std::filesystem::create_directories(g.dir / "work/gfx");
  RunStartup(g.editor, g.dir / "work/vexloredit.ini");
  EXPECT_EQ(g.editor.places.gfxDirectory, g.dir / "work/gfx");
  EXPECT_EQ(g.editor.catalogue.palette.entries.count(), 0);
}

TEST(InstalledStartup, WithNoTilesAnywhereAMessageNamesWhereItLooked) {
  InstalledFixture f;
  std::filesystem::remove_all(f.dir / "share/gfx");
  RunStartup(f.editor, f.dir / "work/vexloredit.ini");
  ASSERT_EQ(f.desktop.messages.size(), 1u);
  EXPECT_NE(f.desktop.messages[0].find((f.dir / "work/gfx").string() + "\n"), std::string::npos) << f.desktop.messages[0];
  EXPECT_NE(f.desktop.messages[0].find((f.dir / "share/gfx").string()), std::string::npos) << f.desktop.messages[0];
}

TEST(InstalledStartup, SettingsComeFromTheWorkingDirectoryThenTheUsersThenTheDataDirectory) {
  {
    InstalledFixture f;  // neither: the user's data directory, made when first saved into
    RunStartup(f.editor, f.dir / "work/vexloredit.ini");
    EXPECT_EQ(f.editor.settings.levelsDirectory, (f.dir / "data/quarrion/levels").string());
    EXPECT_EQ(f.editor.settings.templatesDirectory, (f.dir / "data/quarrion/templates").string());
    EXPECT_TRUE(f.editor.settings.madeOnFirstSave);
    EXPECT_FALSE(std::filesystem::exists(f.dir / "data"));
    // Both saves move into their directory; the test comes back.
    const std::filesystem::path before = std::filesystem::current_path();
    const bool saved = SaveTemplate(f.editor, "first");
    f.desktop.fileAnswers.push_back(std::nullopt);  // the pack dialog cancelled
    SaveToLevelPack(f.editor);
    std::filesystem::current_path(before);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(f.dir / "data/quarrion/templates/first.lua"));
    EXPECT_TRUE(std::filesystem::is_directory(f.dir / "data/quarrion/levels"));
  }
  {
    InstalledFixture f;  // the user's settings file
    std::filesystem::create_directories(f.dir / "config/quarrion");
    f.dir.Write("config/quarrion/vexloredit.ini", "[PATHS]\n/srv/levels\n/srv/templates\n[OPTIONS]\nEE_Cursor=1\n");
    RunStartup(f.editor, f.dir / "work/vexloredit.ini");
    EXPECT_EQ(f.editor.settings.levelsDirectory, "/srv/levels");
    EXPECT_EQ(f.editor.settings.cursorOption, 1);
    EXPECT_FALSE(f.editor.settings.madeOnFirstSave);
    EXPECT_EQ(f.editor.log.lines().at(1), "settings read from \"" + (f.dir / "config/quarrion/vexloredit.ini").string() + "\"");
  }
  {
    InstalledFixture f;  // the working directory's file wins, even one naming no directories
    std::filesystem::create_directories(f.dir / "config/quarrion");
    f.dir.Write("config/quarrion/vexloredit.ini", "[PATHS]\n/srv/levels\n/srv/templates\n");
    f.dir.Write("work/vexloredit.ini", "[OPTIONS]\nEE_Cursor=1\n");
    RunStartup(f.editor, f.dir / "work/vexloredit.ini");
    EXPECT_EQ(f.editor.settings.levelsDirectory, "");
    EXPECT_EQ(f.editor.settings.cursorOption, 1);
    EXPECT_FALSE(f.editor.settings.madeOnFirstSave);
  }
}

}  // namespace
}  // namespace quarrion
