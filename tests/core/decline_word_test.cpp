// The word declension engine: normalisation, compounds and phrases,
// punctuation, numerals, indeclinable words, dictionary sections, and the
// adjectival and noun paradigms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/decline_word.h"
#include "core/string_api.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using zarvo::PartKind;
using zarvo::SpeechPart;
// The short names keep the tables below narrow. Only kJob differs from its enumerator,
// kAppointment.
constexpr PartKind kSurname = PartKind::kSurname;
constexpr PartKind kFirstName = PartKind::kFirstName;
constexpr PartKind kPatronymic = PartKind::kPatronymic;
constexpr PartKind kJob = PartKind::kAppointment;

// A kind missing from this array is not exercised by the blank-text test, so a new PartKind has to
// be added here by hand.
constexpr PartKind kAllKinds[] = {kSurname, kFirstName, kPatronymic, kJob};

// Rows are brace-initialised by position, so the order of these fields is part of every table
// below.
struct Row {
  const char* word;
  PartKind kind;
  // Text instead of an enum, so that tables can also pass a capital «Ж», a dash or an empty
  // string.
  const char* sex;
  // 1 is the nominative, then genitive, dative, accusative, instrumental, locative and 7 the
  // vocative. Tables also pass 0, 8 and 9 on purpose, to check numbers outside that range.
  int case_number;
  const char* expected;
};

// Both helpers work with the dictionary that the test selected last. A table placed after
// UseNoDictionary() therefore checks the rules that apply when no section is found.
class DeclineWordTest : public EngineTest {
 protected:
  // EXPECT_EQ lets the remaining rows run after a mismatch. All rows fail at the same source line,
  // so the streamed text is what identifies the row.
  void ExpectRows(std::initializer_list<Row> rows) const {
    for (const Row& row : rows) {
      EXPECT_EQ(Decline(row.word, row.sex, row.case_number, row.kind), row.expected)
          << "«" << row.word << "» kind " << KindLetter(row.kind) << " sex «" << row.sex
          << "» case " << row.case_number;
    }
  }
  // The same word unchanged in the cases given.
  void ExpectUnchanged(const char* word, PartKind kind, const char* sex,
                       std::initializer_list<int> cases, const char* expected = nullptr) const {
    for (const int c : cases) {
      // A null expected means that the word itself must come back. The fifth argument is needed
      // when normalisation changes the input, as when Latin letters in «Kовaль» become Cyrillic.
      EXPECT_EQ(Decline(word, sex, c, kind), expected != nullptr ? expected : word)
          << "«" << word << "» kind " << KindLetter(kind) << " sex «" << sex << "» case " << c;
    }
  }
};

// --- Entry: empty text, one character, capitals, nominative ----------------

TEST_F(DeclineWordTest, EmptyAndBlankTextGiveTheEmptyText) {
  // Case 9 is among the numbers because blank text must give the empty text before the case
  // matters. The third word shows that tabs and line breaks are trimmed like blanks.
  for (const PartKind kind : kAllKinds) {
    for (const int c : {1, 2, 7, 9}) {
      for (const char* word : {"", "   ", "\t \r\n"}) {
        bool head = false;
        EXPECT_EQ(Decline(word, "м", c, kind, head), "") << KindLetter(kind) << " " << c;
      }
    }
  }
}

TEST_F(DeclineWordTest, SingleCharacterComesBackAndSetsTheHeadFlag) {
  // Case 1 sets the flag here, although a longer nominative word leaves it alone. Cases 0 and 9 do
  // not empty the letter, so a single character is settled before the case is looked at.
  for (const int c : {1, 2, 5, 0, 9}) {
    bool head = false;
    EXPECT_EQ(Decline("І", "м", c, kSurname, head), "І") << c;
    EXPECT_TRUE(head) << c;
  }
  // Trimming comes before the length check: «  я » has four characters but counts as one.
  bool head = false;
  EXPECT_EQ(Decline("  я ", "ж", 2, kFirstName, head), "я");
  EXPECT_TRUE(head);
  // A Latin look-alike becomes its Cyrillic letter.
  EXPECT_EQ(Decline("i", "м", 2, kJob), "і");
}

TEST_F(DeclineWordTest, AllCapitalsComeBackUnchangedAndSetTheHeadFlag) {
  // As with a single character, case 1 sets the flag too and a number outside 1 to 7 does not
  // empty the word.
  for (const int c : {1, 2, 3, 4, 5, 6, 7, 0, 8, 9}) {
    bool head = false;
    EXPECT_EQ(Decline("ТОВ", "м", c, kJob, head), "ТОВ") << c;
    EXPECT_TRUE(head) << c;
  }
  // Capitals outrank splitting: «ІВАНОВ-ПЕТРЕНКО» comes back whole, whereas «Іванов-Петренко» has
  // both halves declined. Text made of digits and hyphens comes back whole as well. «ТОВ директор»
  // is mixed, so only its first part counts as capitals, and that part sets the flag that keeps
  // «директор» as it is.
  ExpectRows({
      {"ІВАНОВ", kSurname, "м", 2, "ІВАНОВ"},
      {"ІВАНОВ-ПЕТРЕНКО", kSurname, "м", 3, "ІВАНОВ-ПЕТРЕНКО"},
      {"ІВАНОВ ", kSurname, "м", 2, "ІВАНОВ"},
      {"25", kJob, "м", 2, "25"},
      {"12-34", kJob, "м", 5, "12-34"},
      // Latin capitals that look Cyrillic are replaced, not declined.
      {"IBAHOB", kSurname, "м", 2, "ІВАНОВ"},
      // After the abbreviation the blank no longer splits a job title.
      {"ТОВ директор", kJob, "м", 2, "ТОВ директор"},
  });
}

