#include "model/level_change.h"

#include <cstring>

namespace quarrion {

namespace {

template <typename T>
void Put(std::vector<unsigned char>& out, const T& value) {
  const auto at = out.size();
  out.resize(at + sizeof value);
  std::memcpy(out.data() + at, &value, sizeof value);
}

template <typename T>
T Take(const unsigned char*& in) {
  T value;
  std::memcpy(&value, in, sizeof value);
  in += sizeof value;
  return value;
}

void PutText(std::vector<unsigned char>& out, const Text32& text) {
  const std::string_view view = text.view();
  out.push_back(static_cast<unsigned char>(view.size()));
  out.insert(out.end(), view.begin(), view.end());
}

std::string_view TakeText(const unsigned char*& in) {
  const std::size_t size = *in++;
  const std::string_view text(reinterpret_cast<const char*>(in), size);
  in += size;
  return text;
}

bool AllZero(const std::array<std::int32_t, 9>& words) {
  for (const std::int32_t w : words)
    if (w != 0) return false;
  return true;
}

}  // namespace

// Layout of one record: a 16-bit length of the rest, image index, band links,
// picture pointer, attribute mask, the object name, the set attributes in
// their order, and a flag followed by the reserved words when any is set.
std::uint32_t PackedRecords::Add(const CellObject& record) {
  const auto start = static_cast<std::uint32_t>(bytes_.size());
  Put<std::uint16_t>(bytes_, 0);
  Put(bytes_, static_cast<std::int32_t>(record.imageIndex));
  Put(bytes_, static_cast<std::int32_t>(record.bandFrom));
  Put(bytes_, static_cast<std::int32_t>(record.bandTo));
  Put(bytes_, record.picture);
  Put(bytes_, record.attributeMask());
  PutText(bytes_, record.objectName);
  for (int a = 0; a < kAttributeCount; ++a)
    if (record.attributeMask() & (1u << a)) PutText(bytes_, record.attribute(a));
  if (AllZero(record.reserved)) {
    bytes_.push_back(0);
  } else {
    bytes_.push_back(1);
    Put(bytes_, record.reserved);
  }
  const auto length = static_cast<std::uint16_t>(bytes_.size() - start - sizeof(std::uint16_t));
  std::memcpy(bytes_.data() + start, &length, sizeof length);
  return start;
}

void PackedRecords::Unpack(std::uint32_t offset, CellObject& into) const {
  const unsigned char* in = bytes_.data() + offset + sizeof(std::uint16_t);
  CellObject record;
  record.imageIndex = Take<std::int32_t>(in);
  record.bandFrom = Take<std::int32_t>(in);
  record.bandTo = Take<std::int32_t>(in);
  record.picture = Take<const Picture*>(in);
  const auto mask = Take<std::uint32_t>(in);
  record.objectName = TakeText(in);
  for (int a = 0; a < kAttributeCount; ++a)
    if (mask & (1u << a)) record.SetAttribute(a, TakeText(in));
  if (*in++ != 0) record.reserved = Take<std::array<std::int32_t, 9>>(in);
  into = record;
}

bool PackedRecords::Same(std::uint32_t a, std::uint32_t b) const {
  std::uint16_t lengthA = 0;
  std::uint16_t lengthB = 0;
  std::memcpy(&lengthA, bytes_.data() + a, sizeof lengthA);
  std::memcpy(&lengthB, bytes_.data() + b, sizeof lengthB);
  return lengthA == lengthB && std::memcmp(bytes_.data() + a, bytes_.data() + b, lengthA + sizeof lengthA) == 0;
}

namespace {

std::size_t TextsBytes(const TextList& list) {
  std::size_t bytes = list.items().capacity() * sizeof(std::string);
  for (const std::string& text : list.items()) bytes += text.capacity() > 15 ? text.capacity() + 1 : 0;
  return bytes;
}

template <typename T, typename Measure>
std::size_t PartBytes(const PartChange<T>& part, Measure measure) {
  std::size_t bytes = 0;
  if (part.before) bytes += measure(*part.before);
  if (part.after) bytes += measure(*part.after);
  return bytes;
}

}  // namespace

std::size_t LevelChange::MemoryBytes() const {
  std::size_t bytes = cells.capacity() * sizeof(CellChange) + records.capacity();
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
