#include "cli/batch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/encoding.h"
#include "cli/line_io.h"
#include "cli/name_item.h"
#include "core/cp1251.h"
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

class BatchRun {
 public:
  BatchRun(const Options& options, const Context& context, Messages* messages, std::string office,
           const ItemEncoding& office_encoding)
      : options_(options),
        context_(context),
        messages_(messages),
        office_(std::move(office)),
        office_encoding_(office_encoding) {}

  // Appends the result of one line (without its end) to *out. False when
  // the line could not be declined: the message has been given and the
  // line itself appended.
  bool Line(std::string_view line, std::string* out) {
    if (IsBlank(line)) return true;  // blanks only: nothing to decline
    // Each line is an item of its own, with the apostrophes of --office.
    item_ = office_encoding_;
    std::string problem;
    if (item_.ToCp1251(line, &text_, &problem) != Conversion::kDone) {
      return Fail(problem, line, out);
    }
    switch (options_.batch_kind) {
      case Command::kName: return Name(line, out);
      case Command::kTitle: return Title(line, out);
      case Command::kOffice:
        Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, {}, text_, n); }, out);
        return true;
      case Command::kSplit: {
        const NameParts parts = SplitFullName(text_);
        item_.AppendResult(parts.last_name, out);
        out->push_back('\t');
        item_.AppendResult(parts.first_name, out);
        out->push_back('\t');
        item_.AppendResult(parts.middle_name, out);
        return true;
      }
      case Command::kSex:
        item_.AppendResult(SexLetter(FindSexOfFullName(context_, TrimText(text_))), out);
        return true;
      default:
        return true;
    }
  }

 private:
  bool Fail(std::string_view problem, std::string_view line, std::string* out) {
    messages_->Say(std::string(problem) + "; the line is written out unchanged");
    out->append(line);
    return false;
  }

  template <typename Decline>
  void Cases(Decline decline, std::string* out) {
    if (!options_.all_cases) {
      item_.AppendResult(decline(static_cast<uint8_t>(options_.case_number)), out);
      return;
    }
    for (int n = 1; n <= 7; ++n) {
      if (n > 1) out->push_back('\t');
      item_.AppendResult(decline(static_cast<uint8_t>(n)), out);
    }
  }

  bool Name(std::string_view line, std::string* out) {
    if (!SplitFields(text_, 3, &fields_)) {
      return Fail("more than three TAB-separated fields", line, out);
    }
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
    if (sex == Sex::kUnknown) return Fail(SexNotFound(context_, patronymic) + " (give the sex with --sex)", line, out);
    Cases([&](uint8_t n) { return DeclineName(context_, options_, name_, sex, n); }, out);
    return true;
  }

  bool Title(std::string_view line, std::string* out) {
    if (!SplitFields(text_, 2, &fields_)) {
      return Fail("more than two TAB-separated fields", line, out);
    }
    const std::string_view title = fields_[0];
    const std::string_view office = fields_.size() == 2 ? fields_[1] : std::string_view(office_);
    Cases([&](uint8_t n) { return DeclineAppointmentAndOffice(context_, title, office, n); }, out);
    return true;
  }

  const Options& options_;
  const Context& context_;
  Messages* messages_;
  std::string office_;  // of --office, Windows-1251
  const ItemEncoding office_encoding_;
  std::string text_;    // the line in Windows-1251
  std::vector<std::string_view> fields_;
  NameItem name_;
  ItemEncoding item_;  // the current line's
};

}  // namespace

int RunBatch(const Options& options, const Context& context, Messages* messages, Progress* progress) {
  std::string office;
  ItemEncoding office_encoding;
  if (options.office &&
      !office_encoding.ArgumentToCp1251("the department", *options.office, &office)) {
    return kExitInputError;
  }
  BatchRun run(options, context, messages, std::move(office), office_encoding);

  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.emplace_back("-");

  OutputBuffer output(stdout);
  unsigned long long total = 0;
  unsigned long long failed_lines = 0;
  bool file_error = false;
  for (const std::string& input : inputs) {
    const bool standard_input = input == "-";
    const char* source = standard_input ? "<stdin>" : input.c_str();
    std::FILE* stream = standard_input ? stdin : std::fopen(input.c_str(), "rb");
    if (stream == nullptr) {
      progress->Clear();
      Report("cannot read '" + input + "': " + std::strerror(errno));
      file_error = true;
      continue;
    }
    LineReader reader(stream);
    std::string_view line;
    unsigned long long number = 0;
    while (reader.Next(&line)) {
      ++number;
      progress->Tick(++total);
      messages->StartItem(source, number);
      if (!run.Line(line, &output.text())) ++failed_lines;
      output.text().push_back('\n');
      output.MaybeFlush();
    }
    if (reader.Failed()) {
      progress->Clear();
      Report(std::string("cannot read '") + source + "': " + std::strerror(errno));
      file_error = true;
    }
    if (!standard_input) std::fclose(stream);
  }
  progress->Clear();
  if (!output.Finish()) {
    Report(std::string("cannot write the output: ") + std::strerror(errno));
    return kExitFileError;
  }
  if (file_error) return kExitFileError;
  if (failed_lines > 0) {
    Report(std::to_string(failed_lines) + (failed_lines == 1 ? " line was" : " lines were") +
           " written out unchanged");
    return kExitInputError;
  }
  return kExitOk;
}

}  // namespace zarvo::cli
