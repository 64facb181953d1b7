#pragma once
// The Level Pack window's own history: each change of the pack index is one
// step ("Move in Pack", "Remove from Pack", "Par Time"), apart from the
// level's history; a pack step never marks the level modified. A step names
// its entry by the entry's bytes, not by its number, so it is undone on the
// index as it is then, even after another program changed other entries.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarrion {

struct PackStep {
  enum class Kind { Move, Remove, ParTime };
  Kind kind = Kind::Move;
  std::filesystem::path index;
  // Move: the entry went from `from` to `to`. Remove: entry `from` was
  // `before`. Par time: entry `from` was `before` and became `after`.
  int from = 0, to = 0;
  std::string before, after;
};

// "Move in Pack", "Remove from Pack" or "Par Time".
std::string PackStepName(const PackStep& step);

// The new index text that undoes the step on this index text, or nothing
// with why (its entry is no longer there).
std::optional<std::string> UndoPackStepOn(const PackStep& step, std::string_view index, std::string& error);
// The new index text that does the step again.
std::optional<std::string> RedoPackStepOn(const PackStep& step, std::string_view index, std::string& error);

class PackHistory {
 public:
  void Record(PackStep step);
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  const PackStep* nextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const PackStep* nextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  // The step was undone or redone on the file: it moves to the other stack.
  void Undone();
  void Redone();
  void Clear();

 private:
  std::vector<PackStep> undo_, redo_;
};

}  // namespace quarrion
