#include "cli/batch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/catalogue.h"
#include "cli/csv.h"
#include "cli/encoding.h"
#include "cli/line_io.h"
#include "cli/name_item.h"
#include "cli/nominative_item.h"
#include "core/cp1251.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/string_api.h"
#include "core/text.h"

namespace zarvo::cli {
namespace {

// Cuts a line at its TABs into at most max_fields fields; false when it has
// more.
bool SplitFields(std::string_view line, std::size_t max_fields, std::vector<std::string_view>* fields) {
  fields->clear();
  for (;;) {
    const std::size_t tab = line.find('\t');
    if (fields->size() + 1 == max_fields && tab != std::string_view::npos) return false;
    if (tab == std::string_view::npos) {
      fields->push_back(line);
      return true;
    }
    fields->push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
}

// The results of one item, one text each; the strings keep their capacity
// from item to item.
class Results {
 public:
  void Clear() { count_ = 0; }
  std::string& Add() {
    if (count_ == fields_.size()) fields_.emplace_back();
    std::string& field = fields_[count_++];
    field.clear();
    return field;
  }
  std::size_t size() const { return count_; }
  const std::string& operator[](std::size_t i) const { return fields_[i]; }

 private:
  std::vector<std::string> fields_;
  std::size_t count_ = 0;
};

class BatchRun {
 public:
  BatchRun(const Options& options, const Context& context, Messages* messages, std::string office,
           const ItemEncoding& office_encoding)
      : options_(options),
        context_(context),
        messages_(messages),
        office_(std::move(office)),
        office_encoding_(office_encoding) {}

  // The number of results each item gives.
  std::size_t Width() const {
    if (options_.batch_kind == Command::kSplit) return options_.order ? 4 : 3;
    if (options_.batch_kind == Command::kSex || options_.batch_kind == Command::kNominative) {
      return 1;
    }
    return options_.all_cases ? 7 : 1;
  }

  // Declines one input text (in the input's encoding) into results_, each
  // in the output's encoding. tab_fields: a name or title line may hold its
  // parts split by TABs. False when the text could not be declined: the
  // message has been given.
  bool Decline(std::string_view input, bool tab_fields) {
    results_.Clear();
    // Each item is one of its own, with the apostrophes of --office.
    item_ = office_encoding_;
    std::string problem;
    if (options_.cp1251) {
      if (TooLong(input.size(), &problem)) return Fail(problem);
      text_.assign(input);
    } else if (item_.ToCp1251(input, &text_, &problem) != Conversion::kDone) {
      return Fail(problem);
    }
    switch (options_.batch_kind) {
      case Command::kName: return Name(input, tab_fields);
      case Command::kTitle: return Title(tab_fields);
      case Command::kOffice:
        Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, {}, text_, n); });
        return true;
      case Command::kSplit: {
        const NameLayout layout = ReadNameLayout(context_, text_);
        Append(layout.parts.last_name, &results_.Add());
        Append(layout.parts.first_name, &results_.Add());
        Append(layout.parts.middle_name, &results_.Add());
        if (options_.order) Append(layout.order, &results_.Add());
        return true;
      }
      case Command::kSex:
        Append(SexLetter(FindSexOfFullName(context_, TrimText(text_))), &results_.Add());
        return true;
      case Command::kNominative: {
        const NominativeAnswer answer = FindNominative(context_, options_, text_);
        if (!answer.found) return Fail(Text(Msg::kNoNominative, {Utf8Of(input)}));
        Append(answer.text, &results_.Add());
        if (!options_.quiet && !options_.alternative && !answer.alternative.empty()) {
          messages_->Say(Text(Msg::kAlsoNominative,
                              {Cp1251ToUtf8(answer.text), Cp1251ToUtf8(answer.alternative)}));
        }
        return true;
      }
      default:
        return true;
    }
  }

  const Results& results() const { return results_; }

 private:
  // An input text as messages quote it (UTF-8).
  std::string Utf8Of(std::string_view input) const {
    return options_.cp1251 ? Cp1251ToUtf8(input) : std::string(input);
  }

  bool Fail(std::string_view problem) {
    messages_->Say(Text(Msg::kLineUnchanged, {problem}));
    return false;
  }

