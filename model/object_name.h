#pragma once
// The name of the object a cell record holds, kept as the number of a text in
// a pool of names: a record stays a few words long, copying a name copies a
// number and comparing two names compares two numbers. The pool belongs to
// the process; it only grows, and a number, once given, always stands for the
// same text. The names are the image names of the tile set and a few the
// editor uses itself ("no item", "fl-normal"), so it stays small.
//
// Like every text field of a record, a name holds at most 31 characters; a
// longer one is cut between characters.

#include <cstdint>
#include <string>
#include <string_view>

namespace quarrion {

class ObjectName {
 public:
  static constexpr std::size_t kCapacity = 31;  // characters

  ObjectName() = default;  // the empty name
  explicit ObjectName(std::string_view name);
  ObjectName& operator=(std::string_view name) { return *this = ObjectName(name); }

  std::string_view view() const;
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return id_ == 0; }
  operator std::string_view() const { return view(); }  // NOLINT

  // The number that stands for the name; 0 for the empty name.
  std::uint32_t number() const { return id_; }
  // The name a number given out before stands for.
  static ObjectName OfNumber(std::uint32_t number) {
    ObjectName name;
    name.id_ = number;
    return name;
  }

  friend bool operator==(ObjectName a, ObjectName b) { return a.id_ == b.id_; }
  friend bool operator==(ObjectName a, std::string_view b) { return a.view() == b; }

 private:
  std::uint32_t id_ = 0;
};

}  // namespace quarrion
