#include "graphics/bmp_reader.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace quarrion {

std::unique_ptr<Picture> DecodeBmp(std::span<const std::uint8_t>, std::string* why) {
  if (why) *why = "decoder not built yet";
  return nullptr;
}

std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (why) *why = "cannot open file";
    return nullptr;
  }
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeBmp(data, why);
}

}  // namespace quarrion
