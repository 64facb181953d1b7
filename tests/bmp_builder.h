#pragma once
// Builds small BMP files in memory for the reader's tests, field by field, so
// that each test can bend exactly the field it is about.

#include <cstdint>
#include <vector>

namespace quarrion::testing {

struct BmpFields {
  std::uint16_t type = 0x4D42;  // "BM"
  std::int64_t pixelOffset = -1;  // -1: right after the colour table (and masks)
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::int64_t coloursUsed = -1;  // -1: the size of the palette given
  std::vector<std::uint32_t> masks;    // written after the header (bit fields)
  std::vector<std::uint32_t> palette;  // 0xRRGGBB each, written as blue, green, red, 0
  std::vector<std::uint8_t> pixels;    // the pixel data exactly as stored
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

inline std::vector<std::uint8_t> MakeBmp(const BmpFields& f) {
  std::vector<std::uint8_t> out;
  const std::uint32_t tableBytes = static_cast<std::uint32_t>(4 * (f.masks.size() + f.palette.size()));
  const std::uint32_t offset =
      f.pixelOffset >= 0 ? static_cast<std::uint32_t>(f.pixelOffset) : 14 + f.headerSize + tableBytes;
  PutU16(out, f.type);
  PutU32(out, 14 + f.headerSize + tableBytes + static_cast<std::uint32_t>(f.pixels.size()));
  PutU32(out, 0);
  PutU32(out, offset);
  PutU32(out, f.headerSize);
  PutU32(out, static_cast<std::uint32_t>(f.width));
  PutU32(out, static_cast<std::uint32_t>(f.height));
  PutU16(out, 1);
  PutU16(out, f.bitCount);
  PutU32(out, f.compression);
  PutU32(out, f.imageSize);
  PutU32(out, 2835);
  PutU32(out, 2835);
  PutU32(out, f.coloursUsed >= 0 ? static_cast<std::uint32_t>(f.coloursUsed) : static_cast<std::uint32_t>(f.palette.size()));
  PutU32(out, 0);
  // Larger headers are padded with zeros, enough for the reader to look at their size.
  while (out.size() < 14 + f.headerSize) out.push_back(0);
  for (std::uint32_t m : f.masks) PutU32(out, m);
  for (std::uint32_t c : f.palette) PutU32(out, c & 0xFFFFFF);
  while (out.size() < offset) out.push_back(0);
  out.insert(out.end(), f.pixels.begin(), f.pixels.end());
  return out;
}

// Packs rows of pixel values (file order: first row first) at the bit count,
// each row padded to four bytes. Values of 16 bits and more are stored
// little-endian; 24-bit values are 0xRRGGBB, stored blue first.
inline std::vector<std::uint8_t> PackRows(int bitCount, const std::vector<std::vector<std::uint32_t>>& rows) {
  std::vector<std::uint8_t> out;
  for (const auto& row : rows) {
    std::vector<std::uint8_t> bytes;
    if (bitCount < 8) {
      bytes.assign((row.size() * bitCount + 7) / 8, 0);
      for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * bitCount;
        bytes[bit / 8] |= static_cast<std::uint8_t>(row[x] << (8 - bitCount - bit % 8));
      }
    } else {
      for (std::uint32_t v : row)
        for (int b = 0; b < bitCount / 8; ++b) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    }
    while (bytes.size() % 4) bytes.push_back(0);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

}  // namespace quarrion::testing
