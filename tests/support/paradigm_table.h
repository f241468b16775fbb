// Reads the shared table of paradigms (tests/paradigms/names.tsv): one row
// per input with its rule set, kind, sex and the forms of the cases it
// checks. The file describes its own format in its first lines.
#ifndef ZARVO_TESTS_SUPPORT_PARADIGM_TABLE_H_
#define ZARVO_TESTS_SUPPORT_PARADIGM_TABLE_H_

#include <array>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo_test {

struct ParadigmRow {
  int line = 0;          // line number in the file, from 1
  std::string rules;     // "legacy" or "norm"
  std::string kind;      // "name", "parts", "title", "office", "title+office"
  std::string sex;       // "m", "f", "auto", or empty for titles and departments
  std::string input;     // as written, parts joined by '|'
  std::vector<std::string> parts;  // input cut at '|': 3 for parts, 2 for title+office
  std::array<std::optional<std::string>, 7> forms;  // cases 1 to 7; empty: not checked
  std::string note;

  // "names.tsv:57 norm parts f «|Дар'я|» case 3 (the apostrophe ...)", for
  // failure messages.
  std::string Where(int case_number) const {
    std::string out = "names.tsv:" + std::to_string(line) + " " + rules + " " + kind + " " + sex +
                      " «" + input + "» case " + std::to_string(case_number);
    if (!note.empty()) out += " (" + note + ")";
    return out;
  }
};

// gtest prints a row by its place in the file.
inline void PrintTo(const ParadigmRow& row, std::ostream* os) {
  *os << "names.tsv:" << row.line << " «" << row.input << "»";
}

namespace paradigm_detail {

inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

inline void Require(bool ok, int line, const std::string& what) {
  if (!ok) throw std::runtime_error("names.tsv:" + std::to_string(line) + ": " + what);
}

}  // namespace paradigm_detail

// All rows of the table at path; throws std::runtime_error, naming the line,
// when the file cannot be read or a row breaks the format.
inline std::vector<ParadigmRow> ReadParadigms(const std::string& path) {
  using paradigm_detail::Require;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  static constexpr const char* kCaseColumns[7] = {"nominative", "genitive",     "dative",
                                                   "accusative", "instrumental", "locative",
                                                   "vocative"};
  std::vector<std::string> columns;
  auto column = [&](std::string_view name, int line) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == name) return i;
    }
    Require(false, line, "no column " + std::string(name));
    return std::size_t{0};
  };
  std::vector<ParadigmRow> rows;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> cells = paradigm_detail::Split(text, '\t');
    if (columns.empty()) {
      columns = std::move(cells);
      continue;
    }
    Require(cells.size() == columns.size(), number,
            std::to_string(cells.size()) + " cells, the header names " +
                std::to_string(columns.size()));
    ParadigmRow row;
    row.line = number;
    row.rules = cells[column("rules", number)];
    row.kind = cells[column("kind", number)];
    row.sex = cells[column("sex", number)];
    row.input = cells[column("input", number)];
    row.note = cells[column("note", number)];
    Require(row.rules == "legacy" || row.rules == "norm", number, "rules " + row.rules);
    const bool person = row.kind == "name" || row.kind == "parts";
    Require(person || row.kind == "title" || row.kind == "office" || row.kind == "title+office",
            number, "kind " + row.kind);
    Require(person ? row.sex == "m" || row.sex == "f" || row.sex == "auto" : row.sex.empty(),
            number, "sex '" + row.sex + "' for kind " + row.kind);
    if (row.kind == "parts" || row.kind == "title+office") {
      row.parts = paradigm_detail::Split(row.input, '|');
      Require(row.parts.size() == (row.kind == "parts" ? 3u : 2u), number,
              "input must have " + std::string(row.kind == "parts" ? "3" : "2") + " parts");
    }
    bool any = false;
    for (int c = 0; c < 7; ++c) {
      const std::string& form = cells[column(kCaseColumns[c], number)];
      if (!form.empty()) {
        row.forms[static_cast<std::size_t>(c)] = form;
        any = true;
      }
    }
    Require(any, number, "no form given");
    rows.push_back(std::move(row));
  }
  if (rows.empty()) throw std::runtime_error(path + " holds no rows");
  return rows;
}

// The table this build's tests read (its path is compiled in).
inline const std::vector<ParadigmRow>& Paradigms() {
#ifndef ZARVO_PARADIGMS_FILE
#error "ZARVO_PARADIGMS_FILE must name tests/paradigms/names.tsv"
#endif
  static const std::vector<ParadigmRow> rows = ReadParadigms(ZARVO_PARADIGMS_FILE);
  return rows;
}

// The rows for a parametrised test; none when the table cannot be read, so
// that a test calling Paradigms() names the fault instead of the program
// stopping while its tests are listed.
inline std::vector<ParadigmRow> ParadigmsOrNone() {
  try {
    return Paradigms();
  } catch (const std::exception&) {
    return {};
  }
}

// A parametrised test of a row is named after its line: .../line57.
struct ParadigmTestName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return "line" + std::to_string(info.param.line);
  }
};

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_SUPPORT_PARADIGM_TABLE_H_
