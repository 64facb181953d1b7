#pragma once
// The undo history: a stack of named steps, each holding what one user intent
// changed, and a clean mark that says whether the level differs from what was
// last written or read. The history only keeps the steps in order; what a
// step holds and how it is applied is the document's business.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "model/level_change.h"

namespace quarrion {

struct HistoryStep {
  std::string name;
  // Steps with the same non-empty key follow each other into one step while
  // the merge stays open (a drag, a run of typing in one field).
  std::string mergeKey;
  LevelChange change;
};

class History {
 public:
  static constexpr int kMaxSteps = 200;

  // A new step on top; the steps that could be redone are gone, and beyond
  // kMaxSteps the oldest is dropped and handed back, so its room can serve again.
  HistoryStep Push(HistoryStep step);
  HistoryStep Push(std::string name, std::string mergeKey) {
    return Push(HistoryStep{std::move(name), std::move(mergeKey), {}});
  }
  // Whether the next Push drops the oldest step.
  bool full() const { return done_ >= kMaxSteps; }
  // The top step when the next step with this key should go into it, else nullptr.
  HistoryStep* MergeTarget(std::string_view mergeKey);
  // The top step is given back when it turned out to change nothing.
  void PopEmptyTop();
  // Ends the current merge: the next step starts a step of its own.
  void CloseMerge() { mergeOpen_ = false; }
  void OpenMerge() { mergeOpen_ = true; }

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < static_cast<int>(steps_.size()); }
  // The step Undo would undo and the one Redo would redo; empty names when none.
  std::string_view undoName() const { return canUndo() ? std::string_view(steps_[static_cast<std::size_t>(done_ - 1)].name) : std::string_view(); }
  std::string_view redoName() const { return canRedo() ? std::string_view(steps_[static_cast<std::size_t>(done_)].name) : std::string_view(); }
  // Moves over one step and hands it out for applying; nullptr when there is none.
  HistoryStep* Undo();
  HistoryStep* Redo();

  // The level as it is now is what was last written or read.
  void MarkClean();
  // Forgets every step; the level no longer equals any clean state the history knew.
  void Forget();
  bool modified() const { return done_ != clean_; }

  int count() const { return static_cast<int>(steps_.size()); }
  int doneCount() const { return done_; }
  // The memory the steps' changes keep.
  std::size_t MemoryBytes() const;

 private:
  std::deque<HistoryStep> steps_;
  int done_ = 0;   // steps_[0 .. done_) are done, the rest can be redone
  int clean_ = 0;  // done_ at the clean mark; -1 when no reachable state is clean
  bool mergeOpen_ = false;
};

}  // namespace quarrion