  // Appends a Windows-1251 result in the output's encoding.
  void Append(std::string_view cp1251, std::string* out) const {
    if (options_.cp1251) out->append(cp1251);
    else item_.AppendResult(cp1251, out);
  }

  template <typename Decline>
  void Cases(Decline decline) {
    if (!options_.all_cases) {
      Append(decline(static_cast<uint8_t>(options_.case_number)), &results_.Add());
      return;
    }
    for (int n = 1; n <= 7; ++n) Append(decline(static_cast<uint8_t>(n)), &results_.Add());
  }

  bool Name(std::string_view input, bool tab_fields) {
    fields_.assign(1, text_);
    if (tab_fields && !SplitFields(text_, 3, &fields_)) return Fail(Text(Msg::kTooManyNameFields));
    name_.one_text = fields_.size() == 1;
    if (name_.one_text) {
      name_.full.assign(fields_[0]);
    } else {
      for (std::size_t i = 0; i < 3; ++i) {
        if (i < fields_.size()) name_.parts[i].assign(fields_[i]);
        else name_.parts[i].clear();
      }
    }
    std::string patronymic;
    const Sex sex = ChooseSex(context_, options_, name_, &patronymic);
    if (sex == Sex::kUnknown) return Fail(Text(Msg::kGiveSexInBatch, {SexNotFound(context_, patronymic)}));
    if (!options_.quiet && options_.check_sex) {
      const std::string display = options_.cp1251 ? Cp1251ToUtf8(text_) : std::string(input);
      if (const std::string report = CheckSexReport(context_, options_, name_, sex, display);
          !report.empty()) {
        messages_->Say(report);
      }
    }
    Cases([&](uint8_t n) { return DeclineName(context_, options_, name_, sex, n); });
    if (!options_.quiet && HoldsWordNormKeeps(context_, name_)) {
      messages_->Say(Text(Msg::kNotCyrillic, {options_.cp1251 ? Cp1251ToUtf8(text_) : std::string(input)}));
    }
    return true;
  }

  bool Title(bool tab_fields) {
    fields_.assign(1, text_);
    if (tab_fields && !SplitFields(text_, 2, &fields_)) return Fail(Text(Msg::kTooManyTitleFields));
    const std::string_view title = fields_[0];
    const std::string_view office = fields_.size() == 2 ? fields_[1] : std::string_view(office_);
    Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, title, office, n); });
    return true;
  }

  const Options& options_;
  const Context& context_;
  Messages* messages_;
  std::string office_;  // of --office, Windows-1251
  const ItemEncoding office_encoding_;
  std::string text_;    // the item in Windows-1251
  std::vector<std::string_view> fields_;
  NameItem name_;
  ItemEncoding item_;  // the current item's
  Results results_;
};

// The tally of a batch run over all its inputs.
struct Tally {
  unsigned long long items = 0;
  unsigned long long failed = 0;
  bool file_error = false;
  bool csv_hinted = false;  // the hint to --csv has been given
};

// Whether a line of plain text looks like a row of CSV.
bool LooksLikeCsv(std::string_view line) {
  return line.find(',') != std::string_view::npos || line.starts_with('"');
}

// One input of the run: a file, or standard input.
struct Input {
  std::FILE* stream;
  const char* source;  // as messages name it
};

void RunLines(BatchRun& run, const Input& input, bool quiet, Messages* messages, Progress* progress,
              OutputBuffer& output, Tally& tally) {
  LineReader reader(input.stream);
  std::string_view line;
  unsigned long long number = 0;
  while (!output.Failed() && reader.Next(&line)) {
    ++number;
    progress->Tick(++tally.items);
    messages->StartItem(input.source, number);
    std::string& out = output.text();
    if (!tally.csv_hinted && !quiet && LooksLikeCsv(line)) {
      messages->Say(Text(Msg::kCsvHint));
      tally.csv_hinted = true;
    }
    if (!IsBlank(line)) {  // blanks only: nothing to decline
      if (run.Decline(line, true)) {
        const Results& results = run.results();
        for (std::size_t i = 0; i < results.size(); ++i) {
          if (i > 0) out.push_back('\t');
          out.append(results[i]);
        }
      } else {
        out.append(line);
        ++tally.failed;
      }
    }
    out.push_back('\n');
    output.MaybeFlush();
  }
  if (reader.Failed()) {
    progress->Clear();
    Report(Text(Msg::kCannotRead, {input.source, std::strerror(errno)}));
    tally.file_error = true;
  }
}

