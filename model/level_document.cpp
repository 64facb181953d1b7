#include "model/level_document.h"

#include <algorithm>
#include <cassert>

#include <iterator>
#include <utility>

namespace quarrion {

LevelDocument::LevelDocument() {
  for (auto& layer : layers_) layer.resize(kCellCount);
  for (auto& stamps : stamp_) stamps.assign(kCellCount, 0);
  for (auto& slots : slot_) slots.assign(kCellCount, 0);
}

namespace {

void StopInADebugBuild(const char* what) {
  (void)what;
  assert(!"a change of the level outside a step" && what);
}

WriteOutsideStepHandler g_outsideStep = &StopInADebugBuild;

}  // namespace

WriteOutsideStepHandler SetWriteOutsideStepHandler(WriteOutsideStepHandler handler) {
  const WriteOutsideStepHandler before = g_outsideStep;
  g_outsideStep = handler ? handler : &StopInADebugBuild;
  return before;
}

void LevelDocument::WriteWithoutStep(const char* what) {
  if (unrecorded_ == 0) g_outsideStep(what);
  if (history_.count() > 0 || !history_.modified()) history_.Forget();
}

CellObject& LevelDocument::Touch(ObjectKind kind, int index) {
  const auto k = static_cast<std::size_t>(kind);
  const auto i = static_cast<std::size_t>(index);
  touched_[i] = 1;
  ++revision_;
  CellObject& record = layers_[k][i];
  if (depth_ == 0) {
    WriteWithoutStep("a cell record");
    return record;
  }
  // The record as it was before the step, once per step; a step that keeps
  // the level whole has it already.
  LevelChange& change = Recording();
  if (change.level) return record;
  if (stamp_[k][i] == serial_) {
    change.cells[slot_[k][i]].rewritten = true;
  } else {
    stamp_[k][i] = serial_;
    slot_[k][i] = static_cast<std::uint32_t>(change.cells.size());
    change.cells.push_back(CellChange{static_cast<std::uint16_t>(index), static_cast<std::uint8_t>(kind), false,
                                      change.records.Add(record)});
  }
  return record;
}

template <typename T>
void LevelDocument::TouchPart(PartChange<T> PartChanges::*part, const T& now) {
  ++revision_;
  if (depth_ == 0) {
    WriteWithoutStep("a part of the level");
    return;
  }
  PartChange<T>& changed = Recording().Parts().*part;
  if (!changed.other) changed.other = now;
}

template <typename T>
void LevelDocument::EmptyPart(PartChange<T> PartChanges::*part, T& now) {
  ++revision_;
  if (depth_ == 0) {
    WriteWithoutStep("a part of the level");
  } else {
    // The part goes into the step as it is, uncopied, unless the step keeps it already.
    PartChange<T>& changed = Recording().Parts().*part;
    if (!changed.other) changed.other = std::move(now);
  }
  now.clear();
}

// Writes that change nothing take no record into the step.
void LevelDocument::SetCell(ObjectKind kind, int index, const CellObject& record) {
  if (cell(kind, index) == record) return;
  Touch(kind, index) = record;
}

void LevelDocument::SetObject(ObjectKind kind, int index, std::string_view objectName, int imageIndex,
                              const Picture* picture) {
  SetObject(kind, index, ObjectName(objectName), imageIndex, picture);
}

void LevelDocument::SetObject(ObjectKind kind, int index, ObjectName objectName, int imageIndex,
                              const Picture* picture) {
  const CellObject& now = cell(kind, index);
  if (now.imageIndex == imageIndex && now.picture == picture && now.objectName == objectName) return;
  CellObject& record = Touch(kind, index);
  record.objectName = objectName;
  record.imageIndex = imageIndex;
  record.picture = picture;
}

void LevelDocument::SetAttribute(ObjectKind kind, int index, int attribute, std::string_view value) {
  // Erasing clears an oxyd's colour whatever the cell holds: mostly nothing.
  if (cell(kind, index).attribute(attribute).view() == value.substr(0, CharacterPrefix(value, Text32::kCapacity))) return;
  Touch(kind, index).SetAttribute(attribute, value);
}

void LevelDocument::SetAttributes(ObjectKind kind, int index, std::span<const AttributeValue> values) {
  const CellObject& now = cell(kind, index);
  bool same = true;
  for (const AttributeValue& v : values)
    same = same && v.text.substr(0, CharacterPrefix(v.text, Text32::kCapacity)) == now.attribute(v.attribute).view();
  if (same) return;
  Touch(kind, index).SetAttributes(values);
}

void LevelDocument::SetBandLinks(ObjectKind kind, int index, int from, int to) {
  const CellObject& now = cell(kind, index);
  if (now.bandFrom == from && now.bandTo == to) return;
  CellObject& record = Touch(kind, index);
  record.bandFrom = from;
  record.bandTo = to;
}

CellObject LevelDocument::TakeCell(ObjectKind kind, int index) {
  const CellObject& left = kind == ObjectKind::Floors && floorLaid_ ? floor_ : CellObject();
  if (cell(kind, index) == left) return left;
  CellObject& record = Touch(kind, index);
  CellObject taken = std::move(record);
  record = left;
  return taken;
}

void LevelDocument::SetSize(int width, int height) {
  TouchPart(&PartChanges::size, size_);
  size_ = LevelSize{width, height};
}

void LevelDocument::SetSettings(const LevelSettings& settings) {
  TouchSettings();
  settings_ = settings;
}

void LevelDocument::TouchSettings() { TouchPart(&PartChanges::settings, settings_); }

int LevelDocument::CreateFunction(Log& log) {
  TouchPart(&PartChanges::functions, functions_);
  functions_.Create(log);
  return functions_.count() - 1;
}

void LevelDocument::SetFunction(int position, const LevelFunction& function) {
  TouchPart(&PartChanges::functions, functions_);
  functions_.Replace(position, function);
}

void LevelDocument::AppendBand(std::string_view text, std::string_view label, std::string_view force) {
  TouchPart(&PartChanges::bands, bands_);
  bands_.texts.append(text);
  bands_.labels.append(label);
  bands_.forces.append(force);
}

void LevelDocument::SetBands(const BandList& bands) {
  TouchPart(&PartChanges::bands, bands_);
  bands_ = bands;
}

void LevelDocument::AppendReferrer(std::string_view name) {
  TouchPart(&PartChanges::referrers, referrers_);
  referrers_.append(name);
}

void LevelDocument::SetReferrers(const TextList& referrers) {
  TouchPart(&PartChanges::referrers, referrers_);
  referrers_ = referrers;
}

void LevelDocument::EmptyParts() {
  if (functions_.count() > 0) {
    TouchPart(&PartChanges::functions, functions_);
    functions_.FreeAll();
  }
  if (!referrers_.empty()) EmptyPart(&PartChanges::referrers, referrers_);
  if (bands_.count() > 0) EmptyPart(&PartChanges::bands, bands_);
}

void LevelDocument::Reset(int floorImage, const Picture* floorPicture, std::string_view floorName) {
  EmptyParts();
  const CellObject empty;
  const CellObject floor = FloorRecord(floorImage, floorPicture, floorName);
  const bool sameFloor = floorLaid_ && floor_ == floor;
  for (std::size_t index = 0; index < touched_.size(); ++index) {
    if (sameFloor && !touched_[index]) continue;
    for (auto kind : kAllKinds) {
      const CellObject& wanted = kind == ObjectKind::Floors ? floor : empty;
      if (cell(kind, static_cast<int>(index)) == wanted) continue;
      Touch(kind, static_cast<int>(index)) = wanted;
    }
    touched_[index] = 0;
  }
  floor_ = floor;
  floorLaid_ = true;
}

CellObject LevelDocument::FloorRecord(int floorImage, const Picture* floorPicture, std::string_view floorName) {
  CellObject floor;
  floor.imageIndex = floorImage;
  floor.picture = floorImage < 0 ? nullptr : floorPicture;
  floor.objectName = floorName;
  return floor;
}

SparseCells LevelDocument::TakeCells() {
  // Into the room of cells taken before, when there are some: reading the
  // same level again makes no new lists.
  SparseCells taken = std::move(spare_);
  taken.cells.clear();
  taken.records.clear();
  std::size_t count = 0;
  for (const std::uint8_t t : touched_) count += t;
  taken.cells.reserve(count);
  taken.records.reserve(count * kKindCount);
  taken.floor = floor_;
  const CellObject empty;
  for (std::size_t i = 0; i < touched_.size(); ++i) {
    if (!touched_[i]) continue;
    taken.cells.push_back(static_cast<std::uint16_t>(i));
    for (std::size_t k = 0; k < kKindCount; ++k) {
      taken.records.push_back(std::move(layers_[k][i]));
      layers_[k][i] = k == static_cast<std::size_t>(ObjectKind::Floors) ? floor_ : empty;
    }
    touched_[i] = 0;
  }
  return taken;
}

void LevelDocument::Recycle(SparseCells&& cells) {
  cells.cells.clear();
  cells.records.clear();
  spare_ = std::move(cells);
}

void LevelDocument::LayFloor(const CellObject& floor) {
  if (floorLaid_ && floor_ == floor) return;
  for (CellObject& record : layers_[static_cast<std::size_t>(ObjectKind::Floors)]) record = floor;
  floor_ = floor;
  floorLaid_ = true;
}

void LevelDocument::PutCells(SparseCells&& cells) {
  LayFloor(cells.floor);
  for (std::size_t at = 0; at < cells.cells.size(); ++at) {
    const std::size_t i = cells.cells[at];
    for (std::size_t k = 0; k < kKindCount; ++k) layers_[k][i] = std::move(cells.records[at * kKindCount + k]);
    touched_[i] = 1;
  }
}

bool LevelDocument::Holds(const SparseCells& cells) const {
  if (!(cells.floor == floor_)) return false;
  const CellObject empty;
  std::size_t at = 0;
  for (std::size_t i = 0; i < touched_.size(); ++i) {
    const bool listed = at < cells.cells.size() && cells.cells[at] == i;
    if (listed || touched_[i]) {
      for (std::size_t k = 0; k < kKindCount; ++k) {
        const CellObject& other = listed ? cells.records[at * kKindCount + k]
                                         : (k == static_cast<std::size_t>(ObjectKind::Floors) ? floor_ : empty);
        if (!(layers_[k][i] == other)) return false;
      }
    }
    if (listed) ++at;
  }
  return true;
}

void LevelDocument::ResetAnew(int floorImage, const Picture* floorPicture, std::string_view floorName) {
  if (depth_ == 0) return Reset(floorImage, floorPicture, floorName);
  LevelChange& change = Recording();
  if (!change.level) {
    // The cells as they were before the step: the changed ones moved over
    // (their texts go along, uncopied; the live records stay where they
    // are), with those the step changed already put back as they were.
    for (const CellChange& entry : change.cells) touched_[entry.index] = 1;
    change.level = std::make_unique<SparseCells>(TakeCells());
    SparseCells& before = *change.level;
    for (const CellChange& entry : change.cells) {
      const auto at = static_cast<std::size_t>(
          std::lower_bound(before.cells.begin(), before.cells.end(), entry.index) - before.cells.begin());
      change.records.Unpack(entry.record, before.records[at * kKindCount + entry.kind]);
      stamp_[entry.kind][entry.index] = 0;
    }
    change.cells.clear();
    change.records.clear();
  } else {
    Recycle(TakeCells());  // what the step made so far is no side of it
  }
  ++revision_;
  LayFloor(FloorRecord(floorImage, floorPicture, floorName));
  // The other parts are kept as any change keeps them.
  EmptyParts();
}

void LevelDocument::BeginStep(std::string_view name, std::string_view mergeKey) {
  if (depth_++ > 0) return;
  cleanAtEnd_ = false;
  step_ = history_.MergeTarget(mergeKey);
  if (step_) {
    // Its records were stamped when it was recorded; the steps since then,
    // if any, changed nothing and left no stamps.
    serial_ = pushedSerial_;
  } else {
    // The pending step keeps the room its lists had last time.
    pending_.name = name;
    pending_.mergeKey = mergeKey;
    step_ = &pending_;
    serial_ = ++lastSerial_;
  }
}

namespace {

// A part that ended as it began is no change.
template <typename T>
void Settle(PartChange<T>& part, const T& now) {
  if (part.other && *part.other == now) part.other.reset();
}

}  // namespace

void LevelDocument::FinishStep() {
  {
    LevelChange& change = step_->change;
    // A level made anew that came out as it was is no change.
    if (change.level && Holds(*change.level)) {
      Recycle(std::move(*change.level));
      change.level.reset();
    }
    // Records that ended as they began are no change.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < change.cells.size(); ++at) {
      const CellChange& entry = change.cells[at];
      const auto k = static_cast<std::size_t>(entry.kind);
      if (entry.rewritten && change.records.Matches(entry.record, layers_[k][entry.index])) {
        stamp_[k][entry.index] = 0;  // touched again later in a merge, it gets a new entry
        continue;
      }
      if (kept != at) {
        slot_[k][entry.index] = static_cast<std::uint32_t>(kept);
        change.cells[kept] = entry;
      }
      ++kept;
    }
    change.cells.resize(kept);
    if (change.parts) {
      PartChanges& parts = *change.parts;
      Settle(parts.size, size_);
      Settle(parts.settings, settings_);
      Settle(parts.functions, functions_);
      Settle(parts.bands, bands_);
      Settle(parts.referrers, referrers_);
      if (parts.empty()) change.parts.reset();
    }
    const bool merged = step_ != &pending_;
    const bool mergeable = !step_->mergeKey.empty();
    if (change.empty()) {
      if (merged) history_.PopEmptyTop();
    } else {
      if (merged) {
        change.cells.shrink_to_fit();
        change.records.ShrinkToFit();
      } else {
        PushPending();
        pushedSerial_ = serial_;
      }
      if (mergeable) history_.OpenMerge();
    }
    step_ = nullptr;
    ClearPending();
  }
  if (cleanAtEnd_) history_.MarkClean();
  cleanAtEnd_ = false;
}

