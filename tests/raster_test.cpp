#include "tiles/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace quarrion {
namespace {

constexpr Pixel kInk = Rgb(255, 64, 0);
constexpr Pixel kPaper = Rgb(10, 10, 10);

// A picture as rows of characters: '#' ink, '.' paper; easy to read in a failure.
std::vector<std::string> Rows(const Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.height; ++y) {
    std::string row;
    for (int x = 0; x < p.width; ++x) row += p.at(x, y) == kInk ? '#' : p.at(x, y) == kPaper ? '.' : '?';
    rows.push_back(row);
  }
  return rows;
}

TEST(KeyedCopy, LeavesOutTheKeyColourWhateverItsAlpha) {
  Picture src(3, 1);
  src.pixels = {kInk, kMagenta & 0x00FFFFFFu, kMagenta};  // magenta with alpha 0 is still the key
  Picture dst(3, 1, kPaper);
  KeyedCopy(dst, 0, 0, src, 0, 0, 3, 1);
  EXPECT_EQ(Rows(dst), (std::vector<std::string>{"#.."}));

  // With another key, magenta is copied as it is.
  KeyedCopy(dst, 0, 0, src, 0, 0, 3, 1, kInk);
  EXPECT_EQ(dst.at(0, 0), kInk);
  EXPECT_EQ(dst.at(2, 0), kMagenta);
}

TEST(KeyedCopy, ClipsToBothPictures) {
  Picture src(3, 3, kInk);
  struct Case {
    const char* name;
    int dx, dy, sx, sy, w, h;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"inside", 1, 1, 0, 0, 2, 2, {"....", ".##.", ".##.", "...."}},
      {"over the bottom right", 2, 3, 0, 0, 3, 3, {"....", "....", "....", "..##"}},
      {"from above the top left", -1, -2, 0, 0, 3, 3, {"##..", "....", "....", "...."}},
      {"source block beyond the source", 0, 0, 2, 2, 5, 5, {"#...", "....", "....", "...."}},
      {"source block before the source", 0, 0, -2, -1, 3, 3, {"....", "..#.", "..#.", "...."}},
      {"empty block", 0, 0, 0, 0, 0, 3, {"....", "....", "....", "...."}},
      {"negative size", 0, 0, 0, 0, -3, 3, {"....", "....", "....", "...."}},
      {"far outside", INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, {"....", "....", "....", "...."}},
      {"huge block from far left", INT_MIN + 1, 0, INT_MIN, 0, INT_MAX, 1, {"....", "....", "....", "...."}},
  };
  for (const Case& c : cases) {
    Picture dst(4, 4, kPaper);
    KeyedCopy(dst, c.dx, c.dy, src, c.sx, c.sy, c.w, c.h);
    EXPECT_EQ(Rows(dst), c.expected) << c.name;
  }
}

TEST(FillRect, FillsTheClippedRectangle) {
  Picture p(4, 3, kPaper);
  FillRect(p, 1, 1, 10, 10, kInk);
  FillRect(p, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);  // ends far above and left of the picture
  FillRect(p, 0, 0, -1, 5, kInk);
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"....", ".###", ".###"}));
}

TEST(Outlines, SolidAndDottedOutlinesKeepTheirPatternWhenClipped) {
  Picture solid(5, 4, kPaper);
  SolidOutline(solid, 0, 0, 5, 4, kInk);
  EXPECT_EQ(Rows(solid), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));

  Picture dotted(6, 5, kPaper);
  DottedOutline(dotted, 0, 0, 6, 5, kInk);
  EXPECT_EQ(Rows(dotted), (std::vector<std::string>{"#.#.#.", ".....#", "#.....", ".....#", "#.#.#."}));

  // The same outline moved up and left by one: the visible part keeps its phase.
  Picture clipped(6, 5, kPaper);
  DottedOutline(clipped, -1, -1, 6, 5, kInk);
  EXPECT_EQ(Rows(clipped), (std::vector<std::string>{"....#.", "......", "....#.", ".#.#..", "......"}));

  // A line of one pixel's height or width, and outlines far outside.
  Picture thin(4, 2, kPaper);
  SolidOutline(thin, 0, 0, 4, 1, kInk);
  DottedOutline(thin, 3, 0, 1, 2, kInk);
  SolidOutline(thin, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
  DottedOutline(thin, INT_MAX, INT_MAX, INT_MAX, INT_MAX, kInk);
  EXPECT_EQ(Rows(thin), (std::vector<std::string>{"####", "...."}));
}

TEST(Outlines, NeighbouringCellsShareTheDotPhase) {
  Picture p(64, 32, kPaper);
  DottedOutline(p, 0, 0, 32, 32, kInk);
  DottedOutline(p, 32, 0, 32, 32, kInk);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(p.at(x, 0) == kInk, x % 2 == 0) << x;
}

TEST(DrawLine2px, DrawsTwoPixelsAcrossTheShorterAxis) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"flat", 0, 1, 4, 1, {".....", "#####", "#####", ".....", "....."}},
      {"steep", 2, 0, 2, 4, {"..##.", "..##.", "..##.", "..##.", "..##."}},
      {"diagonal", 0, 0, 3, 3, {"#....", "##...", ".##..", "..##.", "...#."}},
      {"backwards is the same line", 3, 3, 0, 0, {"#....", "##...", ".##..", "..##.", "...#."}},
      {"gentle slope", 0, 0, 4, 2, {"#....", "###..", ".####", "...##", "....."}},
      {"gentle slope backwards", 4, 2, 0, 0, {"#....", "###..", ".####", "...##", "....."}},
      {"one point", 1, 1, 1, 1, {".....", ".#...", ".#...", ".....", "....."}},
      {"clipped at both ends", -10, 2, 20, 2, {".....", ".....", "#####", "#####", "....."}},
      {"far outside", INT_MIN, INT_MIN, INT_MAX, INT_MIN, {".....", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    Picture p(5, 5, kPaper);
    DrawLine2px(p, c.x0, c.y0, c.x1, c.y1, kInk);
    EXPECT_EQ(Rows(p), c.expected) << c.name;
  }
}

TEST(DrawLine2px, AClippedLineFollowsTheSamePixelsAsTheWholeLine) {
  // Drawn once on a big picture and once on a window into it far from its start.
  Picture whole(400, 300, kPaper);
  DrawLine2px(whole, 3, 7, 397, 251, kInk);
  Picture window(400, 300, kPaper);
  DrawLine2px(window, 3 - 1000003, 7 - 1000000, 397 - 1000003, 251 - 1000000, kInk);
  Picture shifted(400, 300, kPaper);
  DrawLine2px(shifted, 3 - 200, 7 - 100, 397 - 200, 251 - 100, kInk);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(shifted.at(x, y), whole.at(x + 200, y + 100)) << x << "," << y;
  EXPECT_EQ(Rows(window), Rows(Picture(400, 300, kPaper)));

  // A line through the picture from coordinates near the integer limits.
  Picture p(8, 8, kPaper);
  DrawLine2px(p, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
  int inked = 0;
  for (Pixel px : p.pixels) inked += px == kInk;
  EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace quarrion
