#include "tiles/averaging.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace quarrion {

namespace {

// How the source pixels of one axis share out among the result's pixels.
// In units of 1 / (to / g) of a source pixel (g = gcd(from, to)), source
// pixel i spans [i * d, (i + 1) * d) and result pixel o spans
// [o * s, (o + 1) * s), with s = from / g and d = to / g; a source pixel
// weighs in with the length of the overlap, so each result pixel's weights
// add up to s and all the arithmetic stays in integers.
struct Axis {
  std::vector<int> first;    // by result pixel: its first source pixel
  std::vector<int> count;    // by result pixel: how many source pixels it takes
  std::vector<std::uint32_t> weights;  // those source pixels' weights, result pixel after result pixel
  std::uint32_t total = 0;  // the sum of one result pixel's weights

  Axis(int from, int to) {
    const int g = std::gcd(from, to);
    const std::int64_t s = from / g, d = to / g;
    total = static_cast<std::uint32_t>(s);
    first.resize(static_cast<std::size_t>(to));
    count.resize(static_cast<std::size_t>(to));
    for (std::int64_t o = 0; o < to; ++o) {
      const std::int64_t begin = o * s, end = (o + 1) * s;
      const std::int64_t lo = begin / d, hi = (end - 1) / d;
      first[static_cast<std::size_t>(o)] = static_cast<int>(lo);
      count[static_cast<std::size_t>(o)] = static_cast<int>(hi - lo + 1);
      for (std::int64_t i = lo; i <= hi; ++i)
        weights.push_back(static_cast<std::uint32_t>(std::min((i + 1) * d, end) - std::max(i * d, begin)));
    }
  }
};

}  // namespace

Picture ReduceByAveraging(const Picture& source, int width, int height) {
  if (width < 1 || height < 1 || source.width < 1 || source.height < 1) return {};
  const Axis across(source.width, width), down(source.height, height);
  const std::size_t w = static_cast<std::size_t>(width);

  // Rows first: each source row becomes width weighted sums per channel
  // (each at most across.total * 255), then the rows are combined the same way.
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(source.height) * w * 3);
  for (int y = 0; y < source.height; ++y) {
    const Pixel* in = &source.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width)];
    std::uint32_t* out = &rows[static_cast<std::size_t>(y) * w * 3];
    const std::uint32_t* weight = across.weights.data();
    for (std::size_t o = 0; o < w; ++o) {
      std::uint32_t r = 0, g = 0, b = 0;
      const Pixel* p = in + across.first[o];
      for (int k = 0; k < across.count[o]; ++k, ++p, ++weight) {
        r += *weight * ((*p >> 16) & 255u);
        g += *weight * ((*p >> 8) & 255u);
        b += *weight * (*p & 255u);
      }
      out[3 * o] = r;
      out[3 * o + 1] = g;
      out[3 * o + 2] = b;
    }
  }

  Picture result(width, height);
  const std::uint64_t total = static_cast<std::uint64_t>(across.total) * down.total;
  std::vector<std::uint64_t> sums(w * 3);
  const std::uint32_t* weight = down.weights.data();
  for (std::size_t o = 0; o < static_cast<std::size_t>(height); ++o) {
    std::fill(sums.begin(), sums.end(), 0);
    for (int k = 0; k < down.count[o]; ++k, ++weight) {
      const std::uint32_t* row = &rows[static_cast<std::size_t>(down.first[o] + k) * w * 3];
      for (std::size_t i = 0; i < w * 3; ++i) sums[i] += static_cast<std::uint64_t>(*weight) * row[i];
    }
    Pixel* out = &result.pixels[o * w];
    for (std::size_t x = 0; x < w; ++x) {
      auto mean = [&](std::size_t i) { return static_cast<int>((sums[i] + total / 2) / total); };
      out[x] = Rgb(mean(3 * x), mean(3 * x + 1), mean(3 * x + 2));
    }
  }
  return result;
}

}  // namespace quarrion
