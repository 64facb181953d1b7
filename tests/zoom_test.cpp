// The view at other sizes and zooms: which cell a pixel is in, how many cells
// are shown, the zoom's steps, the scroll bars, the mini map and the paint
// following the cells shown, and the map picture staying the 20 x 13 cells.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "tiles/raster.h"
#include "editing/cell_rendering.h"
#include "editing/current_item.h"
#include "editing/map_picture.h"
#include "editing/mini_map.h"
#include "editing/pointer.h"
#include "editing/scaled_tiles.h"
#include "editing/view_geometry.h"
#include "editing/viewport.h"
#include "editing/zoom.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

TEST(ViewGeometry, CellsAtOtherSizesAndZooms) {
  struct Case {
    int width, height, cellPixels, x, y;
    std::optional<ViewCell> expected;
  } cases[] = {
      {640, 416, 64, 63, 63, ViewCell{0, 0}},    // 200 %: a cell is 64 pixels
      {640, 416, 64, 64, 0, ViewCell{1, 0}},
      {640, 416, 128, 639, 415, ViewCell{4, 3}},  // 400 %: the fourth row is cut by the edge, and reached
      {640, 416, 8, 639, 415, ViewCell{79, 51}},  // 25 %
      {690, 416, 32, 689, 0, ViewCell{21, 0}},    // a grown view: the cut column at its right
      {690, 416, 32, 690, 0, std::nullopt},
      {1754, 1000, 32, 1753, 999, ViewCell{54, 31}},
      {0, 0, 32, 0, 0, std::nullopt},             // no room at all
  };
  for (const Case& c : cases) {
    const ViewGeometry g(0, 0, c.width, c.height, c.cellPixels);
    EXPECT_EQ(g.CellAt(c.x, c.y), c.expected) << c.width << "x" << c.height << "/" << c.cellPixels << " " << c.x << "," << c.y;
  }
  struct Count {
    int width, height, cellPixels, shownColumns, shownRows, drawnColumns, drawnRows;
  } counts[] = {
      {640, 416, 32, 20, 13, 20, 13}, {690, 430, 32, 21, 13, 22, 14}, {640, 416, 128, 5, 3, 5, 4},
      {640, 416, 8, 80, 52, 80, 52},  {20, 20, 128, 1, 1, 1, 1},      // never no cell
  };
  for (const Count& c : counts) {
    const ViewGeometry g(0, 0, c.width, c.height, c.cellPixels);
    EXPECT_EQ(std::make_pair(g.ColumnsShown(), g.RowsShown()), std::make_pair(c.shownColumns, c.shownRows)) << c.width;
    EXPECT_EQ(std::make_pair(g.ColumnsDrawn(), g.RowsDrawn()), std::make_pair(c.drawnColumns, c.drawnRows)) << c.width;
  }
  EXPECT_EQ(ViewGeometry(0, 0, 640, 416, 96).CellRect(2, 1), (CellPixelRect{192, 96, 96, 96}));
}

TEST(Zoom, StepsUpAndDownAndBackToActualSize) {
  EditorFixture f;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    ZoomIn(f.editor);
    seen.push_back(f.editor.view.zoom);
  }
  EXPECT_EQ(seen, (std::vector<int>{200, 300, 400, 400}));
  EXPECT_FALSE(CanZoomIn(f.editor.view));
  seen.clear();
  for (int i = 0; i < 6; ++i) {
    ZoomOut(f.editor);
    seen.push_back(f.editor.view.zoom);
  }
  EXPECT_EQ(seen, (std::vector<int>{300, 200, 100, 50, 25, 25}));
  EXPECT_FALSE(CanZoomOut(f.editor.view));
  ActualSize(f.editor);
  EXPECT_EQ(f.editor.view.zoom, 100);
  // What the settings may hold: only a step is taken.
  for (const auto& [stored, taken] : {std::pair{400, 400}, {25, 25}, {150, 100}, {0, 100}, {-200, 100}, {100000, 100}})
    EXPECT_EQ(ValidZoom(stored), taken) << stored;
  SetZoom(f.editor, 150);
  EXPECT_EQ(f.editor.view.zoom, 100);
}

