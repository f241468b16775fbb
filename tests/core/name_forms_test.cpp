// The forms of names made when a dictionary is built: whatever the engine
// takes from them is what its rules give, head mark and messages included;
// a loaded dictionary's sections decide them; a word whose declension sends
// a message is left to the rules.
#include "core/name_forms.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/decline_word.h"
#include "core/dictionary.h"
#include "core/full_name.h"
#include "core/text.h"
#include "engine_fixture.h"
#include "test_text.h"

namespace {

using zarvo::ExceptionDictionary;
using zarvo::PartKind;
using zarvo::Rules;
using zarvo::Sex;
using zarvo_test::MessageLog;
using zarvo_test::U;
using zarvo_test::Utf8;

// A dictionary of the built-in text followed by lines of its own (UTF-8),
// with or without the forms of names.
std::unique_ptr<ExceptionDictionary> Dictionary(std::initializer_list<std::string_view> extra,
                                                bool with_forms) {
  zarvo::Текст lines;
  lines.ДобавитьСтрокиТекста(zarvo::BuiltinDictionaryText());
  for (const std::string_view line : extra) lines.ДобавитьСтроку(U(line));
  return ExceptionDictionary::Parse(lines, with_forms);
}

// What one declension gives: the text, the head mark and the messages.
struct Declined {
  std::string text;
  bool head = false;
  std::vector<std::string> messages;
  bool operator==(const Declined&) const = default;
};

void PrintTo(const Declined& declined, std::ostream* out) {
  *out << '"' << declined.text << "\" head " << declined.head << ", " << declined.messages.size()
       << " messages";
}

Declined DeclineOne(const ExceptionDictionary& dictionary, Rules rules, std::string_view word,
                    Sex sex, PartKind kind, int case_number) {
  MessageLog log;
  zarvo::Context context;
  context.dictionary = &dictionary;
  context.rules = rules;
  context.diagnostics = log.Sink();
  Declined declined;
  zarvo::DeclinedText out;
  zarvo::DeclineWordInto(context, word, sex, declined.head, static_cast<uint8_t>(case_number), kind,
                         zarvo::SpeechPart::kUndecided, out);
  declined.text = Utf8(out.view());
  declined.messages = log.messages();
  return declined;
}

// The spellings a caller may give a word of the forms (lower case): as it
// is, with a capital, with a capital inside, in capitals, and with the
// typographic apostrophe for the plain one.
std::vector<std::string> Spellings(std::string_view lower) {
  std::string capital(lower), inside(lower), capitals, typographic(lower);
  capital[0] = zarvo::UpperChar(capital[0]);
  inside[1] = zarvo::UpperChar(inside[1]);
  for (const char c : lower) capitals += zarvo::UpperChar(c);
  for (char& c : typographic) c = c == '\'' ? '\x92' : c;
  return {std::string(lower), capital, inside, capitals, typographic};
}

// Every word of the forms, in every spelling, kind and sex that may reach
// it and every case number, declines alike with the forms and without them.
void ExpectFormsAsTheRules(std::initializer_list<std::string_view> extra) {
  const auto with = Dictionary(extra, true);
  const auto without = Dictionary(extra, false);
  ASSERT_EQ(without->FormsOfNames(Rules::kLegacy), nullptr);
  for (const Rules rules : {Rules::kLegacy, Rules::kNorm}) {
    const zarvo::NameForms* forms = with->FormsOfNames(rules);
    ASSERT_NE(forms, nullptr);
    ASSERT_GT(forms->entries().size(), 500u);  // the built-in names and their patronymics
    for (const zarvo::NameForms::Entry& entry : forms->entries()) {
      for (const std::string& word : Spellings(forms->WordOf(entry))) {
        for (const PartKind kind : {entry.kind, PartKind::kSurname}) {
          for (const Sex sex : {Sex::kMale, Sex::kFemale, Sex::kUnknown}) {
            for (int case_number = 0; case_number <= 8; ++case_number) {
              ASSERT_EQ(DeclineOne(*with, rules, word, sex, kind, case_number),
                        DeclineOne(*without, rules, word, sex, kind, case_number))
                  << Utf8(word) << ", rules " << static_cast<int>(rules) << ", kind "
                  << zarvo_test::KindLetter(kind) << ", sex " << static_cast<int>(sex)
                  << ", case " << case_number;
            }
          }
        }
      }
    }
  }
}

TEST(FormsOfNames, DeclineAsTheRulesOfTheBuiltinDictionary) { ExpectFormsAsTheRules({}); }

// A loaded dictionary's own names and exceptions: the forms follow them.
TEST(FormsOfNames, DeclineAsTheRulesOfALoadedDictionary) {
  ExpectFormsAsTheRules({"[ЧоловічіІмена]", "Богумил", "Лазар", "jjj", "Жjj", "[ЖіночіІмена]",
                         "Мо", "Ярина",
                         "[НеСклоняется]", "Петро", "Ольга", "[МягкаяР]", "Назар",
                         "[НетЧередованияИО]", "Федір"});
}

// The dictionary's sections win over the general forms: the forms are made
// from the dictionary that is loaded.
TEST(FormsOfNames, ALoadedDictionaryDecides) {
  const auto builtin = ExceptionDictionary::Builtin();
  const auto loaded = Dictionary({"[НеСклоняется]", "Петро", "Іванівна"}, true);
  struct Row {
    const ExceptionDictionary* dictionary;
    const char* full_name;
    Sex sex;
    const char* genitive;
  } rows[] = {
      {builtin.get(), "Коваленко Петро Іванович", Sex::kMale, "Коваленка Петра Івановича"},
      {loaded.get(), "Коваленко Петро Іванович", Sex::kMale, "Коваленка Петро Івановича"},
      {builtin.get(), "Коваленко Ольга Іванівна", Sex::kFemale, "Коваленко Ольги Іванівни"},
      {loaded.get(), "Коваленко Ольга Іванівна", Sex::kFemale, "Коваленко Ольги Іванівна"},
  };
  for (const Rules rules : {Rules::kLegacy, Rules::kNorm}) {
    for (const Row& row : rows) {
      zarvo::Context context;
      context.dictionary = row.dictionary;
      context.rules = rules;
      zarvo::DeclinedText out;
      zarvo::DeclineFullNameInto(context, U(row.full_name), row.sex, 2, false, out);
      EXPECT_EQ(Utf8(out.view()), row.genitive) << row.full_name << ", rules "
                                                << static_cast<int>(rules);
    }
  }
}

// «Мо» as a woman's first name has no group: its message still goes to
// the sink, as the forms leave it out.
TEST(FormsOfNames, AWordWithAMessageIsLeftToTheRules) {
  const auto loaded = Dictionary({"[ЖіночіІмена]", "Мо"}, true);
  for (const Rules rules : {Rules::kLegacy, Rules::kNorm}) {
    EXPECT_EQ(loaded->FormsOfNames(rules)->Find(U("мо"), PartKind::kFirstName, Sex::kFemale),
              nullptr);
    EXPECT_NE(loaded->FormsOfNames(rules)->Find(U("ольга"), PartKind::kFirstName, Sex::kFemale),
              nullptr);
    const Declined declined = DeclineOne(*loaded, rules, U("Мо"), Sex::kFemale,
                                         PartKind::kFirstName, 2);
    EXPECT_EQ(declined.messages.size(), 1u);
  }
}

// A huge name section of a dictionary is declined ahead only in part: the
// rest goes by the rules, with the same results.
TEST(FormsOfNames, AHugeSectionInPart) {
  const std::string letters = U("бвгдклмнпрст");
  zarvo::Текст lines;
  lines.ДобавитьСтроку(U("[ЧоловічіІмена]"));
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 3000; ++i) {
    names.push_back(U("яро") + letters[i % 12] + letters[i / 12 % 12] + letters[i / 144 % 12] +
                    letters[i / 1728] + U("ан"));
    lines.ДобавитьСтроку(names.back());
  }
  const auto with = ExceptionDictionary::Parse(lines, true);
  const auto without = ExceptionDictionary::Parse(lines, false);
  const zarvo::NameForms& forms = *with->FormsOfNames(Rules::kNorm);
  EXPECT_NE(forms.Find(names.front(), PartKind::kFirstName, Sex::kMale), nullptr);
  EXPECT_EQ(forms.Find(names.back(), PartKind::kFirstName, Sex::kMale), nullptr);
  EXPECT_LT(forms.entries().size(), 8000u);  // 1,024 names, their patronymics, the built-in ones
  for (const std::string& name : {names.front(), names.back()}) {
    EXPECT_EQ(DeclineOne(*with, Rules::kNorm, name, Sex::kMale, PartKind::kFirstName, 2),
              DeclineOne(*without, Rules::kNorm, name, Sex::kMale, PartKind::kFirstName, 2));
  }
}

