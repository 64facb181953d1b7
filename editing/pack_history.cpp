#include "editing/pack_history.h"

#include <algorithm>

#include "levelfile/pack_edit.h"

namespace quarrion {
namespace {

// The entry's number in the index, or 0 with why.
int Find(std::string_view index, const std::string& text, std::string& error) {
  const int n = FindPackEntryText(index, text);
  if (n == 0) error = "the entry is no longer in the pack";
  return n;
}

}  // namespace

std::string PackStepName(const PackStep& step) {
  switch (step.kind) {
    case PackStep::Kind::Move: return "Move in Pack";
    case PackStep::Kind::Remove: return "Remove from Pack";
    case PackStep::Kind::ParTime: return "Par Time";
  }
  return {};
}

std::optional<std::string> UndoPackStepOn(const PackStep& step, std::string_view index, std::string& error) {
  switch (step.kind) {
    case PackStep::Kind::Move: {
      const int n = Find(index, step.before, error);
      if (n == 0) return std::nullopt;
      // Back to its old number, or as near as the pack now allows.
      return MoveInPackIndex(index, n, std::min(step.from, PackEntryCount(index)), error);
    }
    case PackStep::Kind::Remove:
      return InsertIntoPackIndex(index, std::min(step.from, PackEntryCount(index) + 1), step.before, error);
    case PackStep::Kind::ParTime: {
      const int n = Find(index, step.after, error);
      if (n == 0) return std::nullopt;
      return ReplacePackEntryText(index, n, step.before, error);
    }
  }
  return std::nullopt;
}

std::optional<std::string> RedoPackStepOn(const PackStep& step, std::string_view index, std::string& error) {
  switch (step.kind) {
    case PackStep::Kind::Move: {
      const int n = Find(index, step.before, error);
      if (n == 0) return std::nullopt;
      return MoveInPackIndex(index, n, std::min(step.to, PackEntryCount(index)), error);
    }
    case PackStep::Kind::Remove: {
      const int n = Find(index, step.before, error);
      if (n == 0) return std::nullopt;
      return RemoveFromPackIndex(index, n, error);
    }
    case PackStep::Kind::ParTime: {
      const int n = Find(index, step.before, error);
      if (n == 0) return std::nullopt;
      return ReplacePackEntryText(index, n, step.after, error);
    }
  }
  return std::nullopt;
}

void PackHistory::Record(PackStep step) {
  undo_.push_back(std::move(step));
  redo_.clear();
}

void PackHistory::Undone() {
  if (undo_.empty()) return;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
}

void PackHistory::Redone() {
  if (redo_.empty()) return;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
}

void PackHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace quarrion
