#include "tiles/bmp_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bmp_builder.h"

namespace quarrion {
namespace {

using testing::BmpFields;
using testing::MakeBmp;
using testing::PackRows;

constexpr Pixel R = Rgb(255, 0, 0), G = Rgb(0, 255, 0), B = Rgb(0, 0, 255), W = Rgb(255, 255, 255),
                K = Rgb(0, 0, 0), M = Rgb(255, 0, 255);

Picture Expect(int w, int h, std::vector<Pixel> topDownPixels) {
  Picture p(w, h);
  p.pixels = std::move(topDownPixels);
  return p;
}

struct DecodeCase {
  const char* name;
  BmpFields fields;
  Picture expected;
};

// A 3 x 2 picture is enough to show row padding (odd width) and row order.
BmpFields Paletted(int bitCount, std::vector<std::vector<std::uint32_t>> fileRows) {
  BmpFields f;
  f.width = static_cast<int>(fileRows[0].size());
  f.height = static_cast<int>(fileRows.size());
  f.bitCount = static_cast<std::uint16_t>(bitCount);
  f.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  f.pixels = PackRows(bitCount, fileRows);
  return f;
}

BmpFields Direct(int bitCount, std::vector<std::vector<std::uint32_t>> fileRows, std::vector<std::uint32_t> masks = {}) {
  BmpFields f = Paletted(bitCount, std::move(fileRows));
  f.palette.clear();
  f.masks = std::move(masks);
  if (!f.masks.empty()) f.compression = 3;
  return f;
}

TEST(DecodeBmp, DecodesEveryBitDepthBottomUp) {
  const std::vector<DecodeCase> cases = {
      {"1-bit", Paletted(1, {{1, 0, 1}, {0, 1, 1}}), Expect(3, 2, {R, G, G, G, R, G})},
      {"4-bit", Paletted(4, {{3, 2, 1}, {0, 1, 2}}), Expect(3, 2, {R, G, B, W, B, G})},
      {"8-bit", Paletted(8, {{3, 2, 1}, {0, 1, 2}}), Expect(3, 2, {R, G, B, W, B, G})},
      {"16-bit 5-5-5 by default", Direct(16, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x0000, 0x0421}}),
       Expect(3, 2, {W, K, Rgb(8, 8, 8), R, G, B})},
      {"24-bit", Direct(24, {{0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0xFFFFFF, 0x000000}}),
       Expect(3, 2, {Rgb(0x12, 0x34, 0x56), W, K, R, G, B})},
      {"32-bit ignores the fourth byte", Direct(32, {{0xAAFF0000, 0x0000FF00, 0x550000FF}, {0x12345678, 0, 0}}),
       Expect(3, 2, {Rgb(0x34, 0x56, 0x78), K, K, R, G, B})},
      {"16-bit 5-6-5 bit fields", Direct(16, {{0xF800, 0x07E0, 0x001F}, {0x0020, 0x0841, 0xFFFF}}, {0xF800, 0x07E0, 0x001F}),
       Expect(3, 2, {Rgb(0, 4, 0), Rgb(8, 8, 8), W, R, G, B})},
      {"32-bit bit fields in another order", Direct(32, {{0x000000FF, 0x0000FF00, 0x00FF0000}}, {0xFF, 0xFF00, 0xFF0000}),
       Expect(3, 1, {R, G, B})},
      {"32-bit 10-bit fields scale down", Direct(32, {{0x3FF00000, 0x000FFC00, 0x00000201}}, {0x3FF00000, 0xFFC00, 0x3FF}),
       Expect(3, 1, {R, G, Rgb(0, 0, 128)})},
      {"a zero mask gives a zero channel", Direct(16, {{0xFFFF}}, {0, 0xFF00, 0x00FF}), Expect(1, 1, {Rgb(0, 255, 255)})},
      {"a mask with a gap stays in range", Direct(16, {{0xFFFF, 0x0100}}, {0x0101, 0, 0}),
       Expect(2, 1, {Rgb(255, 0, 0), Rgb(254, 0, 0)})},
  };
  for (const DecodeCase& c : cases) {
    std::string why;
    auto picture = DecodeBmp(MakeBmp(c.fields), &why);
    ASSERT_NE(picture, nullptr) << c.name << ": " << why;
    EXPECT_EQ(*picture, c.expected) << c.name;
  }
}

TEST(DecodeBmp, ReadsTopDownRowsEvenWithoutAnImageSize) {
  // The old reader computed a negative image size for these and gave up.
  BmpFields f = Paletted(8, {{0, 1}, {2, 3}});
  f.height = -2;
  f.imageSize = 0;
  auto picture = DecodeBmp(MakeBmp(f));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, Expect(2, 2, {R, G, B, W}));
}

