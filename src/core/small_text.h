// A growing text that keeps its first bytes in place: the working texts of
// a declension (stems, declined words, a declined full name) fit there, so
// that an ordinary request allocates nothing. A longer text moves to the
// heap once and goes on growing there.
#ifndef ZARVO_CORE_SMALL_TEXT_H_
#define ZARVO_CORE_SMALL_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zarvo {

template <std::size_t kInPlace>
class SmallText {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  SmallText() = default;
  explicit SmallText(std::string_view text) { append(text); }
  SmallText(const SmallText& other) { append(other.view()); }
  SmallText& operator=(const SmallText& other) {
    if (this != &other) assign(other.view());
    return *this;
  }
  ~SmallText() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_; }
  char* data() { return data_; }
  char* begin() { return data_; }
  char* end() { return data_ + size_; }
  char& operator[](std::size_t i) { return data_[i]; }
  char operator[](std::size_t i) const { return data_[i]; }
  char& front() { return data_[0]; }
  char back() const { return data_[size_ - 1]; }
  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: used as a text
  std::string str() const { return std::string(view()); }

  // text may view this text itself.
  SmallText& append(std::string_view text) {
    if (size_ + text.size() > capacity_) text = Grow(size_ + text.size(), text);
    Append(data_ + size_, text);
    size_ += text.size();
    return *this;
  }
  SmallText& operator+=(char c) {
    push_back(c);
    return *this;
  }
  void push_back(char c) {
    if (size_ == capacity_) Grow(size_ + 1, {});
    data_[size_++] = c;
  }
  SmallText& assign(std::string_view text) {
    if (text.size() > capacity_) text = Grow(text.size(), text);
    Move(data_, text);
    size_ = text.size();
    return *this;
  }
  // Makes room for n bytes, so that the text grows up to them in its block.
  void reserve(std::size_t n) {
    if (n > capacity_) Grow(n, {});
  }
  // Lengthens the text by n bytes that the caller writes (or truncates
  // away), and returns where they begin.
  char* extend_for_overwrite(std::size_t n) {
    reserve(size_ + n);
    char* const at = data_ + size_;
    size_ += n;
    return at;
  }
  static constexpr std::size_t in_place_size() { return kInPlace; }
  void pop_back() { --size_; }
  // Shortens the text to n bytes (n at most its size).
  void truncate(std::size_t n) { size_ = n; }
  void clear() { size_ = 0; }
  void erase(std::size_t at, std::size_t n) {
    std::memmove(data_ + at, data_ + at + n, size_ - at - n);
    size_ -= n;
  }

  bool ends_with(std::string_view tail) const { return view().ends_with(tail); }
  std::size_t find(char c) const { return view().find(c); }
  std::size_t rfind(char c) const { return view().rfind(c); }

 private:
  // Copies text to to, which may overlap it.
  static void Move(char* to, std::string_view text) {
    if (!text.empty()) std::memmove(to, text.data(), text.size());
  }

  // Copies text to to, past its end. Endings and stems are a few bytes
  // long: up to 16 are copied as two blocks of fixed size that may overlap
  // each other, in place of a call of memcpy.
  static void Append(char* to, std::string_view text) {
    const std::size_t n = text.size();
    const char* from = text.data();
    if (n >= 8 && n <= 16) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n >= 2 && n < 4) {
      std::memcpy(to, from, 2);
      std::memcpy(to + n - 2, from + n - 2, 2);
    } else if (n == 1) {
      *to = *from;
    } else if (n > 16) {
      std::memcpy(to, from, n);
    }
  }

  // Moves the text to a heap block of at least need bytes; returns pending,
  // re-pointed into the new block when it viewed the old one.
  std::string_view Grow(std::size_t need, std::string_view pending) {
    std::size_t capacity = capacity_ * 2;
    if (capacity < need) capacity = need;
    // Left unwritten (new char[], as make_unique_for_overwrite, which
    // Emscripten's libc++ lacks): the pages of a long block become
    // resident only as the text reaches them.
    std::unique_ptr<char[]> block(new char[capacity]);
    std::memcpy(block.get(), data_, size_);
    const auto old = reinterpret_cast<std::uintptr_t>(data_);
    const auto at = reinterpret_cast<std::uintptr_t>(pending.data());
    if (at >= old && at < old + capacity_) {
      // Re-point the pending text into the new block.
      pending = std::string_view(block.get() + (at - old), pending.size());
    }
    heap_ = std::move(block);  // a previous heap block is released only now
    data_ = heap_.get();
    capacity_ = capacity;
    return pending;
  }

  char* data_ = in_place_;
  std::size_t size_ = 0;
  std::size_t capacity_ = kInPlace;
  std::unique_ptr<char[]> heap_;
  char in_place_[kInPlace];
};

}  // namespace zarvo

#endif  // ZARVO_CORE_SMALL_TEXT_H_
