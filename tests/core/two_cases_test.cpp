// A department declined into two cases at once (DeclineWordIntoTwoCases)
// against two declensions case by case, on random phrases of pieces that
// reach the driver's rounds: blanks, hyphens, dots, slashes, brackets,
// ordinals in figures, apostrophes, capitals and look-alikes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/appointment.h"
#include "core/decline_word.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using zarvo::PartKind;

// Pieces are joined with nothing between them, so words run together unless a blank piece is
// drawn. Taking random() modulo a size, rather than a standard distribution, gives the same
// phrases for a seed with every standard library. The alphabet must not be empty, since its size
// is the divisor.
std::string RandomPhrase(std::mt19937& random, const std::vector<std::string>& alphabet) {
  std::string phrase;
  const int length = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < length; ++i) phrase += alphabet[random() % alphabet.size()];
  return phrase;
}

// The pieces as Windows-1251 bytes; U throws on one that has no such form. The single blank is
// listed three times so that it is drawn three times as often as any other piece, which keeps many
// phrases split into words.
std::vector<std::string> Alphabet() {
  const char* const pieces[] = {
      "Відділ", "відділ", "кадрів", "науково", "технічна", "бібліотека", "управління", "освіти",
      "державне", "підприємство", "профспілковий", "комітет", "головний", "бухгалтер", "ТОВ",
      "\"Зоря\"", "5-й", "2-а", "цех", "Дар’я", "п'ятий", "КИЇВ", "Kovalenko", "o", "а", "ії",
      " ", " ", " ", "-", ".", "/", "(", ")", "  ", "в.о.", "зав."};
  std::vector<std::string> alphabet;
  for (const char* p : pieces) alphabet.push_back(U(p));
  return alphabet;
}

TEST(TwoCases, SameAsTwoDeclensionsCaseByCase) {
  const std::vector<std::string> alphabet = Alphabet();
  const PartKind kinds[] = {PartKind::kOffice, PartKind::kAppointment, PartKind::kSurname,
                            PartKind::kFirstName};
  const zarvo::GivenSex sexes[] = {zarvo::Sex::kMale, zarvo::Sex::kFemale, zarvo::ReadSex("-")};
  // The generator is seeded once, before the loop over the rules: a failure repeats on every run,
  // and the two rule sets get different phrases.
  std::mt19937 random(20270105);
  for (const zarvo::Rules rules : {zarvo::Rules::kLegacy, zarvo::Rules::kNorm}) {
    const zarvo::Context context{&BuiltinDictionary(), rules, {}, {}};
    for (int round = 0; round < 20000; ++round) {
      const std::string phrase = RandomPhrase(random, alphabet);
      const PartKind kind = kinds[random() % std::size(kinds)];
      const zarvo::GivenSex& sex = sexes[random() % std::size(sexes)];
      // Mostly the genitive and the instrumental; any pair, also outside 1..7.
      const bool usual = random() % 2 == 0;
      // The draw modulo 9 gives 0 to 8, so 0 and 8 are the numbers outside the seven cases. The
      // two numbers are drawn independently and may be equal.
      const auto first = static_cast<uint8_t>(usual ? 2 : random() % 9);
      const auto second = static_cast<uint8_t>(usual ? 5 : random() % 9);
      // In two rounds of three the outputs already hold text, so a difference in how the two ways
      // treat what is there shows as well.
      const std::string held = round % 3 == 0 ? "" : "x ";

      zarvo::DeclinedText one(held), other(held);
      zarvo::DeclineWordIntoTwoCases(context, phrase, sex, kind, zarvo::SpeechPart::kUndecided,
                                     first, one, second, other);
      zarvo::DeclinedText want_one(held), want_other(held);
      bool head = false;
      zarvo::DeclineWordInto(context, phrase, sex, head, first, kind,
                             zarvo::SpeechPart::kUndecided, want_one);
      // Reset so that the second declension starts from the same state as the first, whatever the
      // first call left in head.
      head = false;
      zarvo::DeclineWordInto(context, phrase, sex, head, second, kind,
                             zarvo::SpeechPart::kUndecided, want_other);
      // The case number is widened to int because a uint8_t would be printed as a character.
      ASSERT_EQ(Utf8(one), Utf8(want_one)) << "«" << Utf8(phrase) << "» case " << int{first}
                                           << " rules " << static_cast<int>(rules);
      ASSERT_EQ(Utf8(other), Utf8(want_other)) << "«" << Utf8(phrase) << "» case "
                                               << int{second} << " rules "
                                               << static_cast<int>(rules);
    }
  }
}

// With a message sink the department is declined case by case, without one
// once for both: the texts are the same.
TEST(TwoCases, TitleWithDepartmentSameWithAndWithoutASink) {
  const std::vector<std::string> alphabet = Alphabet();
  MessageLog log;
  std::mt19937 random(20270106);
  for (const zarvo::Rules rules : {zarvo::Rules::kLegacy, zarvo::Rules::kNorm}) {
    // The two contexts differ only in the message sink, so a difference between the texts can come
    // from nothing else.
    const zarvo::Context quiet{&BuiltinDictionary(), rules, {}, {}};
    const zarvo::Context heard{&BuiltinDictionary(), rules, log.Sink(), {}};
    for (int round = 0; round < 5000; ++round) {
      // Every fifth round has no title, which leaves the department to be declined alone.
      const std::string title = round % 5 == 0 ? "" : RandomPhrase(random, alphabet);
      const std::string office = RandomPhrase(random, alphabet);
      const auto case_number = static_cast<uint8_t>(1 + random() % 7);
      zarvo::DeclinedText without, with;
      zarvo::DeclineAppointmentAndOfficeInto(quiet, title, office, case_number, without);
      zarvo::DeclineAppointmentAndOfficeInto(heard, title, office, case_number, with);
      ASSERT_EQ(Utf8(without), Utf8(with))
          << "«" << Utf8(title) << "» + «" << Utf8(office) << "» case " << int{case_number};
    }
  }
}

}  // namespace
}  // namespace zarvo_test