TEST(DecodeBmp, TakesPixelOffsetAndColourTableAsTheFileGivesThem) {
  // No "BM": only the info header's size decides.
  BmpFields noMagic = Paletted(8, {{1}});
  noMagic.type = 0x5858;
  EXPECT_NE(DecodeBmp(MakeBmp(noMagic)), nullptr);

  // Offset 0: the pixels follow a full 256-entry table at byte 1078.
  BmpFields zeroOffset = Paletted(8, {{2}});
  zeroOffset.palette.resize(256, 0x000000);
  zeroOffset.pixelOffset = 0;
  auto fromDefault = DecodeBmp(MakeBmp(zeroOffset));
  ASSERT_NE(fromDefault, nullptr);
  EXPECT_EQ(fromDefault->at(0, 0), B);

  // A 24-bit file may say 256 colours used and still keep its pixels at 54.
  BmpFields rgb = Direct(24, {{0x123456}});
  rgb.coloursUsed = 256;
  auto direct = DecodeBmp(MakeBmp(rgb));
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->at(0, 0), Rgb(0x12, 0x34, 0x56));

  // A gap between the table and the pixels is skipped.
  BmpFields gap = Paletted(8, {{3}});
  gap.pixelOffset = 14 + 40 + 16 + 100;
  auto skipped = DecodeBmp(MakeBmp(gap));
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(skipped->at(0, 0), W);
}

TEST(DecodeBmp, IndicesBeyondTheColourTableAreBlack) {
  BmpFields f = Paletted(8, {{1, 2, 200}});
  f.palette = {0x111111, 0x222222};
  auto picture = DecodeBmp(MakeBmp(f));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, Expect(3, 1, {Rgb(0x22, 0x22, 0x22), K, K}));

  // Colours used far beyond the file: the table stops at the file's end.
  f.coloursUsed = 0x12345678;
  f.pixelOffset = 14 + 40 + 8;
  picture = DecodeBmp(MakeBmp(f));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->at(0, 0), Rgb(0x22, 0x22, 0x22));

  // Colours used 0 means all that the bit count can index.
  BmpFields all = Paletted(4, {{15}});
  all.palette.resize(16, 0xABCDEF);
  all.coloursUsed = 0;
  picture = DecodeBmp(MakeBmp(all));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->at(0, 0), Rgb(0xAB, 0xCD, 0xEF));
}

TEST(DecodeBmp, PixelsCutShortReadAsZero) {
  // 24-bit: 2 x 3, cut inside the second row (file order): that row keeps its
  // first pixel, everything after is black.
  BmpFields rgb = Direct(24, {{0x010101, 0x020202}, {0x030303, 0x040404}, {0x050505, 0x060606}});
  rgb.pixels.resize(8 + 3);
  auto picture = DecodeBmp(MakeBmp(rgb));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, Expect(2, 3, {K, K, Rgb(3, 3, 3), K, Rgb(1, 1, 1), Rgb(2, 2, 2)}));

  // Paletted: the missing indices are 0, colour 0 of the table.
  BmpFields pal = Paletted(8, {{1, 1}, {2, 2}});
  pal.pixels.resize(4);
  pal.imageSize = 8;
  picture = DecodeBmp(MakeBmp(pal));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, Expect(2, 2, {R, R, G, G}));

  // An image size far beyond the data is not believed.
  pal.imageSize = 0x7FEEDDCC;
  EXPECT_NE(DecodeBmp(MakeBmp(pal)), nullptr);
}

// A pixel offset at or past the end of the file finds no pixel data, as does
// offset 0 in a file shorter than the full colour table: the picture loads in
// colour 0, black for the direct colours.
TEST(DecodeBmp, NoPixelDataAtThePixelOffsetGivesColourZero) {
  struct Case {
    const char* name;
    BmpFields fields;
    std::uint32_t pixelOffset;  // written over the file header's field
    Picture expected;
  };
  BmpFields paletted = Paletted(8, {{1, 2}});
  paletted.pixels.clear();
  BmpFields direct = Direct(24, {{0x010203, 0x040506}});
  direct.pixels.clear();
  const std::size_t end = MakeBmp(paletted).size();
  const Case cases[] = {
      {"offset 0", paletted, 0, Expect(2, 1, {R, R})},
      {"offset at the end", paletted, static_cast<std::uint32_t>(end), Expect(2, 1, {R, R})},
      {"offset past the end", paletted, 100000, Expect(2, 1, {R, R})},
      {"largest offset", paletted, 0xFFFFFFFFu, Expect(2, 1, {R, R})},
      {"24 bits, offset past the end", direct, 100000, Expect(2, 1, {K, K})},
  };
  for (const Case& c : cases) {
    auto bytes = MakeBmp(c.fields);
    for (int k = 0; k < 4; ++k) bytes[10 + k] = static_cast<std::uint8_t>(c.pixelOffset >> (8 * k));
    std::string why;
    auto picture = DecodeBmp(bytes, &why);
    ASSERT_NE(picture, nullptr) << c.name << ": " << why;
    EXPECT_EQ(*picture, c.expected) << c.name;
  }
  // The sizes are still checked before anything is allocated.
  BmpFields huge = paletted;
  huge.width = kMaxBmpSide, huge.height = kMaxBmpSide / 2;
  auto bytes = MakeBmp(huge);
  for (int k = 0; k < 4; ++k) bytes[10 + k] = 0xFF;
  EXPECT_EQ(DecodeBmp(bytes), nullptr);
}

