#include "model/object_name.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "model/text_util.h"

namespace quarrion {

namespace {

// The names by number, in blocks that never move once made, so a name is
// read without the lock; new names are added under it.
class NamePool {
 public:
  static constexpr std::size_t kBlock = 1024;
  static constexpr std::size_t kBlocks = 4096;  // four million names

  std::uint32_t NumberOf(std::string_view name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto found = numbers_.find(name); found != numbers_.end()) return found->second;
    if (next_ >= kBlock * kBlocks) return 0;  // not to be reached: names come from tile sets
    const std::uint32_t number = next_++;
    std::atomic<std::string*>& block = blocks_[number / kBlock];
    if (!block.load(std::memory_order_relaxed)) block.store(new std::string[kBlock], std::memory_order_release);
    std::string& stored = block.load(std::memory_order_relaxed)[number % kBlock];
    stored = name;
    numbers_.emplace(std::string_view(stored), number);
    return number;
  }

  std::string_view NameOf(std::uint32_t number) const {
    return blocks_[number / kBlock].load(std::memory_order_acquire)[number % kBlock];
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string_view, std::uint32_t> numbers_;  // views of the stored names
  std::array<std::atomic<std::string*>, kBlocks> blocks_{};
  std::uint32_t next_ = 1;  // 0 is the empty name
};

NamePool& Pool() {
  static NamePool pool;
  return pool;
}

}  // namespace

ObjectName::ObjectName(std::string_view name) {
  name = name.substr(0, CharacterPrefix(name, kCapacity));
  if (!name.empty()) id_ = Pool().NumberOf(name);
}

std::string_view ObjectName::view() const { return id_ == 0 ? std::string_view() : Pool().NameOf(id_); }

}  // namespace quarrion
