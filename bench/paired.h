#pragma once
// Ours and a peer timed side by side in one loop: every round times one run
// of each, ours first in even rounds and the peer first in odd ones, so that a
// change in the machine's load or in what the caches hold falls on both
// alike. The report gives the minimum and the median of each side and their
// ratios, ours / peer, beside the goal; the goal is met when the median ratio
// is within it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarrion::bench {

inline double Minimum(std::vector<double> values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) / 2;
}

class Paired {
 public:
  using Clock = std::chrono::steady_clock;

  // One round: both run once, in turns of which goes first. A side that
  // returns a double times itself (in milliseconds), for work that has an
  // untimed part such as closing what it opened.
  template <typename Ours, typename Peer>
  void Round(Ours&& ours, Peer&& peer) {
    if (ours_.size() % 2 == 0) {
      ours_.push_back(Milliseconds(ours));
      peer_.push_back(Milliseconds(peer));
    } else {
      peer_.push_back(Milliseconds(peer));
      ours_.push_back(Milliseconds(ours));
    }
  }

  double oursMin() const { return Minimum(ours_); }
  double oursMedian() const { return Median(ours_); }
  double peerMin() const { return Minimum(peer_); }
  double peerMedian() const { return Median(peer_); }
  double ratioMin() const { return peerMin() > 0 ? oursMin() / peerMin() : 0; }
  double ratioMedian() const { return peerMedian() > 0 ? oursMedian() / peerMedian() : 0; }

  // Counters ours_min_ms, ours_median_ms, <peer>_min_ms, <peer>_median_ms,
  // ratio_min, ratio_median and goal, and a label that says what was
  // compared and whether the goal was met (goal 0: a ratio for scale only).
  void Report(benchmark::State& state, const std::string& peerName, const std::string& what, double goal) const {
    state.counters["ours_min_ms"] = oursMin();
    state.counters["ours_median_ms"] = oursMedian();
    state.counters[peerName + "_min_ms"] = peerMin();
    state.counters[peerName + "_median_ms"] = peerMedian();
    state.counters["ratio_min"] = ratioMin();
    state.counters["ratio_median"] = ratioMedian();
    char verdict[96];
    if (goal > 0) {
      state.counters["goal"] = goal;
      std::snprintf(verdict, sizeof verdict, ", goal <= %.2f: %s", goal, ratioMedian() <= goal ? "met" : "MISSED");
    } else {
      verdict[0] = '\0';
    }
    state.SetLabel(what + verdict);
  }

 private:
  template <typename Work>
  static double Milliseconds(Work&& work) {
    if constexpr (std::is_same_v<std::invoke_result_t<Work>, double>) {
      return std::forward<Work>(work)();
    } else {
      const auto t0 = Clock::now();
      std::forward<Work>(work)();
      return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
  }

  std::vector<double> ours_;
  std::vector<double> peer_;
};

}  // namespace quarrion::bench
