/*
 * Splits a stdio stream into lines block by block and gathers output text for bulk writes. Next
 * refills the buffer through Fill and hands out a view into that buffer, or into carry_ when the
 * line crosses a block edge. Both classes latch a stream failure in failed_.
 */
#include "cli/line_io.h"

#include <cstring>

namespace zarvo::cli {

namespace {
constexpr std::size_t kReadBlock = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}
}  // namespace

LineReader::LineReader(std::FILE* stream) : stream_(stream), buffer_(kReadBlock) {}

bool LineReader::Fill() {
  // Both offsets are 0 once eof_ is set, so further calls to Next keep returning false without
  // reading again.
  if (eof_) return false;
  begin_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), stream_);
  if (end_ == 0) {
    eof_ = true;
    if (std::ferror(stream_)) failed_ = true;
    return false;
  }
  return true;
}

bool LineReader::Next(std::string_view* line) {
  carry_.clear();
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      // End of input: a last line without its end, if any.
      if (carry_.empty() || failed_) return false;
      *line = WithoutCr(carry_);
      return true;
    }
    if (at_start_) {
      // fread fills a whole block unless the input ends first, so the first
      // block holds the whole mark when there is one.
      const std::string_view block(buffer_.data() + begin_, end_ - begin_);
      if (block.starts_with(kByteOrderMark)) begin_ += kByteOrderMark.size();
      at_start_ = false;
      // Going round again matters when the mark was the whole input: begin_ then equals end_ and
      // nothing is left to scan.
      continue;
    }
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* newline = std::memchr(start, '\n', available);
    if (newline == nullptr) {
      // The tail must be copied out because the next Fill overwrites the buffer.
      carry_.append(start, available);
      begin_ = end_;
      continue;
    }
    const std::size_t length = static_cast<const char*>(newline) - start;
    begin_ += length + 1;
    if (carry_.empty()) {
      *line = WithoutCr(std::string_view(start, length));
    } else {
      // If "ab\r" ended the last block and this one starts with "\n", length is 0 and the CR is
      // stripped from carry_.
      carry_.append(start, length);
      *line = WithoutCr(carry_);
    }
    return true;
  }
}

OutputBuffer::OutputBuffer(std::FILE* stream) : stream_(stream) { text_.reserve(2 * kBlock); }

OutputBuffer::~OutputBuffer() { Flush(); }

void OutputBuffer::Flush() {
  if (!text_.empty() && !failed_) {
    if (std::fwrite(text_.data(), 1, text_.size(), stream_) != text_.size()) failed_ = true;
  }
  // Dropped even after a failed write, so the text cannot pile up.
  text_.clear();
}

bool OutputBuffer::Finish() {
  Flush();
  if (std::fflush(stream_) != 0 || std::ferror(stream_)) failed_ = true;
  return !failed_;
}

}  // namespace zarvo::cli
