#pragma once
// Checks of reduced pictures and PNG files, written independently of the
// code under test: a box filter in floating point, and a PNG reader that
// looks at the header bytes itself and lets libpng decode the pixels.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tiles/picture.h"

namespace quarrion::testing {

// Each result pixel must be the source's mean over the area it covers,
// rounded: within half a step of the exact mean in every channel.
inline void ExpectBoxFiltered(const Picture& source, const Picture& result) {
  ASSERT_GT(result.width, 0);
  ASSERT_GT(result.height, 0);
  const double sx = static_cast<double>(source.width) / result.width;
  const double sy = static_cast<double>(source.height) / result.height;
  int wrong = 0;
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x) {
      const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      double sum[3] = {0, 0, 0};
      for (int v = static_cast<int>(y0); v < std::min<double>(std::ceil(y1), source.height); ++v)
        for (int u = static_cast<int>(x0); u < std::min<double>(std::ceil(x1), source.width); ++u) {
          const double area = (std::min<double>(u + 1, x1) - std::max<double>(u, x0)) *
                              (std::min<double>(v + 1, y1) - std::max<double>(v, y0));
          const Pixel p = source.at(u, v);
          sum[0] += area * ((p >> 16) & 255);
          sum[1] += area * ((p >> 8) & 255);
          sum[2] += area * (p & 255);
        }
      const Pixel got = result.at(x, y);
      const int channels[3] = {static_cast<int>((got >> 16) & 255), static_cast<int>((got >> 8) & 255),
                               static_cast<int>(got & 255)};
      for (int c = 0; c < 3; ++c) {
        const double mean = sum[c] / (sx * sy);
        if (std::abs(channels[c] - mean) > 0.5 + 1e-6 && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << c << " is " << channels[c] << ", mean "
                        << mean;
      }
    }
  EXPECT_EQ(wrong, 0);
}

struct PngFile {
  int width = 0, height = 0;
  int bitDepth = 0, colourType = 0, interlace = 0;  // as the IHDR chunk says
  Picture picture;                                   // decoded by libpng, opaque
};

inline std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<unsigned char>(b[at + 3]);
}

// Nothing when the bytes do not start as a PNG file or libpng cannot decode them.
inline std::optional<PngFile> ReadPng(std::string_view bytes) {
  if (bytes.size() < 33 || bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
      bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  PngFile file;
  file.width = static_cast<int>(BigEndian32(bytes, 16));
  file.height = static_cast<int>(BigEndian32(bytes, 20));
  file.bitDepth = static_cast<unsigned char>(bytes[24]);
  file.colourType = static_cast<unsigned char>(bytes[25]);
  file.interlace = static_cast<unsigned char>(bytes[28]);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::string rgb(PNG_IMAGE_SIZE(image), '\0');
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  file.picture = Picture(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < file.picture.pixels.size(); ++i)
    file.picture.pixels[i] = Rgb(static_cast<unsigned char>(rgb[3 * i]), static_cast<unsigned char>(rgb[3 * i + 1]),
                                 static_cast<unsigned char>(rgb[3 * i + 2]));
  return file;
}

}  // namespace quarrion::testing