TEST_F(DeclineWordTest, NominativeIsTheTrimmedTextWithLookAlikesReplaced) {
  // Letters are matched by shape, not by sound: Latin p becomes «р», m becomes «т», n becomes «п»
  // and B becomes «В». The backtick, the double quote and the asterisk all become an apostrophe.
  ExpectRows({
      {"  Пeтренкo ", kSurname, "м", 1, "Петренко"},  // Latin e and o
      {"iIoOpPmnBMCcXaAHKeETy", kSurname, "м", 1, "іІоОрРтпВМСсХаАНКеЕТу"},
      {"Qiq", kSurname, "м", 1, "Qіq"},  // letters without a look-alike stay
      {"Сім`я", kSurname, "м", 1, "Сім'я"},
      {"О\"Коннор", kSurname, "м", 1, "О'Коннор"},
      {"п*ять", kJob, "м", 1, "п'ять"},
      // Nothing is split, lower-cased or looked up in case 1.
      {"Іванов-Петренко", kSurname, "м", 1, "Іванов-Петренко"},
      {"МакКензі", kSurname, "м", 1, "МакКензі"},
      {"старший інженер", kJob, "м", 1, "старший інженер"},
  });
}

TEST_F(DeclineWordTest, LatinLookAlikesDeclineAsCyrillic) {
  // The replacement has to happen before the ending is read. The final Latin o in «Пeтренкo» would
  // otherwise not be recognised as the «о» that turns into «а» or «у».
  ExpectRows({
      {"Пeтренкo", kSurname, "м", 2, "Петренка"},
      {"  Пeтренкo ", kSurname, "м", 3, "Петренку"},
  });
}

TEST_F(DeclineWordTest, NominativeLeavesTheHeadFlagAlone) {
  // «Петро» is a noun and sets the flag in case 2, as HeadFlagIsSetByNounsOnly shows. In case 1
  // the flag keeps the value it came in with.
  bool head = false;
  EXPECT_EQ(Decline("Петро", "м", 1, kFirstName, head), "Петро");
  EXPECT_FALSE(head);
}

// --- Numeric prefix ---------------------------------------------------------

TEST_F(DeclineWordTest, NumericPrefixMakesTheWordAnAdjective) {
  // In «5-а» the part after the number is treated as an adjective ending: «а» gives way to «ої»,
  // «ій», «у» or «ою». In «05-а» the split leaves «а» alone, and a single character comes back
  // unchanged.
  ExpectRows({
      {"5-а", kJob, "м", 2, "5-ої"},
      {"5-а", kJob, "м", 3, "5-ій"},
      {"5-а", kJob, "м", 4, "5-у"},
      {"5-а", kJob, "м", 5, "5-ою"},
      {"5-а", kJob, "м", 6, "5-ій"},
      {"5-а", kJob, "м", 7, "5-а"},
      // The split moves to the second hyphen.
      {"5-а-6", kJob, "м", 2, "5-ої-6"},
      {"5-го-6", kJob, "м", 2, "5-го-6"},
      // No split point at all: «го» is not declined on its own.
      {"5-го", kJob, "м", 2, "5-го"},
      // Leading zeros or a sign make no number: split at the first hyphen.
      {"05-а", kJob, "м", 2, "05-а"},
      {"+5-а", kJob, "м", 2, "+5-а"},
  });
}

TEST_F(DeclineWordTest, AdjectiveWithoutPatternComesBackUnchanged) {
  // «5-й»: adjectival through the numeric prefix, but no pattern fits.
  ExpectUnchanged("5-й", kJob, "м", {1, 2, 3, 4, 5, 6, 7});
  // «Плоха» is listed as an adjective; only the feminine block gives it a
  // pattern.
  for (const char* sex : {"-", "", "м"}) {
    // Case 1 is left out because the nominative returns the text before any pattern is tried, so
    // it would prove nothing here.
    ExpectUnchanged("Плоха", kSurname, sex, {2, 3, 4, 5, 6, 7});
  }
  // Unchanged means normalised, in the letter case of the word received.
  ExpectRows({
      {"  Плохa ", kSurname, "-", 2, "Плоха"},  // Latin a
      {"плоха", kSurname, "-", 3, "плоха"},
      {"5-й ", kJob, "м", 2, "5-й"},
  });
  // An adjective without a pattern is silent, unlike a noun whose group cannot be determined,
  // which leaves a message.
  EXPECT_TRUE(messages().empty());
}

TEST_F(DeclineWordTest, ExplicitHintOutranksTheDictionary) {
  bool head = false;
  // Without the hint «Іванова» is declined as an adjective and gives «Іванової». The noun hint
  // changes the ending and also makes the word set the head flag.
  EXPECT_EQ(Decline("Іванова", "ж", 2, kSurname, head, SpeechPart::kNoun), "Іванови");
  EXPECT_TRUE(head);
  // The noun call above left the flag true, so it must be reset before the next check can show
  // that an adjective does not set it.
  head = false;
  // The dictionary lists «Дружина» as a noun, which gives «Дружини». The adjective hint overrides
  // that entry.
  EXPECT_EQ(Decline("Дружина", "ж", 2, kSurname, head, SpeechPart::kAdjective), "Дружиної");
  EXPECT_FALSE(head);
}

// --- Compounds and phrases ---------------------------------------------------