TEST(Zoom, KeepsTheCentreCellAndTheViewInsideTheLevel) {
  EditorFixture f;
  MapSizeCommand(f.editor, 8);  // 58 x 37
  SetViewOffsets(f.editor, 20, 10);  // the centre cell is (30, 16)
  f.desktop.ClearCalls();
  SetZoom(f.editor, 200);            // 10 x 6 cells
  EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(25, 13));
  EXPECT_TRUE(f.desktop.Called("view"));
  SetZoom(f.editor, 100);
  EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(20, 10));
  SetViewOffsets(f.editor, 38, 24);
  SetZoom(f.editor, 50);  // 40 x 26 cells: the offsets' limits are 18 and 11
  EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(18, 11));
  SetZoom(f.editor, 25);  // 80 x 52 cells show the whole level
  EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(0, 0));
}

// A view of 40 x 26 cells (a larger window) on a 58 x 37 level.
TEST(GrownView, ScrollBarsKeysAndMiniMapFollowTheCellsShown) {
  EditorFixture f;
  MapSizeCommand(f.editor, 8);
  f.editor.view.widthPixels = 1280 + 20;  // with a cut column, which does not count
  f.editor.view.heightPixels = 832;
  EXPECT_EQ(HorizontalLimit(f.editor.document, f.editor.view), 18);
  EXPECT_EQ(VerticalLimit(f.editor.document, f.editor.view), 11);
  const ScrollBarState h = HorizontalScrollBarState(f.editor.document, f.editor.view);
  EXPECT_EQ(h.page, 40);
  EXPECT_EQ(h.maximum - h.page + 1, 18);  // Qt's largest thumb position is the limit
  Scroll(f.editor, kHorizontalScrollBar, ScrollRequest::PageDown);
  EXPECT_EQ(f.editor.view.x, 18);
  ScrollByKey(f.editor, ViewKey::PageDown);
  EXPECT_EQ(f.editor.view.y, 11);
  ScrollByKey(f.editor, ViewKey::PageUp);
  EXPECT_EQ(f.editor.view.y, 0);
  // The mini map's pointer is the middle of the 40 x 26 cells: 80 and 52 pixels.
  MiniMapPointer(f.editor, 80 + 4 * 5, 52 + 4 * 3);
  EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(5, 3));
  Picture mini;
  PaintMiniMap(f.editor.document, f.editor.view, mini, Rgb(200, 200, 200));
  EXPECT_EQ(mini.at(4 * 5 + 159, 4 * 3), Rgb(0, 0, 0));       // the outline is 160 x 104
  EXPECT_EQ(mini.at(4 * 5 + 159, 4 * 3 + 103), Rgb(0, 0, 0));
  EXPECT_NE(mini.at(4 * 5 + 79, 4 * 3 + 51), Rgb(0, 0, 0));   // not the 20 x 13 one's corner
}

// A tile with a red and a blue pixel at its top left, green elsewhere and a
// magenta block at its bottom right.
Picture MarkedTile() {
  Picture tile(32, 32, Rgb(0, 200, 0));
  tile.at(0, 0) = Rgb(255, 0, 0);
  tile.at(1, 0) = Rgb(0, 0, 255);
  FillRect(tile, 24, 24, 8, 8, kMagenta);
  tile.at(24, 24) = Rgb(0, 200, 0);  // a block mostly magenta stays see-through
  return tile;
}

