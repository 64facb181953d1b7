// The map picture: its name, its pixels against the painted view, and the
// PNG file written after a saved level, or the message when it cannot be.

#include "editing/map_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editing/cell_rendering.h"
#include "editing/deferred_picture.h"
#include "editing/level_saving.h"
#include "editing/level_templates.h"
#include "editing/rubber_bands.h"
#include "editor_fixture.h"
#include "picture_checks.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::EditorFixture;
using testing::TempDir;

constexpr Pixel kFloor = Rgb(40, 160, 40);
constexpr Pixel kStone = Rgb(200, 30, 30);
constexpr Pixel kWater = Rgb(20, 20, 220);

// A level of one floor with two stones and a water cell, its tiles solid so
// each view cell reduces to a solid 6 x 6 block (32 pixels are 6 of 120 / 640).
struct PictureFixture : EditorFixture {
  PictureFixture() : EditorFixture(std::vector<std::string>{}), before(fs::current_path()) {
    editor.images.AddImage("fl-normal", testing::SolidPicture(kFloor));
    editor.images.AddImage("fl-water", testing::SolidPicture(kWater));
    // A stone with a pattern, so pixels inside a cell are averaged too.
    auto stone = testing::SolidPicture(kStone);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; x += 3) stone->at(x, y) = Rgb(255, 255, 0);
    editor.images.AddImage("st-brick", std::move(stone));
    editor.images.AddImage("st-plain", testing::SolidPicture(kStone));
    ResetMap(editor);
    fs::current_path(dir.path());
  }
  ~PictureFixture() { fs::current_path(before); }

  void Name(const std::string& author, const std::string& mapName) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.ChangeSettings([&](LevelSettings& s) {
      s.author = author;
      s.mapName = mapName;
    });
  }
  std::vector<std::string> Log() const { return editor.log.lines().items(); }

  TempDir dir;
  fs::path before;
};

// Every pixel of the 6 x 6 block of view cell (c, r) has the colour.
void ExpectBlock(const Picture& picture, int c, int r, Pixel colour) {
  for (int y = 6 * r; y < 6 * r + 6; ++y)
    for (int x = 6 * c; x < 6 * c + 6; ++x) ASSERT_EQ(picture.at(x, y), colour) << "at " << x << ", " << y;
}

