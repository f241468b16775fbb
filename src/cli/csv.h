// CSV as spreadsheets write it (RFC 4180): records of fields split by a
// separator; a field in double quotes may hold the separator, line breaks
// and doubled quotes (""). Records end with CR LF, LF or CR.
#ifndef ZARVO_CLI_CSV_H_
#define ZARVO_CLI_CSV_H_

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::cli {

// What went wrong in a record. The record is still returned whole: its
// fields as far as they could be read, and its bytes as they came.
enum class CsvProblem {
  kNone,
  kUnclosedQuote,  // a quoted field runs to the end of the input
  kAfterQuote,     // a character other than a separator or a line end
                   // follows a closing quote; it is kept in the field
};

class CsvReader {
 public:
  // skip_utf8_mark: a UTF-8 byte-order mark at the start is not data.
  CsvReader(std::FILE* stream, char separator, bool skip_utf8_mark);

  // Reads the next record; false at the end of the input or after a read
  // error (see Failed). The fields are valid until the next call.
  bool Next();

  std::span<const std::string> fields() const { return {fields_.data(), count_}; }
  // The record's bytes without its line end.
  std::string_view raw() const { return raw_; }
  // An empty line: no field and no byte.
  bool empty_line() const { return raw_.empty(); }
  // The line of the input where the record starts (1 for the first).
  unsigned long long line() const { return line_; }
  CsvProblem problem() const { return problem_; }
  // For kUnclosedQuote: the line where the quoted field starts.
  unsigned long long quote_line() const { return quote_line_; }
  // For kAfterQuote: the field (from 1) whose closing quote is followed by
  // something else.
  std::size_t stray_field() const { return stray_field_; }
  // The line end the first record had ("\r\n" or "\n"); "\n" until then.
  std::string_view line_end() const { return line_end_; }
  bool Failed() const { return failed_; }

 private:
  int Get();        // the next byte, or EOF
  void Unget();     // gives the last byte back (once)
  std::string& NewField();
  void NoteLineEnd(std::string_view end);

  std::FILE* stream_;
  char separator_;
  bool skip_mark_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_start_ = true;
  bool failed_ = false;

  std::vector<std::string> fields_;  // kept, so that their capacity is reused
  std::size_t count_ = 0;
  std::string raw_;
  unsigned long long line_ = 0;
  unsigned long long next_line_ = 1;
  unsigned long long quote_line_ = 0;
  CsvProblem problem_ = CsvProblem::kNone;
  std::size_t stray_field_ = 0;
  std::string_view line_end_ = "\n";
  bool line_end_known_ = false;
};

// Appends field to *out as a CSV field: in double quotes, with its quotes
// doubled, when it holds the separator, a quote, CR or LF; else as it is.
void AppendCsvField(std::string_view field, char separator, std::string* out);

}  // namespace zarvo::cli

#endif  // ZARVO_CLI_CSV_H_
