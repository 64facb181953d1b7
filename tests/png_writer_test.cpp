// The PNG writer's files, read back: header fields and every pixel.

#include "tiles/png_writer.h"

#include <gtest/gtest.h>

#include "picture_checks.h"

namespace quarrion {
namespace {

TEST(PngWriter, WritesAn8BitRgbFileThatReadsBackPixelForPixel) {
  Picture picture(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) picture.at(x, y) = Rgb(x * 60, y * 120, 255 - x * 50);
  picture.at(4, 2) = 0x00123456u;  // alpha is left out, the colour kept
  std::string png, error;
  ASSERT_TRUE(EncodePng(picture, png, error)) << error;
  const auto file = testing::ReadPng(png);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, 5);
  EXPECT_EQ(file->height, 3);
  EXPECT_EQ(file->bitDepth, 8);
  EXPECT_EQ(file->colourType, 2);  // RGB, no alpha, no palette
  EXPECT_EQ(file->interlace, 0);
  picture.at(4, 2) = Rgb(0x12, 0x34, 0x56);
  EXPECT_EQ(file->picture, picture);  // the top row first, as in the picture
}

TEST(PngWriter, AnEmptyPictureIsRefusedWithAReason) {
  std::string png = "old", error;
  EXPECT_FALSE(EncodePng(Picture(), png, error));
  EXPECT_EQ(error, "empty picture");
  EXPECT_FALSE(EncodePng(Picture(0, 4), png, error));
}

}  // namespace
}  // namespace quarrion
