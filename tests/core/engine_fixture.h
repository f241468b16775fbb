// Fixture of the declension engine tests: a context with the built-in
// dictionary and a sink that records every diagnostic message, small
// dictionaries made of a few UTF-8 lines, and a context without dictionary.
#ifndef ZARVO_TESTS_CORE_ENGINE_FIXTURE_H_
#define ZARVO_TESTS_CORE_ENGINE_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/decline_word.h"
#include "core/name_parts.h"
#include "core/sex.h"
#include "core/dictionary.h"
#include "core/line_list.h"
#include "core/string_api.h"
#include "core/text.h"
#include "test_text.h"

namespace zarvo_test {

// Collects the messages a context sends, converted to UTF-8.
class MessageLog {
 public:
  zarvo::DiagnosticSink Sink() { return zarvo::DiagnosticSink{&MessageLog::Deliver, this}; }
  const std::vector<std::string>& messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  static void Deliver(void* user, const char* message) {
    static_cast<MessageLog*>(user)->messages_.push_back(Utf8(message));
  }
  std::vector<std::string> messages_;
};

// The built-in dictionary, parsed once for the whole test program.
inline const zarvo::ExceptionDictionary& BuiltinDictionary() {
  static const std::unique_ptr<zarvo::ExceptionDictionary> dictionary =
      zarvo::ExceptionDictionary::Builtin();
  return *dictionary;
}

// A dictionary made of the given lines of a dictionary file (UTF-8 here).
inline std::unique_ptr<zarvo::ExceptionDictionary> DictionaryFromLines(
    std::initializer_list<std::string_view> utf8_lines) {
  zarvo::Текст lines;
  for (const std::string_view line : utf8_lines) lines.ДобавитьСтроку(U(line));
  return zarvo::ExceptionDictionary::Parse(lines);
}

// The built-in dictionary without one of its sections: the header and the
// lines up to the next header are left out.
inline std::unique_ptr<zarvo::ExceptionDictionary> BuiltinDictionaryWithout(
    std::string_view utf8_section_name) {
  const std::string header = "[" + U(utf8_section_name) + "]";
  zarvo::Текст all;
  all.ДобавитьСтрокиТекста(zarvo::BuiltinDictionaryText());
  zarvo::Текст kept;
  bool skipping = false;
  for (int32_t i = 1; i <= all.КоличествоСтрок(); ++i) {
    const std::string& line = all.ПолучитьСтроку(i);
    std::string_view content = line;
    if (const int32_t comment = zarvo::PosIn(content, ";"); comment > 0) {
      content = zarvo::LeftStr(content, comment - 1);
    }
    content = zarvo::TrimText(content);
    if (!content.empty() && content.front() == '[' && content.back() == ']') {
      skipping = content == header;
    }
    if (!skipping) kept.ДобавитьСтроку(line);
  }
  auto dictionary = zarvo::ExceptionDictionary::Parse(kept);
  // The filter must really have removed the section.
  EXPECT_EQ(dictionary->FindSection(U(utf8_section_name)), nullptr) << utf8_section_name;
  return dictionary;
}

inline const char* KindLetter(zarvo::PartKind kind) {
  switch (kind) {
    case zarvo::PartKind::kSurname: return "Ф";
    case zarvo::PartKind::kFirstName: return "И";
    case zarvo::PartKind::kPatronymic: return "О";
    case zarvo::PartKind::kAppointment: return "Д";
    case zarvo::PartKind::kOffice: return "Д (department)";
  }
  return "?";
}

// Forms of cases 2 to 7 of one word.
struct Paradigm {
  const char* word;
  zarvo::PartKind kind;
  const char* sex;
  const char* forms[6];
};

// Base of the engine tests. The context starts with the built-in
// dictionary; every helper takes and returns UTF-8.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    context_.dictionary = &BuiltinDictionary();
    context_.diagnostics = log_.Sink();
  }

  // No dictionary at all: every section absent.
  void UseNoDictionary() { context_.dictionary = nullptr; }
  void UseBuiltinDictionary() { context_.dictionary = &BuiltinDictionary(); }
  void UseRules(zarvo::Rules rules) { context_.rules = rules; }
  void UseDictionary(std::unique_ptr<zarvo::ExceptionDictionary> dictionary) {
    own_dictionary_ = std::move(dictionary);
    context_.dictionary = own_dictionary_.get();
  }

  const zarvo::Context& context() const { return context_; }
  const std::vector<std::string>& messages() const { return log_.messages(); }
  void ClearMessages() { log_.Clear(); }

  std::string Decline(std::string_view word, std::string_view sex, int case_number,
                      zarvo::PartKind kind, bool& head_declined,
                      zarvo::SpeechPart hint = zarvo::SpeechPart::kUndecided) const {
    return Utf8(zarvo::DeclineWord(context_, U(word), zarvo::ReadSex(U(sex)), head_declined,
                                   static_cast<uint8_t>(case_number), kind, hint));
  }
  // A new phrase: the head flag starts cleared.
  std::string Decline(std::string_view word, std::string_view sex, int case_number,
                      zarvo::PartKind kind) const {
    bool head_declined = false;
    return Decline(word, sex, case_number, kind, head_declined);
  }

  std::string FullName(std::string_view full_name, std::string_view sex, int case_number,
                       bool check_sex) const {
    return Utf8(zarvo::DeclineFullName(context_, U(full_name), zarvo::ReadSex(U(sex)),
                                       static_cast<uint8_t>(case_number), check_sex));
  }
  std::string FullNameParts(std::string_view last_name, std::string_view first_name,
                            std::string_view middle_name, std::string_view sex, int case_number,
                            bool check_sex) const {
    return Utf8(zarvo::DeclineFullNameParts(context_, U(last_name), U(first_name),
                                            U(middle_name), zarvo::ReadSex(U(sex)),
                                            static_cast<uint8_t>(case_number), check_sex));
  }
  std::string Appointment(std::string_view appointment, std::string_view office,
                          int case_number) const {
    return Utf8(zarvo::DeclineAppointmentAndOffice(context_, U(appointment), U(office),
                                                   static_cast<uint8_t>(case_number)));
  }

  // Checks cases 2 to 7 of each row, and that case 1 gives the word itself.
  void ExpectParadigms(std::initializer_list<Paradigm> rows) const {
    for (const Paradigm& row : rows) {
      SCOPED_TRACE(std::string(row.word) + " / " + KindLetter(row.kind) + " / " + row.sex);
      EXPECT_EQ(Decline(row.word, row.sex, 1, row.kind), row.word) << "case 1";
      for (int c = 2; c <= 7; ++c) {
        EXPECT_EQ(Decline(row.word, row.sex, c, row.kind), row.forms[c - 2]) << "case " << c;
      }
    }
  }

 private:
  MessageLog log_;
  std::unique_ptr<zarvo::ExceptionDictionary> own_dictionary_;
  zarvo::Context context_;
};

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_CORE_ENGINE_FIXTURE_H_
