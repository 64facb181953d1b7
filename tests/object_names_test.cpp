#include "tiles/object_names.h"

#include <gtest/gtest.h>

#include "tiles/image_table.h"

namespace quarrion {
namespace {

const std::string kBackslash2 = "\\\\";

TEST(ObjectNames, MirrorNamesTranslateBothWays) {
  struct Case { std::string level, image; };
  const Case cases[] = {
      {"st-mirror-p-", "st-mirror-p_01"},
      {"st-mirror-p" + kBackslash2, "st-mirror-p_02"},
      {"st-mirror-p|", "st-mirror-p_03"},
      {"st-mirror-p/", "st-mirror-p_04"},
      {"st-mirror-p-m", "st-mirror-p_05"},
      {"st-mirror-p/t", "st-mirror-p_12"},
      {"st-mirror-p" + kBackslash2 + "tm", "st-mirror-p_14"},
      {"st-mirror-p/tm", "st-mirror-p_16"},
      {"st-mirror-3^", "st-mirror-3_01"},
      {"st-mirror-3>m", "st-mirror-3_07"},
      {"st-mirror-3<t", "st-mirror-3_10"},
      {"st-mirror-3vtm", "st-mirror-3_16"},
  };
  for (const Case& c : cases) {
    std::string name = c.level;
    NormaliseToImageName(name);
    EXPECT_EQ(name, c.image) << c.level;
    ImageNameToLevelName(name);
    EXPECT_EQ(name, c.level) << c.image;
  }
}

TEST(ObjectNames, OtherNamesPassThroughUnchanged) {
  for (std::string original : {"st-mirror-p\\", "st-mirror-p_17", "st-mirror-p_00", "st-mirror-3Vtm", "fl-abyss",
                               "no item", "", "st-mirror-p"}) {
    std::string name = original;
    NormaliseToImageName(name);
    EXPECT_EQ(name, original);
    if (original != "st-mirror-3Vtm") {
      ImageNameToLevelName(name);
      EXPECT_EQ(name, original);
    }
  }
}

TEST(FindImage, NormalisesThenSearchesImagesThenOverlaysIgnoringCase) {
  ImageTable table;
  table.AddImage("fl-abyss", nullptr);
  table.AddImage("st-mirror-p_04", nullptr);
  table.AddOverlay("_blue", nullptr);
  std::string name = "st-mirror-p/";
  EXPECT_EQ(FindImage(table, name), 1);
  EXPECT_EQ(name, "st-mirror-p_04");
  name = "FL-ABYSS";
  EXPECT_EQ(FindImage(table, name), 0);
  name = "_blue";
  EXPECT_EQ(FindImage(table, name), 0);  // an overlay index
  name = "no item";
  EXPECT_EQ(FindImage(table, name), -1);
  // An object's image is never an overlay: the same names, as objects.
  name = "st-mirror-p/";
  EXPECT_EQ(FindObjectImage(table, name), 1);
  name = "_blue";
  EXPECT_EQ(FindObjectImage(table, name), -1);
}

TEST(LevelNameOfImage, GivesTheLevelSpellingOrLeavesTheBuffer) {
  ImageTable table;
  table.AddImage("st-mirror-3_16", nullptr);
  std::string out = "untouched";
  EXPECT_FALSE(LevelNameOfImage(table, -1, out));
  EXPECT_FALSE(LevelNameOfImage(table, 1, out));
  EXPECT_EQ(out, "untouched");
  EXPECT_TRUE(LevelNameOfImage(table, 0, out));
  EXPECT_EQ(out, "st-mirror-3vtm");
}

}  // namespace
}  // namespace quarrion