// Forms of each kind and sex of their own: a man's patronymic is not a
// woman's, nor a first name.
TEST(FormsOfNames, EachKindAndSexApart) {
  const auto builtin = ExceptionDictionary::Builtin();
  const zarvo::NameForms& forms = *builtin->FormsOfNames(Rules::kNorm);
  const zarvo::NameForms::Entry* son = forms.Find(U("петрович"), PartKind::kPatronymic, Sex::kMale);
  ASSERT_NE(son, nullptr);
  EXPECT_EQ(Utf8(forms.Form(*son, 3)), "петровичу");
  EXPECT_EQ(Utf8(forms.Form(*son, 7)), "петровичу");
  EXPECT_EQ(forms.Find(U("петрович"), PartKind::kPatronymic, Sex::kFemale), nullptr);
  EXPECT_EQ(forms.Find(U("петрович"), PartKind::kFirstName, Sex::kMale), nullptr);
  const zarvo::NameForms::Entry* daughter =
      forms.Find(U("петрівна"), PartKind::kPatronymic, Sex::kFemale);
  ASSERT_NE(daughter, nullptr);
  EXPECT_EQ(Utf8(forms.Form(*daughter, 5)), "петрівною");
  EXPECT_EQ(forms.Find(U("петрівн"), PartKind::kPatronymic, Sex::kFemale), nullptr);
  EXPECT_EQ(forms.Find("", PartKind::kFirstName, Sex::kMale), nullptr);
  EXPECT_EQ(forms.Find(U("п"), PartKind::kFirstName, Sex::kMale), nullptr);
}

// Every entry is reached by its own word, kind and sex under both rule sets:
// a slot that a word cannot reach would leave it to the rules unnoticed,
// with the same results but its full cost.
TEST(FormsOfNames, EveryEntryIsFound) {
  const auto builtin = ExceptionDictionary::Builtin();
  for (const Rules rules : {Rules::kLegacy, Rules::kNorm}) {
    const zarvo::NameForms& forms = *builtin->FormsOfNames(rules);
    for (const zarvo::NameForms::Entry& entry : forms.entries()) {
      EXPECT_EQ(forms.Find(forms.WordOf(entry), entry.kind, entry.sex), &entry)
          << Utf8(forms.WordOf(entry)) << ", rules " << static_cast<int>(rules);
    }
  }
}

}  // namespace