TEST(ScaleTile, EnlargesBySquaresAndReducesByMeans) {
  const Picture tile = MarkedTile();
  const Picture large = ScaleTile(tile, 96);
  ASSERT_EQ(std::make_pair(large.width, large.height), std::make_pair(96, 96));
  for (const auto& [x, y, colour] : {std::tuple{0, 0, Rgb(255, 0, 0)}, {2, 2, Rgb(255, 0, 0)}, {3, 0, Rgb(0, 0, 255)},
                                     {5, 2, Rgb(0, 0, 255)}, {6, 0, Rgb(0, 200, 0)}, {0, 3, Rgb(0, 200, 0)},
                                     {72, 72, Rgb(0, 200, 0)}, {75, 75, kMagenta}, {95, 95, kMagenta}})
    EXPECT_EQ(large.at(x, y), colour) << x << "," << y;
  EXPECT_TRUE(large.spans.found());  // drawn by runs, as the tiles themselves are

  const Picture small = ScaleTile(tile, 16);  // blocks of 2 x 2
  EXPECT_EQ(small.at(0, 0), Rgb(64, 100, 64));  // the mean of red, blue and two greens
  EXPECT_EQ(small.at(5, 5), Rgb(0, 200, 0));
  EXPECT_EQ(small.at(12, 12), kMagenta);        // one green among three magentas
  EXPECT_EQ(small.at(15, 15), kMagenta);
  const Picture tiny = ScaleTile(tile, 8);      // blocks of 4 x 4
  EXPECT_EQ(tiny.at(7, 7), kMagenta);
  EXPECT_EQ(tiny.at(3, 3), Rgb(0, 200, 0));
}

TEST(ZoomedPaint, DrawsEachCellAtTheZoomsSizeAndOverTheWholeView) {
  EditorFixture f;
  f.editor.images.AddImage("st-marked", std::make_unique<Picture>(MarkedTile()));
  f.Place("st-marked", 1, 1);
  MapSizeCommand(f.editor, 8);
  const Pixel floor = f.At(ObjectKind::Floors, 0, 0).picture->at(0, 0);
  for (const int zoom : {50, 200, 400}) {
    SetZoom(f.editor, zoom);
    SetViewOffsets(f.editor, 0, 0);
    const int s = CellPixelsAt(zoom);
    Picture view;
    PaintView(f.editor, view);
    ASSERT_EQ(std::make_pair(view.width, view.height), std::make_pair(640, 416));
    const Picture want = ScaleTile(MarkedTile(), s);
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x)
        ASSERT_EQ(view.at(s + x, s + y), want.at(x, y) == kMagenta ? floor : want.at(x, y)) << zoom << ": " << x << "," << y;
    EXPECT_EQ(view.at(639, 415), floor) << zoom;  // the cut cells at the edges are drawn as far as they reach
    // Tiles kept from one paint to the next give the same picture.
    ScaledTiles kept;
    Picture first, second;
    PaintView(f.editor, first, &kept);
    PaintView(f.editor, second, &kept);
    EXPECT_EQ(first, view);
    EXPECT_EQ(second, view);
  }
  // A grown view is painted whole, past the grid's edge as empty floors.
  SetZoom(f.editor, 25);
  f.editor.view.widthPixels = 1000;
  f.editor.view.heightPixels = 900;
  Picture view;
  PaintView(f.editor, view);
  ASSERT_EQ(std::make_pair(view.width, view.height), std::make_pair(1000, 900));
  EXPECT_EQ(view.at(8 * 100 + 3, 3), kEmptyFloorColour);
}

