#pragma once
// Sixteen bytes of text at a time, in the compiler's portable vector type:
// the scans of the reader and the writer look at a block with a few
// comparisons instead of a byte at a time.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarrion::blocks {

using Bytes = char __attribute__((vector_size(16)));
constexpr std::size_t kBytes = sizeof(Bytes);

inline Bytes Load(const char* at) {
  Bytes block;
  std::memcpy(&block, at, kBytes);
  return block;
}

// The position of the first byte of found (a comparison's result: all ones
// where it holds) that is set, or kBytes.
inline std::size_t FirstSet(const Bytes& found) {
#if defined(__SSE2__)
  // One instruction gathers the bytes' top bits.
  const auto bits = static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(found)));
  return bits == 0 ? kBytes : static_cast<std::size_t>(std::countr_zero(bits));
#else
  std::uint64_t low, high;
  std::memcpy(&low, &found, sizeof low);
  std::memcpy(&high, reinterpret_cast<const char*>(&found) + sizeof low, sizeof high);
  if (low != 0) return static_cast<std::size_t>(std::countr_zero(low)) / 8;
  if (high != 0) return sizeof low + static_cast<std::size_t>(std::countr_zero(high)) / 8;
  return kBytes;
#endif
}

// The position in the block of its first byte that is a or b, or kBytes.
inline std::size_t FirstOf(const Bytes& block, char a, char b) { return FirstSet((block == a) | (block == b)); }

// The position of the first byte that cannot stand in a Lua literal as it is
// (a control character, DEL, the quote, the backslash, or a byte from 128
// up, which may begin a UTF-8 character), or kBytes.
inline std::size_t FirstNotPlain(const Bytes& block) {
  // The bytes from 128 up are negative here, below the blank like the controls.
  return FirstSet((block < ' ') | (block == 127) | (block == '"') | (block == '\\'));
}

}  // namespace quarrion::blocks
