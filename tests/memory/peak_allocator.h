// The heap in use and its peak, counted by the test program's operator new
// and delete (peak_allocator.cpp).
#ifndef ZARVO_TESTS_MEMORY_PEAK_ALLOCATOR_H_
#define ZARVO_TESTS_MEMORY_PEAK_ALLOCATOR_H_

#include <cstddef>

namespace zarvo_test {

// The bytes allocated by operator new and not yet freed.
std::size_t HeapInUse();
// The most HeapInUse() has been since the last ResetHeapPeak().
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_MEMORY_PEAK_ALLOCATOR_H_
