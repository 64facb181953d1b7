#pragma once
// Where the parts of a level stood in the file it was read from: the reader
// notes the line of each object, band, function and function command, so a
// report about the level can point at the line to mend. Line numbers count
// from 1; 0 means the part did not come from the file.

#include <unordered_map>
#include <vector>

#include "model/level_function.h"
#include "model/level_model.h"

namespace quarrion {

class SourceLines {
 public:
  void Object(ObjectKind kind, int cell, int line) { objects_[ObjectKey(kind, cell)] = line; }
  void Band(int band, int line) { Put(bands_, band, line); }
  void Function(int position, int line) {
    Put(functions_, position, line);
    current = position;
  }
  void Entry(int function, int entry, int line) {
    if (function >= 0) entries_[static_cast<long>(function) * kEntriesPerFunction + entry] = line;
  }

  int object(ObjectKind kind, int cell) const { return Find(objects_, ObjectKey(kind, cell)); }
  int band(int band) const { return At(bands_, band); }
  int function(int position) const { return At(functions_, position); }
  int entry(int function, int entry) const {
    return Find(entries_, static_cast<long>(function) * kEntriesPerFunction + entry);
  }

  // The function whose block is being read; -1 for a block that is passed over.
  int current = -1;

 private:
  static long ObjectKey(ObjectKind kind, int cell) { return static_cast<long>(kind) * kCellCount + cell; }
  static void Put(std::vector<int>& lines, int at, int line) {
    if (at < 0) return;
    if (static_cast<std::size_t>(at) >= lines.size()) lines.resize(static_cast<std::size_t>(at) + 1, 0);
    lines[static_cast<std::size_t>(at)] = line;
  }
  static int At(const std::vector<int>& lines, int at) {
    return at >= 0 && static_cast<std::size_t>(at) < lines.size() ? lines[static_cast<std::size_t>(at)] : 0;
  }
  static int Find(const std::unordered_map<long, int>& lines, long key) {
    const auto it = lines.find(key);
    return it == lines.end() ? 0 : it->second;
  }

  std::unordered_map<long, int> objects_;
  std::unordered_map<long, int> entries_;
  std::vector<int> bands_;
  std::vector<int> functions_;
};

}  // namespace quarrion
