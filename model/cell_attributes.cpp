#include "model/cell_attributes.h"

#include <cstring>
#include <utility>

#include "model/text_util.h"

namespace quarrion {

namespace {

std::string_view Cut(std::string_view text) { return text.substr(0, CharacterPrefix(text, Text32::kCapacity)); }

}  // namespace

CellAttributes::CellAttributes(const CellAttributes& other) : mask_(other.mask_), size_(other.size_) {
  if (size_ == 0) return;
  bytes_ = std::make_unique_for_overwrite<char[]>(size_);
  std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

CellAttributes& CellAttributes::operator=(const CellAttributes& other) {
  if (this == &other) return *this;
  if (other.mask_ == 0) {
    clear();  // most records: nothing to copy
    return *this;
  }
  *this = CellAttributes(other);
  return *this;
}

CellAttributes::CellAttributes(CellAttributes&& other) noexcept
    : bytes_(std::move(other.bytes_)), mask_(other.mask_), size_(other.size_) {
  other.mask_ = 0;
  other.size_ = 0;
}

CellAttributes& CellAttributes::operator=(CellAttributes&& other) noexcept {
  if (this != &other) {
    bytes_ = std::move(other.bytes_);
    mask_ = std::exchange(other.mask_, 0u);
    size_ = std::exchange(other.size_, std::uint16_t{0});
  }
  return *this;
}

AttributeText CellAttributes::get(int n) const {
  const std::uint32_t bit = 1u << n;
  if ((mask_ & bit) == 0) return AttributeText();
  const char* at = bytes_.get();
  for (int before = BitCount(mask_ & (bit - 1u)); before > 0; --before) at += 1 + static_cast<unsigned char>(*at);
  return AttributeText(std::string_view(at + 1, static_cast<unsigned char>(*at)));
}

void CellAttributes::Build(std::uint32_t mask, const std::array<std::string_view, 32>& texts) {
  if (mask == 0) return clear();
  std::size_t size = 0;
  for (int n = 0; mask >> n != 0; ++n)
    if (mask & (1u << n)) size += 1 + texts[static_cast<std::size_t>(n)].size();
  // New room, as the old texts may be what is copied.
  auto bytes = std::make_unique_for_overwrite<char[]>(size);
  char* out = bytes.get();
  for (int n = 0; mask >> n != 0; ++n) {
    if ((mask & (1u << n)) == 0) continue;
    const std::string_view text = texts[static_cast<std::size_t>(n)];
    *out++ = static_cast<char>(text.size());
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  }
  bytes_ = std::move(bytes);
  mask_ = mask;
  size_ = static_cast<std::uint16_t>(size);
}

void CellAttributes::set(int n, std::string_view value) {
  const AttributeValue one{n, value};
  set(std::span<const AttributeValue>(&one, 1));
}

bool CellAttributes::BuildInOrder(std::span<const AttributeValue> values) {
  std::uint32_t mask = 0;
  std::size_t size = 0;
  int last = -1;
  for (const AttributeValue& v : values) {
    if (v.attribute <= last) return false;
    last = v.attribute;
    const std::size_t length = Cut(v.text).size();
    if (length == 0) continue;
    mask |= 1u << v.attribute;
    size += 1 + length;
  }
  if (mask == 0) return true;
  bytes_ = std::make_unique_for_overwrite<char[]>(size);
  char* out = bytes_.get();
  for (const AttributeValue& v : values) {
    const std::string_view text = Cut(v.text);
    if (text.empty()) continue;
    *out++ = static_cast<char>(text.size());
    std::memcpy(out, text.data(), text.size());
    out += text.size();
  }
  mask_ = mask;
  size_ = static_cast<std::uint16_t>(size);
  return true;
}

void CellAttributes::set(std::span<const AttributeValue> values) {
  // A record without attributes given them in table order, as a level
  // file gives them: made at once.
  if (mask_ == 0 && BuildInOrder(values)) return;
  // Each attribute's text as it will be: its last value, else what it has.
  std::array<std::string_view, 32> texts;
  std::uint32_t mask = mask_;
  const char* at = bytes_.get();
  for (int n = 0; mask_ >> n != 0; ++n) {
    if ((mask_ & (1u << n)) == 0) continue;
    const auto length = static_cast<unsigned char>(*at);
    texts[static_cast<std::size_t>(n)] = std::string_view(at + 1, length);
    at += 1 + length;
  }
  bool changed = false;
  for (const AttributeValue& v : values) {
    const std::string_view text = Cut(v.text);
    const std::uint32_t bit = 1u << v.attribute;
    changed = changed || (mask & bit ? texts[static_cast<std::size_t>(v.attribute)] != text : !text.empty());
    texts[static_cast<std::size_t>(v.attribute)] = text;
    mask = text.empty() ? mask & ~bit : mask | bit;
  }
  if (changed || mask != mask_) Build(mask, texts);
}

void CellAttributes::clear() {
  bytes_.reset();
  mask_ = 0;
  size_ = 0;
}

bool operator==(const CellAttributes& a, const CellAttributes& b) {
  return a.mask_ == b.mask_ && a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.bytes_.get(), b.bytes_.get(), a.size_) == 0);
}

ReservedWords::ReservedWords(const ReservedWords& other) {
  if (other.words_ && !other.zero()) words_ = std::make_unique<std::array<std::int32_t, kCount>>(*other.words_);
}

ReservedWords& ReservedWords::operator=(const ReservedWords& other) {
  if (this == &other) return *this;
  if (!other.words_) {
    words_.reset();
    return *this;
  }
  *this = ReservedWords(other);
  return *this;
}

std::int32_t& ReservedWords::operator[](std::size_t i) {
  if (!words_) words_ = std::make_unique<std::array<std::int32_t, kCount>>();
  return (*words_)[i];
}

const std::int32_t* ReservedWords::data() const {
  static const std::array<std::int32_t, kCount> zeros{};
  return words_ ? words_->data() : zeros.data();
}

bool ReservedWords::zero() const {
  if (!words_) return true;
  for (const std::int32_t w : *words_)
    if (w != 0) return false;
  return true;
}

bool operator==(const ReservedWords& a, const ReservedWords& b) {
  for (std::size_t i = 0; i < ReservedWords::kCount; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace quarrion