BmpFields Rle(int bitCount, int w, int h, std::vector<std::uint8_t> stream) {
  BmpFields f;
  f.width = w;
  f.height = h;
  f.bitCount = static_cast<std::uint16_t>(bitCount);
  f.compression = bitCount == 8 ? 1 : 2;
  f.palette = {0xFF00FF, 0xFF0000, 0x00FF00, 0x0000FF};
  f.pixels = std::move(stream);
  f.imageSize = static_cast<std::uint32_t>(f.pixels.size());
  return f;
}

TEST(DecodeBmp, DecodesRleRunsAbsoluteRunsDeltasAndEnds) {
  const std::vector<DecodeCase> cases = {
      // Bottom row: run of 2 x index 1, absolute 3 (padded), end of line;
      // next row: delta 1 right 1 up; top row: run of 9 cut at the edge, end of bitmap.
      {"RLE8", Rle(8, 5, 3, {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 1, 9, 3, 0, 1}),
       Expect(5, 3, {M, B, B, B, B, M, M, M, M, M, R, R, G, B, R})},
      {"RLE8 stream that stops without an end", Rle(8, 3, 2, {1, 2}), Expect(3, 2, {M, M, M, G, M, M})},
      // RLE4: a run alternates the two nibbles; an absolute run of 5 nibbles takes
      // 3 bytes and a pad byte, and its fifth pixel falls off the right edge.
      {"RLE4", Rle(4, 4, 2, {3, 0x12, 0, 0, 0, 5, 0x31, 0x20, 0x30, 0xEE, 0, 1}),
       Expect(4, 2, {B, R, G, M, R, G, R, M})},
      {"RLE4 delta past the edge then end of line", Rle(4, 2, 2, {0, 2, 9, 0, 1, 0x11, 0, 0, 2, 0x22}),
       Expect(2, 2, {G, G, M, M})},
      {"RLE8 delta above the top ends the picture", Rle(8, 2, 2, {2, 3, 0, 2, 0, 7, 2, 1}), Expect(2, 2, {M, M, B, B})},
      {"RLE8 absolute run cut by the end of the data", Rle(8, 4, 1, {0, 4, 1, 2}), Expect(4, 1, {R, G, M, M})},
  };
  for (const DecodeCase& c : cases) {
    std::string why;
    auto picture = DecodeBmp(MakeBmp(c.fields), &why);
    ASSERT_NE(picture, nullptr) << c.name << ": " << why;
    EXPECT_EQ(*picture, c.expected) << c.name;
  }
}

