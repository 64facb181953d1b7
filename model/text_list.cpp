#include "model/text_list.h"

namespace quarrion {

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
const std::string kNoText;
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

const std::string& TextList::at(int position) const {
  return contains(position) ? items_[static_cast<std::size_t>(position)] : kNoText;
}

void TextList::insert(int position, std::string_view text) {
  if (position < 0) position = 0;
  if (position >= count()) {
    append(text);
    return;
  }
  items_.emplace(items_.begin() + position, text);
}

void TextList::erase(int position) {
  if (contains(position)) items_.erase(items_.begin() + position);
}

int TextList::find(std::string_view text) const {
  for (int i = 0; i < count(); ++i)
    if (EqualsIgnoringCase(items_[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

}  // namespace quarrion
