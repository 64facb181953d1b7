// Reduction by averaging: hand-worked fractional coverage, and random
// pictures against a floating-point box filter.

#include "tiles/averaging.h"

#include <random>

#include <gtest/gtest.h>

#include "picture_checks.h"

namespace quarrion {
namespace {

TEST(Averaging, PixelsCutByTheBoundaryCountByTheirShare) {
  // 16 pixels into 3: each result pixel covers 5 1/3 of them. The one red
  // pixel, 5, lies 1/3 in the first result pixel and 2/3 in the second.
  Picture row(16, 16, Rgb(0, 0, 0));
  for (int y = 0; y < 16; ++y) row.at(5, y) = Rgb(255, 0, 0);
  const Picture across = ReduceByAveraging(row, 3, 3);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(across.at(0, y), Rgb(16, 0, 0));  // 255 / 16 = 15.9
    EXPECT_EQ(across.at(1, y), Rgb(32, 0, 0));  // 2 * 255 / 16 = 31.9
    EXPECT_EQ(across.at(2, y), Rgb(0, 0, 0));
  }
  // The same turned on its side: rows share out as columns do.
  Picture column(16, 16, Rgb(0, 0, 0));
  for (int x = 0; x < 16; ++x) column.at(x, 5) = Rgb(0, 0, 255);
  const Picture down = ReduceByAveraging(column, 3, 3);
  EXPECT_EQ(down.at(2, 0), Rgb(0, 0, 16));
  EXPECT_EQ(down.at(2, 1), Rgb(0, 0, 32));
  EXPECT_EQ(down.at(2, 2), Rgb(0, 0, 0));
}

TEST(Averaging, RandomPicturesMatchTheBoxFilter) {
  struct Case {
    int fromW, fromH, toW, toH;
  };
  const Case cases[] = {
      {640, 416, 120, 78},  // the map picture
      {7, 5, 3, 2},         // nothing in common between the sizes
      {9, 4, 9, 4},         // the same size: unchanged
      {2, 3, 5, 7},         // enlarged
      {1, 1, 1, 1},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromW) + "x" + std::to_string(c.fromH) + " to " + std::to_string(c.toW) + "x" +
                 std::to_string(c.toH));
    Picture source(c.fromW, c.fromH);
    // Alpha varies too: it must not leak into the colour.
    for (Pixel& p : source.pixels) p = static_cast<Pixel>(random());
    const Picture result = ReduceByAveraging(source, c.toW, c.toH);
    ASSERT_EQ(result.width, c.toW);
    ASSERT_EQ(result.height, c.toH);
    testing::ExpectBoxFiltered(source, result);
    for (Pixel p : result.pixels) ASSERT_EQ(p >> 24, 0xFFu);
    if (c.fromW == c.toW && c.fromH == c.toH) {
      for (std::size_t i = 0; i < source.pixels.size(); ++i) ASSERT_EQ(result.pixels[i], source.pixels[i] | 0xFF000000u);
    }
  }
}

TEST(Averaging, EmptySizesGiveAnEmptyPicture) {
  EXPECT_EQ(ReduceByAveraging(Picture(4, 4), 0, 2), Picture());
  EXPECT_EQ(ReduceByAveraging(Picture(4, 4), 2, -1), Picture());
  EXPECT_EQ(ReduceByAveraging(Picture(), 2, 2), Picture());
}

}  // namespace
}  // namespace quarrion
