#pragma once
// How much of the heap a piece of work takes: the most it held at once and
// all it allocated, counted by the operator new of heap_meter.cpp, which only
// the program of the memory tests links. A bound on what a work holds at
// once bounds its memory; a bound on all it allocated shows that no step of
// it copies something that grows, without timing anything.

#include <cstddef>

namespace quarrion::testing {

class HeapMeter {
 public:
  // Measures from now; one meter at a time.
  HeapMeter();
  // The most the heap held at once since the start, beyond what it held then.
  std::size_t peak() const;
  // Every byte allocated since the start, freed or not.
  std::size_t allocated() const;

 private:
  std::size_t heldAtStart_;
  std::size_t allocatedAtStart_;
};

}  // namespace quarrion::testing
