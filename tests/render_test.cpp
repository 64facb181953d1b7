// The picture of a whole level, and quarrion-level render that writes it,
// against the view's own raster of the same cells, over the default tile set.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "companion/level_cli.h"
#include "editing/cell_rendering.h"
#include "editing/editor.h"
#include "editing/level_picture.h"
#include "editing/level_reader.h"
#include "editing/quiet_desktop.h"
#include "tiles/whole_file.h"
#include "picture_checks.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

const fs::path kLevel = fs::path(QUARRION_FIXTURES) / "render" / "two_screens.lua";

// The fixture is 40 x 26 cells: four screens. Its bands each have an end in
// the first or the last screen, so those two screens show every band the
// view draws there.
struct RenderFixture {
  RenderFixture() : editor(desktop) {
    editor.places.gfxDirectory = QUARRION_GFX;
    editor.images.Load(editor.places.gfxDirectory);
    std::string text, why;
    EXPECT_TRUE(ReadWholeFile(kLevel, text, why)) << why;
    EXPECT_EQ(ReadLevelText(editor, text), 1);
  }
  QuietDesktop desktop;
  Editor editor;
};

Picture Crop(const Picture& source, int x0, int y0, int width, int height) {
  Picture p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = source.at(x0 + x, y0 + y);
  return p;
}

// Decoded PNGs are opaque RGB; so is everything the cell rendering draws.
Picture Opaque(Picture p) {
  for (Pixel& px : p.pixels) px |= 0xFF000000u;
  return p;
}

TEST(RenderLevel, EveryScreenWithABandEndIsTheViewsRasterOfItsCells) {
  RenderFixture f;
  ASSERT_EQ(f.editor.document.levelw(), 40);
  ASSERT_EQ(f.editor.document.bands().count(), 2);
  for (bool grid : {false, true}) {
    f.editor.view.gridShown = grid;
    const Picture level = RenderLevel(f.editor);
    ASSERT_EQ(level.width, 40 * 32);
    ASSERT_EQ(level.height, 26 * 32);
    for (auto [vx, vy] : {std::pair{0, 0}, std::pair{20, 13}}) {
      SCOPED_TRACE("view at " + std::to_string(vx) + ", " + std::to_string(vy) + (grid ? " with grid" : ""));
      f.editor.view.x = vx;
      f.editor.view.y = vy;
      Picture view;
      PaintView(f.editor, view);
      EXPECT_TRUE(Crop(level, vx * 32, vy * 32, 640, 416) == view);
    }
  }
  // The band from the first screen to the last crosses a screen that holds
  // neither of its ends: the view there leaves it out, the whole picture has it.
  f.editor.view.gridShown = false;
  const Picture level = RenderLevel(f.editor);
  f.editor.view.x = 20;
  f.editor.view.y = 0;
  Picture view;
  PaintView(f.editor, view);
  EXPECT_FALSE(Crop(level, 640, 0, 640, 416) == view);
}

struct CliResult {
  int status;
  std::string out, err;
};

CliResult Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunLevelCli(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(RenderCommand, WritesThePictureWholeGriddedAndScaled) {
  RenderFixture f;
  TempDir dir;
  struct Case {
    std::vector<std::string> options;
    bool grid;
    int scale;
  } cases[] = {{{}, false, 1}, {{"--grid"}, true, 1}, {{"--scale", "4"}, false, 4}, {{"--scale", "3", "--grid"}, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "plain" : c.options.front() + " " + c.options.back());
    const fs::path png = dir / "level.png";
    std::vector<std::string> args = {"render", kLevel.string(), "-o", png.string(), "--gfx", QUARRION_GFX};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult r = Cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    const auto file = testing::ReadPng(TempDir::Read(png));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width, 1280 / c.scale);
    EXPECT_EQ(file->height, 832 / c.scale);
    f.editor.view.gridShown = c.grid;
    const Picture level = Opaque(RenderLevel(f.editor));
    if (c.scale == 1)
      EXPECT_TRUE(file->picture == level);
    else
      testing::ExpectBoxFiltered(level, file->picture);
  }
}

}  // namespace
}  // namespace quarrion
