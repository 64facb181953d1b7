// Feeds arbitrary bytes to the settings reader as if they were the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "editing/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen refuses an empty buffer
  std::vector<std::uint8_t> copy(data, data + size);
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (!file) return 0;
  quarrion::ReadSettingsFrom(file);
  std::fclose(file);
  return 0;
}
