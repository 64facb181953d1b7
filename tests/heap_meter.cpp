#include "heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_allocated{0};

// Sizes as the allocator gives them, the same at the new and at the delete.
void* Take(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) return nullptr;
  const std::size_t bytes = malloc_usable_size(block);
  g_allocated.fetch_add(bytes, std::memory_order_relaxed);
  const std::size_t held = g_held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  while (held > peak && !g_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
  }
  return block;
}

void Give(void* block) {
  if (!block) return;
  g_held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  void* block = Take(size);
  if (!block) throw std::bad_alloc();
  return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Give(block); }

namespace quarrion::testing {

HeapMeter::HeapMeter()
    : heldAtStart_(g_held.load(std::memory_order_relaxed)),
      allocatedAtStart_(g_allocated.load(std::memory_order_relaxed)) {
  g_peak.store(heldAtStart_, std::memory_order_relaxed);
}

std::size_t HeapMeter::peak() const {
  const std::size_t peak = g_peak.load(std::memory_order_relaxed);
  return peak > heldAtStart_ ? peak - heldAtStart_ : 0;
}

std::size_t HeapMeter::allocated() const { return g_allocated.load(std::memory_order_relaxed) - allocatedAtStart_; }

}  // namespace quarrion::testing