TEST_F(DeclineWordTest, HyphenatedCompoundsDeclineBothHalves) {
  // Each half follows its own rules: «Іванов» takes the adjectival «Івановим» and «Петренко» the
  // noun form «Петренком». For a woman «Петренко» stays while «Іванова» declines. In the last row
  // «програміст» sets the flag again after the hyphen, so «відділу» behind the blank is kept.
  ExpectRows({
      {"Іванов-Петренко", kSurname, "м", 2, "Іванова-Петренка"},
      {"Іванов-Петренко", kSurname, "м", 5, "Івановим-Петренком"},
      {"Іванова-Петренко", kSurname, "ж", 2, "Іванової-Петренко"},
      // In a job title the hyphen clears the head flag.
      {"інженер-програміст", kJob, "м", 2, "інженера-програміста"},
      {"інженер-програміст відділу", kJob, "м", 2, "інженера-програміста відділу"},
  });
}

TEST_F(DeclineWordTest, JobTitleWordsAfterTheHeadNounStayUnchanged) {
  // «старший» is an adjective and leaves the flag clear, so «інженер» is still declined. That noun
  // sets the flag, and everything after it stays, including a part in parentheses, which does not
  // clear the flag as a hyphen does.
  ExpectRows({
      {"старший інженер відділу кадрів", kJob, "м", 2, "старшого інженера відділу кадрів"},
      {"старший інженер відділу", kJob, "м", 3, "старшому інженеру відділу"},
      {"Петро Петренко", kJob, "м", 3, "Петру Петренко"},
      {"інженер (програміст)", kJob, "м", 2, "інженера (програміст)"},
      // Name kinds never read the flag: every word is declined.
      {"Петро Петренко", kFirstName, "м", 3, "Петру Петренку"},
      {"Петро Петренко", kPatronymic, "м", 2, "Петра Петренка"},
  });
}

TEST_F(DeclineWordTest, HeadFlagIsSetByNounsOnly) {
  bool head = false;
  EXPECT_EQ(Decline("Петро", "м", 2, kFirstName, head), "Петра");
  EXPECT_TRUE(head);

  // The flag is passed in and out, so each check starts from false again.
  head = false;
  // Because adjectives leave the flag clear, several of them can stand before the head noun of a
  // job title and still be declined.
  EXPECT_EQ(Decline("Грушевський", "м", 2, kSurname, head), "Грушевського");
  EXPECT_FALSE(head);

  // A noun left unchanged is still the head.
  head = false;
  EXPECT_EQ(Decline("Шевченко", "ж", 2, kSurname, head), "Шевченко");
  EXPECT_TRUE(head);
  head = false;
  // «бюро» comes back unchanged because the dictionary lists it as indeclinable, yet it still ends
  // the declined part of a job title.
  EXPECT_EQ(Decline("бюро", "м", 2, kJob, head), "бюро");
  EXPECT_TRUE(head);
  // ... so the words after it stay.
  EXPECT_EQ(Decline("бюро перепусток", "м", 2, kJob), "бюро перепусток");
}

TEST_F(DeclineWordTest, SetHeadFlagStopsJobTitlesButNotNames) {
  // Case 9 would turn a declined «директор» into the empty text. Getting the word back shows that
  // the flag is tested before the case is used.
  for (const int c : {2, 5, 9}) {
    bool head = true;
    EXPECT_EQ(Decline("директор", "м", c, kJob, head), "директор") << c;
    EXPECT_TRUE(head);
    head = true;
    // With the flag set the blank does not split the title, so even the adjective in front stays
    // as it is.
    EXPECT_EQ(Decline("старший інженер", "м", c, kJob, head), "старший інженер") << c;
  }
  // A hyphen still splits once the head is behind.
  bool head = true;
  // The flag is true on entry, and «центр» is declined all the same, because the hyphen clears the
  // flag for the part after it.
  EXPECT_EQ(Decline("пресс-центр", "м", 2, kJob, head), "пресс-центра");
  // The name kinds decline whatever the flag says.
  head = true;
  EXPECT_EQ(Decline("Петро", "м", 2, kFirstName, head), "Петра");
  head = true;
  EXPECT_EQ(Decline("Петренко", "м", 3, kSurname, head), "Петренку");
  head = true;
  EXPECT_EQ(Decline("Іванович", "м", 5, kPatronymic, head), "Івановичем");
}

TEST_F(DeclineWordTest, FirstPartsListedBeforeHyphenStayUndeclined) {
  // The capital in «Пресс» does not prevent the match. In «арт директор» the first word is
  // declined as an ordinary noun, and as the head it then keeps «директор» unchanged.
  ExpectRows({
      {"пресс-центр", kJob, "м", 2, "пресс-центра"},
      {"пресс-центр", kJob, "м", 5, "пресс-центром"},
      {"Пресс-центр", kJob, "м", 2, "Пресс-центра"},
      {"арт-директор", kJob, "м", 3, "арт-директору"},
      // Only a part before a hyphen is looked up.
      {"арт директор", kJob, "м", 2, "арта директор"},
  });
  // Without the list «пресс» is declined like any noun. «центр» is declined in both runs, so the
  // list affects the first part alone.
  UseNoDictionary();
  ExpectRows({{"пресс-центр", kJob, "м", 2, "пресса-центра"}});
}

// --- Punctuation --------------------------------------------------------------

