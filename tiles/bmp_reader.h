#pragma once
// Reads Windows BMP tiles (40-byte info header only) into 32-bit pictures.
//
// Accepted: uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel, bit fields for
// 16 and 32 bits, RLE8 and RLE4, rows bottom-up or top-down (negative height).
// Every size in the file is checked before anything is allocated; a picture
// whose pixel data is cut short, or missing with the pixel offset at or past
// the end of the file, still loads, with the missing part zero.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "tiles/picture.h"

namespace quarrion {

// Bounds on what the reader accepts. Tiles are 32 x 32, so these only keep a
// broken or hostile file from asking for gigabytes.
constexpr int kMaxBmpSide = 16384;                                  // width and |height|
constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{64} << 20;    // 64 Mi pixels, 256 MiB decoded
constexpr std::uint64_t kMaxBmpFileBytes = std::uint64_t{260} << 20;  // the largest 32-bit picture and then some

// Decodes a BMP held in memory. Returns nullptr and, when why is given, the
// reason in a few words when the data is not a picture the editor can draw.
// Pixels are opaque (alpha 255). A colour index beyond the file's colour table
// gives black; pixels an RLE stream never writes take colour 0 of the table.
std::unique_ptr<Picture> DecodeBmp(std::span<const std::uint8_t> data, std::string* why = nullptr);

// Whether DecodeBmp would make a picture of the data, and the reason when
// not, from the headers alone: every refusal is a matter of the headers.
bool CheckBmp(std::span<const std::uint8_t> data, std::string* why = nullptr);

// Reads and decodes one file; nullptr when it cannot be read or decoded.
std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path, std::string* why = nullptr);

}  // namespace quarrion
