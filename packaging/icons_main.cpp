// quarrion-icons: writes the program's icon for the desktop's menu, the
// pipette of resource 503 drawn by the editor's own artwork code, as PNG
// files with their transparency, one for each size the icon theme holds.
//
//   quarrion-icons NAME OUTDIR   writes OUTDIR/64x64/apps/NAME.png and
//                                OUTDIR/256x256/apps/NAME.png

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "levelfile/safe_file.h"
#include "resources/artwork.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIconSizes[] = {64, 256};

// The bytes of an 8-bit RGBA PNG file. The map pictures' encoder leaves the
// alpha out; an icon needs it to sit on any menu's background.
bool EncodeRgbaPng(const quarrion::Picture& picture, std::string& png, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(picture.pixels.size() * 4);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const quarrion::Pixel p = picture.pixels[i];
    rgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(p);
    rgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  png.resize(static_cast<std::size_t>(size));
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
    error = image.message[0] ? image.message : "libpng failed";
    png_image_free(&image);
    return false;
  }
  png.resize(static_cast<std::size_t>(size));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quarrion-icons NAME OUTDIR\n");
    return 2;
  }
  const std::string name = argv[1];
  const fs::path out = argv[2];
  for (int size : kIconSizes) {
    const quarrion::Picture icon = quarrion::DrawArtwork(quarrion::kPickIcon, size);
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const fs::path directory = out / sizeName / "apps";
    std::string png, error;
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (icon.width != size) {
      error = "the artwork has no picture of that size";
    } else if (ec) {
      error = ec.message();
    } else if (EncodeRgbaPng(icon, png, error)) {
      quarrion::WriteFileSafely(directory / (name + ".png"), png, error);
    }
    if (!error.empty()) {
      std::fprintf(stderr, "quarrion-icons: %s icon: %s\n", sizeName.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
