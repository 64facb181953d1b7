// The default tile set: the generator writes a directory the image table
// loads completely, with the pictures the editor relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tiles/bmp_reader.h"
#include "tiles/catalogue.h"
#include "tiles/image_table.h"
#include "tiles/object_names.h"
#include "model/text_util.h"
#include "temp_dir.h"
#include "tools/bmp_writer.h"
#include "tools/tile_painter.h"
#include "tools/tile_recipe.h"
#include "tools/tileset.h"

namespace quarrion {
namespace {

using testing::TempDir;
using namespace tiles;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool HasMagenta(const Picture& p) {
  return std::any_of(p.pixels.begin(), p.pixels.end(), [](Pixel x) { return (x & 0xFFFFFFu) == 0xFF00FFu; });
}

// One generated set, loaded once, shared by the tests that only read it.
class TileSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    report_ = new TileSetReport(WriteTileSet(dir_->path()));
    images_ = new ImageTable;
    entries_ = new std::vector<TileLoadEntry>(images_->Load(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete entries_;
    delete images_;
    delete report_;
    delete dir_;
  }

  static TempDir* dir_;
  static TileSetReport* report_;
  static ImageTable* images_;
  static std::vector<TileLoadEntry>* entries_;
};

TempDir* TileSet::dir_ = nullptr;
TileSetReport* TileSet::report_ = nullptr;
ImageTable* TileSet::images_ = nullptr;
std::vector<TileLoadEntry>* TileSet::entries_ = nullptr;

TEST_F(TileSet, WritesEveryFileWithARecipeAndNothingElse) {
  EXPECT_TRUE(report_->ok()) << report_->errors.front();
  EXPECT_TRUE(report_->withoutRecipe.empty()) << report_->withoutRecipe.front();
  EXPECT_EQ(report_->objectFiles, static_cast<int>(TileSetNames().size()));
  EXPECT_EQ(report_->overlayFiles, 8);
  EXPECT_EQ(report_->variantFiles, static_cast<int>(VariantNames().size()));
  for (const TileLoadEntry& e : *entries_) {
    EXPECT_NE(e.role, TileLoadEntry::Role::Skipped) << e.fileName;
    EXPECT_TRUE(e.loaded) << e.fileName << ": " << e.why;
  }
}

TEST_F(TileSet, EveryCatalogueMemberAndTheResetFloorHasAPicture) {
  int members = 0;
  auto check = [&](std::string name) {
    const std::string asListed = name;
    const int index = FindImage(*images_, name);
    ASSERT_GE(index, 0) << asListed;
    EXPECT_EQ(images_->imageNames().at(index), asListed);  // found under its own spelling
    const Picture* picture = images_->pictureOfImage(index);
    ASSERT_NE(picture, nullptr) << asListed;
    EXPECT_EQ(picture->width, 32);
    EXPECT_EQ(picture->height, 32);
  };
  for (const CatalogueGroup& group : Catalogue())
    for (std::string_view member : group.members)
      if (member != kNoItem) {
        check(std::string(member));
        ++members;
      }
  check("fl-normal");
  // The mirrors are found from their level names too.
  std::string mirror = "st-mirror-p/tm";
  EXPECT_EQ(images_->imageNames().at(FindImage(*images_, mirror)), "st-mirror-p_16");
  EXPECT_GT(members, 300);
}

TEST_F(TileSet, OverlaysListInOxydColourOrder) {
  // The editor lists the directory sorted, so overlay k must be colour k:
  // Blue, Red, Green, Yellow, Cyan, Magenta, White, Black.
  struct Expected {
    const char* word;
    int r, g, b;  // which channels are high (1) or low (0)
  };
  const Expected expected[8] = {{"blue", 0, 0, 1},    {"red", 1, 0, 0},     {"green", 0, 1, 0},
                                {"yellow", 1, 1, 0},  {"cyan", 0, 1, 1},    {"magenta", 1, 0, 1},
                                {"white", 1, 1, 1},   {"black", 0, 0, 0}};
  ASSERT_EQ(images_->overlayNames().count(), 8);
  for (int k = 0; k < 8; ++k) {
    const std::string name = images_->overlayNames().at(k);
    EXPECT_TRUE(Contains(name, expected[k].word)) << k << ": " << name;
    const Picture* overlay = images_->pictureOfOverlay(k);
    ASSERT_NE(overlay, nullptr) << name;
    const Pixel centre = overlay->at(18, 18);
    auto high = [](int channel) { return channel > 128 ? 1 : 0; };
    EXPECT_EQ(high((centre >> 16) & 255), expected[k].r) << name;
    EXPECT_EQ(high((centre >> 8) & 255), expected[k].g) << name;
    EXPECT_EQ(high(centre & 255), expected[k].b) << name;
    EXPECT_NE(centre & 0xFFFFFFu, 0xFF00FFu) << "the magenta mark must not be the transparent colour";
  }
}

TEST_F(TileSet, OverlayMarksSitInsideTheOxydRecess) {
  // Every visible overlay pixel falls on the dark recess of "st-oxyd", so the
  // stone's colour shows as a mark in its middle and the bevel stays visible.
  std::string oxyd = "st-oxyd";
  const Picture* stone = images_->pictureOfImage(FindImage(*images_, oxyd));
  ASSERT_NE(stone, nullptr);
  const Pixel recess = stone->at(16, 16);
  for (int k = 0; k < 8; ++k) {
    const Picture* overlay = images_->pictureOfOverlay(k);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(HasMagenta(*overlay));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if ((overlay->at(x, y) & 0xFFFFFFu) == 0xFF00FFu) continue;
        const int dx = x - 16, dy = y - 16;
        EXPECT_LT(dx * dx + dy * dy, 8 * 8) << "overlay " << k << " at " << x << "," << y;
      }
  }
  EXPECT_EQ(stone->at(12, 16), recess);  // the recess is one colour where the mark goes
}

TEST_F(TileSet, VariantsBelongToObjectsAndDifferFromThem) {
  ASSERT_EQ(images_->variantNames().count(), static_cast<int>(VariantNames().size()));
  for (int v = 0; v < images_->variantNames().count(); ++v) {
    const std::string name = images_->variantNames().at(v);
    const auto hash = name.find('#');
    ASSERT_NE(hash, std::string::npos) << name;
    const std::string owner = name.substr(0, hash);
    // Belonging is a case-sensitive match with an image name.
    int index = -1;
    for (int i = 0; i < images_->imageNames().count(); ++i)
      if (images_->imageNames().at(i) == owner) index = i;
    ASSERT_GE(index, 0) << name;
    const Picture* variant = images_->pictureOfVariant(v);
    const Picture* object = images_->pictureOfImage(index);
    ASSERT_TRUE(variant && object) << name;
    EXPECT_NE(*variant, *object) << name;
    EXPECT_EQ(HasMagenta(*variant), HasMagenta(*object)) << name;
  }
}

TEST_F(TileSet, FloorsAreOpaqueAndEverythingElseLetsTheFloorShow) {
  for (int i = 0; i < images_->count(); ++i) {
    const std::string name = images_->imageNames().at(i);
    const Picture* picture = images_->pictureOfImage(i);
    ASSERT_NE(picture, nullptr) << name;
    if (StartsWith(name, "fl-")) EXPECT_FALSE(HasMagenta(*picture)) << name;
    else EXPECT_TRUE(HasMagenta(*picture)) << name;
  }
}

TEST_F(TileSet, FilesAreWellFormedAndCoverEveryBitDepth) {
  std::map<int, int> filesPerDepth;
  for (const TileLoadEntry& e : *entries_) {
    const std::vector<std::uint8_t> b = ReadBytes(dir_->path() / e.fileName);
    ASSERT_GE(b.size(), 54u) << e.fileName;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size()) << e.fileName;
    EXPECT_EQ(U32(b, 14), 40u) << e.fileName;
    const auto width = static_cast<std::int32_t>(U32(b, 18)), height = static_cast<std::int32_t>(U32(b, 22));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32) << "rows bottom-up";
    const int bits = b[28] | b[29] << 8;
    const std::uint32_t rowBytes = ((bits * 32 + 31) / 32) * 4;
    EXPECT_EQ(U32(b, 30), 0u) << "uncompressed";
    EXPECT_EQ(U32(b, 34), rowBytes * 32) << e.fileName;
    EXPECT_EQ(U32(b, 10) + rowBytes * 32, b.size()) << e.fileName;
    ++filesPerDepth[bits];
  }
  for (int bits : {1, 4, 8, 24}) EXPECT_GE(filesPerDepth[bits], 1) << bits << "-bit";
  EXPECT_GT(filesPerDepth[8], filesPerDepth[24]) << "most files are 8-bit";
}