TEST(MapPicture, FileNameRules) {
  const struct {
    const char* author;
    const char* mapName;
    const char* file;
  } cases[] = {
      {"Ann", "Cave.old", "Ann_Cave.png"},
      {"", "", "_vyk_0000.png"},
      {"_VYK", "Map 001", "_VYK_Map 001.png"},  // the start-up values
      {"Ann", "", "Ann_0000.png"},
      {"", "Cave", "_vyk_Cave.png"},
      {"A.nn", "Cave", "A.png"},                // from the first "." on
      {"Ann", "Cave.png", "Ann_Cave.png"},
      // As the level file's name: it stays in its directory.
      {"../..", "x", "_.png"},
      {"a/b", "c\\d", "a_b_c_d.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapPictureFileName(c.author, c.mapName), c.file) << c.author << " " << c.mapName;
}

TEST(MapPicture, IsTheViewAtItsOffsetsReducedByAveraging) {
  const struct {
    int viewX, viewY;
    bool grid;
  } cases[] = {{0, 0, false}, {41, 30, false}, {41, 30, true}, {79, 87, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.viewX) + "," + std::to_string(c.viewY) + (c.grid ? " grid" : ""));
    PictureFixture f;
    f.editor.view.x = c.viewX;
    f.editor.view.y = c.viewY;
    f.editor.view.gridShown = c.grid;
    // Known cells at known view places: plain stone at view (3, 2), the
    // patterned stone at (19, 12), water at (0, 12).
    f.Place("st-plain", c.viewX + 3, c.viewY + 2);
    f.Place("st-brick", c.viewX + 19, c.viewY + 12);
    f.Place("fl-water", c.viewX, c.viewY + 12);
    // A stone just outside the view stays out of the picture.
    f.Place("st-plain", c.viewX + 20, c.viewY + 5);

    const Picture picture = RenderMapPicture(f.editor.document, f.editor.images, f.editor.view);
    ASSERT_EQ(picture.width, kMapPictureWidth);
    ASSERT_EQ(picture.height, kMapPictureHeight);
    Picture view;
    PaintView(f.editor, view);
    testing::ExpectBoxFiltered(view, picture);
    if (!c.grid) {
      ExpectBlock(picture, 3, 2, kStone);
      ExpectBlock(picture, 0, 12, kWater);
      ExpectBlock(picture, 19, 5, kFloor);
      ExpectBlock(picture, 0, 0, kFloor);
    } else {
      // The grid shows as a darker edge of each block, as it shows in the view.
      EXPECT_NE(picture.at(18, 12), kStone);
      EXPECT_EQ(picture.at(20, 14), kStone);
    }
  }
}

TEST(MapPicture, HoldsTheCellsButNotTheBands) {
  PictureFixture f;
  f.editor.images.AddImage("ac-blackball", testing::SolidPicture(kFloor));
  f.editor.images.AddImage("st-band", testing::SolidPicture(kFloor));
  f.Place("ac-blackball", 2, 2);
  f.Place("st-band", 12, 9);
  const Picture without = RenderMapPicture(f.editor.document, f.editor.images, f.editor.view);
  f.editor.modes.rubberBandMode = true;
  BandClick(f.editor, CellIndex(2, 2));
  BandClick(f.editor, CellIndex(12, 9));
  ASSERT_EQ(f.editor.document.bands().count(), 1);
  // The view draws the band; the picture is taken before it is drawn.
  Picture view;
  PaintViewCells(f.editor.document, f.editor.images, f.editor.view, view);
  Picture banded;
  PaintView(f.editor, banded);
  EXPECT_NE(view.pixels, banded.pixels);
  EXPECT_EQ(RenderMapPicture(f.editor.document, f.editor.images, f.editor.view).pixels, without.pixels);
}

TEST(MapPicture, APngIsWrittenBesideEachSavedLevel) {
  PictureFixture f;
  f.Name("Ann", "Cave.old");
  f.Place("st-plain", 3, 2);
  ASSERT_TRUE(WriteLevelFile(f.editor, "Ann_Cave.old.lua"));
  f.editor.log.Clear();
  ASSERT_TRUE(ServeDeferredPicture(f.editor));

  const auto file = testing::ReadPng(TempDir::Read(f.dir / "Ann_Cave.png"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, 120);
  EXPECT_EQ(file->height, 78);
  EXPECT_EQ(file->bitDepth, 8);
  EXPECT_EQ(file->colourType, 2);  // RGB
  EXPECT_EQ(file->picture, RenderMapPicture(f.editor.document, f.editor.images, f.editor.view));
  ExpectBlock(file->picture, 3, 2, kStone);  // the top of the view at the top of the picture
  EXPECT_EQ(f.Log(), (std::vector<std::string>{"screenshot saved as Ann_Cave.png.", "all done.", ""}));
  EXPECT_TRUE(f.desktop.messages.empty());
}

TEST(MapPicture, ATemplateSavedTwiceWritesTheSamePictureTwice) {
  PictureFixture f;
  fs::create_directory(f.dir / "templates");
  f.editor.settings.templatesDirectory = (f.dir / "templates").string();
  for (const char* name : {"first", "second"}) {
    ASSERT_TRUE(SaveTemplate(f.editor, name));
    ASSERT_TRUE(ServeDeferredPicture(f.editor));
  }
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(f.dir / "templates")) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"_vyk_0000.png", "first.lua", "second.lua"}));
  int saved = 0;
  for (const auto& line : f.Log()) saved += line == "screenshot saved as _vyk_0000.png.";
  EXPECT_EQ(saved, 2);
}

TEST(MapPicture, APictureThatCannotBeWrittenSaysWhyAndKeepsTheLevel) {
  PictureFixture f;
  fs::create_directory(f.dir / "_vyk_0000.png");  // in the picture's way
  ASSERT_TRUE(WriteLevelFile(f.editor, "level.lua"));
  const std::string level = TempDir::Read(f.dir / "level.lua");
  ASSERT_FALSE(level.empty());
  f.editor.log.Clear();
  f.desktop.ClearCalls();

  EXPECT_TRUE(ServeDeferredPicture(f.editor));
  ASSERT_EQ(f.Log().size(), 1u);
  EXPECT_TRUE(f.Log()[0].starts_with("could not write _vyk_0000.png: ")) << f.Log()[0];
  EXPECT_GT(f.Log()[0].size(), std::string("could not write _vyk_0000.png: ").size());  // with the reason
  EXPECT_EQ(f.desktop.messages, f.Log());
  EXPECT_EQ(TempDir::Read(f.dir / "level.lua"), level);
  EXPECT_TRUE(fs::is_directory(f.dir / "_vyk_0000.png"));
  // The tool windows come back all the same.
  EXPECT_TRUE(f.desktop.Called("show minimap"));
  EXPECT_TRUE(f.desktop.Called("show palette"));
}

}  // namespace
}  // namespace quarrion