// A CSV input: each row comes out with the results appended as new fields.
class CsvRun {
 public:
  CsvRun(const Options& options, BatchRun& run, Messages* messages, Progress* progress,
         OutputBuffer& output, Tally& tally)
      : options_(options), run_(run), messages_(messages), progress_(progress), output_(output),
        tally_(tally) {}

  void Read(const Input& input) {
    CsvReader reader(input.stream, options_.separator, !options_.cp1251);
    bool first = true;
    std::size_t column = 0;
    std::size_t width = 0;  // the fields of the first row
    while (!output_.Failed() && reader.Next()) {
      progress_->Tick(++tally_.items);
      messages_->StartItem(input.source, reader.line());
      std::string& out = output_.text();
      if (reader.empty_line()) {
        out.append(reader.line_end());
        continue;
      }
      if (reader.problem() != CsvProblem::kNone) {
        Unchanged(reader, input);
        continue;
      }
      if (first) {
        first = false;
        width = reader.fields().size();
        if (!FindColumn(reader, &column)) {
          ++tally_.failed;
          return;
        }
        if (options_.header) {
          WriteHeader(reader, column);
          continue;
        }
      }
      if (reader.fields().size() != width) {
        messages_->Say(Text(Msg::kCsvRagged, {std::to_string(reader.fields().size()), std::to_string(width)}));
        Unchanged(reader, input);
        continue;
      }
      WriteRow(reader, column);
    }
    if (reader.Failed()) {
      progress_->Clear();
      Report(Text(Msg::kCannotRead, {input.source, std::strerror(errno)}));
      tally_.file_error = true;
    }
  }

 private:
  // The row as it came, after the message of its problem.
  void Unchanged(const CsvReader& reader, const Input& input) {
    if (reader.problem() == CsvProblem::kUnclosedQuote) {
      messages_->StartItem(input.source, reader.quote_line());
      messages_->Say(Text(Msg::kCsvUnclosedQuote));
    } else if (reader.problem() == CsvProblem::kAfterQuote) {
      messages_->Say(Text(Msg::kCsvAfterQuote, {std::to_string(reader.stray_field())}));
    }
    output_.text().append(reader.raw()).append(reader.line_end());
    output_.MaybeFlush();
    ++tally_.failed;
  }

