// A template or control the code asks for by name and that is not there fails
// the test that asked, in every test program that links this.

#include <gtest/gtest.h>

#include "resources/missing_resource.h"

namespace {

const bool kInstalled = [] {
  quarrion::SetMissingResourceHandler([](std::string_view what) { ADD_FAILURE() << what; });
  return true;
}();

}  // namespace
