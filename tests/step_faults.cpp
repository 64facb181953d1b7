// A change of the level outside any step, where no Unrecorded scope says it
// is meant, fails the test that made it, in every test program that links this.

#include <gtest/gtest.h>

#include "model/level_document.h"

namespace {

const bool kInstalled = [] {
  quarrion::SetWriteOutsideStepHandler([](const char* what) { ADD_FAILURE() << "changed outside a step: " << what; });
  return true;
}();

}  // namespace
