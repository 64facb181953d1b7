// Moving the view: scroll bars, wheel, mini map and map size, always clamped
// into the level.

#include <climits>

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "tiles/raster.h"
#include "editing/commands.h"
#include "editing/mini_map.h"
#include "editing/viewport.h"

namespace quarrion {
namespace {

using testing::EditorFixture;

void SetLevel(Editor& editor, int w, int h, int x = 0, int y = 0) {
  {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetSize(w, h);
  }
  editor.view.x = x;
  editor.view.y = y;
}

TEST(Scroll, RequestsOfBothBars) {
  struct Case {
    int w, h, start;
    int bar;
    int code;  // as the bar sends it
    int thumb;
    int expected;
  } cases[] = {
      {58, 37, 30, kHorizontalScrollBar, 3, 0, 38},   // a page from 30 stops at the limit, not 50
      {58, 37, 10, kHorizontalScrollBar, 3, 0, 30},
      {58, 37, 10, kHorizontalScrollBar, 2, 0, 0},
      {58, 37, 10, kHorizontalScrollBar, 0, 0, 9},
      {58, 37, 38, kHorizontalScrollBar, 1, 0, 38},
      {58, 37, 0, kHorizontalScrollBar, 0, 0, 0},
      {58, 37, 5, kHorizontalScrollBar, 5, 17, 17},   // thumb track
      {58, 37, 5, kHorizontalScrollBar, 4, 99, 38},   // thumb position, clamped
      {58, 37, 5, kHorizontalScrollBar, 4, INT_MIN, 0},
      {58, 37, 5, kHorizontalScrollBar, 6, 20, 5},    // top / bottom / end: no move
      {58, 37, 5, kHorizontalScrollBar, 8, 20, 5},
      {58, 37, 5, kHorizontalScrollBar, -1, 20, 5},
      {58, 37, 0, kVerticalScrollBar, 3, 0, 13},
      {58, 37, 13, kVerticalScrollBar, 3, 0, 24},
      {58, 37, 24, kVerticalScrollBar, 1, 0, 24},
      {20, 13, 0, kHorizontalScrollBar, 3, 0, 0},     // a 20 x 13 level cannot move
      {20, 13, 0, kVerticalScrollBar, 5, 7, 0},
      {10, 8, 0, kHorizontalScrollBar, 3, 0, 0},      // narrower than the view: limit 0, not negative
      {10, 8, 0, kVerticalScrollBar, 1, 0, 0},
  };
  EditorFixture f;
  for (const Case& c : cases) {
    f.desktop.ClearCalls();
    const bool horizontal = c.bar == kHorizontalScrollBar;
    SetLevel(f.editor, c.w, c.h, horizontal ? c.start : 0, horizontal ? 0 : c.start);
    Scroll(f.editor, c.bar, ScrollRequestFromCode(c.code), c.thumb);
    EXPECT_EQ(horizontal ? f.editor.view.x : f.editor.view.y, c.expected)
        << c.w << "x" << c.h << " bar " << c.bar << " code " << c.code << " from " << c.start;
    EXPECT_EQ(horizontal ? f.editor.view.y : f.editor.view.x, 0);
    EXPECT_TRUE(f.desktop.Called("view"));
    EXPECT_TRUE(f.desktop.Called("minimap"));
  }
}

TEST(Scroll, OtherControlsAreIgnored) {
  EditorFixture f;
  SetLevel(f.editor, 58, 37, 5, 5);
  Scroll(f.editor, 10019, ScrollRequest::PageDown);
  EXPECT_EQ(f.editor.view.x, 5);
  EXPECT_EQ(f.editor.view.y, 5);
  EXPECT_TRUE(f.desktop.calls.empty());
}

TEST(Wheel, OneCellPerMessageUpDownOrSideways) {
  struct Case {
    int startX, startY, delta;
    bool ctrl;
    int x, y;
  } cases[] = {
      {5, 5, 120, false, 5, 4},  {5, 5, -120, false, 5, 6}, {5, 5, 120, true, 4, 5},
      {5, 5, -120, true, 6, 5},  {5, 5, 0, false, 5, 5},    {5, 5, 0, true, 5, 5},
      {5, 5, -32768, false, 5, 6},  // one cell, whatever the delta
      {5, 5, 1, true, 4, 5},
      {0, 0, 120, false, 0, 0},  {0, 0, 120, true, 0, 0},   {38, 24, -120, true, 38, 24},
      {38, 24, -120, false, 38, 24},
  };
  EditorFixture f;
  for (const Case& c : cases) {
    f.desktop.ClearCalls();
    SetLevel(f.editor, 58, 37, c.startX, c.startY);
    Wheel(f.editor, c.delta, c.ctrl);
    EXPECT_EQ(f.editor.view.x, c.x) << c.delta << " ctrl " << c.ctrl;
    EXPECT_EQ(f.editor.view.y, c.y) << c.delta << " ctrl " << c.ctrl;
    const bool moved = c.x != c.startX || c.y != c.startY;
    EXPECT_EQ(f.desktop.Called("view"), moved);
    EXPECT_EQ(f.desktop.Called("minimap"), moved);
  }
}

TEST(Wheel, SmallLevelNeverMoves) {
  EditorFixture f;
  SetLevel(f.editor, 20, 13);
  for (int delta : {120, -120})
    for (bool ctrl : {false, true}) Wheel(f.editor, delta, ctrl);
  EXPECT_EQ(f.editor.view.x, 0);
  EXPECT_EQ(f.editor.view.y, 0);
}

TEST(Wheel, ArrowStartsFromWhereTheWheelLeftTheView) {
  EditorFixture f;
  SetLevel(f.editor, 58, 37);
  for (int i = 0; i < 5; ++i) Wheel(f.editor, -120, false);
  ASSERT_EQ(f.editor.view.y, 5);
  Scroll(f.editor, kVerticalScrollBar, ScrollRequest::LineDown);
  EXPECT_EQ(f.editor.view.y, 6);
  EXPECT_EQ(VerticalScrollBarState(f.editor.document, f.editor.view).position, 6);  // the thumb follows
}

TEST(ScrollBars, RangePageAndPosition) {
  EditorFixture f;
  SetLevel(f.editor, 58, 25, 7, 3);
  const ScrollBarState h = HorizontalScrollBarState(f.editor.document, f.editor.view);
  const ScrollBarState v = VerticalScrollBarState(f.editor.document, f.editor.view);
  EXPECT_EQ(h.minimum, 0);
  EXPECT_EQ(h.maximum, 57);
  EXPECT_EQ(h.page, 20);
  EXPECT_EQ(h.position, 7);
  EXPECT_EQ(h.maximum - h.page + 1, HorizontalLimit(f.editor.document));
  EXPECT_EQ(v.maximum, 24);
  EXPECT_EQ(v.page, 13);
  EXPECT_EQ(v.position, 3);
}

TEST(MapSize, TwoByTwoFromAScrolledLargeLevel) {
  EditorFixture f;
  SetLevel(f.editor, 58, 37, 10, 5);
  f.editor.view.mapSizeButton = 10009;
  DispatchCommand(f.editor, command::kMapSize1x1 + 4);  // menu "2x2"
  EXPECT_EQ(f.editor.document.levelw(), 39);
  EXPECT_EQ(f.editor.document.levelh(), 25);
  EXPECT_EQ(f.editor.view.x, 0);
  EXPECT_EQ(f.editor.view.y, 0);
  EXPECT_EQ(MiniMapWidth(f.editor.document), 156);
  EXPECT_EQ(MiniMapHeight(f.editor.document), 100);
  EXPECT_EQ(f.editor.view.mapSizeButton, 10005);  // the menu moves the radio check too
  EXPECT_TRUE(f.desktop.Called("show minimap"));

  DispatchCommand(f.editor, command::kMapSizeButton1x1 + 7);  // button "3x2"
  EXPECT_EQ(f.editor.document.levelw(), 58);
  EXPECT_EQ(f.editor.document.levelh(), 25);
  EXPECT_EQ(f.editor.view.mapSizeButton, 10008);
}

TEST(MapSize, AllNineSizes) {
  const int widths[] = {20, 20, 20, 39, 39, 39, 58, 58, 58};
  const int heights[] = {13, 25, 37, 13, 25, 37, 13, 25, 37};
  EditorFixture f;
  for (int i = 0; i < 9; ++i) {
    DispatchCommand(f.editor, command::kMapSizeButton1x1 + i);
    EXPECT_EQ(f.editor.document.levelw(), widths[i]);
    EXPECT_EQ(f.editor.document.levelh(), heights[i]);
    EXPECT_EQ(MapSizeIndex(widths[i], heights[i]), i);
  }
}

TEST(MiniMap, ClickAndDragPutTheViewAroundThePointer) {
  struct Case {
    int w, h, px, py, x, y;
  } cases[] = {
      {39, 25, 100, 50, 15, 6},   // (100 - 40) / 4, (50 - 24) / 4
      {58, 37, 0, 0, 0, 0},       // top left corner
      {58, 37, 231, 147, 38, 24}, // bottom right corner of a 232 x 148 mini map
      {58, 37, 44, 28, 1, 1},
      {58, 37, 43, 27, 0, 0},
      {58, 37, -500, -500, 0, 0},
      {58, 37, INT_MAX, INT_MAX, 38, 24},
      {58, 37, INT_MIN, INT_MIN, 0, 0},
      {20, 13, 79, 51, 0, 0},     // a 20 x 13 level never moves
      {20, 13, 40, 26, 0, 0},
  };
  EditorFixture f;
  for (const Case& c : cases) {
    f.desktop.ClearCalls();
    SetLevel(f.editor, c.w, c.h, 3, 3);
    MiniMapPointer(f.editor, c.px, c.py);
    EXPECT_EQ(f.editor.view.x, c.x) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    EXPECT_EQ(f.editor.view.y, c.y) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    EXPECT_TRUE(f.desktop.Called("view"));
    EXPECT_TRUE(f.desktop.Called("minimap"));
  }
}

TEST(MiniMap, PaintsTheLevelsColoursAndTheViewOutline) {
  EditorFixture f;
  SetLevel(f.editor, 39, 25, 15, 6);
  const Pixel background = Rgb(240, 240, 240);
  const Pixel black = Rgb(0, 0, 0);
  const Pixel floor = f.editor.images.pictureOfImage(f.Image("fl-normal"))->at(0, 0);
  // A stone with a see-through corner: its mean leaves the magenta out.
  auto stone = testing::SolidPicture(Rgb(200, 10, 10));
  stone->at(0, 0) = kMagenta;
  const int brick = f.editor.images.AddImage("st-test", std::move(stone));
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    PlaceObject(f.editor, CellIndex(30, 20), brick);
  }
  Picture picture(3, 3, Rgb(1, 2, 3));
  PaintMiniMap(f.editor.document, f.editor.view, picture, background);
  ASSERT_EQ(picture.width, 156);
  ASSERT_EQ(picture.height, 100);
  // The rectangle from (60, 24) to (140, 76): pixels 60..139 and 24..75.
  EXPECT_EQ(picture.at(60, 24), black);
  EXPECT_EQ(picture.at(139, 24), black);
  EXPECT_EQ(picture.at(60, 75), black);
  EXPECT_EQ(picture.at(139, 75), black);
  EXPECT_EQ(picture.at(100, 24), black);
  EXPECT_EQ(picture.at(60, 50), black);
  EXPECT_EQ(picture.at(140, 24), floor);
  EXPECT_EQ(picture.at(59, 24), floor);
  EXPECT_EQ(picture.at(60, 76), floor);
  EXPECT_EQ(picture.at(100, 50), floor);
  EXPECT_EQ(picture.at(0, 0), floor);
  EXPECT_EQ(picture.at(30 * 4 + 2, 20 * 4 + 2), Rgb(200, 10, 10));  // the stone's cell
  EXPECT_EQ(picture.at(30 * 4 + 2, 21 * 4 + 2), floor);