TEST_F(DeclineWordTest, PunctuationSplitsAndShieldsAbbreviations) {
  // A full stop at the end keeps the whole text, even for a surname. Cases 0 and 9 would empty a
  // plain «Петренко», but «Петренко.» comes back.
  for (const int c : {2, 3, 5, 7, 0, 9}) {
    EXPECT_EQ(Decline("зав.", "м", c, kJob), "зав.") << c;
    EXPECT_EQ(Decline("в.о.", "м", c, kJob), "в.о.") << c;
    EXPECT_EQ(Decline("Петренко.", "м", c, kSurname), "Петренко.") << c;
  }
  // A full stop inside the text does split it: «Т» is a single character and stays, and «Шевченко»
  // is declined by the sex given. A slash leaves the part before it alone, while parentheses let
  // both parts of a surname be declined.
  ExpectRows({
      {"Т.Шевченко", kSurname, "м", 2, "Т.Шевченка"},
      {"Т.Шевченко", kSurname, "м", 5, "Т.Шевченком"},
      {"Т.Шевченко", kSurname, "ж", 2, "Т.Шевченко"},
      {"Іванов/Петренко", kSurname, "м", 2, "Іванов/Петренка"},
      {"Петренко(Іванов)", kSurname, "м", 2, "Петренка(Іванова)"},
      {"Петренко (Іванов)", kSurname, "м", 3, "Петренку (Іванову)"},
      {"(Петренко)", kSurname, "м", 2, "(Петренка)"},
  });
}

// --- Numerals ---------------------------------------------------------------

TEST_F(DeclineWordTest, OrdinalStemsDeclineAsAdjectives) {
  // The sex is «м» in the job titles, yet the forms are feminine: the ending of the word selects
  // the pattern. «третя» is soft, so it takes «ь» before «о» in «третьої» but not before «і» in
  // «третій».
  ExpectRows({
      {"перша", kJob, "м", 2, "першої"},
      {"перша", kJob, "м", 4, "першу"},
      {"перша", kJob, "м", 5, "першою"},
      {"третя", kJob, "м", 2, "третьої"},
      {"третя", kJob, "м", 3, "третій"},
      {"третя", kJob, "м", 4, "третю"},
      {"п'ята", kJob, "м", 2, "п'ятої"},
      // Also where the part kind alone would make a noun.
      {"Перша", kFirstName, "ж", 2, "Першої"},
      {"Третя", kSurname, "ж", 3, "Третій"},
  });
}

// --- Indeclinable words -------------------------------------------------------

TEST_F(DeclineWordTest, IndeclinableWordsComeBackInEveryCase) {
  // The list includes 0, 8 and 9, which would empty a declinable word, so it also shows that these
  // words return before the case is applied. The array behind the list lives as long as this
  // variable, which makes it usable in every call below.
  const std::initializer_list<int> all = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9};
  // A woman's surname in a consonant or a single о.
  ExpectUnchanged("Коваль", kSurname, "ж", all);
  ExpectUnchanged("Шевченко", kSurname, "ж", all);
  ExpectUnchanged("Петренко", kSurname, "Ж", all);
  ExpectUnchanged("Іванов", kSurname, "ж", all);
  ExpectUnchanged("Kовaль", kSurname, "ж", {2, 5, 9}, "Коваль");  // Latin K and a
  // Several vowels ending in а; endings і, ї, у, ю.
  ExpectUnchanged("Гарсіа", kSurname, "м", all);
  ExpectUnchanged("Шоу", kSurname, "м", all);
  ExpectUnchanged("Ню", kFirstName, "ж", all);
  ExpectUnchanged("пані", kJob, "м", all);
  // Particles of Turkic names.
  ExpectUnchanged("огли", kPatronymic, "м", all);
  // Both parts are indeclinable for different reasons: «Алі» ends in «і» and «огли» is a particle.
  ExpectUnchanged("Алі огли", kPatronymic, "м", all);
  ExpectUnchanged("кизи", kPatronymic, "ж", all);
  // A noun in -е or -є.
  ExpectUnchanged("Дюпре", kSurname, "м", all);
  EXPECT_TRUE(messages().empty());
}

TEST_F(DeclineWordTest, IndeclinableWordLosesInnerCapitals) {
  // The word is worked on in lower case and only its first letter is restored, so «МакКензі» turns
  // into «Маккензі» although it is not declined. In case 1 the inner capital survives.
  ExpectRows({{"МакКензі", kSurname, "м", 2, "Маккензі"}});
}

TEST_F(DeclineWordTest, TurkicParticlesAreNoParticlesInJobTitles) {
  // The text is the same for both kinds, so only the messages tell the two paths apart. The
  // patronymic is recognised as a particle, while the job title reaches the noun rules, finds no
  // group and is reported.
  EXPECT_EQ(Decline("огли", "м", 2, kPatronymic), "огли");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(Decline("огли", "м", 2, kJob), "огли");
  EXPECT_EQ(messages(), std::vector<std::string>{"!Неопределена группа, род: м окончание: -и! огли"});
}

// --- Dictionary sections ------------------------------------------------------

TEST_F(DeclineWordTest, IndeclinableSection) {
  // The lookup ignores letter case, so «Бюро» matches as well as «бюро».
  ExpectRows({
      {"бюро", kJob, "м", 2, "бюро"},
      {"Бюро", kJob, "м", 3, "Бюро"},
      {"Гюго", kSurname, "м", 2, "Гюго"},
      {"Золя", kSurname, "м", 2, "Золя"},
      {"Гладких", kSurname, "м", 5, "Гладких"},
      {"Аліс", kFirstName, "ж", 2, "Аліс"},
  });
  // The same words now decline by their endings, which shows that the section was what kept them
  // unchanged.
  UseNoDictionary();
  ExpectRows({
      {"бюро", kJob, "м", 2, "бюра"},
      {"Золя", kSurname, "м", 2, "Золі"},
      {"Гладких", kSurname, "м", 2, "Гладкиха"},
      {"Аліс", kFirstName, "ж", 2, "Алісі"},
  });
}

