#include "model/history.h"

namespace quarrion {

HistoryStep History::Push(HistoryStep step) {
  if (clean_ > done_) clean_ = -1;  // the clean state was among the steps given up
  steps_.resize(static_cast<std::size_t>(done_));
  HistoryStep dropped;
  if (static_cast<int>(steps_.size()) >= kMaxSteps) {
    dropped = std::move(steps_.front());
    steps_.pop_front();
    --done_;
    clean_ = clean_ > 0 ? clean_ - 1 : -1;
  }
  steps_.push_back(std::move(step));
  ++done_;
  mergeOpen_ = false;
  return dropped;
}

HistoryStep* History::MergeTarget(std::string_view mergeKey) {
  if (!mergeOpen_ || mergeKey.empty() || !canUndo() || canRedo()) return nullptr;
  HistoryStep& top = steps_[static_cast<std::size_t>(done_ - 1)];
  return top.mergeKey == mergeKey ? &top : nullptr;
}

void History::PopEmptyTop() {
  if (!canUndo() || canRedo()) return;
  steps_.pop_back();
  --done_;
  mergeOpen_ = false;
  // A clean mark on the step that changed nothing was a mark on the state below it.
  if (clean_ > done_) clean_ = done_;
}

HistoryStep* History::Undo() {
  mergeOpen_ = false;
  if (!canUndo()) return nullptr;
  --done_;
  return &steps_[static_cast<std::size_t>(done_)];
}

HistoryStep* History::Redo() {
  mergeOpen_ = false;
  if (!canRedo()) return nullptr;
  ++done_;
  return &steps_[static_cast<std::size_t>(done_ - 1)];
}

void History::MarkClean() {
  clean_ = done_;
  mergeOpen_ = false;
}

void History::Forget() {
  steps_.clear();
  done_ = 0;
  clean_ = -1;
  mergeOpen_ = false;
}

std::size_t History::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const HistoryStep& step : steps_) bytes += sizeof step + step.name.capacity() + step.change.MemoryBytes();
  return bytes;
}

}  // namespace quarrion
