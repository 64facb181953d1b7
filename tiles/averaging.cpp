#include "tiles/averaging.h"

#include <algorithm>
#include <bit>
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

// Where each channel lies in the four bytes of a Pixel in memory.
constexpr bool kLittle = std::endian::native == std::endian::little;
constexpr std::size_t kRed = kLittle ? 2 : 1, kGreen = kLittle ? 1 : 2, kBlue = kLittle ? 0 : 3;

// Adds the source row's bytes, each times the weight, to the sums: one sum
// per byte of the row (the alpha bytes' sums go unused). A plain loop over
// bytes, which the compiler vectorises; with 16-bit sums (where they cannot
// overflow) it takes sixteen bytes at a time.
template <typename Sum>
void AddRow(const Pixel* row, std::size_t width, std::uint32_t weight, Sum* sums) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(row);
  const Sum w = static_cast<Sum>(weight);
  for (std::size_t i = 0; i < 4 * width; ++i) sums[i] = static_cast<Sum>(sums[i] + w * bytes[i]);
}

// Down first, one result row at a time: its source rows are summed with
// their weights into sums along the row (each at most down.total * 255, held
// in Sum); then each result pixel takes its columns' sums (at most
// across.total * down.total * 255, held in Wide).
template <typename Sum, typename Wide>
Picture Reduce(const Picture& source, const Axis& across, const Axis& down, int width, int height) {
  const std::size_t sw = static_cast<std::size_t>(source.width);
  std::vector<Sum> sums(4 * sw);
  Picture result(width, height);
  const std::uint64_t total = static_cast<std::uint64_t>(across.total) * down.total;
  const auto wideTotal = static_cast<Wide>(total), half = static_cast<Wide>(total / 2);
  const int shift = std::has_single_bit(total) ? std::countr_zero(total) : -1;
  // The rounded mean; a total that is a power of two (256 for the map
  // picture) divides by a shift.
  auto mean = [&](Wide sum) {
    const Wide n = static_cast<Wide>(sum + half);
    return static_cast<int>(shift >= 0 ? n >> shift : n / wideTotal);
  };
  const std::uint32_t* rowWeight = down.weights.data();
  for (std::size_t o = 0; o < static_cast<std::size_t>(height); ++o) {
    std::fill(sums.begin(), sums.end(), Sum{0});
    for (int k = 0; k < down.count[o]; ++k, ++rowWeight)
      AddRow(&source.pixels[static_cast<std::size_t>(down.first[o] + k) * sw], sw, *rowWeight, sums.data());
    Pixel* out = &result.pixels[o * static_cast<std::size_t>(width)];
    const std::uint32_t* weight = across.weights.data();
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
      Wide r = 0, g = 0, b = 0;
      const Sum* column = &sums[4 * static_cast<std::size_t>(across.first[x])];
      for (int k = 0; k < across.count[x]; ++k, ++weight, column += 4) {
        r += static_cast<Wide>(*weight) * column[kRed];
        g += static_cast<Wide>(*weight) * column[kGreen];
        b += static_cast<Wide>(*weight) * column[kBlue];
      }
      out[x] = Rgb(mean(r), mean(g), mean(b));
    }
  }
  return result;
}

}  // namespace

Picture ReduceByAveraging(const Picture& source, int width, int height) {
  if (width < 1 || height < 1 || source.width < 1 || source.height < 1) return {};
  const Axis across(source.width, width), down(source.height, height);
  // Narrow sums where they cannot overflow, as for the map picture: 416
  // rows into 78 and 640 columns into 120 weigh 16 each way.
  const std::uint64_t total = static_cast<std::uint64_t>(across.total) * down.total;
  if (static_cast<std::uint64_t>(down.total) * 255u <= 0xFFFFu && total * 255u <= 0xFFFFFFFFu)
    return Reduce<std::uint16_t, std::uint32_t>(source, across, down, width, height);
  return Reduce<std::uint64_t, std::uint64_t>(source, across, down, width, height);
}

}  // namespace quarrion