TEST_F(DeclineWordTest, AsNounsSectionOverridesAdjectiveRecognition) {
  // By their endings «Дружина» and «водій» look like adjectives. The section sends them to the
  // noun rules before those endings are considered.
  ExpectRows({
      {"Дружина", kSurname, "ж", 2, "Дружини"},
      {"Дружина", kSurname, "ж", 3, "Дружині"},
      {"Щербина", kSurname, "ж", 5, "Щербиною"},
      {"водій", kJob, "м", 2, "водія"},
      {"водій", kJob, "м", 5, "водієм"},
  });
  UseNoDictionary();
  ExpectRows({
      {"Дружина", kSurname, "ж", 2, "Дружиної"},
      {"Дружина", kSurname, "ж", 3, "Дружиній"},
      {"водій", kJob, "м", 2, "водього"},
  });
}

TEST_F(DeclineWordTest, AsAdjectivesSection) {
  // The six forms in a paradigm row stand for cases 2 to 7 in that order, and the nominative is
  // not listed.
  ExpectParadigms({
      {"Плоха", kSurname, "ж", {"Плохої", "Плохій", "Плоху", "Плохою", "Плохій", "Плоха"}},
  });
  // Without the section «Плоха» is a noun of the first group. Its «х» changes to «с» before «і»,
  // which gives «Плосі» in the dative.
  UseNoDictionary();
  ExpectRows({
      {"Плоха", kSurname, "ж", 2, "Плохи"},
      {"Плоха", kSurname, "ж", 3, "Плосі"},
  });
}

TEST_F(DeclineWordTest, NeuterSection) {
  // Cases 2 and 4 of a soft neuter noun equal the nominative, so only case 3, «управлінню», shows
  // that the word is really declined. In the last row it stays because «начальник» is already the
  // head.
  ExpectRows({
      {"управління", kJob, "м", 2, "управління"},
      {"управління", kJob, "м", 3, "управлінню"},
      {"управління", kJob, "м", 4, "управління"},
      {"начальник управління", kJob, "м", 2, "начальника управління"},
  });
  // Without the section the ending «я» is read as that of the first group, so the genitive gets
  // «і», as «Ілля» gives «Іллі».
  UseNoDictionary();
  ExpectRows({{"управління", kJob, "м", 2, "управлінні"}});
}

// --- Case numbers outside 1 to 7 ----------------------------------------------

TEST_F(DeclineWordTest, CaseOutsideRangeEmptiesDeclinedWords) {
  // The rows cover adjectival and noun paradigms and all four kinds, since each path must give the
  // empty text for a number without a form.
  for (const int c : {0, 8, 9}) {
    ExpectRows({
        {"Іванов", kSurname, "м", c, ""},
        {"Петренко", kSurname, "м", c, ""},
        {"Грушевський", kSurname, "м", c, ""},
        {"Іванова", kSurname, "ж", c, ""},
        {"Марія", kFirstName, "ж", c, ""},
        {"Іванович", kPatronymic, "м", c, ""},
        {"директор", kJob, "м", c, ""},
        {"медична", kJob, "м", c, ""},
        // The separator stays when both parts come back empty.
        {"Іванов-Петренко", kSurname, "м", c, "-"},
    });
  }
}

TEST_F(DeclineWordTest, CaseOutsideRangeLeavesEarlyResultsUnchanged) {
  for (const int c : {0, 8, 9}) {
    // These are the counterpart of the test above: each word here returns before a form is chosen
    // by case number, so there is nothing to empty.
    ExpectRows({
        {"І", kSurname, "м", c, "І"},
        {"ТОВ", kJob, "м", c, "ТОВ"},
        {"зав.", kJob, "м", c, "зав."},
        {"Коваль", kSurname, "ж", c, "Коваль"},
        {"бюро", kJob, "м", c, "бюро"},
        {"Дюпре", kSurname, "м", c, "Дюпре"},
        // The noun engine gives back what it cannot place in a group.
        {"Мати", kFirstName, "ж", c, "Мати"},
    });
    bool head = true;
    EXPECT_EQ(Decline("директор", "м", c, kJob, head), "директор") << c;
  }
}

// --- Letter case and diagnostics ---------------------------------------------

TEST_F(DeclineWordTest, ResultTakesTheLetterCaseOfTheWordAsReceived) {
  // Only the first character as received decides between a capital and a small letter. «іВАНОВ»
  // therefore comes back fully in lower case, and «ПетрЕнко» loses its inner capital.
  ExpectRows({
      {" іванов", kSurname, "м", 2, "Іванова"},  // the blank counts as a capital
      {"іванов", kSurname, "м", 2, "іванова"},
      {"іВАНОВ", kSurname, "м", 2, "іванова"},
      {"ПетрЕнко", kSurname, "м", 2, "Петренка"},
  });
}

TEST_F(DeclineWordTest, UndeterminedGroupReturnsTheWordAndReports) {
  EXPECT_EQ(Decline("Мати", "ж", 2, kFirstName), "Мати");
  // The whole list is compared, so this also checks that the word is reported exactly once. The
  // message shows the word in lower case, while the result keeps its capital.
  EXPECT_EQ(messages(), std::vector<std::string>{"!Неопределена группа, род: ж окончание: -и! мати"});
  // Messages add up over calls, so they are cleared before the next comparison with a one-element
  // list.
  ClearMessages();
  EXPECT_EQ(Decline("Грушевський", "-", 2, kSurname), "Грушевський");
  EXPECT_EQ(messages(),
            std::vector<std::string>{"!Неопределена группа, род: - без окончания! грушевський"});
  ClearMessages();
  EXPECT_EQ(Decline("Петро", "", 3, kFirstName), "Петро");
  // The empty sex is printed as it is, which leaves two blanks after «род:».
  EXPECT_EQ(messages(), std::vector<std::string>{"!Неопределена группа, род:  окончание: -о! петро"});
}

