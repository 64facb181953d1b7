#pragma once
// A text field of at most 31 characters (a 32-byte record field with its
// terminator). Assigning a longer text keeps its first 31 characters, so every
// writer of a record field keeps to the bound without checking it itself.
//
// The bound counts characters, not bytes: a text is cut only between UTF-8
// characters (a byte that begins no character counts as one), so a valid
// UTF-8 text stays valid. A text of at most 31 bytes, which is nearly every
// text, lives in the field itself; a longer one (31 characters of which some
// take more than a byte) lives in memory of its own, and the field holds
// where.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/text_util.h"

namespace quarrion {

template <std::size_t Capacity>
class FixedText {
  static_assert(Capacity < 128, "the spare count lives in one byte");
  static_assert(Capacity >= sizeof(char*) + sizeof(std::uint32_t), "room for an outside text");

 public:
  static constexpr std::size_t kCapacity = Capacity;  // characters

  FixedText() { SetInside({}); }
  FixedText(std::string_view text) { Set(text); }  // NOLINT: implicit on purpose
  FixedText(const FixedText& other) { Set(other.view()); }
  FixedText(FixedText&& other) noexcept : data_(other.data_) { other.SetInside({}); }
  FixedText& operator=(const FixedText& other) {
    if (this != &other) assign(other.view());
    return *this;
  }
  FixedText& operator=(FixedText&& other) noexcept {
    if (this != &other) {
      Free();
      data_ = other.data_;
      other.SetInside({});
    }
    return *this;
  }
  ~FixedText() { Free(); }

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  void assign(std::string_view text) {
    // The text may be this field's own: the old memory goes only after the copy.
    char* old = outside() ? Pointer() : nullptr;
    Set(text);
    delete[] old;
  }
  void clear() { assign({}); }

  std::size_t size() const {
    if (outside()) {
      std::uint32_t size;
      std::memcpy(&size, data_.data() + sizeof(char*), sizeof size);
      return size;
    }
    return Capacity - static_cast<unsigned char>(data_[Capacity]);
  }
  std::string_view view() const { return {c_str(), size()}; }
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return outside() ? Pointer() : data_.data(); }
  bool empty() const { return size() == 0; }
  operator std::string_view() const { return view(); }  // NOLINT

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  // The last byte holds how many bytes are left free inside. A full text
  // leaves none, so that byte is also its terminator: the field stays
  // exactly Capacity + 1 bytes, which keeps records small. A text outside
  // has this mark there instead, and its pointer and size in front.
  static constexpr unsigned char kOutside = 0xFF;

  bool outside() const { return static_cast<unsigned char>(data_[Capacity]) == kOutside; }
  char* Pointer() const {
    char* p;
    std::memcpy(&p, data_.data(), sizeof p);
    return p;
  }
  void Free() {
    if (outside()) delete[] Pointer();
  }

  // Stores the text's first Capacity characters, whatever was there before.
  void Set(std::string_view text) {
    const std::size_t size = std::min(CharacterPrefix(text, Capacity), text.size());
    if (size <= Capacity) {
      SetInside(text.substr(0, size));
      return;
    }
    const std::string_view kept = text.substr(0, size);
    char* p = new char[kept.size() + 1];
    std::copy(kept.begin(), kept.end(), p);
    p[kept.size()] = '\0';
    const auto stored = static_cast<std::uint32_t>(size);
    data_.fill('\0');
    std::memcpy(data_.data(), &p, sizeof p);
    std::memcpy(data_.data() + sizeof p, &stored, sizeof stored);
    data_[Capacity] = static_cast<char>(kOutside);
  }
  void SetInside(std::string_view text) {
    // memmove: the text may lie in this very field.
    if (!text.empty()) std::memmove(data_.data(), text.data(), text.size());
    std::memset(data_.data() + text.size(), 0, Capacity - text.size());
    data_[Capacity] = static_cast<char>(Capacity - text.size());
  }

  std::array<char, Capacity + 1> data_;
};

static_assert(sizeof(FixedText<31>) == 32);

// The 32-character field of records: 31 characters and the terminator.
using Text32 = FixedText<31>;

}  // namespace quarrion
