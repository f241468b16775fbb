// The benchmark binaries' operator new counts the allocations of each thread.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace zarvo_bench {

// Heap allocations made so far through operator new on the calling thread.
int64_t ThreadAllocations();

// Counts the allocations of one benchmark thread from its construction to
// its destruction and reports them per call as "allocs" (summed over the
// threads, divided by all their calls).
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(ThreadAllocations()) {}
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  ~AllocationCounter() {
    state_.counters["allocs"] = benchmark::Counter(static_cast<double>(ThreadAllocations() - start_),
                                                   benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  int64_t start_;
};

}  // namespace zarvo_bench