  // A level of the view's size: the outline is the mini map's edge.
  SetLevel(f.editor, 20, 13);
  PaintMiniMap(f.editor.document, f.editor.view, picture, background);
  EXPECT_EQ(picture.width, 80);
  EXPECT_EQ(picture.at(0, 0), black);
  EXPECT_EQ(picture.at(79, 51), black);
  EXPECT_EQ(picture.at(40, 26), floor);
  // A cell with neither stone nor floor shows the background.
  f.editor.catalogue.current.kind = ObjectKind::Floors;
  {
    const LevelDocument::Unrecorded building(f.editor.document);
    EraseObject(f.editor.document, f.editor.catalogue.current, CellIndex(10, 6));
  }
  PaintMiniMap(f.editor.document, f.editor.view, picture, background);
  EXPECT_EQ(picture.at(42, 26), background);
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

TEST(ViewKeys, MoveTheViewInsideTheLevel) {
  testing::EditorFixture f;
  MapSizeCommand(f.editor, 8);  // 58 x 37: offsets up to 38 x 24
  struct Case {
    ViewKey key;
    std::pair<int, int> from, to;
  };
  const Case cases[] = {
      {ViewKey::Right, {0, 0}, {1, 0}},   {ViewKey::Left, {0, 0}, {0, 0}},      {ViewKey::Down, {3, 3}, {3, 4}},
      {ViewKey::Up, {3, 3}, {3, 2}},      {ViewKey::PageDown, {0, 0}, {0, 13}}, {ViewKey::PageDown, {0, 20}, {0, 24}},
      {ViewKey::PageUp, {5, 10}, {5, 0}}, {ViewKey::Home, {7, 20}, {7, 0}},     {ViewKey::End, {7, 2}, {7, 24}},
      {ViewKey::Right, {38, 0}, {38, 0}},
  };
  for (const Case& c : cases) {
    SetViewOffsets(f.editor, c.from.first, c.from.second);
    ScrollByKey(f.editor, c.key);
    EXPECT_EQ(std::make_pair(f.editor.view.x, f.editor.view.y), c.to) << static_cast<int>(c.key);
  }
}

}  // namespace
}  // namespace quarrion
