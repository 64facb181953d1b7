// Feeds arbitrary bytes to the BMP reader. A picture that comes back must be
// as large as it says, and the header check must agree with the decoder;
// anything else the sanitizers catch.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "tiles/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Pictures up to the reader's limit are legal however short the file (the
  // missing pixels are zero), but one of 256 MiB per input would make the run
  // crawl. The limit itself is covered by the reader's tests; here the header
  // is looked at first and such inputs are passed over.
  if (size >= 26) {
    auto i32 = [&](std::size_t at) {
      return static_cast<std::int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                       static_cast<std::uint32_t>(data[at + 3]) << 24);
    };
    const std::int64_t w = std::llabs(i32(18)), h = std::llabs(i32(22));
    if (w * h > (std::int64_t{1} << 20)) return -1;
  }
  const std::span<const std::uint8_t> bytes(data, size);
  std::string checked, decoded;
  const bool ok = quarrion::CheckBmp(bytes, &checked);
  auto picture = quarrion::DecodeBmp(bytes, &decoded);
  if (picture && picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) std::abort();
  // The check the image table makes at start-up refuses just what the decoder refuses.
  if (ok != (picture != nullptr) || checked != decoded) std::abort();
  return 0;
}
