#include "resources/artwork.h"

#include <gtest/gtest.h>

#include <set>

namespace quarrion {
namespace {

TEST(Artwork, EveryIconAndCursorAtEverySize) {
  for (int resource : {kPickIcon, kEraseIcon, kPaintIcon, kBandStartCursor, kBandEndCursor, kAppIcon}) {
    ASSERT_FALSE(ArtworkSizes(resource).empty()) << resource;
    for (int size : ArtworkSizes(resource)) {
      SCOPED_TRACE(std::to_string(resource) + " at " + std::to_string(size));
      const Picture p = DrawArtwork(resource, size);
      ASSERT_EQ(p.width, size);
      ASSERT_EQ(p.height, size);
      int opaque = 0, clear = 0;
      for (Pixel px : p.pixels) {
        if (px >> 24 == 255) ++opaque;
        if (px >> 24 == 0) ++clear;
      }
      EXPECT_GT(opaque, size * size / 10);  // something is drawn
      if (resource != kAppIcon) {
        EXPECT_GT(clear, size * size / 4);  // and the map shows around it
      }
      const HotSpot hot = ArtworkHotSpot(resource, size);
      EXPECT_TRUE(p.contains(hot.x, hot.y));
      EXPECT_EQ(DrawArtwork(resource, size), p);  // the same pixels every time
    }
  }
  EXPECT_EQ(ArtworkSizes(kPaintIcon), (std::vector<int>{32, 48, 64}));
  EXPECT_EQ(DrawArtwork(kPaintIcon, 40).width, 0);
  EXPECT_EQ(DrawArtwork(4242, 32).width, 0);
}

TEST(Artwork, TitleBitmapIsOpaqueWithAtMost256Colours) {
  const Picture p = DrawTitleBitmap();
  ASSERT_EQ(p.width, 174);
  ASSERT_EQ(p.height, 59);
  std::set<Pixel> colours(p.pixels.begin(), p.pixels.end());
  EXPECT_LE(colours.size(), 256u);
  EXPECT_GT(colours.size(), 8u);
  for (Pixel px : colours) EXPECT_EQ(px >> 24, 255u);
}

}  // namespace
}  // namespace quarrion
