#pragma once
// Trying a level's logic without the game: a copy of the level on which a
// click on a switch runs its function's next set as the game would, keeping
// each function's call counter as the written Lua keeps its %flag entry.
// set_ commands place their objects in the copy, kill_ commands remove the
// stone, and each message is listed; a receiver's state follows the action
// words ("open", "close", "openclose", "on", "off", "onoff"), and a receiver
// whose own target names a level function runs it on "callback" and
// "trigger", at most 64 calls deep. What would misbehave in the game (a cell
// outside the level, an object no one is named, a stone that is not there)
// is listed as a problem with the set that ran it. The level it was copied
// from is never touched.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_model.h"

namespace quarrion {

class ImageTable;
class LevelDocument;
class NamedObjects;

constexpr int kMaxTryDepth = 64;

struct TryLine {
  enum class Kind {
    Click,    // what was clicked: "st-switch (3, 3) → opendoor"
    Set,      // the set a function runs: "opendoor: set 1"
    Command,  // a set_ or kill_ command done: "kill_stone (4, 4): st-brick removed"
    Message,  // "door1 ← openclose"
    State,    // the receiver's state after it: "door1 (5, 3): open"
    Problem,  // "problem: function opendoor: set 1, command 2: kill_stone: no stone at (4, 4)"
    Note,     // anything else worth saying: what a click without logic hit
  };
  Kind kind = Kind::Note;
  std::string text;
  friend bool operator==(const TryLine&, const TryLine&) = default;
};

enum class ReceiverState { Open, Closed, On, Off };
// "open", "closed", "on", "off": the badge on the receiver's cell.
std::string_view BadgeText(ReceiverState state);

class TryLevel {
 public:
  // Copies the level; images give set_ commands their pictures.
  TryLevel(const LevelDocument& level, const ImageTable& images);
  ~TryLevel();
  TryLevel(const TryLevel&) = delete;
  TryLevel& operator=(const TryLevel&) = delete;

  const LevelDocument& level() const { return *copy_; }

  // A click on the cell of the copy: its topmost object with a target runs
  // its function's next set, or sends its action to the object it names;
  // anything else is only named. Returns what it did, which is also
  // appended to lines().
  std::vector<TryLine> Click(int cell);

  const std::vector<TryLine>& lines() const { return lines_; }
  // The receivers' states by cell, for the badges.
  const std::map<int, ReceiverState>& states() const { return states_; }
  // The call counter of function position f, as %flag[number] holds it.
  int counter(int function) const;

 private:
  void Add(TryLine::Kind kind, std::string text);
  const NamedObjects& Names();
  // The object at the cell is about to go: the names found so far may change.
  void Removing(ObjectKind kind, int cell);
  void RunFunction(int function, int depth);
  void RunCommand(int function, int entry, int depth);
  void Receive(std::string_view name, int cell, ObjectKind kind, std::string_view message, int depth);
  bool CommandCellOf(int function, int entry, const std::string& where, int& cell);

  std::unique_ptr<LevelDocument> copy_;
  const ImageTable& images_;
  std::vector<int> counters_;  // by function position
  std::map<int, ReceiverState> states_;
  std::unique_ptr<NamedObjects> names_;  // null after a change of the copy's objects
  std::vector<TryLine> lines_;
  std::vector<TryLine>* click_ = nullptr;  // the lines of the click under way
};

}  // namespace quarrion
