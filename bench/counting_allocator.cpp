// Global operator new and delete replaced for the benchmark binary: each
// allocation is counted on its thread (a thread_local without a destructor),
// then served by malloc. Kept in a file of its own so that the compiler does
// not inline the pairs into their callers.
#include "counting_allocator.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t t_allocations = 0;
}  // namespace

int64_t zarvo_bench::ThreadAllocations() { return t_allocations; }

void* operator new(std::size_t size) {
  ++t_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++t_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