TEST(DecodeBmp, RefusesWhatItCannotOrShouldNotRead) {
  struct Refusal {
    const char* name;
    BmpFields fields;
    std::size_t cutTo = 0;         // 0: whole file
    std::uint32_t pixelOffset = 0;  // 0: as built; else written over the file header's field
  };
  auto with = [](auto change) {
    BmpFields f = Paletted(8, {{1, 2}});
    change(f);
    return f;
  };
  const std::vector<Refusal> cases = {
      {"shorter than the headers", with([](BmpFields&) {}), 50},
      {"core header", with([](BmpFields& f) { f.headerSize = 12; })},
      {"64-byte header", with([](BmpFields& f) { f.headerSize = 64; })},
      {"version 4 header", with([](BmpFields& f) { f.headerSize = 108; })},
      {"version 5 header", with([](BmpFields& f) { f.headerSize = 124; })},
      {"zero width", with([](BmpFields& f) { f.width = 0; })},
      {"negative width", with([](BmpFields& f) { f.width = -2; })},
      {"width too large", with([](BmpFields& f) { f.width = kMaxBmpSide + 1; })},
      {"zero height", with([](BmpFields& f) { f.height = 0; })},
      {"height too large", with([](BmpFields& f) { f.height = -(kMaxBmpSide + 1); })},
      {"most negative height", with([](BmpFields& f) { f.height = INT32_MIN; })},
      {"too many pixels", with([](BmpFields& f) { f.width = kMaxBmpSide, f.height = kMaxBmpSide / 2; })},
      {"bit count 2", with([](BmpFields& f) { f.bitCount = 2; })},
      {"bit count 0", with([](BmpFields& f) { f.bitCount = 0; })},
      {"bit count 64", with([](BmpFields& f) { f.bitCount = 64; })},
      {"unknown compression", with([](BmpFields& f) { f.compression = 4; })},
      {"RLE8 at 4 bits", with([](BmpFields& f) { f.compression = 1, f.bitCount = 4; })},
      {"RLE4 at 8 bits", with([](BmpFields& f) { f.compression = 2; })},
      {"top-down RLE", with([](BmpFields& f) { f.compression = 1, f.height = -1; })},
      {"bit fields at 8 bits", with([](BmpFields& f) { f.compression = 3; })},
      {"bit fields without masks", with([](BmpFields& f) { f.compression = 3, f.bitCount = 16, f.palette = {}, f.pixels = {}; })},
  };
  for (const Refusal& c : cases) {
    auto bytes = MakeBmp(c.fields);
    if (c.cutTo != 0) bytes.resize(c.cutTo);
    for (int k = 0; c.pixelOffset != 0 && k < 4; ++k) bytes[10 + k] = static_cast<std::uint8_t>(c.pixelOffset >> (8 * k));
    std::string why;
    EXPECT_EQ(DecodeBmp(bytes, &why), nullptr) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  EXPECT_EQ(DecodeBmp({}), nullptr);
}

// The image table checks each tile at start-up and decodes it later: the
// check must refuse exactly what the decoder refuses, for the same reason.
TEST(CheckBmp, RefusesWhatTheDecoderRefusesForTheSameReason) {
  auto with = [](auto change) {
    BmpFields f = Paletted(8, {{1, 2}});
    change(f);
    return MakeBmp(f);
  };
  std::vector<std::vector<std::uint8_t>> files = {
      with([](BmpFields&) {}),
      with([](BmpFields& f) { f.headerSize = 12; }),
      with([](BmpFields& f) { f.height = 0; }),
      with([](BmpFields& f) { f.bitCount = 2; }),
      with([](BmpFields& f) { f.compression = 1, f.height = -1; }),
      with([](BmpFields& f) { f.compression = 3, f.bitCount = 16, f.palette = {}, f.pixels = {}; }),
      with([](BmpFields& f) { f.compression = 1; }),  // an RLE8 stream of nonsense still gives a picture
      with([](BmpFields& f) { f.pixels.clear(); }),   // no pixel data: colour zero
  };
  files.push_back(files.front());
  files.back().resize(50);  // shorter than its headers
  files.push_back(files.front());
  files.back().resize(files.back().size() - 1);  // pixels cut short: zero
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string checked, decoded;
    const bool ok = CheckBmp(files[i], &checked);
    EXPECT_EQ(ok, DecodeBmp(files[i], &decoded) != nullptr) << i;
    EXPECT_EQ(checked, decoded) << i;
  }
}

TEST(DecodeBmp, LargestAcceptedSidesStillLoad) {
  BmpFields tall = Paletted(1, {{1}});
  tall.height = -kMaxBmpSide;  // top-down, pixel data cut after one row
  auto picture = DecodeBmp(MakeBmp(tall));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->height, kMaxBmpSide);
  EXPECT_EQ(picture->at(0, 0), G);
  EXPECT_EQ(picture->at(0, kMaxBmpSide - 1), R);
}

TEST(LoadPicture, ReadsAFileAndReportsOneItCannotRead) {
  const auto dir = std::filesystem::temp_directory_path() / ("quarrion-bmp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto bytes = MakeBmp(Paletted(8, {{3, 0}}));
  {
    std::ofstream out(dir / "fl-test.bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string why;
  auto picture = LoadPicture(dir / "fl-test.bmp", &why);
  ASSERT_NE(picture, nullptr) << why;
  EXPECT_EQ(*picture, Expect(2, 1, {W, R}));

  EXPECT_EQ(LoadPicture(dir / "missing.bmp", &why), nullptr);
  EXPECT_EQ(why, "cannot open file");
  EXPECT_EQ(LoadPicture(dir, &why), nullptr);  // a directory is not a picture
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quarrion
