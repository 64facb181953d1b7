#include "tiles/png_writer.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarrion {

bool EncodePng(const Picture& picture, std::string& png, std::string& error) {
  if (picture.width < 1 || picture.height < 1) {
    error = "empty picture";
    return false;
  }
  // libpng's simplified interface keeps its own error handling (and its
  // longjmp) inside the library: a failure comes back as a message.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // Speed over size: no row filters and a quicker deflate. A map picture is
  // mostly flat runs of colour, so its file hardly grows (1.4 KB either way)
  // while the encoding takes a sixth of the time.
  image.flags = PNG_IMAGE_FLAG_FAST;

  std::vector<std::uint8_t> rgb(picture.pixels.size() * 3);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Pixel p = picture.pixels[i];
    rgb[3 * i] = static_cast<std::uint8_t>(p >> 16);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(p >> 8);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(p);
  }

  // The largest file these pixels can make, so one pass writes it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  png.resize(static_cast<std::size_t>(size));
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
    error = image.message[0] ? image.message : "libpng failed";
    png_image_free(&image);
    png.clear();
    return false;
  }
  png.resize(static_cast<std::size_t>(size));
  return true;
}

}  // namespace quarrion
