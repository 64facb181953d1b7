#include "model/level_function.h"

#include "model/log.h"

namespace quarrion {

int CountSetsUsed(const LevelFunction& function) {
  int used = 0;
  for (int set = 0; set < kSetsPerFunction; ++set) {
    bool any = false;
    for (int slot = 0; slot < kSlotsPerSet; ++slot)
      if (!function.command[static_cast<std::size_t>(EntryIndex(slot, set))].empty()) any = true;
    if (!any) break;
    ++used;
  }
  return used;
}

FunctionList::FunctionList(const FunctionList& other) { *this = other; }

FunctionList& FunctionList::operator=(const FunctionList& other) {
  if (this == &other) return *this;
  records_.clear();
  records_.reserve(other.records_.size());
  for (const auto& record : other.records_) records_.push_back(std::make_unique<LevelFunction>(*record));
  return *this;
}

bool operator==(const FunctionList& a, const FunctionList& b) {
  if (a.count() != b.count()) return false;
  for (int i = 0; i < a.count(); ++i)
    if (!(a.at(i) == b.at(i))) return false;
  return true;
}

LevelFunction& FunctionList::Create(Log& log) {
  auto record = std::make_unique<LevelFunction>();
  record->number = count() + 1;
  log.Append("newFunction()");
  records_.push_back(std::move(record));
  return *records_.back();
}

LevelFunction* FunctionList::FindByName(std::string_view name) {
  for (auto& record : records_)
    if (record->name.view() == name) return record.get();
  return nullptr;
}

const LevelFunction* FunctionList::FindByName(std::string_view name) const {
  return const_cast<FunctionList*>(this)->FindByName(name);
}

}  // namespace quarrion
