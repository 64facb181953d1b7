#pragma once
// An ordered list of texts with the operations the editor relies on: append at
// the end (never sorted), read by position, count, insert and erase at a
// position, empty, and find the first entry equal to a whole text ignoring
// letter case. A position in a list often indexes a parallel table.

#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

class TextList {
 public:
  void append(std::string_view text) { items_.emplace_back(text); }
  // The text at a position, or the empty text when the position is not in the list.
  const std::string& at(int position) const;
  bool contains(int position) const { return position >= 0 && position < count(); }
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  // Inserts before the entry at position; a position past the end appends.
  void insert(int position, std::string_view text);
  void erase(int position);
  void clear() { items_.clear(); }
  // The first position whose text equals the whole text, letter case ignored (ASCII); -1 when none.
  int find(std::string_view text) const;

  const std::vector<std::string>& items() const { return items_; }
  friend bool operator==(const TextList&, const TextList&) = default;

 private:
  std::vector<std::string> items_;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace quarrion