namespace {

// Room a step may keep beyond what its lists hold.
bool Roomy(std::size_t size, std::size_t capacity) { return capacity > 2 * size + 4096; }

}  // namespace

// The pending step goes into the history. Once the history is full, the
// pending lists go as they are and the dropped oldest step's lists take
// their place, so a run of large steps makes no new memory; until then a
// copy goes and the pending lists keep their room.
void LevelDocument::PushPending() {
  LevelChange& from = pending_.change;
  if (history_.full()) {
    if (Roomy(from.cells.size() * sizeof(CellChange), from.cells.capacity() * sizeof(CellChange)))
      from.cells.shrink_to_fit();
    if (Roomy(from.records.size(), from.records.capacity())) from.records.ShrinkToFit();
    pending_ = history_.Push(std::move(pending_));
    return;
  }
  HistoryStep step{pending_.name, pending_.mergeKey, {}};
  step.change.cells.assign(from.cells.begin(), from.cells.end());
  step.change.records = from.records.Compact();
  step.change.level = std::move(from.level);
  step.change.parts = std::move(from.parts);
  history_.Push(std::move(step));
}

void LevelDocument::ClearPending() {
  LevelChange& change = pending_.change;
  change.cells.clear();
  change.records.clear();
  change.level.reset();
  change.parts.reset();
}

