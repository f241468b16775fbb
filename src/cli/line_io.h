// Buffered line input and output for batch runs of many lines.
#ifndef ZARVO_CLI_LINE_IO_H_
#define ZARVO_CLI_LINE_IO_H_

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

// Reads lines from a stream in large blocks. A line ends with LF or CR LF;
// the last line may lack its end. A UTF-8 byte-order mark at the start of
// the stream is skipped.
class LineReader {
 public:
  explicit LineReader(std::FILE* stream);

  // The next line without its end, valid until the next call; false at the
  // end of the input or after a read error (see Failed).
  bool Next(std::string_view* line);
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  std::FILE* stream_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string carry_;  // a line that spans two blocks
  bool at_start_ = true;
  bool eof_ = false;
  bool failed_ = false;
};

// Collects output and writes it in large blocks, never flushing per line.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* stream);
  ~OutputBuffer();

  std::string& text() { return text_; }
  // Writes the collected text once enough has come together.
  void MaybeFlush() {
    if (text_.size() >= kBlock) Flush();
  }
  void Flush();
  // Flushes and reports whether everything was written.
  bool Finish();
  // A write has failed (a closed pipe, a full disk): the run stops reading.
  bool Failed() const { return failed_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  std::FILE* stream_;
  std::string text_;
  bool failed_ = false;
};

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_LINE_IO_H_
