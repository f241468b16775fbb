// SmallText keeps its first bytes in place and moves to the heap when it
// outgrows them. The faults that matter are at that move: a text appended
// from the text's own bytes while it moves, and the copies of a text that
// has moved.
#include "core/small_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Text = zarvo::SmallText<8>;

// Every length a small append takes (the fixed-size copies of 1..16 bytes
// and the call beyond), from empty and from a text that already has bytes.
TEST(SmallText, AppendsEveryLengthInPlaceAndOnTheHeap) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t before = 0; before < 10; ++before) {
    for (std::size_t n = 0; n <= 20; ++n) {
      Text text(std::string_view(source).substr(0, before));
      text.append(std::string_view(source).substr(before, n));
      EXPECT_EQ(text.view(), std::string_view(source).substr(0, before + n))
          << "before " << before << ", appended " << n;
    }
  }
}

TEST(SmallText, AppendsItsOwnBytesWhileItMovesToTheHeap) {
  Text text("abcdef");
  text.append(text.view());  // 12 bytes: the text moves while it reads itself
  EXPECT_EQ(text.view(), "abcdefabcdef");
  text.append(text.view().substr(2, 5));  // moves again, to a larger block
  text.append(text.view());
  EXPECT_EQ(text.view(), "abcdefabcdefcdefaabcdefabcdefcdefa");
}

TEST(SmallText, AssignsAPartOfItself) {
  Text text("0123456789abcdef");  // on the heap
  text.assign(text.view().substr(3, 6));
  EXPECT_EQ(text.view(), "345678");
  text.assign(text.view().substr(0, 2));
  EXPECT_EQ(text.view(), "34");
}

TEST(SmallText, CopiesOwnTheirBytes) {
  Text on_heap("a text longer than eight bytes");
  Text copy(on_heap);
  on_heap.front() = 'A';
  on_heap.append("!");
  EXPECT_EQ(copy.view(), "a text longer than eight bytes");

  Text small("short");
  small = copy;  // a small text takes a long one
  EXPECT_EQ(small.view(), copy.view());
  small = Text("tiny");  // and a short one back
  EXPECT_EQ(small.view(), "tiny");
}

TEST(SmallText, EditsInPlace) {
  Text text("Kovalenko");
  text.erase(1, 3);
  EXPECT_EQ(text.view(), "Klenko");
  text.pop_back();
  text += '!';
  text.push_back('?');
  EXPECT_EQ(text.view(), "Klenk!?");
  EXPECT_EQ(text.find('k'), 4u);
  EXPECT_EQ(text.rfind('?'), 6u);
  EXPECT_TRUE(text.ends_with("!?"));
  text.truncate(2);
  EXPECT_EQ(text.str(), "Kl");
  text.clear();
  EXPECT_TRUE(text.empty());
}

}  // namespace
