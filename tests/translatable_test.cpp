// A message made from a pattern and its parts reads as the parts put in
// place, each once, whatever the parts hold.

#include "model/translatable.h"

#include <gtest/gtest.h>

namespace quarrion {
namespace {

TEST(WithArgs, PutsEachPartInItsPlaceOnce) {
  struct Case {
    std::string_view pattern;
    std::initializer_list<std::string_view> args;
    std::string_view expected;
  };
  const Case cases[] = {
      {"could not read %1: %2", {"a.lua", "No such file"}, "could not read a.lua: No such file"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      {"%1 is not a level file.", {"100%1.lua"}, "100%1.lua is not a level file."},  // a part's own %1 stays
      {"%1 and %3", {"a"}, "a and %3"},                                             // no such part
      {"100% done, %1", {"x"}, "100% done, x"},
      {"ends in %", {}, "ends in %"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithArgs(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
}  // namespace quarrion
