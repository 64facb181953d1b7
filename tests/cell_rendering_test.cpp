// Pixels of rendered cells: transparency, the empty floor, the oxyd overlay,
// the grid, the preview and the scrolled view.

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "editing/cell_rendering.h"
#include "editing/current_item.h"
#include "editing/view_geometry.h"
#include "tiles/raster.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kFloor = Rgb(10, 120, 10);
constexpr Pixel kActor = Rgb(250, 250, 250);
constexpr Pixel kItem = Rgb(200, 180, 0);
constexpr Pixel kStone = Rgb(90, 60, 30);

// A tile of the colour with a magenta hole: the left half of the picture.
std::unique_ptr<Picture> HalfTransparent(Pixel colour) {
  auto picture = std::make_unique<Picture>(32, 32, colour);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) picture->at(x, y) = kMagenta;
  return picture;
}

struct RenderFixture : EditorFixture {
  RenderFixture() : EditorFixture(std::vector<std::string>{}) {
    editor.images.AddImage("fl-normal", std::make_unique<Picture>(32, 32, kFloor));
    editor.images.AddImage("ac-blackball", HalfTransparent(kActor));
    // Magenta with a different alpha is still the key: only colour bits count.
    auto item = HalfTransparent(kItem);
    item->at(0, 0) = 0x00FF00FFu;
    editor.images.AddImage("it-key", std::move(item));
    editor.images.AddImage("st-oxyd", std::make_unique<Picture>(32, 32, kStone));
    editor.images.AddImage("st-fakeoxyd", std::make_unique<Picture>(32, 32, kStone));
    editor.images.AddImage("st-mirror-p_04", std::make_unique<Picture>(32, 32, Rgb(1, 2, 3)));
    for (int i = 0; i < 3; ++i) {
      auto overlay = std::make_unique<Picture>(32, 32, kMagenta);
      overlay->at(16, 16) = Rgb(0, 0, 100 + i);  // one dot in the middle, by overlay
      editor.images.AddOverlay("_oxyd" + std::to_string(i), std::move(overlay));
    }
    ResetMap(editor);
  }
  Picture Draw(int x, int y) {
    Picture target(64, 64, Rgb(7, 7, 7));
    DrawCell(editor.document, editor.images, editor.view, target, 16, 16, CellIndex(x, y));
    return target;
  }
};

TEST(CellRendering, ActorOnFloorShowsTheFloorThroughMagenta) {
  RenderFixture f;
  f.Place("ac-blackball", 3, 4);
  const Picture p = f.Draw(3, 4);
  EXPECT_EQ(p.at(16, 16), kFloor);        // the actor's magenta half
  EXPECT_EQ(p.at(31, 47), kFloor);
  EXPECT_EQ(p.at(32, 16), kActor);        // its opaque half
  EXPECT_EQ(p.at(47, 47), kActor);
  EXPECT_EQ(p.at(15, 15), Rgb(7, 7, 7));  // nothing outside the cell
  EXPECT_EQ(p.at(48, 48), Rgb(7, 7, 7));
}

TEST(CellRendering, EmptyFloorIsADarkSquareWithADottedOutline) {
  RenderFixture f;
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    EraseObject(f.editor.document, f.editor.catalogue.current, CellIndex(2, 2));
  }
  f.Place("it-key", 2, 2);
  const Picture p = f.Draw(2, 2);
  // The outline's corner is drawn; the item's pixel there is magenta with
  // alpha 0, still transparent, as only the colour bits are compared.
  EXPECT_EQ(p.at(16, 16), kBlack);
  EXPECT_EQ(p.at(17, 16), kEmptyFloorColour);  // every other pixel of the outline
  EXPECT_EQ(p.at(18, 16), kBlack);
  EXPECT_EQ(p.at(16, 46), kBlack);
  EXPECT_EQ(p.at(16, 47), kEmptyFloorColour);
  EXPECT_EQ(p.at(20, 30), kEmptyFloorColour);  // the item's magenta half shows the grey
  EXPECT_EQ(p.at(40, 30), kItem);              // its opaque half covers it
  EXPECT_EQ(p.at(47, 16), kItem);              // also the outline
}

TEST(CellRendering, OxydOverlayByTheStonesColour) {
  struct Case {
    const char* stone;
    const char* colour;
    Pixel dot;  // at the middle of the cell
  } cases[] = {
      {"st-oxyd", "2", Rgb(0, 0, 102)},  // the third overlay
      {"st-oxyd", "0", Rgb(0, 0, 100)},
      {"st-oxyd", " 1x", Rgb(0, 0, 101)},
      {"st-oxyd", "3", kStone},           // no such entry: no overlay
      {"st-oxyd", "-1", kStone},
      {"st-oxyd", "blue", Rgb(0, 0, 100)},  // not a number reads as 0
      {"st-fakeoxyd", "2", kStone},       // never an overlay
  };
  RenderFixture f;
  for (const Case& c : cases) {
    f.Place(c.stone, 5, 5);
    {
      const LevelDocument::Unrecorded building(f.editor.document);
      f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(5, 5), kAttrColor, c.colour);
    }
    const Picture p = f.Draw(5, 5);
    EXPECT_EQ(p.at(32, 32), c.dot) << c.stone << " colour '" << c.colour << "'";
    EXPECT_EQ(p.at(20, 20), kStone);
  }
}

