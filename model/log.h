#pragma once
// The editor's log: an ordered list of one-line progress messages, without
// levels or time stamps. The log window shows it; nothing writes it to a file.

#include <functional>
#include <string_view>

#include "model/text_list.h"

namespace quarrion {

class Log {
 public:
  void Append(std::string_view line) {
    lines_.append(line);
    if (changed_) changed_();
  }
  void Clear() {
    lines_.clear();
    if (changed_) changed_();
  }
  const TextList& lines() const { return lines_; }
  // Called after every change, so a window showing the log can follow it.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  TextList lines_;
  std::function<void()> changed_;
};

}  // namespace quarrion
