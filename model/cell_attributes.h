#pragma once
// The parts of a cell record that are nearly always unset, held apart from
// the record and only when set: the attributes, keyed by attribute (a mask of
// which are set, and their texts in table order, each as long as it is), and
// the nine reserved words. A record with none of them holds no memory for
// them.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/fixed_text.h"

namespace quarrion {

// One attribute's new text, for setting several at once.
struct AttributeValue {
  int attribute;
  std::string_view text;
};

// The text of one attribute as a record holds it; valid while the record's
// attributes stay as they are.
class AttributeText {
 public:
  constexpr AttributeText() = default;
  constexpr explicit AttributeText(std::string_view text) : text_(text) {}
  constexpr std::string_view view() const { return text_; }
  std::string str() const { return std::string(text_); }
  constexpr std::size_t size() const { return text_.size(); }
  constexpr bool empty() const { return text_.empty(); }
  constexpr operator std::string_view() const { return text_; }  // NOLINT
  friend constexpr bool operator==(AttributeText a, AttributeText b) { return a.text_ == b.text_; }
  friend constexpr bool operator==(AttributeText a, std::string_view b) { return a.text_ == b; }

 private:
  std::string_view text_;
};

class CellAttributes {
 public:
  // The most bytes an attribute's text takes: 31 characters of up to four bytes.
  static constexpr std::size_t kMostTextBytes = 4 * Text32::kCapacity;

  CellAttributes() = default;
  CellAttributes(const CellAttributes& other);
  CellAttributes& operator=(const CellAttributes& other);
  CellAttributes(CellAttributes&& other) noexcept;
  CellAttributes& operator=(CellAttributes&& other) noexcept;
  ~CellAttributes() = default;

  // Bit n is set when attribute n is not empty.
  std::uint32_t mask() const { return mask_; }
  // How many are set.
  int count() const { return BitCount(mask_); }
  // The text of attribute n; the empty text when it is not set.
  AttributeText get(int n) const;
  // Sets attribute n, cut to 31 characters; the empty text clears it.
  void set(int n, std::string_view value);
  // Sets several at once, as one set each in turn would (an empty text
  // clears, a later value of the same attribute wins), with one allocation.
  void set(std::span<const AttributeValue> values);
  void clear();
  // The memory the texts take, beside the record.
  std::size_t MemoryBytes() const { return size_; }
  // The texts as held: for each set attribute, in table order, a length
  // byte and its bytes.
  std::string_view packed() const { return std::string_view(bytes_.get(), size_); }
  // Calls visit(n, text) for each set attribute in table order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    const char* at = bytes_.get();
    for (std::uint32_t rest = mask_; rest != 0; rest &= rest - 1) {
      const auto length = static_cast<unsigned char>(*at);
      visit(LowestBit(rest), std::string_view(at + 1, length));
      at += 1 + length;
    }
  }

  friend bool operator==(const CellAttributes& a, const CellAttributes& b);

 private:
  static int LowestBit(std::uint32_t v) { return __builtin_ctz(v); }
  // The set bits of a mask, without the library call std::popcount becomes on
  // processors that lack the instruction.
  static constexpr int BitCount(std::uint32_t v) {
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
  }
  // For a record with none set: makes the texts from values in table order,
  // or returns false when they are not.
  bool BuildInOrder(std::span<const AttributeValue> values);
  // Makes the texts anew from the given one of each set attribute.
  void Build(std::uint32_t mask, const std::array<std::string_view, 32>& texts);

  // For each set attribute, in table order, a length byte and its bytes:
  // as long as the texts are, in one allocation.
  std::unique_ptr<char[]> bytes_;
  std::uint32_t mask_ = 0;
  std::uint16_t size_ = 0;
};

class ReservedWords {
 public:
  static constexpr std::size_t kCount = 9;

  ReservedWords() = default;
  ReservedWords(const ReservedWords& other);
  ReservedWords& operator=(const ReservedWords& other);
  ReservedWords(ReservedWords&&) noexcept = default;
  ReservedWords& operator=(ReservedWords&&) noexcept = default;

  std::int32_t operator[](std::size_t i) const { return words_ ? (*words_)[i] : 0; }
  // A word to write: the words get their room now, if they had none.
  std::int32_t& operator[](std::size_t i);
  // All nine, zeros when none was ever set.
  const std::int32_t* data() const;
  bool zero() const;
  void clear() { words_.reset(); }

  friend bool operator==(const ReservedWords& a, const ReservedWords& b);

 private:
  std::unique_ptr<std::array<std::int32_t, kCount>> words_;
};

}  // namespace quarrion
