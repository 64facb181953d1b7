#pragma once
// What a reading says about the lines of its file, kept in proportion to the
// file whatever the file holds: a note keeps a short excerpt of its line, and
// only the first thousand notes of a reading are kept; the rest are counted.
// A hostile line can be megabytes long and give a note for every few bytes
// of it, so neither a whole line nor every note may be kept.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

// A line the reader passed over, or could use only in part, and why.
struct ReaderNote {
  int line = 0;      // from 1; 0 for the file as a whole
  std::string text;  // the line's excerpt
  std::string why;
};

// Counts what a reading says and tells whether it is still among the first
// kKept, the ones that are kept (notes, log lines).
class KeptCount {
 public:
  static constexpr std::size_t kKept = 1000;

  // Counts one more; true while it is among the kept ones.
  bool Take() { return ++count_ <= kKept; }
  std::size_t count() const { return count_; }
  // How many were counted past the kept ones.
  std::size_t more() const { return count_ > kKept ? count_ - kKept : 0; }

 private:
  std::size_t count_ = 0;
};

class ReaderNotes {
 public:
  static constexpr std::size_t kKept = KeptCount::kKept;
  static constexpr std::size_t kExcerptBytes = 120;

  void Add(int line, std::string_view text, std::string_view why);

  const std::vector<ReaderNote>& kept() const { return kept_; }
  // Every note of the reading, the kept ones and the ones past them.
  std::size_t count() const { return count_.count(); }
  std::size_t more() const { return count_.more(); }
  bool empty() const { return count() == 0; }

 private:
  std::vector<ReaderNote> kept_;
  KeptCount count_;
};

// The first bytes of a text, with "..." after a cut; the cut never falls
// inside a UTF-8 sequence.
std::string Excerpt(std::string_view text, std::size_t bytes = ReaderNotes::kExcerptBytes);

// "and N more lines like these", for what was counted but not kept.
std::string MoreLinesLikeThese(std::size_t more);

}  // namespace quarrion
