#pragma once
// A text field of at most 31 characters (a 32-byte record field with its
// terminator). Assigning a longer text keeps its first 31 characters, so every
// writer of a record field keeps to the bound without checking it itself.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace quarrion {

template <std::size_t Capacity>
class FixedText {
  static_assert(Capacity < 128, "the spare count lives in one byte");

 public:
  static constexpr std::size_t kCapacity = Capacity;

  FixedText() { assign({}); }
  FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  void assign(std::string_view text) {
    data_.fill('\0');
    const std::size_t size = text.size() < Capacity ? text.size() : Capacity;
    if (size > 0) std::memcpy(data_.data(), text.data(), size);
    // The last byte holds how many characters are left free. A full text
    // leaves none, so that byte is also its terminator: the field stays
    // exactly Capacity + 1 bytes, which keeps cell records small.
    data_[Capacity] = static_cast<char>(Capacity - size);
  }
  void clear() { assign({}); }

  std::size_t size() const { return Capacity - static_cast<unsigned char>(data_[Capacity]); }
  std::string_view view() const { return {data_.data(), size()}; }
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return data_.data(); }
  bool empty() const { return size() == 0; }
  operator std::string_view() const { return view(); }  // NOLINT

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.data_ == b.data_; }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, Capacity + 1> data_;
};

static_assert(sizeof(FixedText<31>) == 32);

// The 32-character field of records: 31 characters and the terminator.
using Text32 = FixedText<31>;

}  // namespace quarrion
