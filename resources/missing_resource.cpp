#include "resources/missing_resource.h"

#include <cstdio>
#include <cstdlib>

namespace quarrion {

namespace {

void ReportOnStandardError(std::string_view what) {
  std::fprintf(stderr, "quarrion: %.*s\n", static_cast<int>(what.size()), what.data());
#ifndef NDEBUG
  std::abort();
#endif
}

MissingResourceHandler handler = ReportOnStandardError;

}  // namespace

MissingResourceHandler SetMissingResourceHandler(MissingResourceHandler next) {
  const MissingResourceHandler before = handler;
  handler = next ? next : ReportOnStandardError;
  return before;
}

void ReportMissingResource(std::string_view what) { handler(what); }

}  // namespace quarrion
