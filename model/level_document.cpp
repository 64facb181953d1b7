#include "model/level_document.h"

#include <utility>

namespace quarrion {

LevelDocument::LevelDocument() {
  for (auto& layer : layers_) layer.resize(kCellCount);
  for (auto& stamps : stamp_) stamps.assign(kCellCount, 0);
  for (auto& slots : slot_) slots.assign(kCellCount, 0);
}

void LevelDocument::Unrecorded() {
  if (history_.count() > 0 || !history_.modified()) history_.Forget();
}

CellObject& LevelDocument::Touch(ObjectKind kind, int index) {
  const auto k = static_cast<std::size_t>(kind);
  const auto i = static_cast<std::size_t>(index);
  touched_[i] = 1;
  CellObject& record = layers_[k][i];
  if (depth_ == 0) {
    Unrecorded();
    return record;
  }
  LevelChange& change = Recording();
  if (stamp_[k][i] == serial_) {
    change.cells[slot_[k][i]].after = CellChange::kPending;
  } else {
    stamp_[k][i] = serial_;
    slot_[k][i] = static_cast<std::uint32_t>(change.cells.size());
    change.cells.push_back(CellChange{static_cast<std::uint16_t>(index), static_cast<std::uint8_t>(kind),
                                      change.records.Add(record), CellChange::kPending});
  }
  return record;
}

template <typename T>
void LevelDocument::TouchPart(PartChange<T> LevelChange::*part, const T& now) {
  if (depth_ == 0) {
    Unrecorded();
    return;
  }
  PartChange<T>& changed = Recording().*part;
  if (!changed.before) changed.before = now;
}

void LevelDocument::SetCell(ObjectKind kind, int index, const CellObject& record) { Touch(kind, index) = record; }

void LevelDocument::SetObject(ObjectKind kind, int index, std::string_view objectName, int imageIndex,
                              const Picture* picture) {
  CellObject& record = Touch(kind, index);
  record.objectName = objectName;
  record.imageIndex = imageIndex;
  record.picture = picture;
}

void LevelDocument::SetAttribute(ObjectKind kind, int index, int attribute, std::string_view value) {
  // Clearing what is already clear is common (erasing takes away an oxyd's
  // colour whatever the cell holds) and changes nothing.
  if (value.empty() && cell(kind, index).attribute(attribute).empty()) return;
  Touch(kind, index).SetAttribute(attribute, value);
}

void LevelDocument::SetBandLinks(ObjectKind kind, int index, int from, int to) {
  const CellObject& now = cell(kind, index);
  if (now.bandFrom == from && now.bandTo == to) return;
  CellObject& record = Touch(kind, index);
  record.bandFrom = from;
  record.bandTo = to;
}

void LevelDocument::SetSize(int width, int height) {
  TouchPart(&LevelChange::size, size_);
  size_ = LevelSize{width, height};
}

void LevelDocument::SetSettings(const LevelSettings& settings) {
  TouchPart(&LevelChange::settings, settings_);
  settings_ = settings;
}

int LevelDocument::CreateFunction(Log& log) {
  TouchPart(&LevelChange::functions, functions_);
  functions_.Create(log);
  return functions_.count() - 1;
}

void LevelDocument::SetFunction(int position, const LevelFunction& function) {
  TouchPart(&LevelChange::functions, functions_);
  functions_.Replace(position, function);
}

void LevelDocument::AppendBand(std::string_view text, std::string_view label, std::string_view force) {
  TouchPart(&LevelChange::bands, bands_);
  bands_.texts.append(text);
  bands_.labels.append(label);
  bands_.forces.append(force);
}

void LevelDocument::SetBands(const BandList& bands) {
  TouchPart(&LevelChange::bands, bands_);
  bands_ = bands;
}

void LevelDocument::AppendReferrer(std::string_view name) {
  TouchPart(&LevelChange::referrers, referrers_);
  referrers_.append(name);
}

void LevelDocument::Reset(int floorImage, const Picture* floorPicture, std::string_view floorName) {
  if (functions_.count() > 0) {
    TouchPart(&LevelChange::functions, functions_);
    functions_.FreeAll();
  }
  if (!referrers_.empty()) {
    TouchPart(&LevelChange::referrers, referrers_);
    referrers_.clear();
  }
  const CellObject empty;
  CellObject floor;
  floor.imageIndex = floorImage;
  floor.picture = floorImage < 0 ? nullptr : floorPicture;
  floor.objectName = floorName;
  const bool sameFloor = floorLaid_ && floorImage_ == floor.imageIndex && floorPicture_ == floor.picture &&
                         floorName_ == floor.objectName;
  for (std::size_t index = 0; index < touched_.size(); ++index) {
    if (sameFloor && !touched_[index]) continue;
    for (auto kind : kAllKinds) {
      const CellObject& wanted = kind == ObjectKind::Floors ? floor : empty;
      if (cell(kind, static_cast<int>(index)) == wanted) continue;
      Touch(kind, static_cast<int>(index)) = wanted;
    }
    touched_[index] = 0;
  }
  floorLaid_ = true;
  floorImage_ = floor.imageIndex;
  floorPicture_ = floor.picture;
  floorName_ = floor.objectName;
  if (bands_.count() > 0) {
    TouchPart(&LevelChange::bands, bands_);
    bands_.clear();
  }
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
    pending_ = HistoryStep{std::string(name), std::string(mergeKey), {}};
    step_ = &pending_;
    serial_ = ++lastSerial_;
  }
}