TEST_F(TileSet, DecodedPicturesAreThePaintedOnes) {
  // The encoder and the editor's reader agree on every flavour the set uses.
  for (const std::string& name : TileSetNames()) {
    std::string lookup = name;
    const Picture* loaded = images_->pictureOfImage(FindImage(*images_, lookup));
    ASSERT_NE(loaded, nullptr) << name;
    EXPECT_EQ(*loaded, PaintObjectTile(name).picture) << name;
  }
}

TEST(TileSetPainting, NoTwoObjectsLookTheSame) {
  std::map<std::vector<Pixel>, std::string> seen;
  for (const std::string& name : TileSetNames()) {
    const PaintedTile tile = PaintObjectTile(name);
    const auto [at, fresh] = seen.emplace(tile.picture.pixels, name);
    EXPECT_TRUE(fresh) << name << " looks like " << at->second;
  }
}

TEST(TileSetPainting, SameBytesEveryRun) {
  TempDir a, b;
  ASSERT_TRUE(WriteTileSet(a.path()).ok());
  ASSERT_TRUE(WriteTileSet(b.path()).ok());
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(a.path())) {
    const auto name = entry.path().filename();
    EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(b / name.string())) << name;
    ++files;
  }
  EXPECT_GT(files, 300);
}

TEST(TileSetPainting, UnwritableDirectoryIsReportedNotClaimed) {
  TempDir dir;
  const auto file = dir.Write("plain-file", "x");
  const TileSetReport report = WriteTileSet(file / "gfx");
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.objectFiles, 0);
  EXPECT_EQ(TempDir::Read(file), "x");
}

