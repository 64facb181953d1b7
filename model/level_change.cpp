#include "model/level_change.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace quarrion {

namespace {

template <typename Visit>
void ForEachSet(std::uint32_t mask, Visit visit) {
  while (mask != 0) {
    const int a = std::countr_zero(mask);
    visit(a);
    mask &= mask - 1;
  }
}

// Which of the fields that are nearly always at their defaults follow.
enum : unsigned char { kHasFrom = 1, kHasTo = 2, kHasAttributes = 4, kHasReserved = 8 };

template <typename T>
void Put(unsigned char*& out, const T& value) {
  std::memcpy(out, &value, sizeof value);
  out += sizeof value;
}

template <typename T>
T Take(const unsigned char*& in) {
  T value;
  std::memcpy(&value, in, sizeof value);
  in += sizeof value;
  return value;
}

void PutText(unsigned char*& out, std::string_view t) {
  *out++ = static_cast<unsigned char>(t.size());
  std::memcpy(out, t.data(), t.size());
  out += t.size();
}

std::string_view TakeText(const unsigned char*& in) {
  const std::size_t size = *in++;
  const std::string_view text(reinterpret_cast<const char*>(in), size);
  in += size;
  return text;
}

}  // namespace

// Layout of one record: a flags byte, the image index, the picture pointer
// and the number of the object name; then, each only when its flag is set,
// the band links, the attribute mask with the set attributes in their order
// (a length byte and the bytes of each), and the reserved words.
std::uint32_t PackedRecords::Add(const CellObject& record) {
  const std::uint32_t mask = record.attributeMask();
  const unsigned char flags = (record.bandFrom != kNoLink ? kHasFrom : 0) | (record.bandTo != kNoLink ? kHasTo : 0) |
                              (mask != 0 ? kHasAttributes : 0) | (record.reserved.zero() ? 0 : kHasReserved);
  std::size_t length = 1 + sizeof(std::int32_t) + sizeof(const Picture*) + sizeof(std::uint32_t);
  if (flags & kHasFrom) length += sizeof(std::int32_t);
  if (flags & kHasTo) length += sizeof(std::int32_t);
  if (flags & kHasAttributes) {
    length += sizeof mask;
    record.attributeSet().ForEach([&](int, std::string_view text) { length += 1 + text.size(); });
  }
  if (flags & kHasReserved) length += ReservedWords::kCount * sizeof(std::int32_t);

  const auto start = static_cast<std::uint32_t>(bytes_.size());
  bytes_.resize(bytes_.size() + length);
  unsigned char* out = bytes_.data() + start;
  *out++ = flags;
  Put(out, static_cast<std::int32_t>(record.imageIndex));
  Put(out, record.picture);
  Put(out, record.objectName.number());
  if (flags & kHasFrom) Put(out, static_cast<std::int32_t>(record.bandFrom));
  if (flags & kHasTo) Put(out, static_cast<std::int32_t>(record.bandTo));
  if (flags & kHasAttributes) {
    Put(out, mask);
    record.attributeSet().ForEach([&](int, std::string_view text) { PutText(out, text); });
  }
  if (flags & kHasReserved) {
    std::memcpy(out, record.reserved.data(), ReservedWords::kCount * sizeof(std::int32_t));
  }
  // A step that changes many cells mostly finds them alike (a fill over one
  // floor): a record the same as one of the last few added is kept once.
  for (const Recent& seen : recent_) {
    if (seen.length == length && std::memcmp(bytes_.data() + seen.offset, bytes_.data() + start, length) == 0) {
      bytes_.resize(start);
      return seen.offset;
    }
  }
  recent_[nextRecent_] = Recent{start, static_cast<std::uint32_t>(length)};
  nextRecent_ = (nextRecent_ + 1) % recent_.size();
  return start;
}

