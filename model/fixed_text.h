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
 public:
  static constexpr std::size_t kCapacity = Capacity;

  FixedText() { data_.fill('\0'); }
  FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  void assign(std::string_view text) {
    data_.fill('\0');
    size_ = text.size() < Capacity ? text.size() : Capacity;
    if (size_ > 0) std::memcpy(data_.data(), text.data(), size_);
  }
  void clear() { assign({}); }

  std::string_view view() const { return {data_.data(), size_}; }
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return data_.data(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  operator std::string_view() const { return view(); }  // NOLINT

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, Capacity + 1> data_;
  std::size_t size_ = 0;
};

// The 32-character field of records: 31 characters and the terminator.
using Text32 = FixedText<31>;

}  // namespace quarrion