  // The column of --column (the first when not given) in the first row.
  bool FindColumn(const CsvReader& reader, std::size_t* column) {
    const std::span<const std::string> fields = reader.fields();
    if (!options_.column) {
      *column = 0;
      return true;
    }
    const std::string& wanted = *options_.column;
    if (wanted.find_first_not_of("0123456789") == std::string::npos) {
      const std::size_t n = std::stoul(wanted);
      if (n > fields.size()) {
        messages_->Say(Text(Msg::kCsvColumnBeyondRow, {wanted, std::to_string(fields.size())}));
        return false;
      }
      *column = n - 1;
      return true;
    }
    // A header named on the command line (UTF-8), in the input's encoding.
    std::string name = wanted;
    if (options_.cp1251 && !Utf8ToCp1251(wanted, &name)) name.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!name.empty() && TrimText(fields[i]) == TrimText(name)) {
        *column = i;
        return true;
      }
    }
    messages_->Say(Text(Msg::kCsvNoSuchHeader, {wanted}));
    return false;
  }

  // Appends a text of the tool (UTF-8) in the output's encoding.
  void AppendOwnText(std::string_view utf8, std::string* out) const {
    std::string cp1251;
    if (options_.cp1251 && Utf8ToCp1251(utf8, &cp1251)) out->append(cp1251);
    else out->append(utf8);
  }

  void AppendRow(const CsvReader& reader, std::string* out) const {
    bool first = true;
    for (const std::string& field : reader.fields()) {
      if (!first) out->push_back(options_.separator);
      first = false;
      AppendCsvField(field, options_.separator, out);
    }
  }

  void AddField(std::string_view field, std::string* out) const {
    out->push_back(options_.separator);
    AppendCsvField(field, options_.separator, out);
  }

  // The header row with the names of the new columns: the text column's
  // header with the case, or the parts of split, or the sex.
  void WriteHeader(const CsvReader& reader, std::size_t column) {
    std::string& out = output_.text();
    AppendRow(reader, &out);
    const std::string& header = reader.fields()[column];
    std::string name;
    auto with_case = [&](int n) {
      name.assign(header);
      if (!header.empty()) name.push_back(' ');
      name.push_back('(');
      AppendOwnText(CurrentLanguage() == Language::kUkrainian ? UkrainianCaseName(n) : EnglishCaseName(n), &name);
      name.push_back(')');
      AddField(name, &out);
    };
    auto own = [&](Msg label) {
      name.clear();
      AppendOwnText(Text(label), &name);
      AddField(name, &out);
    };
    switch (options_.batch_kind) {
      case Command::kSplit:
        own(Msg::kSurnameLabel);
        own(Msg::kFirstNameLabel);
        own(Msg::kPatronymicLabel);
        if (options_.order) own(Msg::kOrderLabel);
        break;
      case Command::kSex:
        own(Msg::kSexLabel);
        break;
      case Command::kNominative:
        with_case(1);
        break;
      default:
        if (options_.all_cases) {
          for (int n = 1; n <= 7; ++n) with_case(n);
        } else {
          with_case(options_.case_number);
        }
        break;
    }
    out.append(reader.line_end());
  }

  void WriteRow(const CsvReader& reader, std::size_t column) {
    std::string& out = output_.text();
    AppendRow(reader, &out);
    const std::string& text = reader.fields()[column];
    if (IsBlank(text)) {
      for (std::size_t i = 0; i < run_.Width(); ++i) out.push_back(options_.separator);
    } else if (run_.Decline(text, false)) {
      const Results& results = run_.results();
      for (std::size_t i = 0; i < results.size(); ++i) AddField(results[i], &out);
    } else {
      // Each new column holds the text unchanged.
      for (std::size_t i = 0; i < run_.Width(); ++i) AddField(text, &out);
      ++tally_.failed;
    }
    out.append(reader.line_end());
    output_.MaybeFlush();
  }

  const Options& options_;
  BatchRun& run_;
  Messages* messages_;
  Progress* progress_;
  OutputBuffer& output_;
  Tally& tally_;
};

}  // namespace

int RunBatch(const Options& options, const Context& context, Messages* messages, Progress* progress) {
  std::string office;
  ItemEncoding office_encoding;
  if (options.office &&
      !office_encoding.ArgumentToCp1251(Text(Msg::kRoleDepartment), *options.office, &office)) {
    return kExitInputError;
  }
  BatchRun run(options, context, messages, std::move(office), office_encoding);

  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.emplace_back("-");

  OutputBuffer output(stdout);
  Tally tally;
  CsvRun csv(options, run, messages, progress, output, tally);
  const std::string standard_input_name = Text(Msg::kStandardInput);
  for (const std::string& name : inputs) {
    if (output.Failed()) break;  // nobody reads the output any more
    const bool standard_input = name == "-";
    Input input{standard_input ? stdin : std::fopen(name.c_str(), "rb"),
                standard_input ? standard_input_name.c_str() : name.c_str()};
    if (input.stream == nullptr) {
      progress->Clear();
      Report(Text(Msg::kCannotRead, {name, std::strerror(errno)}));
      tally.file_error = true;
      continue;
    }
    if (options.csv) csv.Read(input);
    else RunLines(run, input, options.quiet, messages, progress, output, tally);
    if (!standard_input) std::fclose(input.stream);
  }
  progress->Clear();
  if (!output.Finish()) {
    Report(Text(Msg::kCannotWrite, {std::strerror(errno)}));
    return kExitFileError;
  }
  if (tally.file_error) return kExitFileError;
  if (tally.failed > 0) {
    Report(tally.failed == 1 ? Text(Msg::kOneLineUnchanged)
                             : Text(Msg::kLinesUnchanged, {std::to_string(tally.failed)}));
    return kExitInputError;
  }
  return kExitOk;
}

}  // namespace zarvo::cli