void LevelDocument::EndStep() {
  if (depth_ == 0) return;
  if (--depth_ == 0) FinishStep();
}

void LevelDocument::MarkClean() {
  if (depth_ > 0) {
    cleanAtEnd_ = true;
    return;
  }
  history_.MarkClean();
}

// The step's records and the live ones change places: what the step kept is
// put back, and what was live is kept for going the other way.
AppliedStep LevelDocument::Apply(HistoryStep& step) {
  ++revision_;
  AppliedStep applied;
  applied.name = step.name;
  LevelChange& change = step.change;
  applied.cells.reserve(change.cells.size());
  PackedRecords other;
  other.reserve(change.records.size());
  for (CellChange& entry : change.cells) {
    CellObject& live = layers_[static_cast<std::size_t>(entry.kind)][entry.index];
    const std::uint32_t kept = other.Add(live);
    change.records.Unpack(entry.record, live);
    entry.record = kept;
    touched_[entry.index] = 1;
    applied.cells.push_back(entry.index);
  }
  change.records = std::move(other);
  if (change.level) {
    // The live cells go into the step and the step's become live: the
    // cells that differ between the two are drawn again.
    SparseCells live = TakeCells();
    SparseCells& kept = *change.level;
    if (!(live.floor == kept.floor)) {
      for (int index = 0; index < kCellCount; ++index) applied.cells.push_back(index);
    } else {
      const CellObject empty;
      auto recordOf = [&](const SparseCells& side, std::size_t at, std::size_t k) -> const CellObject& {
        if (at < side.cells.size()) return side.records[at * kKindCount + k];
        return k == static_cast<std::size_t>(ObjectKind::Floors) ? side.floor : empty;
      };
      std::size_t a = 0, b = 0;
      while (a < live.cells.size() || b < kept.cells.size()) {
        const std::size_t ca = a < live.cells.size() ? live.cells[a] : kCellCount;
        const std::size_t cb = b < kept.cells.size() ? kept.cells[b] : kCellCount;
        const std::size_t cell = std::min(ca, cb);
        const std::size_t atA = ca == cell ? a : live.cells.size();
        const std::size_t atB = cb == cell ? b : kept.cells.size();
        bool differs = false;
        for (std::size_t k = 0; k < kKindCount && !differs; ++k)
          differs = !(recordOf(live, atA, k) == recordOf(kept, atB, k));
        if (differs) applied.cells.push_back(static_cast<int>(cell));
        if (ca == cell) ++a;
        if (cb == cell) ++b;
      }
    }
    PutCells(std::move(kept));
    kept = std::move(live);
  }
  auto restore = [](auto& part, auto& live) {
    if (!part.touched()) return false;
    std::swap(*part.other, live);
    return true;
  };
  if (PartChanges* parts = change.parts.get()) {
    applied.size = restore(parts->size, size_);
    applied.settings = restore(parts->settings, settings_);
    applied.functions = restore(parts->functions, functions_);
    applied.bands = restore(parts->bands, bands_);
    applied.referrers = restore(parts->referrers, referrers_);
  }
  return applied;
}

std::optional<AppliedStep> LevelDocument::Undo() {
  if (depth_ > 0) return std::nullopt;
  HistoryStep* step = history_.Undo();
  if (!step) return std::nullopt;
  return Apply(*step);
}

std::optional<AppliedStep> LevelDocument::Redo() {
  if (depth_ > 0) return std::nullopt;
  HistoryStep* step = history_.Redo();
  if (!step) return std::nullopt;
  return Apply(*step);
}

}  // namespace quarrion
