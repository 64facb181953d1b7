#include "tools/bmp_writer.h"

#include <algorithm>

namespace quarrion::tiles {

namespace {

constexpr int kMaxSide = 4096;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 255u));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 255u));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

// The picture's distinct colours (alpha ignored), in ascending order so that
// the table is the same from run to run.
std::vector<Pixel> ColoursOf(const Picture& picture) {
  std::vector<Pixel> colours;
  colours.reserve(picture.pixels.size());
  for (Pixel p : picture.pixels) colours.push_back(p | 0xFF000000u);
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  return colours;
}

std::size_t TableCapacity(BmpFlavour f) {
  switch (f) {
    case BmpFlavour::Indexed1: return 2;
    case BmpFlavour::Indexed4: return 16;
    case BmpFlavour::Indexed8Full:
    case BmpFlavour::Indexed8Short: return 256;
    case BmpFlavour::Rgb24: return 0;
  }
  return 0;
}

BmpFlavour Wider(BmpFlavour f) {
  switch (f) {
    case BmpFlavour::Indexed1: return BmpFlavour::Indexed4;
    case BmpFlavour::Indexed4: return BmpFlavour::Indexed8Full;
    default: return BmpFlavour::Rgb24;
  }
}

}  // namespace

int BitsPerPixel(BmpFlavour flavour) {
  switch (flavour) {
    case BmpFlavour::Indexed1: return 1;
    case BmpFlavour::Indexed4: return 4;
    case BmpFlavour::Indexed8Full:
    case BmpFlavour::Indexed8Short: return 8;
    case BmpFlavour::Rgb24: return 24;
  }
  return 24;
}

EncodedBmp EncodeBmp(const Picture& picture, BmpFlavour flavour) {
  EncodedBmp result;
  const int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
      picture.pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    return result;

  const std::vector<Pixel> colours = ColoursOf(picture);
  while (flavour != BmpFlavour::Rgb24 && colours.size() > TableCapacity(flavour)) flavour = Wider(flavour);
  result.flavour = flavour;

  const int bits = BitsPerPixel(flavour);
  std::size_t tableEntries = TableCapacity(flavour);
  std::uint32_t coloursUsed = static_cast<std::uint32_t>(tableEntries);
  if (flavour == BmpFlavour::Indexed8Full) coloursUsed = 0;
  if (flavour == BmpFlavour::Indexed8Short) tableEntries = coloursUsed = static_cast<std::uint32_t>(colours.size());

  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(bits) * static_cast<std::uint32_t>(w) + 31) / 32) * 4;
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(h);
  const std::uint32_t pixelOffset = 14 + 40 + static_cast<std::uint32_t>(tableEntries) * 4;
  const std::uint32_t fileSize = pixelOffset + imageSize;

  std::vector<std::uint8_t>& out = result.bytes;
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, fileSize);
  Put32(out, 0);
  Put32(out, pixelOffset);

  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));  // positive: rows bottom-up
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // no compression
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, coloursUsed);
  Put32(out, 0);

  for (std::size_t i = 0; i < tableEntries; ++i) {
    const Pixel c = i < colours.size() ? colours[i] : 0u;
    out.push_back(static_cast<std::uint8_t>(c & 255u));
    out.push_back(static_cast<std::uint8_t>((c >> 8) & 255u));
    out.push_back(static_cast<std::uint8_t>((c >> 16) & 255u));
    out.push_back(0);
  }

  std::vector<std::uint8_t> row(rowBytes);
  for (int y = h - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < w; ++x) {
      const Pixel p = picture.at(x, y) | 0xFF000000u;
      if (bits == 24) {
        const std::size_t at = static_cast<std::size_t>(x) * 3;
        row[at] = static_cast<std::uint8_t>(p & 255u);
        row[at + 1] = static_cast<std::uint8_t>((p >> 8) & 255u);
        row[at + 2] = static_cast<std::uint8_t>((p >> 16) & 255u);
        continue;
      }
      const auto index = static_cast<unsigned>(std::lower_bound(colours.begin(), colours.end(), p) - colours.begin());
      const int perByte = 8 / bits;
      const std::size_t at = static_cast<std::size_t>(x / perByte);
      const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
      row[at] = static_cast<std::uint8_t>(row[at] | (index << shift));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return result;
}

}  // namespace quarrion::tiles
