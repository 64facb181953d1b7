// The reader against a public suite of BMP test files, when the suite is on
// this machine. Good files with a 40-byte header must decode to exactly the
// pixels of the suite's reference rendering; bad and questionable files must
// give a picture or none, without harm (the sanitizer build watches for harm).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tiles/bmp_reader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace quarrion {
namespace {

namespace fs = std::filesystem;

const fs::path kSuite = QUARRION_BMPSUITE;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> BmpFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".bmp") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::uint32_t InfoHeaderSize(const std::vector<std::uint8_t>& d) {
  if (d.size() < 18) return 0;
  return d[14] | d[15] << 8 | d[16] << 16 | static_cast<std::uint32_t>(d[17]) << 24;
}

// The reference rendering as opaque 0xFFRRGGBB pixels; nothing when the PNG
// does not load or is not opaque (transparency has no meaning for tiles).
// Some references are 16 bits a channel: they are rounded to 8 bits, as the
// reader rounds wide bit fields, rather than cut.
std::optional<Picture> LoadReference(const fs::path& png, std::string& why) {
  const auto bytes = ReadAll(png);
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  const bool wide = stbi_is_16_bit_from_memory(bytes.data(), size) != 0;
  void* data = wide ? static_cast<void*>(stbi_load_16_from_memory(bytes.data(), size, &w, &h, &channels, 4))
                    : static_cast<void*>(stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4));
  if (!data) {
    why = "reference does not load";
    return std::nullopt;
  }
  auto channel = [&](std::size_t i) -> unsigned {
    if (!wide) return static_cast<const stbi_uc*>(data)[i];
    return (static_cast<const stbi_us*>(data)[i] * 255u + 32767u) / 65535u;
  };
  Picture p(w, h);
  for (std::size_t i = 0; i < p.pixels.size(); ++i) {
    if (channel(4 * i + 3) != 255) why = "reference is not opaque";
    p.pixels[i] = Rgb(static_cast<int>(channel(4 * i)), static_cast<int>(channel(4 * i + 1)),
                      static_cast<int>(channel(4 * i + 2)));
  }
  stbi_image_free(data);
  if (!why.empty()) return std::nullopt;
  return p;
}

// Files without a reference of their own that the suite describes as showing
// the same picture as another file, and the questionable files whose meaning
// the editor settles: pixels an RLE stream leaves unwritten are colour 0 ("-0").
const std::map<std::string, std::string> kSameAs = {
    {"pal1wb", "pal1"},          {"pal4rle", "pal4"},        {"pal8-0", "pal8"},
    {"pal8rle", "pal8"},         {"pal8topdown", "pal8"},    {"pal8nonsquare", "pal8nonsquare-e"},
    {"rgb16-565pal", "rgb16-565"}, {"rgb16bfdef", "rgb16"},  {"rgb24pal", "rgb24"},
    {"rgb32", "rgb24"},          {"rgb32bf", "rgb24"},       {"rgb32bfdef", "rgb24"},
    {"pal8offs", "pal8"},        {"pal8oversizepal", "pal8"}, {"rgb24largepal", "rgb24"},
    {"pal8os2v2-40sz", "pal8"},  {"rgb32fakealpha", "rgb24"}, {"rgb16faketrns", "rgb16"},
    {"pal4rlecut", "pal4rlecut-0"}, {"pal4rletrns", "pal4rletrns-0"},
    {"pal8rlecut", "pal8rlecut-0"}, {"pal8rletrns", "pal8rletrns-0"},
};

// Questionable files whose own reference the reader matches exactly: odd bit
// fields, and a 1-bit file with a one-entry table (index 1 beyond it is black).
const std::set<std::string> kQuestionableWithOwnReference = {"pal1p1", "rgb16-231", "rgb16-3103", "rgb32-7187"};

// Compares a decoded file with its reference; returns how many were compared.
int CheckAgainstReference(const fs::path& bmp, const Picture& picture) {
  const std::string stem = bmp.stem().string();
  fs::path png = kSuite / "reference" / (stem + ".png");
  if (auto alias = kSameAs.find(stem); alias != kSameAs.end()) png = kSuite / "reference" / (alias->second + ".png");
  if (!fs::exists(png)) return 0;
  std::string why;
  const auto reference = LoadReference(png, why);
  EXPECT_TRUE(reference.has_value()) << bmp.filename() << ": " << why;
  if (!reference) return 0;
  EXPECT_EQ(picture.width, reference->width) << bmp.filename();
  EXPECT_EQ(picture.height, reference->height) << bmp.filename();
  if (picture.width != reference->width || picture.height != reference->height) return 1;
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) != reference->at(x, y) && wrong++ == 0)
        ADD_FAILURE() << bmp.filename() << " differs from " << png.filename() << " first at (" << x << ", " << y
                      << "): " << std::hex << picture.at(x, y) << " instead of " << reference->at(x, y);
  EXPECT_EQ(wrong, 0) << bmp.filename() << " pixels differing";
  return 1;
}

TEST(BmpSuite, GoodFilesWithAnInfoHeaderMatchTheirReference) {
  if (!fs::is_directory(kSuite / "g")) GTEST_SKIP() << "BMP suite not present at " << kSuite;
  int decoded = 0, compared = 0;
  for (const fs::path& file : BmpFiles(kSuite / "g")) {
    const auto bytes = ReadAll(file);
    std::string why;
    const auto picture = DecodeBmp(bytes, &why);
    if (InfoHeaderSize(bytes) != 40) {
      EXPECT_EQ(picture, nullptr) << file.filename() << " has another header and must give no picture";
      continue;
    }
    ASSERT_NE(picture, nullptr) << file.filename() << ": " << why;
    ++decoded;
    compared += CheckAgainstReference(file, *picture);
  }
  EXPECT_GE(decoded, 20);
  EXPECT_GE(compared, 20);
}

TEST(BmpSuite, QuestionableFilesReadWithoutHarmAndMatchWhereSettled) {
  if (!fs::is_directory(kSuite / "q")) GTEST_SKIP() << "BMP suite not present at " << kSuite;
  int compared = 0;
  for (const fs::path& file : BmpFiles(kSuite / "q")) {
    const auto bytes = ReadAll(file);
    const auto picture = DecodeBmp(bytes);
    if (InfoHeaderSize(bytes) != 40) {
      EXPECT_EQ(picture, nullptr) << file.filename();
    }
    if (!picture) continue;
    ASSERT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height);
    const std::string stem = file.stem().string();
    if (kSameAs.count(stem) || kQuestionableWithOwnReference.count(stem)) compared += CheckAgainstReference(file, *picture);
  }
  EXPECT_EQ(compared, 14);
}

TEST(BmpSuite, BadFilesGiveAPictureOrNoneWithoutHarm) {
  if (!fs::is_directory(kSuite / "b")) GTEST_SKIP() << "BMP suite not present at " << kSuite;
  int refused = 0;
  for (const fs::path& file : BmpFiles(kSuite / "b")) {
    const auto bytes = ReadAll(file);
    std::string why;
    const auto picture = DecodeBmp(bytes, &why);
    if (!picture) {
      ++refused;
      EXPECT_FALSE(why.empty()) << file.filename();
      continue;
    }
    EXPECT_LE(static_cast<std::uint64_t>(picture->width) * picture->height, kMaxBmpPixels) << file.filename();
    ASSERT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height);
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace quarrion
