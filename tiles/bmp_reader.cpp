#include "tiles/bmp_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tiles/whole_file.h"

namespace quarrion {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kColourTableAt = kFileHeaderBytes + kInfoHeaderBytes;
// A zero pixel offset means the pixels follow a full 256-entry colour table,
// which is where the old reader's file position stood after reading one.
constexpr std::size_t kDefaultPixelOffset = kColourTableAt + 256 * 4;

enum Compression : std::uint32_t { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::unique_ptr<Picture> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return nullptr;
}

constexpr Pixel Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// One colour channel of a bit-field pixel, scaled to 8 bits by rounding
// v * 255 / max, so a 5-bit 31 becomes 255 and a 1-bit 1 does too. Masks need
// not be contiguous: max is simply the mask shifted down, which keeps every
// value in range whatever the file says.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) : mask_(mask) {
    if (mask == 0) return;  // a channel without bits reads as 0
    shift_ = std::countr_zero(mask);
    max_ = mask >> shift_;
    if (max_ < lut_.size())
      for (std::uint32_t v = 0; v <= max_; ++v) lut_[v] = static_cast<std::uint8_t>(Scale(v));
  }
  std::uint32_t operator()(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask_) >> shift_;
    return max_ < lut_.size() ? lut_[v] : Scale(v);
  }

 private:
  std::uint32_t Scale(std::uint32_t v) const {
    return static_cast<std::uint32_t>((std::uint64_t{v} * 255 + max_ / 2) / max_);
  }
  std::uint32_t mask_;
  int shift_ = 0;
  std::uint32_t max_ = 0;
  std::array<std::uint8_t, 256> lut_{};
};

struct BitFields {
  Channel red, green, blue;
};