TEST_F(DeclineWordTest, SexIsLowerCasedBeforeTheRules) {
  ExpectRows({
      {"Іванова", kSurname, "Ж", 2, "Іванової"},
      {"Петро", kFirstName, "М", 2, "Петра"},
  });
  // An unrecognised sex leaves a noun without a group and produces a message, so an empty list
  // confirms that the capitals were understood.
  EXPECT_TRUE(messages().empty());
}

// --- Adjectival paradigms ------------------------------------------------------

TEST_F(DeclineWordTest, AdjectivalSurnames) {
  // The stem decides the spelling: «Крайній» is soft and takes «ь» in «Крайнього», and «Безкраїй»
  // has a vowel before its ending and takes «йо». Masculine accusatives equal the genitive.
  // Surnames in «ов» and «ін» have a vocative in «е», while those in «ий» and «ій» repeat the
  // nominative. «Толстая» also returns whole in the vocative, although its other forms drop «ая».
  ExpectParadigms({
      {"Грушевський", kSurname, "м",
       {"Грушевського", "Грушевському", "Грушевського", "Грушевським", "Грушевському", "Грушевський"}},
      {"Крайній", kSurname, "м",
       {"Крайнього", "Крайньому", "Крайнього", "Крайнім", "Крайньому", "Крайній"}},
      {"Білолиций", kSurname, "м",
       {"Білолицього", "Білолицьому", "Білолицього", "Білолицим", "Білолицьому", "Білолиций"}},
      {"Безкраїй", kSurname, "м",
       {"Безкрайого", "Безкрайому", "Безкрайого", "Безкраїм", "Безкрайому", "Безкраїй"}},
      {"Іванов", kSurname, "м", {"Іванова", "Іванову", "Іванова", "Івановим", "Іванові", "Іванове"}},
      {"Пушкін", kSurname, "м", {"Пушкіна", "Пушкіну", "Пушкіна", "Пушкіним", "Пушкіні", "Пушкіне"}},
      {"Іванова", kSurname, "ж",
       {"Іванової", "Івановій", "Іванову", "Івановою", "Івановій", "Іванова"}},
      {"Грушевська", kSurname, "ж",
       {"Грушевської", "Грушевській", "Грушевську", "Грушевською", "Грушевській", "Грушевська"}},
      // Ending «ая» after a consonant: hard pattern on the stem before it.
      {"Толстая", kSurname, "ж", {"Толстої", "Толстій", "Толсту", "Толстою", "Толстій", "Толстая"}},
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(DeclineWordTest, AdjectivesInJobTitles) {
  // The sex stays «м» throughout, and the ending selects masculine, feminine or neuter forms. The
  // neuter words differ from the masculine ones in the accusative, which equals the nominative:
  // «головне», but «старшого».
  ExpectParadigms({
      {"старший", kJob, "м", {"старшого", "старшому", "старшого", "старшим", "старшому", "старший"}},
      {"медична", kJob, "м", {"медичної", "медичній", "медичну", "медичною", "медичній", "медична"}},
      {"середня", kJob, "м", {"середньої", "середній", "середню", "середньою", "середній", "середня"}},
      {"головне", kJob, "м", {"головного", "головному", "головне", "головним", "головному", "головне"}},
      {"синє", kJob, "м", {"синього", "синьому", "синє", "синім", "синьому", "синє"}},
      {"білолице", kJob, "м",
       {"білолицього", "білолицьому", "білолице", "білолицим", "білолицьому", "білолице"}},
      // Two letters found inside «ата,» of the feminine list.
      {"та", kJob, "м", {"тої", "тій", "ту", "тою", "тій", "та"}},
  });
  // «вна» is not in the feminine list: a noun.
  ExpectRows({
      {"головна", kJob, "м", 2, "головни"},
      {"головна", kJob, "м", 3, "головні"},
  });
}

// --- Noun paradigms -------------------------------------------------------------

TEST_F(DeclineWordTest, SecondGroupNouns) {
  // Some stems change: «Кравець» drops its «е» and has «ч» in the vocative, «Швець» moves the
  // vowel to give «Шевця», and «Федір» turns «і» into «о». «Леонід» keeps its «і» and «Ігор» has a
  // soft «р», both because of dictionary sections.
  ExpectParadigms({
      {"Петренко", kSurname, "м", {"Петренка", "Петренку", "Петренка", "Петренком", "Петренкові", "Петренку"}},
      {"Петро", kFirstName, "м", {"Петра", "Петру", "Петра", "Петром", "Петрові", "Петру"}},
      {"Коваль", kSurname, "м", {"Коваля", "Ковалю", "Коваля", "Ковалем", "Ковалеві", "Ковалю"}},
      {"Кравець", kSurname, "м", {"Кравця", "Кравцю", "Кравця", "Кравцем", "Кравцеві", "Кравче"}},
      {"Швець", kSurname, "м", {"Шевця", "Шевцю", "Шевця", "Шевцем", "Шевцеві", "Шевче"}},
      {"Іванович", kPatronymic, "м",
       {"Івановича", "Івановичу", "Івановича", "Івановичем", "Івановичеві", "Івановиче"}},
      {"Андрій", kFirstName, "м", {"Андрія", "Андрію", "Андрія", "Андрієм", "Андрієві", "Андрію"}},
      {"Федір", kFirstName, "м", {"Федора", "Федору", "Федора", "Федором", "Федорові", "Федору"}},
      {"Леонід", kFirstName, "м", {"Леоніда", "Леоніду", "Леоніда", "Леонідом", "Леонідові", "Леоніду"}},
      {"Яків", kFirstName, "м", {"Якова", "Якобу", "Якова", "Яковом", "Якобові", "Якове"}},
      {"Ігор", kFirstName, "м", {"Ігоря", "Ігорю", "Ігоря", "Ігорем", "Ігореві", "Ігору"}},
      {"Захар", kFirstName, "м", {"Захара", "Захару", "Захара", "Захаром", "Захарові", "Захару"}},
      {"директор", kJob, "м", {"директора", "директору", "директора", "директором", "директорові", "директору"}},
  });
  // The genitive «відділу» and the soft «р» of «секретар» also come from dictionary sections. The
  // tests with missing sections below show «відділа» and «секретара».
  ExpectRows({
      {"відділ", kJob, "м", 2, "відділу"},
      {"відділ", kJob, "м", 3, "відділу"},
      {"відділ", kJob, "м", 5, "відділом"},
      {"секретар", kJob, "м", 2, "секретаря"},
      {"секретар", kJob, "м", 5, "секретарем"},
      // Surnames keep their і.
      {"Федір", kSurname, "м", 2, "Федіра"},
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(DeclineWordTest, FirstGroupNouns) {
  // The instrumental depends on the sound before the ending: hard «Ольгою», soft «Олесею», and
  // «Марією» after a vowel. «г» becomes «з» before «і», as in «Ользі».
  ExpectParadigms({
      {"Іванівна", kPatronymic, "ж", {"Іванівни", "Іванівні", "Іванівну", "Іванівною", "Іванівні", "Іванівно"}},
      {"Марія", kFirstName, "ж", {"Марії", "Марії", "Марію", "Марією", "Марії", "Маріє"}},
      {"Олеся", kFirstName, "ж", {"Олесі", "Олесі", "Олесю", "Олесею", "Олесі", "Олесю"}},
      // A word of vowels only has no ordinal stem and declines as a noun.
      {"Ія", kFirstName, "ж", {"Ії", "Ії", "Ію", "Ією", "Ії", "Іє"}},
      {"Ольга", kFirstName, "ж", {"Ольги", "Ользі", "Ольгу", "Ольгою", "Ользі", "Ольго"}},
  });
  ExpectRows({
      {"Ілля", kFirstName, "м", 2, "Іллі"},
      {"Ілля", kFirstName, "м", 5, "Іллею"},
      // The consonant alternates for women and in job titles only.
      {"Блоха", kSurname, "ж", 3, "Блосі"},
      {"Блоха", kSurname, "м", 3, "Блохі"},
      {"друкарка", kJob, "м", 3, "друкарці"},
      {"друкарка", kJob, "м", 2, "друкарки"},
  });
  EXPECT_TRUE(messages().empty());
}

TEST_F(DeclineWordTest, ThirdGroupNouns) {
  // The accusative equals the nominative in this group. The instrumental takes an apostrophe after
  // «в», as in «Любов'ю», and doubles a single «л», as in «Нінеллю».
  ExpectParadigms({
      {"Любов", kFirstName, "ж", {"Любові", "Любові", "Любов", "Любов'ю", "Любові", "Любове"}},
      {"Нінель", kFirstName, "ж", {"Нінелі", "Нінелі", "Нінель", "Нінеллю", "Нінелі", "Нінеле"}},
  });
  EXPECT_TRUE(messages().empty());
}

// --- Sections missing or different ---------------------------------------------

TEST_F(DeclineWordTest, WithoutSoftRSectionFinalRIsHardInAnalysis) {
  UseDictionary(BuiltinDictionaryWithout("МягкаяР"));
  ExpectRows({
      {"Ігор", kFirstName, "м", 2, "Ігора"},
      {"Ігор", kFirstName, "м", 3, "Ігору"},
      {"секретар", kJob, "м", 2, "секретара"},
  });
  // Removing the whole dictionary gives the same «Ігора» as removing the one section.
  UseNoDictionary();
  ExpectRows({{"Ігор", kFirstName, "м", 2, "Ігора"}});
}

TEST_F(DeclineWordTest, WithoutSoftRSectionFinalRIsSoftInNounEndings) {
  // A soft neuter noun in -рря: the section decides between а and я.
  UseDictionary(DictionaryFromLines({"[СреднийРод]", "верхогірря", "[МягкаяР]", "Ігор"}));
  // The section is present but does not list «верхогірря», so its «р» counts as hard and the
  // ending is «а».
  ExpectRows({
      {"верхогірря", kJob, "м", 2, "верхогірра"},
      {"верхогірря", kJob, "м", 4, "верхогірра"},
  });
  // With the section gone altogether the «р» counts as soft and the ending is «я». That is the
  // reverse of the test above, where a missing section makes «Ігор» hard.
  UseDictionary(DictionaryFromLines({"[СреднийРод]", "верхогірря"}));
  ExpectRows({
      {"верхогірря", kJob, "м", 2, "верхогірря"},
      {"верхогірря", kJob, "м", 4, "верхогірря"},
  });
}

TEST_F(DeclineWordTest, WithoutNoAlternationSectionNoFirstNameAlternates) {
  // A missing section switches the change from «і» to «о» off for every first name, so «Федір»
  // behaves as if it were listed.
  UseDictionary(BuiltinDictionaryWithout("НетЧередованияИО"));
  ExpectRows({
      {"Федір", kFirstName, "м", 2, "Федіра"},
      {"Яків", kFirstName, "м", 3, "Яківу"},
      {"Леонід", kFirstName, "м", 2, "Леоніда"},
  });
  UseNoDictionary();
  ExpectRows({{"Федір", kFirstName, "м", 2, "Федіра"}});
  // A section without the word, or without any entry, lets it alternate.
  UseDictionary(DictionaryFromLines({"[НетЧередованияИО]", "Лаврін"}));
  // Once the section exists, only its entries are exempt: «Лаврін» keeps its «і», but «Леонід»,
  // now unlisted, becomes «Леонода».
  ExpectRows({
      {"Леонід", kFirstName, "м", 2, "Леонода"},
      {"Лаврін", kFirstName, "м", 2, "Лавріна"},
  });
  // A heading without entries still counts as an existing section, so the change applies, unlike
  // when the heading is absent.
  UseDictionary(DictionaryFromLines({"[НетЧередованияИО]"}));
  ExpectRows({
      {"Леонід", kFirstName, "м", 2, "Леонода"},
      {"Федір", kFirstName, "м", 5, "Федором"},
  });
}

TEST_F(DeclineWordTest, WithoutGenitiveInUSectionGenitiveTakesA) {
  UseNoDictionary();
  // Only the genitive depends on the section. The dative «відділу» is the same with and without
  // it.
  ExpectRows({
      {"відділ", kJob, "м", 2, "відділа"},
      {"відділ", kJob, "м", 3, "відділу"},
  });
}

// --- Long input ---------------------------------------------------------------

// Runs the check in a child process, so that a stack overflow fails this
// test instead of ending the test program.
#define EXPECT_COMPLETES(check)                                               \
  EXPECT_EXIT(                                                                \
      {                                                                       \
        const bool ok_ = (check);                                             \
        std::_Exit(ok_ ? 0 : 1);                                              \
      },                                                                      \
      ::testing::ExitedWithCode(0), "")

// Joins the copies of piece and puts tail last, so a chain ends in a word and not in a separator.
// With times at 0 the result is tail alone. The full size is reserved first, which avoids
// regrowing the buffer for long texts.
std::string Repeat(std::string_view piece, std::size_t times, std::string_view tail) {
  std::string out;
  out.reserve(piece.size() * times + tail.size());
  for (std::size_t i = 0; i < times; ++i) out.append(piece);
  out.append(tail);
  return out;
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the suffix should be
// kept if the class is renamed.
class LongInputDeathTest : public DeclineWordTest {
 protected:
  // With a piece of one letter and one separator this makes 500000 separators and 500001 parts,
  // enough to exhaust the stack if each part added a level of recursion.
  static constexpr std::size_t kTimes = 500000;  // a megabyte of text

  // Runs in the child process, where only the exit code reports the outcome, so it returns a bool
  // instead of using EXPECT macros. Sex and case are fixed to male and genitive.
  bool DeclinesTo(const std::string& word, PartKind kind, const std::string& expected) const {
    bool head = false;
    const std::string result = zarvo::DeclineWord(context(), word, zarvo::Sex::kMale, head, 2, kind);
    // The lengths are compared first, so that a mismatch prints two numbers instead of a megabyte
    // of text. A difference at equal length only returns false.
    if (result.size() != expected.size()) {
      fprintf(stderr, "length %zu, expected %zu\n", result.size(), expected.size());
      return false;
    }
    return result == expected;
  }
};

TEST_F(LongInputDeathTest, HyphenChainOfSingleLetters) {
  // Single letters come back unchanged, so the expected text is the input and the test is purely
  // about splitting and joining. Both kinds are run because job titles treat the head flag
  // differently.
  const std::string text = Repeat(U("а-"), kTimes, U("а"));
  EXPECT_COMPLETES(DeclinesTo(text, kSurname, text));
  EXPECT_COMPLETES(DeclinesTo(text, kJob, text));
}

TEST_F(LongInputDeathTest, HyphenChainOfNames) {
  // Every part is declined on its own.
  const std::string text = Repeat(U("Петро-"), kTimes / 3, U("Петро"));
  // The piece has six characters instead of two, so a third of the repetitions gives the same
  // total: 166666 times 6 plus 5 is 1000001 characters.
  const std::string expected = Repeat(U("Петра-"), kTimes / 3, U("Петра"));
  EXPECT_COMPLETES(DeclinesTo(text, kFirstName, expected));
}

TEST_F(LongInputDeathTest, NestedOpeningParentheses) {
  // The parentheses are never closed, so the engine has to cope without a matching one.
  const std::string text = Repeat(U("а("), kTimes, U("а"));
  EXPECT_COMPLETES(DeclinesTo(text, kSurname, text));
  EXPECT_COMPLETES(DeclinesTo(text, kJob, text));
}

TEST_F(LongInputDeathTest, OtherSeparatorChains) {
  // The chain ends in «а», because a full stop at the end would return the whole text without
  // splitting. Only the surname kind is used: in a job title the first «а» would set the head flag
  // and the blanks would no longer split.
  for (const char* piece : {"а.", "а/", "а)", "а "}) {
    const std::string text = Repeat(U(piece), kTimes, U("а"));
    EXPECT_COMPLETES(DeclinesTo(text, kSurname, text)) << "«" << piece << "»";
  }
}

TEST_F(LongInputDeathTest, FullNameAndJobTitle) {
  const std::string hyphens = Repeat(U("а-"), kTimes, U("а"));
  const std::string parentheses = Repeat(U("а("), kTimes, U("а"));
  // Pointers avoid copying the two long strings into the list.
  for (const std::string* text : {&hyphens, &parentheses}) {
    // The long surname must come back as it is while the two names after it are still declined and
    // joined with single blanks.
    EXPECT_COMPLETES(zarvo::DeclineFullNameParts(context(), *text, U("Петро"), U("Іванович"),
                                                 zarvo::Sex::kMale, 2, false) ==
                     *text + U(" Петра Івановича"));
    EXPECT_COMPLETES(zarvo::DeclineFullName(context(), *text, zarvo::Sex::kMale, 2, true) == *text);
    // With an empty office the result must equal the job title exactly, with no separator added at
    // the end.
    EXPECT_COMPLETES(zarvo::DeclineAppointmentAndOffice(context(), *text, "", 2) == *text);
  }
}

}  // namespace
}  // namespace zarvo_test
