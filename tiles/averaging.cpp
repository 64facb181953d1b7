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

// Adds the source row, each channel times the weight, to the channel sums.
// The loop runs along the row and the compiler vectorises it; with 16-bit
// sums (when they cannot overflow) it takes eight pixels at a time.
template <typename Sum>
void AddRow(const Pixel* in, std::size_t width, std::uint32_t weight, Sum* red, Sum* green, Sum* blue) {
  const Sum w = static_cast<Sum>(weight);
  for (std::size_t x = 0; x < width; ++x) {
    const Pixel p = in[x];
    red[x] = static_cast<Sum>(red[x] + w * static_cast<Sum>((p >> 16) & 255u));
    green[x] = static_cast<Sum>(green[x] + w * static_cast<Sum>((p >> 8) & 255u));
    blue[x] = static_cast<Sum>(blue[x] + w * static_cast<Sum>(p & 255u));
  }
}

// Down first, one result row at a time: its source rows are summed with
// their weights, per channel, into sums along the row (each at most
// down.total * 255); then each result pixel takes its columns' sums.
template <typename Sum>
Picture Reduce(const Picture& source, const Axis& across, const Axis& down, int width, int height) {
  const std::size_t sw = static_cast<std::size_t>(source.width);
  std::vector<Sum> red(sw), green(sw), blue(sw);
  Picture result(width, height);
  const std::uint64_t total = static_cast<std::uint64_t>(across.total) * down.total;
  const double inverse = 1.0 / static_cast<double>(total);
  const std::uint32_t* rowWeight = down.weights.data();
  for (std::size_t o = 0; o < static_cast<std::size_t>(height); ++o) {
    std::fill(red.begin(), red.end(), Sum{0});
    std::fill(green.begin(), green.end(), Sum{0});
    std::fill(blue.begin(), blue.end(), Sum{0});
    for (int k = 0; k < down.count[o]; ++k, ++rowWeight)
      AddRow(&source.pixels[static_cast<std::size_t>(down.first[o] + k) * sw], sw, *rowWeight, red.data(),
             green.data(), blue.data());
    Pixel* out = &result.pixels[o * static_cast<std::size_t>(width)];
    const std::uint32_t* weight = across.weights.data();
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
      std::uint64_t r = 0, g = 0, b = 0;
      const std::size_t first = static_cast<std::size_t>(across.first[x]);
      for (int k = 0; k < across.count[x]; ++k, ++weight) {
        r += static_cast<std::uint64_t>(*weight) * red[first + k];
        g += static_cast<std::uint64_t>(*weight) * green[first + k];
        b += static_cast<std::uint64_t>(*weight) * blue[first + k];
      }
      auto mean = [&](std::uint64_t sum) {
        // (sum + total / 2) / total, rounded to nearest, without a division
        // per channel: the reciprocal's guess is off by at most one.
        const std::uint64_t n = sum + total / 2;
        auto q = static_cast<std::uint64_t>(static_cast<double>(n) * inverse);
        if (q * total > n) --q;
        else if ((q + 1) * total <= n) ++q;
        return static_cast<int>(q);
      };
      out[x] = Rgb(mean(r), mean(g), mean(b));
    }
  }
  return result;
}

}  // namespace

Picture ReduceByAveraging(const Picture& source, int width, int height) {
  if (width < 1 || height < 1 || source.width < 1 || source.height < 1) return {};
  const Axis across(source.width, width), down(source.height, height);
  // The map picture's 416 rows into 78 weigh up to 16 in all per column.
  if (down.total * 255u <= 0xFFFFu) return Reduce<std::uint16_t>(source, across, down, width, height);
  return Reduce<std::uint64_t>(source, across, down, width, height);
}

}  // namespace quarrion
