#include "model/translatable.h"

#include <vector>

namespace quarrion {

std::string WithArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> parts(args);
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < parts.size()) {
        out += parts[n];
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace quarrion