// The paint copies a cell that looks like one drawn before: the picture is
// the one of every cell drawn on its own.
TEST(ViewPaint, CopiedLooksAreTheCellsDrawnOneByOne) {
  EditorFixture f;
  auto hole = std::make_unique<Picture>(32, 32, Rgb(10, 20, 30));
  FillRect(*hole, 8, 8, 16, 16, kMagenta);  // a floor that shows what lies beneath it
  f.editor.images.AddImage("fl-hole", std::move(hole));
  f.editor.images.AddImage("st-marked", std::make_unique<Picture>(MarkedTile()));
  auto overlay = std::make_unique<Picture>(32, 32, kMagenta);
  overlay->at(16, 16) = Rgb(0, 0, 160);
  f.editor.images.AddOverlay("_oxyd0", std::move(overlay));
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 13; ++y) {
      const int n = (x * 3 + y * 5) % 7;
      if (n == 0) {
        const LevelDocument::Unrecorded building(f.editor.document);
        EraseObject(f.editor.document, CurrentItem{.kind = ObjectKind::Floors}, CellIndex(x, y));  // the empty floor
      }
      if (n == 1) f.Place("fl-hole", x, y);
      if (n == 2 || n == 3) f.Place("st-marked", x, y);
      if (n == 4) f.Place("st-oxyd", x, y);
      if (n >= 3) f.Place("it-key", x, y);
    }
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    f.editor.document.SetAttribute(ObjectKind::Stones, CellIndex(6, 0), kAttrColor, "7");  // no such overlay: none, unlike the other oxyds
  }
  for (const bool grid : {false, true}) {
    f.editor.view.gridShown = grid;
    Picture painted(640, 416, Rgb(1, 2, 3));
    PaintViewCells(f.editor.document, f.editor.images, f.editor.view, painted);
    Picture alone(640, 416, Rgb(1, 2, 3));
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 13; ++y) DrawCell(f.editor.document, f.editor.images, f.editor.view, alone, 32 * x, 32 * y, CellIndex(x, y));
    EXPECT_EQ(painted, alone) << grid;
    EXPECT_EQ(painted.at(5 * 32 + 12, 12), Rgb(1, 2, 3));  // the hole in the floor at (5, 0)
    EXPECT_EQ(painted.at(13 * 32 + 16, 16), Rgb(0, 0, 160));  // the overlay of the oxyd at (13, 0)
    EXPECT_NE(painted.at(6 * 32 + 16, 16), Rgb(0, 0, 160));
  }
}

// A view larger than the level shows the grid past the level's edge in a
// shade, and a click there places nothing: the level file holds only the
// level's cells.
TEST(ViewPaint, CellsPastTheLevelAreShadedAndTakeNoClicks) {
  EditorFixture f;
  SetCurrentItem(f.editor, "st-brick");
  SetZoom(f.editor, 50);  // 40 x 26 cells on the 20 x 13 level
  Picture view;
  PaintView(f.editor, view);
  ShadePastLevel(f.editor.document, f.editor.view, view);
  const Pixel floor = view.at(16 * 19 + 5, 5);
  EXPECT_EQ(floor, f.At(ObjectKind::Floors, 19, 0).picture->at(10, 10));
  EXPECT_EQ(view.at(16 * 20 + 5, 5), Rgb(((floor >> 16) & 255) / 2, ((floor >> 8) & 255) / 2, (floor & 255) / 2));
  EXPECT_NE(view.at(16 * 5 + 5, 16 * 13 + 5), view.at(16 * 5 + 5, 16 * 12 + 5));
  LeftClick(f.editor, GeometryOf(f.editor.view), 16 * 25 + 5, 5, false, false);
  LeftClick(f.editor, GeometryOf(f.editor.view), 16 * 3 + 5, 16 * 20 + 5, false, false);
  EXPECT_TRUE(f.At(ObjectKind::Stones, 25, 0).empty());
  EXPECT_TRUE(f.At(ObjectKind::Stones, 3, 20).empty());
  EXPECT_FALSE(f.editor.document.history().canUndo());
  LeftClick(f.editor, GeometryOf(f.editor.view), 16 * 19 + 5, 16 * 12 + 5, false, false);
  EXPECT_FALSE(f.At(ObjectKind::Stones, 19, 12).empty());
}

TEST(MapPicture, StaysTheTwentyByThirteenCellsAtTheViewsOffsets) {
  EditorFixture f;
  MapSizeCommand(f.editor, 8);
  for (int x = 0; x < 58; x += 3) f.Place("st-brick", x, (x * 7) % 37);
  SetViewOffsets(f.editor, 9, 5);
  const Picture plain = RenderMapPicture(f.editor.document, f.editor.images, f.editor.view);
  f.editor.view.widthPixels = 1500;
  f.editor.view.heightPixels = 900;
  SetZoom(f.editor, 200);
  SetViewOffsets(f.editor, 9, 5);
  ASSERT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), std::make_pair(9, 5));
  EXPECT_EQ(RenderMapPicture(f.editor.document, f.editor.images, f.editor.view), plain);
}

}  // namespace
}  // namespace quarrion