void PackedRecords::Unpack(std::uint32_t offset, CellObject& into) const {
  const unsigned char* in = bytes_.data() + offset;
  const unsigned char flags = *in++;
  into.imageIndex = Take<std::int32_t>(in);
  into.picture = Take<const Picture*>(in);
  into.objectName = ObjectName::OfNumber(Take<std::uint32_t>(in));
  into.bandFrom = (flags & kHasFrom) ? Take<std::int32_t>(in) : kNoLink;
  into.bandTo = (flags & kHasTo) ? Take<std::int32_t>(in) : kNoLink;
  const std::uint32_t mask = (flags & kHasAttributes) ? Take<std::uint32_t>(in) : 0u;
  // The attributes set now but not in the packed record are cleared, all in one change.
  std::array<AttributeValue, kAttributeCount> values;
  std::size_t count = 0;
  ForEachSet(into.attributeMask() & ~mask, [&](int a) { values[count++] = AttributeValue{a, {}}; });
  ForEachSet(mask, [&](int a) { values[count++] = AttributeValue{a, TakeText(in)}; });
  if (count > 0) into.SetAttributes(std::span<const AttributeValue>(values.data(), count));
  if (flags & kHasReserved) {
    for (std::size_t i = 0; i < ReservedWords::kCount; ++i) into.reserved[i] = Take<std::int32_t>(in);
  } else {
    into.reserved.clear();
  }
}

bool PackedRecords::Matches(std::uint32_t offset, const CellObject& record) const {
  const unsigned char* in = bytes_.data() + offset;
  const unsigned char flags = *in++;
  if (Take<std::int32_t>(in) != record.imageIndex || Take<const Picture*>(in) != record.picture) return false;
  if (Take<std::uint32_t>(in) != record.objectName.number()) return false;
  if (((flags & kHasFrom) ? Take<std::int32_t>(in) : kNoLink) != record.bandFrom) return false;
  if (((flags & kHasTo) ? Take<std::int32_t>(in) : kNoLink) != record.bandTo) return false;
  const std::uint32_t mask = (flags & kHasAttributes) ? Take<std::uint32_t>(in) : 0u;
  if (mask != record.attributeMask()) return false;
  bool same = true;
  record.attributeSet().ForEach([&](int, std::string_view text) { same = same && TakeText(in) == text; });
  if (!same) return false;
  if (!(flags & kHasReserved)) return record.reserved.zero();
  return std::memcmp(in, record.reserved.data(), ReservedWords::kCount * sizeof(std::int32_t)) == 0;
}

namespace {

std::size_t TextsBytes(const TextList& list) {
  std::size_t bytes = list.items().capacity() * sizeof(std::string);
  for (const std::string& text : list.items()) bytes += text.capacity() > 15 ? text.capacity() + 1 : 0;
  return bytes;
}

template <typename T, typename Measure>
std::size_t PartBytes(const PartChange<T>& part, Measure measure) {
  return part.other ? measure(*part.other) : 0;
}

}  // namespace

std::size_t SparseCells::MemoryBytes() const {
  std::size_t bytes = cells.capacity() * sizeof(std::uint16_t) + records.capacity() * sizeof(CellObject);
  for (const CellObject& record : records) bytes += record.attributeSet().MemoryBytes();
  return bytes;
}

std::size_t LevelChange::MemoryBytes() const {
  std::size_t bytes = cells.capacity() * sizeof(CellChange) + records.capacity();
  if (level) bytes += sizeof(SparseCells) + level->MemoryBytes();
  if (!parts) return bytes;
  bytes += sizeof(PartChanges);
  const PartChange<LevelSettings>& settings = parts->settings;
  const PartChange<FunctionList>& functions = parts->functions;
  const PartChange<BandList>& bands = parts->bands;
  const PartChange<TextList>& referrers = parts->referrers;
  bytes += PartBytes(settings, [](const LevelSettings& s) {
    return s.mapName.capacity() + s.author.capacity() + s.forceX.capacity() + s.forceY.capacity();
  });
  bytes += PartBytes(functions, [](const FunctionList& f) {
    return static_cast<std::size_t>(f.count()) * (sizeof(LevelFunction) + sizeof(void*));
  });
  bytes += PartBytes(bands, [](const BandList& b) {
    return TextsBytes(b.texts) + TextsBytes(b.labels) + TextsBytes(b.forces);
  });
  bytes += PartBytes(referrers, [](const TextList& r) { return TextsBytes(r); });
  return bytes;
}

}  // namespace quarrion