TEST(BenchTiles, DistinctLoadableTilesOfEveryDepth) {
  TempDir dir;
  const TileSetReport report = WriteBenchTiles(dir.path(), 9);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(report.benchFiles, 9);
  ImageTable images;
  images.Load(dir.path());
  ASSERT_EQ(images.count(), 9);
  EXPECT_EQ(images.imageNames().at(0), "fl-bench0001");
  EXPECT_EQ(images.imageNames().at(8), "fl-bench0009");
  std::set<std::vector<Pixel>> pictures;
  std::set<int> depths;
  for (int i = 0; i < 9; ++i) {
    ASSERT_NE(images.pictureOfImage(i), nullptr);
    pictures.insert(images.pictureOfImage(i)->pixels);
    const auto b = ReadBytes(dir / (images.imageNames().at(i) + ".bmp"));
    depths.insert(b[28]);
  }
  EXPECT_EQ(pictures.size(), 9u);
  EXPECT_EQ(depths, (std::set<int>{1, 4, 8, 24}));
}

TEST(BenchTiles, CountOutsideTheLimitWritesNothing) {
  for (int count : {0, -1, kMaxBenchTiles + 1}) {
    TempDir dir;
    const TileSetReport report = WriteBenchTiles(dir.path(), count);
    EXPECT_FALSE(report.ok()) << count;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << count;
  }
}

TEST(BmpWriter, WidensWhenColoursDoNotFitAndRoundTripsOddWidths) {
  struct Case {
    int width;
    int colours;
    BmpFlavour asked;
    int expectedBits;
  };
  const Case cases[] = {
      {3, 2, BmpFlavour::Indexed1, 1},       {5, 3, BmpFlavour::Indexed1, 4},
      {7, 16, BmpFlavour::Indexed4, 4},      {9, 17, BmpFlavour::Indexed4, 8},
      {33, 256, BmpFlavour::Indexed8Full, 8}, {33, 200, BmpFlavour::Indexed8Short, 8},
      {33, 257, BmpFlavour::Indexed8Short, 24}, {1, 1, BmpFlavour::Rgb24, 24},
      {31, 1, BmpFlavour::Indexed1, 1},
  };
  for (const Case& c : cases) {
    Picture picture(c.width, 9);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      const int k = static_cast<int>(i) % c.colours;
      picture.pixels[i] = Rgb(k & 255, (k * 7) >> 8, 100);
    }
    const EncodedBmp bmp = EncodeBmp(picture, c.asked);
    ASSERT_FALSE(bmp.bytes.empty());
    EXPECT_EQ(BitsPerPixel(bmp.flavour), c.expectedBits) << c.width << "x9, " << c.colours << " colours";
    std::string why;
    const auto decoded = DecodeBmp(bmp.bytes, &why);
    ASSERT_NE(decoded, nullptr) << why;
    EXPECT_EQ(*decoded, picture) << c.width << "x9, " << c.colours << " colours";
  }
  EXPECT_TRUE(EncodeBmp(Picture(), BmpFlavour::Rgb24).bytes.empty());
  EXPECT_TRUE(EncodeBmp(Picture(5000, 1), BmpFlavour::Rgb24).bytes.empty());
}

TEST(TileRecipes, PatternsMatchWholeNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"st-oneway-?", "st-oneway-e", true},      {"st-oneway-?", "st-oneway_black-e", false},
      {"st-oneway-?", "st-oneway-", false},      {"fl-gradient*", "fl-gradient12", true},
      {"st-rock1*", "st-rock1", true},           {"it-?strip", "it-hstrip", true},
      {"*_move", "st-rock3_movebreak", false},   {"*a*b", "xxaab", true},
      {"st-key", "st-key_a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace quarrion
