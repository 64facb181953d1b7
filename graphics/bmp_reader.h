#pragma once
// Reads Windows BMP tiles (40-byte info header only) into 32-bit pictures.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "graphics/picture.h"

namespace quarrion {

// Decodes a BMP held in memory. Returns nullptr and, when why is given, the
// reason in a few words when the data is not a picture the editor can draw.
std::unique_ptr<Picture> DecodeBmp(std::span<const std::uint8_t> data, std::string* why = nullptr);

// Reads and decodes one file; nullptr when it cannot be read or decoded.
std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path, std::string* why = nullptr);

}  // namespace quarrion
