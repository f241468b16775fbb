// Job titles and departments under the norm rules (the 2019 orthography)
// beyond their paradigms: the paradigms and single forms of both rule sets,
// with the choice norm makes where two readings exist, are rows of
// tests/paradigms/names.tsv (paradigms_test.cpp). Here: the dictionary's
// additions to the norm lists, and the empty texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/string_api.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

struct TitleCase {
  const char* title;
  const char* office;
  int case_number;
  const char* expected;
  const char* why = "";
};

class NormTitlesTest : public EngineTest {
 protected:
  std::string Norm(std::string_view title, std::string_view office, int case_number) const {
    zarvo::Context norm = context();
    norm.rules = zarvo::Rules::kNorm;
    return Utf8(zarvo::DeclineAppointmentAndOffice(norm, U(title), U(office),
                                                   static_cast<uint8_t>(case_number)));
  }

  void ExpectCases(std::initializer_list<TitleCase> cases) const {
    for (const TitleCase& c : cases) {
      EXPECT_EQ(Norm(c.title, c.office, c.case_number), c.expected)
          << "«" << c.title << "» + «" << c.office << "» case " << c.case_number << " " << c.why;
    }
  }
};

// Both texts empty: the empty text.
TEST_F(NormTitlesTest, EmptyTitleAndDepartment) { ExpectCases({{"", "", 3, ""}}); }

// The built-in norm lists stay in force with any dictionary; the
// dictionary's sections add to them.
TEST_F(NormTitlesTest, DictionaryAddsToTheNormLists) {
  UseDictionary(DictionaryFromLines({"[Порожньо]"}));
  ExpectCases({
      {"бібліотекар", "", 2, "бібліотекаря"},
      {"гончар", "", 2, "гончаря"},  // the lexicon's soft р
      {"комар", "", 2, "комара"},
      {"", "містечко", 2, "містечко"},  // an -о word not known as a noun: an adverb
      {"діброва", "", 2, "дібрової"},
      {"", "комплекс", 2, "комплексу"},
      {"", "куток", 2, "кутку"},  // -ок after a consonant drops its о by rule
      {"", "вітер", 2, "вітру"},    // the lexicon knows its fleeting е
      {"", "дорбер", 2, "дорберу"},  // a word no list nor the lexicon knows
      {"кер. відділом", "", 3, "кер. відділому"},
  });
  UseDictionary(DictionaryFromLines({"[МягкаяР]", "Комар", "[СреднийРод]", "містечко",
                                     "[КакСуществительные]", "діброва", "[РодовийНаА]",
                                     "комплекс", "[ВипаднийГолосний]", "дорбер",
                                     "[СкороченіПосади]", "кер."}));
  ExpectCases({
      {"", "комплекс", 2, "комплекса"},
      {"", "дорбер", 2, "дорбру"},
      {"кер. відділом", "", 3, "кер. відділом"},
      {"бібліотекар", "", 2, "бібліотекаря"},
      {"комар", "", 2, "комаря"},  // the dictionary wins over the lexicon
      {"", "містечко", 2, "містечка"},
      {"", "містечко", 6, "містечку"},
      {"діброва", "", 2, "діброви"},
  });
}

}  // namespace
}  // namespace zarvo_test
