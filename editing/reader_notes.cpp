#include "editing/reader_notes.h"

namespace quarrion {

void ReaderNotes::Add(int line, std::string_view text, std::string_view why) {
  if (!count_.Take()) return;
  kept_.push_back(ReaderNote{line, Excerpt(text), Excerpt(why)});
}

std::string Excerpt(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  // A cut before a continuation byte (10xxxxxx) would split a character;
  // it moves back to the byte that starts it, at most three bytes, so bytes
  // that are no UTF-8 at all are cut where they stand.
  std::size_t cut = bytes;
  for (int back = 0; back < 3 && cut > 0; ++back) {
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80) break;
    --cut;
  }
  if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut = bytes;
  return std::string(text.substr(0, cut)) + "...";
}

std::string MoreLinesLikeThese(std::size_t more) {
  return "and " + std::to_string(more) + " more lines like these";
}

}  // namespace quarrion