TEST(CellRendering, NoOverlaysLoadedDrawsThePlainStone) {
  EditorFixture f({"fl-normal", "st-oxyd"});
  f.Place("st-oxyd", 1, 1);
  Picture target(32, 32);
  EXPECT_TRUE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, 0, 0, CellIndex(1, 1)));
  EXPECT_EQ(target.at(16, 16), f.editor.images.pictureOfImage(f.Image("st-oxyd"))->at(16, 16));
}

TEST(CellRendering, GridOnlyWhenSwitchedOn) {
  RenderFixture f;
  Picture p = f.Draw(0, 0);
  EXPECT_EQ(p.at(16, 16), kFloor);
  EXPECT_EQ(p.at(47, 47), kFloor);
  f.editor.view.gridShown = true;
  f.Place("st-oxyd", 0, 0);
  p = f.Draw(0, 0);
  EXPECT_EQ(p.at(16, 16), kBlack);  // over everything
  EXPECT_EQ(p.at(17, 16), kStone);
  EXPECT_EQ(p.at(47, 47), kBlack);  // (31 + 31) is even
  EXPECT_EQ(p.at(47, 46), kStone);
  EXPECT_EQ(p.at(30, 30), kStone);
}

TEST(CellRendering, ReturnsWhetherALayerWasDrawn) {
  RenderFixture f;
  Picture target(32, 32);
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    EraseObject(f.editor.document, f.editor.catalogue.current, CellIndex(1, 1));
  }
  EXPECT_FALSE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, 0, 0, CellIndex(1, 1)));
  EXPECT_TRUE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, 0, 0, CellIndex(1, 2)));
  EXPECT_FALSE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, 0, 0, -1));
  EXPECT_FALSE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, 0, 0, kCellCount));
  // Far outside the target: clipped, not written.
  EXPECT_TRUE(DrawCell(f.editor.document, f.editor.images, f.editor.view, target, -1000000, 1 << 30, CellIndex(1, 2)));
}

TEST(CellRendering, PictureByNameNormalisesAndClips) {
  RenderFixture f;
  Picture target(40, 40, kBlack);
  EXPECT_FALSE(DrawPictureByName(f.editor.images, target, 0, 0, "st-nothing"));
  EXPECT_FALSE(DrawPictureByName(f.editor.images, target, 0, 0, ""));
  EXPECT_EQ(target, Picture(40, 40, kBlack));
  // The level-file spelling of a mirror finds its image.
  EXPECT_TRUE(DrawPictureByName(f.editor.images, target, 20, 20, "st-mirror-p/"));
  EXPECT_EQ(target.at(20, 20), Rgb(1, 2, 3));
  EXPECT_EQ(target.at(39, 39), Rgb(1, 2, 3));
  EXPECT_EQ(target.at(19, 19), kBlack);
  // An overlay by its name, and a picture smaller than a tile.
  EXPECT_TRUE(DrawPictureByName(f.editor.images, target, 0, 0, "_OXYD1"));
  EXPECT_EQ(target.at(16, 16), Rgb(0, 0, 101));
  f.editor.images.AddImage("it-tiny", std::make_unique<Picture>(3, 2, kItem));
  EXPECT_TRUE(DrawPictureByName(f.editor.images, target, 0, 0, "it-tiny"));
  EXPECT_EQ(target.at(2, 1), kItem);
  EXPECT_EQ(target.at(3, 1), Rgb(0, 0, 0));
  // A name whose file gave no picture is found but draws nothing.
  f.editor.images.AddImage("it-broken", nullptr);
  const Picture before = target;
  EXPECT_TRUE(DrawPictureByName(f.editor.images, target, 0, 0, "it-broken"));
  EXPECT_EQ(target, before);
}

TEST(CellRendering, ViewShowsTheGridFromTheOffsets) {
  RenderFixture f;
  f.SetSize(58, 37);
  f.editor.view.x = 38;
  f.editor.view.y = 24;
  f.Place("ac-blackball", 38, 24);  // view cell (0, 0)
  f.Place("it-key", 57, 36);        // view cell (19, 12)
  Picture view;
  PaintView(f.editor, view);
  ASSERT_EQ(view.width, kViewWidthPixels);
  ASSERT_EQ(view.height, kViewHeightPixels);
  EXPECT_EQ(view.at(20, 5), kActor);
  EXPECT_EQ(view.at(5, 5), kFloor);
  EXPECT_EQ(view.at(19 * 32 + 20, 12 * 32 + 5), kItem);
  EXPECT_EQ(view.at(52, 5), kFloor);  // view cell (1, 0) holds only the floor
}

