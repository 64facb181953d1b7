#pragma once
// Level functions: up to 4 sets of 8 commands each, called by switches and
// timers through their "callback" action. Entry e = 4 * slot + set.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "model/fixed_text.h"

namespace quarrion {

class Log;

constexpr int kSetsPerFunction = 4;
constexpr int kSlotsPerSet = 8;
constexpr int kEntriesPerFunction = kSetsPerFunction * kSlotsPerSet;

constexpr int EntryIndex(int slot, int set) { return kSetsPerFunction * slot + set; }

struct LevelFunction {
  Text32 name;
  std::array<Text32, kEntriesPerFunction> command;
  std::array<Text32, kEntriesPerFunction> target;
  std::array<Text32, kEntriesPerFunction> param1;
  std::array<Text32, kEntriesPerFunction> param2;
  int number = 0;
  int setsUsed = 0;

  friend bool operator==(const LevelFunction&, const LevelFunction&) = default;
};

// The number of leading sets that hold at least one command word.
int CountSetsUsed(const LevelFunction& function);

// The level's functions in creation order. The list grows as needed: the room
// for 64 set aside at start-up is only a starting size.
class FunctionList {
 public:
  FunctionList() { records_.reserve(kInitialRoom); }
  // Copies are deep: the history keeps the list as it was before and after a step.
  FunctionList(const FunctionList& other);
  FunctionList& operator=(const FunctionList& other);
  FunctionList(FunctionList&&) noexcept = default;
  FunctionList& operator=(FunctionList&&) noexcept = default;
  friend bool operator==(const FunctionList& a, const FunctionList& b);

  // Appends a new empty record numbered count + 1 and logs "newFunction()".
  LevelFunction& Create(Log& log);
  // The first record whose name equals the text exactly, or nullptr.
  LevelFunction* FindByName(std::string_view name);
  const LevelFunction* FindByName(std::string_view name) const;
  void FreeAll() { records_.clear(); }
  // Replaces the record at the position (which must be in the list).
  void Replace(int position, const LevelFunction& function) { at(position) = function; }

  int count() const { return static_cast<int>(records_.size()); }
  LevelFunction& at(int position) { return *records_[static_cast<std::size_t>(position)]; }
  const LevelFunction& at(int position) const { return *records_[static_cast<std::size_t>(position)]; }

  static constexpr int kInitialRoom = 64;

 private:
  std::vector<std::unique_ptr<LevelFunction>> records_;
};

}  // namespace quarrion
