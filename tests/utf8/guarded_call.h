// Calls a UTF-8 function into a result buffer of capacity bytes with guard
// bytes behind it, checks that none of those was written, and returns the
// code, the text up to its NUL and the length the function reported.
#ifndef ZARVO_TESTS_UTF8_GUARDED_CALL_H_
#define ZARVO_TESTS_UTF8_GUARDED_CALL_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zarvo_test {

struct Outcome {
  int32_t code;
  std::string text;
  int32_t length;
};

// call(buffer, &length) runs the function.
template <typename Call>
Outcome GuardedCall(int32_t capacity, Call call) {
  constexpr char kFill = '\x5A';
  std::vector<char> buffer(static_cast<std::size_t>(capacity) + 16, kFill);
  int32_t length = capacity;
  const int32_t code = call(buffer.data(), &length);
  for (std::size_t i = static_cast<std::size_t>(capacity); i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kFill) << "written beyond the capacity at " << i;
  }
  std::string text;
  if (capacity > 0) text.assign(buffer.data(), strnlen(buffer.data(), capacity));
  return {code, text, length};
}

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_UTF8_GUARDED_CALL_H_