// Tiles of every shape the drawing treats apart: opaque, empty, rows opaque in
// a run of any length at any offset, holes anywhere, alpha-0 magenta, larger
// and smaller than a cell. The table finds their spans as it takes them.
std::vector<std::unique_ptr<Picture>> TilesOfEveryShape() {
  std::mt19937 random(7);
  auto colour = [&random] { return Rgb(static_cast<int>(random() % 250), static_cast<int>(random() % 250), 9); };
  std::vector<std::unique_ptr<Picture>> tiles;
  tiles.push_back(std::make_unique<Picture>(32, 32, colour()));
  tiles.push_back(std::make_unique<Picture>(32, 32, kMagenta));
  auto runs = std::make_unique<Picture>(32, 32, kMagenta);
  for (int y = 0; y < 32; ++y)
    for (int x = y % 7; x < y % 7 + y % 33 && x < 32; ++x) runs->at(x, y) = colour();
  tiles.push_back(std::move(runs));
  auto holes = std::make_unique<Picture>(32, 32, colour());
  for (Pixel& p : holes->pixels)
    if (random() % 3 == 0) p = random() % 2 ? kMagenta : 0x00FF00FFu;
  tiles.push_back(std::move(holes));
  auto large = std::make_unique<Picture>(40, 36, colour());
  for (int y = 0; y < 36; y += 2) large->at(33, y) = kMagenta;  // outside the cell's block
  for (int x = 0; x < 40; ++x) large->at(x, 31) = x % 2 ? kMagenta : colour();
  tiles.push_back(std::move(large));
  tiles.push_back(std::make_unique<Picture>(20, 24, colour()));
  return tiles;
}

TEST(CellRendering, TilesDrawAsAPixelByPixelKeyedCopyWould) {
  EditorFixture f(std::vector<std::string>{});
  std::vector<Picture> plain;  // copies, which have no spans: drawn pixel by pixel
  const char* prefixes[] = {"fl-", "st-", "it-", "ac-"};
  std::vector<int> images[kKindCount];
  for (int k = 0; k < kKindCount; ++k)
    for (auto& tile : TilesOfEveryShape()) {
      plain.push_back(*tile);
      const std::string name = prefixes[k] + std::to_string(plain.size());
      images[k].push_back(f.editor.images.AddImage(name, std::move(tile)));
    }
  ASSERT_TRUE(f.editor.images.pictureOfImage(0)->spans.found());
  EXPECT_FALSE(plain[0].spans.found());
  ResetMap(f.editor);
  std::mt19937 random(11);
  const LevelDocument::Unrecorded building(f.editor.document);
  for (int round = 0; round < 200; ++round) {
    const int cell = CellIndex(round % 10, round / 10);
    const Picture* layers[kKindCount] = {};
    const LevelDocument::Unrecorded building(f.editor.document);
    for (int k = 0; k < kKindCount; ++k) {
      f.editor.catalogue.current.kind = static_cast<ObjectKind>(k);
      if (random() % 4 == 0) {
        EraseObject(f.editor.document, f.editor.catalogue.current, cell);
        continue;
      }
      const int image = images[k][random() % images[k].size()];
      PlaceObject(f.editor, cell, image);
      layers[k] = &plain[static_cast<std::size_t>(image)];
    }
    const Pixel paper = Rgb(1, 2, round);
    // Wholly inside the target, and clipped by its edge.
    for (const int at : {5, 20}) {
      Picture drawn(50, 45, paper);
      DrawCell(f.editor.document, f.editor.images, f.editor.view, drawn, at, at, cell);
      Picture expected(50, 45, paper);
      if (!layers[0]) {
        FillRect(expected, at, at, 32, 32, kEmptyFloorColour);
        DottedOutline(expected, at, at, 32, 32, kGridColour);
      }
      for (const Picture* layer : layers)
        if (layer) KeyedCopy(expected, at, at, *layer, 0, 0, 32, 32, kMagenta);
      ASSERT_EQ(drawn, expected) << "round " << round << ", at " << at;
    }
  }
}

TEST(CellRendering, PreviewShowsTheCurrentImageOrTheBackground) {
  RenderFixture f;
  const Pixel background = Rgb(240, 240, 240);
  Picture preview;
  SetCurrentItem(f.editor, "st-mirror-p_04");
  PaintPreview(f.editor.images, f.editor.catalogue.current, preview, background);
  ASSERT_EQ(preview.width, 32);
  EXPECT_EQ(preview.at(0, 0), Rgb(1, 2, 3));
  SetCurrentItem(f.editor, "ac-blackball");
  PaintPreview(f.editor.images, f.editor.catalogue.current, preview, background);
  EXPECT_EQ(preview.at(0, 0), background);  // magenta shows the window behind
  EXPECT_EQ(preview.at(31, 0), kActor);
  SetCurrentItem(f.editor, "no item");
  PaintPreview(f.editor.images, f.editor.catalogue.current, preview, background);
  EXPECT_EQ(preview, Picture(32, 32, background));
}

}  // namespace
}  // namespace quarrion
