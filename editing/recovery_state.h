#pragma once
// Where the recovery copy is kept and what this run's copy holds
// (editing/recovery_copy.h).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace quarrion {

struct RecoveryState {
  using Time = std::chrono::steady_clock::time_point;
  // Where the recovery copy is kept; empty keeps none.
  std::filesystem::path directory;
  // The level's revision the copy holds; nothing while there is no copy.
  std::optional<std::uint64_t> copied;
  // The revision last looked at, and when it was first seen.
  std::uint64_t seen = 0;
  Time lastChange;
  // Since when the copy has lacked a change of the level.
  std::optional<Time> lackingSince;
  // When the last write failed; it is tried again after a while.
  std::optional<Time> failedAt;
  bool failureLogged = false;
};

}  // namespace quarrion
