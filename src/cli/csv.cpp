/*
 * Reads CSV records from a stream and writes single fields back in CSV form. Get supplies bytes
 * from a block buffer and Unget allows one byte of lookahead; Next feeds them to a four-state
 * machine that ends a record at a line end outside quotes. The decoded fields and the raw bytes
 * are collected side by side, so a caller can still pass on a malformed record as it came. A
 * malformed quote is noted in the record and reading goes on.
 */
#include "cli/csv.h"

namespace zarvo::cli {

namespace {
constexpr std::size_t kReadBlock = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

CsvReader::CsvReader(std::FILE* stream, char separator, bool skip_utf8_mark)
    : stream_(stream), separator_(separator), skip_mark_(skip_utf8_mark), buffer_(kReadBlock) {}

// After a read error failed_ makes further calls return EOF without touching the stream again.
int CsvReader::Get() {
  if (begin_ == end_) {
    if (failed_) return EOF;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stream_);
    if (end_ == 0) {
      if (std::ferror(stream_)) failed_ = true;
      return EOF;
    }
    if (at_start_) {
      at_start_ = false;
      // fread fills a whole block unless the input ends first, so the first
      // block holds the whole mark when there is one.
      if (skip_mark_ && std::string_view(buffer_.data(), end_).starts_with(kByteOrderMark)) {
        begin_ = kByteOrderMark.size();
        // The input so far was nothing but the mark, so another block is needed. at_start_ is
        // already false, so this recursion goes one level deep.
        if (begin_ == end_) return Get();
      }
    }
  }
  // Going through unsigned char keeps the byte 0xFF, a letter in Windows-1251, distinct from EOF.
  return static_cast<unsigned char>(buffer_[begin_++]);
}

// Valid only right after a Get that returned a byte; begin_ is then at least 1, even when that
// call refilled the buffer.
void CsvReader::Unget() { --begin_; }

// Reuses a string of an earlier record when there is one. Adding a string may move the others, so
// a reference from an earlier call must not be used afterwards.
std::string& CsvReader::NewField() {
  if (count_ == fields_.size()) fields_.emplace_back();
  std::string& field = fields_[count_++];
  field.clear();
  return field;
}

// line_end_ is a view, so end must outlive the reader; the callers pass literals.
void CsvReader::NoteLineEnd(std::string_view end) {
  if (!line_end_known_) {
    line_end_ = end;
    line_end_known_ = true;
  }
}

bool CsvReader::Next() {
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };
  count_ = 0;
  raw_.clear();
  problem_ = CsvProblem::kNone;
  line_ = next_line_;
  State state = State::kFieldStart;
  std::string* field = nullptr;
  for (;;) {
    const int c = Get();
    if (c == EOF) {
      // At the end of the input, no bytes means no record. A last record without a line end is
      // still returned, and after "a," the state is kFieldStart with raw_ filled, so the empty
      // second field is added.
      if (raw_.empty() && state == State::kFieldStart) return false;
      if (state == State::kQuoted) problem_ = CsvProblem::kUnclosedQuote;
      if (state == State::kFieldStart) NewField();
      return true;
    }
    const char ch = static_cast<char>(c);
    const bool line_end = ch == '\n' || ch == '\r';
    if (line_end && state != State::kQuoted) {
      // The record ends: CR LF, LF or a lone CR.
      ++next_line_;
      if (ch == '\r') {
        const int after = Get();
        if (after == '\n') {
          NoteLineEnd("\r\n");
        } else {
          // The byte after a lone CR belongs to the next record. The CR itself is noted as "\n".
          if (after != EOF) Unget();
          NoteLineEnd("\n");
        }
      } else {
        NoteLineEnd("\n");
      }
      // An empty line has no raw bytes and so keeps zero fields.
      if (state == State::kFieldStart && !raw_.empty()) NewField();  // "a,"
      return true;
    }
    raw_.push_back(ch);
    switch (state) {
      case State::kFieldStart:
        field = &NewField();
        if (ch == '"') {
          state = State::kQuoted;
          // An earlier field of this record may have held line breaks, so the quote can open on a
          // later line than line_.
          quote_line_ = next_line_;
        } else if (ch == separator_) {
          // An empty field; the next one starts.
        } else {
          field->push_back(ch);
          state = State::kUnquoted;
        }
        break;
      case State::kUnquoted:
        // A quote inside an unquoted field is an ordinary character, as
        // spreadsheets read it (ТОВ "Зоря" typed without quoting).
        if (ch == separator_) state = State::kFieldStart;
        else field->push_back(ch);
        break;
      case State::kQuoted:
        // This quote may close the field or be the first of a doubled pair; the next byte decides.
        // The input "a""b" in its outer quotes thus gives a"b.
        if (ch == '"') {
          state = State::kQuoteInQuoted;
        } else {
          if (ch == '\n') ++next_line_;
          if (ch == '\r') {
            // A CR LF inside the field counts as one line break.
            const int after = Get();
            if (after != EOF) Unget();
            // A lone CR is counted here; for CR LF the count is left to the LF, which comes next.
            if (after != '\n') ++next_line_;
          }
          field->push_back(ch);
        }
        break;
      case State::kQuoteInQuoted:
        if (ch == '"') {
          field->push_back('"');
          state = State::kQuoted;
        } else if (ch == separator_) {
          state = State::kFieldStart;
        } else {
          // Only the first stray character is recorded. For "ab"c,d the first field becomes abc,
          // and stray_field_ is 1 because count_ already includes the current field.
          if (problem_ == CsvProblem::kNone) {
            problem_ = CsvProblem::kAfterQuote;
            stray_field_ = count_;
          }
          field->push_back(ch);
          state = State::kUnquoted;
        }
        break;
    }
  }
}

void AppendCsvField(std::string_view field, char separator, std::string* out) {
  bool quote = false;
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\r' || c == '\n') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    out->append(field);
    return;
  }
  // The text a "b" has two quotes to double and comes out as "a ""b""".
  out->push_back('"');
  for (const char c : field) {
    if (c == '"') out->push_back('"');
    out->push_back(c);
  }
  out->push_back('"');
}

}  // namespace zarvo::cli
