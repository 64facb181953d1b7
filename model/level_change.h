#pragma once
// What one step of the history changed in the level, before and after: the
// cell records it touched and, whole, each of the level's other parts it
// touched (size, settings, functions, bands, referrers). A cell record is a
// kilobyte, mostly 23 attribute texts that are nearly always empty, so the
// records are kept packed: only their set fields, a few dozen bytes each.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/level_model.h"

namespace quarrion {

// Cell records packed one after another; a record is found again by the
// offset Add gave for it.
class PackedRecords {
 public:
  std::uint32_t Add(const CellObject& record);
  void Unpack(std::uint32_t offset, CellObject& into) const;
  bool Same(std::uint32_t a, std::uint32_t b) const;
  std::size_t size() const { return bytes_.size(); }
  std::size_t capacity() const { return bytes_.capacity(); }
  void ShrinkToFit() { bytes_.shrink_to_fit(); }

 private:
  std::vector<unsigned char> bytes_;
};

struct CellChange {
  static constexpr std::uint32_t kPending = 0xffffffffu;  // the after is not packed yet
  std::uint16_t index;
  std::uint8_t kind;
  std::uint32_t before;
  std::uint32_t after;
};

// A part of the level other than the cells, before and after, kept whole.
template <typename T>
struct PartChange {
  std::optional<T> before;
  std::optional<T> after;
  bool touched() const { return before.has_value(); }
};

struct LevelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const LevelSize&, const LevelSize&) = default;
};

struct LevelChange {
  std::vector<CellChange> cells;
  PackedRecords records;
  PartChange<LevelSize> size;
  PartChange<LevelSettings> settings;
  PartChange<FunctionList> functions;
  PartChange<BandList> bands;
  PartChange<TextList> referrers;

  bool empty() const {
    return cells.empty() && !size.touched() && !settings.touched() && !functions.touched() && !bands.touched() &&
           !referrers.touched();
  }
  std::size_t MemoryBytes() const;
};

}  // namespace quarrion