namespace {

template <typename T>
void Settle(PartChange<T>& part, const T& now) {
  if (!part.before) return;
  if (*part.before == now) {
    part.before.reset();
    part.after.reset();
  } else {
    part.after = now;
  }
}

}  // namespace

void LevelDocument::FinishStep() {
  {
    LevelChange& change = step_->change;
    std::size_t kept = 0;
    for (CellChange& entry : change.cells) {
      const auto k = static_cast<std::size_t>(entry.kind);
      if (entry.after == CellChange::kPending) entry.after = change.records.Add(layers_[k][entry.index]);
      if (change.records.Same(entry.before, entry.after)) {
        stamp_[k][entry.index] = 0;  // touched again later in a merge, it gets a new entry
        continue;
      }
      slot_[k][entry.index] = static_cast<std::uint32_t>(kept);
      change.cells[kept++] = entry;
    }
    change.cells.resize(kept);
    Settle(change.size, size_);
    Settle(change.settings, settings_);
    Settle(change.functions, functions_);
    Settle(change.bands, bands_);
    Settle(change.referrers, referrers_);
    const bool merged = step_ != &pending_;
    const bool mergeable = !step_->mergeKey.empty();
    if (change.empty()) {
      if (merged) history_.PopEmptyTop();
    } else {
      if (!merged) {
        history_.Push(std::move(pending_));
        pushedSerial_ = serial_;
      }
      if (mergeable) history_.OpenMerge();
    }
    step_ = nullptr;
    pending_ = HistoryStep{};
  }
  if (cleanAtEnd_) history_.MarkClean();
  cleanAtEnd_ = false;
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

AppliedStep LevelDocument::Apply(const HistoryStep& step, bool forward) {
  AppliedStep applied;
  applied.name = step.name;
  const LevelChange& change = step.change;
  applied.cells.reserve(change.cells.size());
  for (const CellChange& entry : change.cells) {
    change.records.Unpack(forward ? entry.after : entry.before,
                          layers_[static_cast<std::size_t>(entry.kind)][entry.index]);
    touched_[entry.index] = 1;
    applied.cells.push_back(entry.index);
  }
  auto restore = [forward](const auto& part, auto& into) {
    if (!part.touched()) return false;
    into = forward ? *part.after : *part.before;
    return true;
  };
  applied.size = restore(change.size, size_);
  applied.settings = restore(change.settings, settings_);
  applied.functions = restore(change.functions, functions_);
  applied.bands = restore(change.bands, bands_);
  applied.referrers = restore(change.referrers, referrers_);
  return applied;
}

std::optional<AppliedStep> LevelDocument::Undo() {
  if (depth_ > 0) return std::nullopt;
  const HistoryStep* step = history_.Undo();
  if (!step) return std::nullopt;
  return Apply(*step, false);
}

std::optional<AppliedStep> LevelDocument::Redo() {
  if (depth_ > 0) return std::nullopt;
  const HistoryStep* step = history_.Redo();
  if (!step) return std::nullopt;
  return Apply(*step, true);
}

}  // namespace quarrion
