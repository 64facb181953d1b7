#pragma once
// What one step of the history changed in the level: the cell records it
// changed and, whole, each of the level's other parts it changed (size,
// settings, functions, bands, referrers), as they are on the other side of
// it. The records are kept packed: only their set fields, a few dozen bytes
// each, and a record alike to one of the last few packed is kept once. A step
// that made the level anew (reading a file) keeps the cells of the other
// side whole instead.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/level_model.h"

namespace quarrion {

// Cell records packed one after another; a record is found again by the
// offset Add gave for it.
class PackedRecords {
 public:
  std::uint32_t Add(const CellObject& record);
  // Writes the packed record over a live one, every field.
  void Unpack(std::uint32_t offset, CellObject& into) const;
  // Whether the packed record equals the live one in every field.
  bool Matches(std::uint32_t offset, const CellObject& record) const;
  std::size_t size() const { return bytes_.size(); }
  std::size_t capacity() const { return bytes_.capacity(); }
  void clear() {
    bytes_.clear();
    recent_ = {};
  }
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  void ShrinkToFit() { bytes_.shrink_to_fit(); }
  // A copy that holds no more room than its records need.
  PackedRecords Compact() const {
    PackedRecords copy;
    copy.bytes_.assign(bytes_.begin(), bytes_.end());
    return copy;
  }

 private:
  struct Recent {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;  // 0: no record yet
  };

  std::vector<unsigned char> bytes_;
  std::array<Recent, 4> recent_{};  // the last records added, which alike ones share
  std::size_t nextRecent_ = 0;
};

// One record the step changed, packed as it is on the other side of the
// step: before the change while the step is done, after it while undone.
// Undoing and redoing swap the packed record with the live one.
struct CellChange {
  std::uint16_t index;
  std::uint8_t kind;
  // Written more than once in the step, so it may have ended as it began;
  // a record written once was changed (a write that changes nothing is no write).
  bool rewritten;
  std::uint32_t record;
};

// A part of the level other than the cells, kept whole as it is on the
// other side of the step, as the records are: before the change while the
// step is done, after it while undone. Undoing and redoing swap it with the
// live one, so a step keeps one copy of a part, not two.
template <typename T>
struct PartChange {
  std::optional<T> other;
  bool touched() const { return other.has_value(); }
};

struct LevelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const LevelSize&, const LevelSize&) = default;
};

// The level's parts other than the cells; most steps change none of them.
struct PartChanges {
  PartChange<LevelSize> size;
  PartChange<LevelSettings> settings;
  PartChange<FunctionList> functions;
  PartChange<BandList> bands;
  PartChange<TextList> referrers;

  bool empty() const {
    return !size.touched() && !settings.touched() && !functions.touched() && !bands.touched() &&
           !referrers.touched();
  }
};

// The four layers of cell records, whole.
using CellLayers = std::array<std::vector<CellObject>, kKindCount>;

// A level's cells as what sets them apart from an empty level: the floor its
// last reset laid, and the four records of every cell changed since. Every
// other cell holds that floor and nothing else, so this takes memory in
// proportion to what the level holds.
struct SparseCells {
  CellObject floor;
  std::vector<std::uint16_t> cells;  // in increasing order
  std::vector<CellObject> records;   // kKindCount a cell, in kind order

  std::size_t MemoryBytes() const;
};

struct LevelChange {
  std::vector<CellChange> cells;
  PackedRecords records;
  // The cells as they are on the other side of a step that made the level
  // anew, swapped with the live ones on undo and redo; null for a step that
  // keeps its records one by one.
  std::unique_ptr<SparseCells> level;
  std::unique_ptr<PartChanges> parts;  // made when a step first changes one of them

  PartChanges& Parts() {
    if (!parts) parts = std::make_unique<PartChanges>();
    return *parts;
  }
  bool empty() const { return cells.empty() && !level && (!parts || parts->empty()); }
  std::size_t MemoryBytes() const;
};

}  // namespace quarrion
