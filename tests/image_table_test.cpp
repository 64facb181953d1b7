#include "tiles/image_table.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "bmp_builder.h"
#include "temp_dir.h"

namespace quarrion {
namespace {

using testing::TempDir;

// A 2 x 2, 24-bit BMP filled with one colour.
std::string SmallBmp(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  testing::BmpFields f;
  f.width = 2;
  f.height = 2;
  for (int row = 0; row < 2; ++row) f.pixels.insert(f.pixels.end(), {b, g, r, b, g, r, 0, 0});
  const auto bytes = testing::MakeBmp(f);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ImageTable, FilesEachPictureByItsName) {
  TempDir dir;
  for (const char* name : {"xfl-abyss#1.bmp", "fl-abyss.bmp", "_blue.bmp", "readme.bmp", "_a-b.bmp", "yst-x.bmp",
                           "notes.txt", "st-UPPER.BMP"})
    dir.Write(name, SmallBmp(10, 20, 30));
  dir.Write("st-broken.bmp", "not a picture");
  dir.Write(std::string(32, 'f').replace(2, 1, "-") + ".bmp", SmallBmp(1, 2, 3));  // 32-character image name

  ImageTable table;
  const auto report = table.Load(dir.path());

  // Sorted by file name (bytes): "_a-b" < "_blue" < "f..." < "fl-abyss" < "readme" < "st-UPPER" < ...
  EXPECT_EQ(table.imageNames().items(), (std::vector<std::string>{"_a-b", "fl-abyss", "st-UPPER.BMP", "st-broken"}));
  EXPECT_EQ(table.overlayNames().items(), (std::vector<std::string>{"_blue"}));
  EXPECT_EQ(table.variantNames().items(), (std::vector<std::string>{"fl-abyss#1", "st-x"}));
  ASSERT_EQ(table.count(), 4);
  EXPECT_EQ(table.record(1)->objectName, "fl-abyss");
  EXPECT_EQ(table.record(1)->imageIndex, 1);
  EXPECT_EQ(table.pictureOfImage(3), nullptr);  // broken file: a record without a picture
  EXPECT_EQ(table.pictureOfImage(-1), nullptr);
  EXPECT_EQ(table.pictureOfOverlay(1), nullptr);

  ASSERT_EQ(report.size(), 9u);  // notes.txt is not listed
  int skipped = 0;
  for (const auto& entry : report) skipped += entry.role == TileLoadEntry::Role::Skipped;
  EXPECT_EQ(skipped, 2);  // readme.bmp and the over-long name
}

// Every file is read at the load, once; its picture is made when first
// asked for, from what was read then, whatever became of the file since.
TEST(ImageTable, ReadsEachFileAtTheLoadAndMakesItsPictureOnFirstUse) {
  TempDir dir;
  dir.Write("fl-abyss.bmp", SmallBmp(10, 20, 30));
  dir.Write("_blue.bmp", SmallBmp(0, 0, 200));
  dir.Write("xfl-abyss#1.bmp", SmallBmp(40, 50, 60));
  ImageTable table;
  const auto report = table.Load(dir.path());
  for (const auto& entry : report) EXPECT_TRUE(entry.loaded) << entry.fileName;
  for (const char* name : {"fl-abyss.bmp", "_blue.bmp", "xfl-abyss#1.bmp"}) dir.Write(name, "gone");

  const Picture* image = table.pictureOfImage(0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->at(1, 1), Rgb(10, 20, 30));
  EXPECT_TRUE(image->spans.found());
  EXPECT_EQ(table.record(0)->picture.get(), image);  // made once: the same picture each time
  ASSERT_NE(table.pictureOfOverlay(0), nullptr);
  EXPECT_EQ(table.pictureOfOverlay(0)->at(0, 0), Rgb(0, 0, 200));
  ASSERT_NE(table.pictureOfVariant(0), nullptr);
  EXPECT_EQ(table.pictureOfVariant(0)->at(0, 1), Rgb(40, 50, 60));
}

// What the directory lists under a tile's name is read only when it is a
// plain file, or a link to one; a pipe is refused rather than waited on.
TEST(ImageTable, ReadsOnlyPlainFilesAndLinksToThem) {
  TempDir dir;
  dir.Write("fl-plain.bmp", SmallBmp(1, 2, 3));
  std::filesystem::create_symlink(dir / "fl-plain.bmp", dir / "fl-link.bmp");
  ASSERT_EQ(::mkfifo((dir / "st-pipe.bmp").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "st-pipe.bmp", dir / "st-pipelink.bmp");
  std::filesystem::create_directory(dir / "st-folder.bmp");
  ImageTable table;
  const auto report = table.Load(dir.path());
  ASSERT_EQ(report.size(), 5u);
  std::map<std::string, std::string> why;
  for (const auto& entry : report) why[entry.fileName] = entry.loaded ? "loaded" : entry.why;
  EXPECT_EQ(why["fl-plain.bmp"], "loaded");
  EXPECT_EQ(why["fl-link.bmp"], "loaded");
  EXPECT_EQ(why["st-pipelink.bmp"], "not a plain file");
  EXPECT_EQ(why["st-folder.bmp"], "is a directory");
  EXPECT_NE(why["st-pipe.bmp"], "loaded");
  ASSERT_NE(table.pictureOfImage(table.findImage("fl-link")), nullptr);
  EXPECT_EQ(table.pictureOfImage(table.findImage("fl-link"))->at(0, 0), Rgb(1, 2, 3));
}

TEST(ImageTable, KeepsSeventeenthOverlayNameWithoutPictureAndLoadsManyImages) {
  TempDir dir;
  const std::string bmp = SmallBmp(255, 0, 0);
  for (int i = 0; i < 17; ++i) dir.Write("_o" + std::to_string(100 + i) + ".bmp", bmp);
  for (int i = 0; i < 1100; ++i) dir.Write("st-n" + std::to_string(10000 + i) + ".bmp", bmp);
  ImageTable table;
  table.Load(dir.path());
  EXPECT_EQ(table.overlayNames().count(), 17);
  EXPECT_NE(table.pictureOfOverlay(15), nullptr);
  EXPECT_EQ(table.pictureOfOverlay(16), nullptr);
  EXPECT_EQ(table.count(), 1100);  // past 1024 object images
  EXPECT_NE(table.pictureOfImage(1099), nullptr);
}

TEST(ImageTable, TheWholeTileSetStaysWithinItsPixelLimit) {
  TempDir dir;
  // "fl-a" comes first and takes 4 pixels; then eight 54-byte files each
  // claim 16384 x 4096 pixels (256 MiB decoded apiece): none fits what is left.
  dir.Write("fl-a.bmp", SmallBmp(1, 2, 3));
  testing::BmpFields huge;
  huge.width = 16384;
  huge.height = 4096;
  const auto header = testing::MakeBmp(huge);
  for (int i = 0; i < 8; ++i) dir.Write("st-huge" + std::to_string(i) + ".bmp", std::string(header.begin(), header.end()));
  ImageTable table;
  const auto report = table.Load(dir.path());
  ASSERT_EQ(report.size(), 9u);
  EXPECT_TRUE(report[0].loaded);
  for (std::size_t i = 1; i < report.size(); ++i) {
    EXPECT_FALSE(report[i].loaded);
    EXPECT_EQ(report[i].why, "the tile set would pass its limit of 67108864 pixels") << report[i].fileName;
  }
  EXPECT_EQ(table.count(), 9);  // the names stay known, as for any tile without a picture

  // Within a smaller limit the pictures load in file order until one would pass it.
  std::filesystem::create_directory(dir / "small");
  for (const char* name : {"fl-b.bmp", "fl-c.bmp", "fl-d.bmp"}) dir.Write(std::string("small/") + name, SmallBmp(1, 2, 3));
  ImageTable small;
  const auto loaded = small.Load(dir / "small", 11);
  EXPECT_TRUE(loaded[0].loaded && loaded[1].loaded);
  EXPECT_FALSE(loaded[2].loaded);
  EXPECT_EQ(loaded[2].why, "the tile set would pass its limit of 11 pixels");
}

TEST(ImageTable, NameLookupFindsWhatASearchOfTheListFinds) {
  ImageTable table;
  for (const char* name : {"st-Brick", "fl-a", "ST-BRICK", "st-brick", "fl-á", "fl-A"}) table.AddImage(name, nullptr);
  for (const char* name : {"_Blue", "_blue", "_x"}) table.AddOverlay(name, nullptr);
  for (const char* query : {"st-brick", "St-BrIcK", "fl-a", "FL-A", "fl-Á", "fl-á", "", "st-bric", "_BLUE", "_x", "_y"}) {
    EXPECT_EQ(table.findImage(query), table.imageNames().find(query)) << query;
    EXPECT_EQ(table.findOverlay(query), table.overlayNames().find(query)) << query;
  }
  EXPECT_EQ(table.findImage("ST-brick"), 0);  // the first of the twins
}

TEST(ImageTable, MissingDirectoryGivesAnEmptyTable) {
  TempDir dir;
  ImageTable table;
  EXPECT_TRUE(table.Load(dir / "gfx").empty());
  EXPECT_EQ(table.count(), 0);
}

}  // namespace
}  // namespace quarrion