// Turns one row of file bytes (always a whole padded row) into pixels.
void DecodeRow(const std::uint8_t* in, Pixel* out, int width, int bitCount, const Pixel* palette,
               const BitFields* fields) {
  switch (bitCount) {
    case 1:
      for (int x = 0; x < width; ++x) out[x] = palette[(in[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      for (int x = 0; x < width; ++x) out[x] = palette[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
      break;
    case 8:
      for (int x = 0; x < width; ++x) out[x] = palette[in[x]];
      break;
    case 16:
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = U16(in + 2 * x);
        out[x] = Opaque(fields->red(p), fields->green(p), fields->blue(p));
      }
      break;
    case 24:
      for (int x = 0; x < width; ++x, in += 3) out[x] = Opaque(in[2], in[1], in[0]);
      break;
    case 32:
      if (!fields) {
        for (int x = 0; x < width; ++x, in += 4) out[x] = Opaque(in[2], in[1], in[0]);
      } else {
        for (int x = 0; x < width; ++x) {
          const std::uint32_t p = U32(in + 4 * x);
          out[x] = Opaque(fields->red(p), fields->green(p), fields->blue(p));
        }
      }
      break;
  }
}

// RLE8 and RLE4 streams, always bottom-up. Runs and absolute runs that pass the
// right edge are cut there; a delta or end of line that leaves the picture
// ends the stream. What the stream never writes keeps colour 0.
void DecodeRle(std::span<const std::uint8_t> s, int bitCount, Picture& picture, const Pixel* palette) {
  const int w = picture.width;
  const int h = picture.height;
  std::size_t i = 0;
  int x = 0;    // never beyond w, so long runs cannot overflow it
  int row = 0;  // counted from the bottom row
  auto put = [&](unsigned index) {
    if (x < w) picture.pixels[static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x++)] = palette[index];
  };
  while (i + 1 < s.size() && row < h) {
    const unsigned count = s[i];
    const unsigned value = s[i + 1];
    i += 2;
    if (count > 0) {
      if (bitCount == 8) {
        for (unsigned k = 0; k < count; ++k) put(value);
      } else {
        for (unsigned k = 0; k < count; ++k) put((k & 1) ? (value & 15) : (value >> 4));
      }
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++row;
        break;
      case 1:  // end of bitmap
        return;
      case 2:  // delta: right and up
        if (i + 1 >= s.size()) return;
        x = std::min(w, x + s[i]);
        row += s[i + 1];
        i += 2;
        break;
      default: {  // absolute run of `value` pixels, padded to a 16-bit boundary
        const std::size_t bytes = bitCount == 8 ? value : (value + 1) / 2;
        const std::size_t have = std::min(bytes, s.size() - i);
        for (unsigned k = 0; k < value; ++k) {
          const std::size_t at = bitCount == 8 ? k : k / 2;
          if (at >= have) break;
          const unsigned b = s[i + at];
          put(bitCount == 8 ? b : ((k & 1) ? (b & 15) : (b >> 4)));
        }
        i += std::min(s.size() - i, (bytes + 1) & ~std::size_t{1});
        break;
      }
    }
  }
}

// What the headers say, every size in them checked.
struct BmpHeader {
  std::uint32_t rawOffset = 0;
  std::int32_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t coloursUsed = 0;
};

std::optional<BmpHeader> NotAPicture(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

std::optional<BmpHeader> ReadHeader(std::span<const std::uint8_t> data, std::string* why) {
  if (data.size() < kColourTableAt) return NotAPicture(why, "file shorter than its headers");
  const std::uint8_t* d = data.data();
  BmpHeader h;
  // The file header's "BM" and sizes are not checked: only the pixel offset is used.
  h.rawOffset = U32(d + 10);
  const std::uint32_t headerSize = U32(d + 14);
  if (headerSize != kInfoHeaderBytes)
    return NotAPicture(why, "info header of " + std::to_string(headerSize) + " bytes, not 40");
  h.width = static_cast<std::int32_t>(U32(d + 18));
  const std::int32_t rawHeight = static_cast<std::int32_t>(U32(d + 22));
  h.bitCount = U16(d + 28);
  h.compression = U32(d + 30);
  h.imageSize = U32(d + 34);
  h.coloursUsed = U32(d + 46);

  if (h.width <= 0 || h.width > kMaxBmpSide) return NotAPicture(why, "width " + std::to_string(h.width) + " out of range");
  h.height = rawHeight < 0 ? -std::int64_t{rawHeight} : rawHeight;
  if (h.height == 0 || h.height > kMaxBmpSide)
    return NotAPicture(why, "height " + std::to_string(rawHeight) + " out of range");
  h.topDown = rawHeight < 0;
  if (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height) > kMaxBmpPixels)
    return NotAPicture(why, "picture too large");
  const int bitCount = h.bitCount;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return NotAPicture(why, "bit count " + std::to_string(bitCount) + " not supported");
  switch (h.compression) {
    case kUncompressed:
      break;
    case kRle8:
    case kRle4:
      if (bitCount != (h.compression == kRle8 ? 8 : 4)) return NotAPicture(why, "RLE compression with wrong bit count");
      if (h.topDown) return NotAPicture(why, "RLE picture with top-down rows");
      break;
    case kBitFields:
      if (bitCount != 16 && bitCount != 32) return NotAPicture(why, "bit fields need 16 or 32 bits");
      if (data.size() < kColourTableAt + 12) return NotAPicture(why, "bit masks missing");
      break;
    default:
      return NotAPicture(why, "compression " + std::to_string(h.compression) + " not supported");
  }
  return h;
}

}  // namespace

bool CheckBmp(std::span<const std::uint8_t> data, std::string* why) { return ReadHeader(data, why).has_value(); }

std::unique_ptr<Picture> DecodeBmp(std::span<const std::uint8_t> data, std::string* why) {
  const std::optional<BmpHeader> header = ReadHeader(data, why);
  if (!header) return nullptr;
  const std::uint8_t* d = data.data();
  const auto [rawOffset, width, height, topDown, bitCount, compression, imageSize, coloursUsed] = *header;
  // An offset at or past the end finds no pixel data, which reads as zero like
  // any other cut-short picture.
  const std::size_t pixelOffset = std::min<std::size_t>(rawOffset != 0 ? rawOffset : kDefaultPixelOffset, data.size());

  // Colour table: as many entries as the file states (0 means all that the bit
  // count can index), at most 256 and at most what the file holds. Indices
  // beyond it are black.
  std::array<Pixel, 256> palette;
  palette.fill(Opaque(0, 0, 0));
  if (bitCount <= 8) {
    std::size_t entries = coloursUsed == 0 ? std::size_t{1} << bitCount : std::min<std::size_t>(coloursUsed, 256);
    entries = std::min(entries, (data.size() - kColourTableAt) / 4);
    for (std::size_t k = 0; k < entries; ++k) {
      const std::uint8_t* e = d + kColourTableAt + 4 * k;
      palette[k] = Opaque(e[2], e[1], e[0]);
    }
  }

  const int h = static_cast<int>(height);
  auto picture = std::make_unique<Picture>(width, h, palette[0]);
  const std::span<const std::uint8_t> pixels = data.subspan(pixelOffset);

  if (compression == kRle8 || compression == kRle4) {
    // The stream is as long as the image size says, or runs to the end of the file.
    const std::size_t length = imageSize != 0 ? std::min<std::size_t>(imageSize, pixels.size()) : pixels.size();
    DecodeRle(pixels.first(length), bitCount, *picture, palette.data());
    return picture;
  }

  std::optional<BitFields> fields;
  if (compression == kBitFields) {
    fields.emplace(BitFields{Channel(U32(d + 54)), Channel(U32(d + 58)), Channel(U32(d + 62))});
  } else if (bitCount == 16) {
    fields.emplace(BitFields{Channel(0x7C00), Channel(0x03E0), Channel(0x001F)});
  }
  const BitFields* f = fields ? &*fields : nullptr;

  // Rows are padded to four bytes. The image size field is not needed: the rows
  // the picture needs are read as far as the file holds them, the rest read as zero.
  const std::size_t stride = (static_cast<std::size_t>(bitCount) * static_cast<std::size_t>(width) + 31) / 32 * 4;
  const std::size_t wholeRows = pixels.size() / stride;
  std::vector<std::uint8_t> tail;  // the row the end of the file cuts, then the zero rows after it
  for (int r = 0; r < h; ++r) {
    const int y = topDown ? r : h - 1 - r;
    Pixel* out = picture->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::size_t row = static_cast<std::size_t>(r);
    const std::uint8_t* in;
    if (row < wholeRows) {
      in = pixels.data() + row * stride;
    } else {
      if (row == wholeRows) {
        tail.assign(stride, 0);
        std::memcpy(tail.data(), pixels.data() + row * stride, pixels.size() - row * stride);
      } else if (row == wholeRows + 1) {
        std::fill(tail.begin(), tail.end(), std::uint8_t{0});
      }
      in = tail.data();
    }
    DecodeRow(in, out, width, bitCount, palette.data(), f);
  }
  return picture;
}

std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path, std::string* why) {
  // Through the one guarded read, so a pipe of that name cannot hold it up.
  std::string data, error;
  if (!ReadWholeFile(path, data, error, kMaxBmpFileBytes))
    return Refuse(why, error.rfind("larger than", 0) == 0 ? "file too large" : "cannot open file");
  return DecodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), why);
}

}  // namespace quarrion
