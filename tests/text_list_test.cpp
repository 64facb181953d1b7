#include "model/text_list.h"

#include <gtest/gtest.h>

#include "model/fixed_text.h"
#include "model/text_util.h"

namespace quarrion {
namespace {

TEST(TextList, KeepsInsertionOrderAndFindsWholeTextIgnoringCase) {
  TextList list;
  list.append("fl-Abyss");
  list.append("st-brick");
  list.append("fl-abyss");
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.at(1), "st-brick");
  EXPECT_EQ(list.find("FL-ABYSS"), 0);  // first of the two equal entries
  EXPECT_EQ(list.find("fl-aby"), -1);   // whole text only
  EXPECT_EQ(list.at(3), "");
  EXPECT_EQ(list.at(-1), "");
  list.insert(1, "it-key");
  EXPECT_EQ(list.at(1), "it-key");
  list.erase(0);
  EXPECT_EQ(list.at(0), "it-key");
  list.insert(99, "end");
  EXPECT_EQ(list.at(list.count() - 1), "end");
  list.clear();
  EXPECT_EQ(list.find("end"), -1);
}

TEST(FixedText, KeepsAtMost31Characters) {
  Text32 t(std::string(40, 'a'));
  EXPECT_EQ(t.size(), 31u);
  t = "short";
  EXPECT_EQ(t.view(), "short");
  EXPECT_EQ(t.c_str()[5], '\0');
}

TEST(ReadInteger, ReadsLikeTheLevelFormat) {
  struct Case { const char* text; int value; };
  for (const Case& c : {Case{"12", 12}, Case{"  -7x", -7}, Case{"+3", 3}, Case{"02.5", 2}, Case{"abc", 0},
                        Case{"", 0}, Case{"- 4", 0}, Case{"99999999999999", 2147483647},
                        Case{"-99999999999999", -2147483647 - 1}})
    EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace quarrion
