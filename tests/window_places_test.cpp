#include "editing/window_places.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace quarrion {
namespace {

TEST(PropertyPlace, LowerRightBesideTheClickThenOnTheScreen) {
  const ScreenRect screen{0, 0, 1600, 1000};
  const std::tuple<int, int, int, int, std::pair<int, int>> cases[] = {
      {800, 600, 200, 150, {592, 442}},  // as the click asks
      {50, 40, 200, 150, {0, 0}},        // near the top left: moved onto the screen
      {1590, 990, 200, 150, {1382, 832}},
      {100, 900, 2000, 150, {0, 742}},  // wider than the screen: its left edge shows
  };
  for (const auto& [x, y, w, h, place] : cases) EXPECT_EQ(PlacePropertyDialog(x, y, w, h, screen), place) << x;
}

// The editor's windows at start-up: a main window of 806 x 532 client pixels
// under a menu bar and above a status bar, the actors' palette, the mini map
// of a 20 x 13 level and the log; frame gives each window a title bar of that
// height and a border of 1 pixel or more.
StartupWindowSizes EditorSizes(int frame) {
  const int border = frame > 0 ? 2 : 0;
  StartupWindowSizes s;
  s.mainWidth = 806 + 2 * border;
  s.mainHeight = 532 + 25 + 22 + frame + border;
  s.clientLeft = border;
  s.clientTop = frame + 25;
  s.paletteLeft = 807;
  s.paletteTop = 130;
  s.paletteWidth = 4 * 32 + 24 + 2 * border;
  s.paletteHeight = 3 * 32 + 24 + frame + border;
  s.miniMapWidth = 80 + 2 * border;
  s.miniMapHeight = 52 + frame + border;
  s.logWidth = 332 + 2 * border;
  s.logHeight = 166 + frame + border;
  return s;
}

std::string Describe(const ScreenRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// Every window inside the screen and none over another.
void ExpectApart(const ScreenRect& screen, const StartupPlaces& p, const std::string& what) {
  const std::pair<const char*, ScreenRect> windows[] = {
      {"main", p.main}, {"palette", p.palette}, {"mini map", p.miniMap}, {"log", p.log}};
  for (const auto& [name, rect] : windows) EXPECT_TRUE(screen.Contains(rect)) << what << ": " << name << " " << Describe(rect);
  for (std::size_t i = 0; i < std::size(windows); ++i)
    for (std::size_t j = i + 1; j < std::size(windows); ++j)
      EXPECT_FALSE(windows[i].second.Intersects(windows[j].second))
          << what << ": " << windows[i].first << " " << Describe(windows[i].second) << " over " << windows[j].first
          << " " << Describe(windows[j].second);
}

TEST(StartupPlace, ToolWindowsBesideTheMainWindowOnCommonScreens) {
  const ScreenRect screens[] = {{0, 0, 1280, 800},   {0, 0, 1920, 1080}, {0, 0, 1366, 768},
                                {0, 0, 1280, 720},   {0, 27, 1920, 1053}, {1920, 0, 2560, 1440}};
  for (const ScreenRect& screen : screens) {
    for (int frame : {0, 30}) {
      const StartupWindowSizes s = EditorSizes(frame);
      const StartupPlaces p = PlaceStartupWindows(screen, s);
      const std::string what = Describe(screen) + " frame " + std::to_string(frame);
      ExpectApart(screen, p, what);
      // The palette at its place beside the client area, the mini map below it.
      EXPECT_EQ(p.palette.x, p.main.x + std::max(s.clientLeft + s.paletteLeft, s.mainWidth)) << what;
      EXPECT_EQ(p.palette.y, p.main.y + s.clientTop + s.paletteTop) << what;
      EXPECT_EQ(p.miniMap.x, p.palette.x) << what;
      EXPECT_EQ(p.miniMap.y, p.palette.bottom() + kToolWindowGap) << what;
    }
  }
}

TEST(StartupPlace, TheMainWindowStaysCentredWhereThereIsRoomAndMovesJustEnoughElsewhere) {
  const StartupWindowSizes s = EditorSizes(0);
  // 1920 x 1080: everything fits around the centred window, the log below it.
  const StartupPlaces wide = PlaceStartupWindows({0, 0, 1920, 1080}, s);
  EXPECT_EQ(wide.main.x, (1920 - s.mainWidth) / 2);
  EXPECT_EQ(wide.main.y, (1080 - s.mainHeight) / 2);
  EXPECT_EQ(wide.log, (ScreenRect{wide.main.x, wide.main.bottom() + kToolWindowGap, s.logWidth, s.logHeight}));
  // 1280 x 800: centred across, moved up until the log fits below.
  const StartupPlaces laptop = PlaceStartupWindows({0, 0, 1280, 800}, s);
  EXPECT_EQ(laptop.main.x, (1280 - s.mainWidth) / 2);
  EXPECT_EQ(laptop.log.bottom(), 800);
  EXPECT_EQ(laptop.log.y, laptop.main.bottom() + kToolWindowGap);
  // 1280 x 720 with frames: no room below, so the log goes under the mini
  // map, the main window moved left for it and still centred from top to bottom.
  const StartupWindowSizes framed = EditorSizes(30);
  const StartupPlaces low = PlaceStartupWindows({0, 0, 1280, 720}, framed);
  EXPECT_EQ(low.main.y, (720 - framed.mainHeight) / 2);
  EXPECT_EQ(low.log.x, low.palette.x);
  EXPECT_EQ(low.log.y, low.miniMap.bottom() + kToolWindowGap);
  EXPECT_LT(low.main.x, (1280 - framed.mainWidth) / 2);
}

TEST(StartupPlace, ATooSmallScreenKeepsEveryWindowOnIt) {
  // 800 x 600 has no room beside the main window: the windows overlap, but
  // each stays on the screen with its top left corner showing.
  const ScreenRect screen{0, 0, 800, 600};
  const StartupPlaces p = PlaceStartupWindows(screen, EditorSizes(30));
  EXPECT_EQ(p.main.x, 0);
  EXPECT_EQ(p.main.y, 0);
  for (const ScreenRect& tool : {p.palette, p.miniMap, p.log}) {
    EXPECT_GE(tool.x, screen.x) << Describe(tool);
    EXPECT_GE(tool.y, screen.y) << Describe(tool);
    EXPECT_LE(tool.right(), screen.right()) << Describe(tool);
    EXPECT_LE(tool.bottom(), screen.bottom()) << Describe(tool);
  }
}

// A kept layout of floating tool windows as it comes back at start: on a
// screen of 1000 x 800, each moves inside it, and one that would start over
// an earlier one goes beside it.
TEST(KeptPlaces, FloatingToolWindowsStartOnTheScreenAndApart) {
  const ScreenRect screen{0, 0, 1000, 800};
  using Rects = std::vector<ScreenRect>;
  const std::tuple<const char*, Rects, Rects> cases[] = {
      {"apart and inside: as kept", Rects{{10, 10, 100, 100}, {200, 10, 100, 100}},
       Rects{{10, 10, 100, 100}, {200, 10, 100, 100}}},
      {"past the right and bottom edges", Rects{{950, 780, 200, 100}}, Rects{{800, 700, 200, 100}}},
      {"left of and above the screen", Rects{{-50, -20, 100, 100}}, Rects{{0, 0, 100, 100}}},
      {"over the first: right of it", Rects{{10, 10, 100, 100}, {50, 50, 80, 80}},
       Rects{{10, 10, 100, 100}, {118, 10, 80, 80}}},
      {"over the first at the right edge: below it", Rects{{900, 10, 100, 100}, {910, 20, 80, 80}},
       Rects{{900, 10, 100, 100}, {900, 118, 80, 80}}},
      {"pushed inside onto the first", Rects{{800, 700, 200, 100}, {1200, 900, 100, 100}},
       Rects{{800, 700, 200, 100}, {692, 700, 100, 100}}},
      {"the third in the gap right of the first", Rects{{0, 0, 500, 800}, {600, 0, 400, 800}, {700, 10, 50, 50}},
       Rects{{0, 0, 500, 800}, {600, 0, 400, 800}, {508, 0, 50, 50}}},
      {"no room beside it: the first free place from the top left", Rects{{100, 100, 800, 600}, {110, 110, 300, 100}},
       Rects{{100, 100, 800, 600}, {0, 0, 300, 100}}},
      {"no room: over it, inside", Rects{{0, 0, 1000, 800}, {10, 10, 100, 100}},
       Rects{{0, 0, 1000, 800}, {10, 10, 100, 100}}},
  };
  for (const auto& [what, kept, placed] : cases) {
    const Rects got = SeparateToolWindows(screen, kept);
    EXPECT_EQ(got, placed) << what;
    for (const ScreenRect& r : got) EXPECT_TRUE(screen.Contains(r)) << what;
  }
}

}  // namespace
}  // namespace quarrion
