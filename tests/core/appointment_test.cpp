// Job titles and departments: the title in lower case, the department in
// the genitive or the instrumental after a title, repeated words dropped,
// small first letter of listed department words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/appointment.h"
#include "core/decline_word.h"
#include "engine_fixture.h"

namespace zarvo_test {
namespace {

struct AppointmentCase {
  const char* appointment;
  const char* office;
  int case_number;
  const char* expected;
};

class AppointmentTest : public EngineTest {
 protected:
  void ExpectCases(std::initializer_list<AppointmentCase> cases) const {
    for (const AppointmentCase& c : cases) {
      EXPECT_EQ(Appointment(c.appointment, c.office, c.case_number), c.expected)
          << "«" << c.appointment << "» + «" << c.office << "» case " << c.case_number;
    }
  }

  // The in-place form, into a text that already holds `held`.
  std::string AppointmentInto(std::string_view appointment, std::string_view office,
                              int case_number, std::string_view held) const {
    zarvo::DeclinedText out(U(held));
    zarvo::DeclineAppointmentAndOfficeInto(context(), U(appointment), U(office),
                                           static_cast<uint8_t>(case_number), out);
    return Utf8(out);
  }
};

constexpr zarvo::Rules kBothRules[] = {zarvo::Rules::kLegacy, zarvo::Rules::kNorm};

std::string Repeated(std::string_view word, std::size_t times) {
  std::string text;
  for (std::size_t k = 0; k < times; ++k) text.append(word);
  return text;
}

TEST_F(AppointmentTest, JobTitleAloneComesBackInLowerCase) {
  ExpectCases({
      {"Директор", "", 1, "директор"},
      {"Директор", "", 2, "директора"},
      {"ДИРЕКТОР", "", 2, "директор"},  // capitals are not declined, but lowered
      {"головний бухгалтер", "", 3, "головному бухгалтеру"},
      {"заступник директора", "", 5, "заступником директора"},
      {"старший інженер відділу кадрів", "", 2, "старшого інженера відділу кадрів"},
      {"Начальник Відділу", "", 2, "начальника відділу"},
      {"інженер-програміст", "", 6, "інженерові-програмістові"},
      {"пресс-секретар", "", 3, "пресс-секретарю"},
      {"зав. відділом", "", 1, "зав. відділом"},
  });
}

TEST_F(AppointmentTest, NumberedJobTitles) {
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(Appointment("5-й", "", c), "5-й") << c;
  }
  ExpectCases({
      {"1-й заступник директора", "", 2, "1-й заступника директора"},
      {"1-й заступник директора", "", 3, "1-й заступнику директора"},
      {"5-а", "", 2, "5-ої"},
  });
}

TEST_F(AppointmentTest, DepartmentAloneTakesTheRequestedCase) {
  ExpectCases({
      {"", "Відділ кадрів", 1, "відділ кадрів"},
      {"", "Відділ кадрів", 2, "відділу кадрів"},
      {"", "Відділ кадрів", 3, "відділу кадрів"},
      {"", "Відділ кадрів", 5, "відділом кадрів"},
      {"", "Відділ кадрів", 6, "відділові кадрів"},
      {"", "відділ кадрів", 5, "відділом кадрів"},
      {"", "ВІДДІЛ КАДРІВ", 1, "ВІДДІЛ КАДРІВ"},
      {"", "ВІДДІЛ КАДРІВ", 2, "ВІДДІЛ КАДРІВ"},
      {"", "Бухгалтерія", 1, "Бухгалтерія"},
      {"", "Бухгалтерія", 2, "Бухгалтерії"},
      {"", "Бухгалтерія", 5, "Бухгалтерією"},
      {"", "Управління кадрів", 3, "Управлінню кадрів"},
      {"", "Апарат", 2, "апарату"},
  });
}

TEST_F(AppointmentTest, DepartmentAfterJobTitleTakesTheGenitive) {
  ExpectCases({
      {"головний бухгалтер", "відділ кадрів", 3, "головному бухгалтеру відділу кадрів"},
      {"головний бухгалтер", "Відділ кадрів", 5, "головним бухгалтером відділу кадрів"},
      {"начальник", "Підрозділ охорони", 2, "начальника підрозділу охорони"},
      {"начальник", "ВІДДІЛ КАДРІВ", 3, "начальнику ВІДДІЛ КАДРІВ"},
      {"головний бухгалтер", "Бухгалтерія", 3, "головному бухгалтеру Бухгалтерії"},
      {"Директор", "Бухгалтерія", 1, "директор Бухгалтерії"},
  });
}

TEST_F(AppointmentTest, RepeatedWordsOfTheDepartmentAreDropped) {
  ExpectCases({
      // The genitive form repeats «відділу кадрів»: it is removed.
      {"начальник відділу кадрів", "відділ кадрів", 3, "начальнику відділу кадрів"},
      {"начальник відділу кадрів", "відділ кадрів", 2, "начальника відділу кадрів"},
      {"начальник бюро перепусток", "бюро перепусток", 2, "начальника бюро перепусток"},
      // Pieces merged with a short word are not found in the department.
      {"заступник начальника з кадрів", "відділ кадрів", 3,
       "заступнику начальника з кадрів відділу кадрів"},
  });
}

TEST_F(AppointmentTest, InstrumentalWordingOfTheTitleGovernsTheDepartment) {
  ExpectCases({
      {"завідувач відділом кадрів", "відділ кадрів", 3, "завідувачу відділом кадрів"},
      {"завідувач відділом кадрів", "Відділ кадрів", 2, "завідувача відділом кадрів"},
  });
}

TEST_F(AppointmentTest, RemovalIsPlainTextReplacement) {
  // « бюро» is removed also where it begins a longer word.
  ExpectCases({
      {"начальник бюро бюрократів", "бюро перепусток", 3, "начальникукратів бюро перепусток"},
  });
}

TEST_F(AppointmentTest, BlankInputsCountAsEmpty) {
  ExpectCases({
      {"", "", 2, ""},
      {"   ", "   ", 3, ""},
      {"директор", "   ", 2, "директора"},
      // A blank title leaves the department in the requested case.
      {"   ", "Відділ кадрів", 3, "відділу кадрів"},
      {"   ", "Відділ кадрів", 5, "відділом кадрів"},
  });
}

TEST_F(AppointmentTest, SmallFirstLetterNeedsTheSection) {
  // The first word is taken up to the first blank of the text as given.
  ExpectCases({{"", " Відділ кадрів", 2, "Відділу кадрів"}});
  UseNoDictionary();
  ExpectCases({
      {"", "Відділ кадрів", 1, "Відділ кадрів"},
      {"начальник", "Відділ кадрів", 2, "начальника Відділа кадрів"},
  });
}

TEST_F(AppointmentTest, LongTextsKeepTheirWordsAndCutTheRepeatedOnes) {
  // Capital words are lowered but not declined, so the expected text is
  // known at any length: beyond the in-place bytes of every working text
  // (in UTF-8 the filler takes twice its Windows-1251 bytes) and beyond the
  // direct search of repeated words.
  for (const zarvo::Rules rules : kBothRules) {
    UseRules(rules);
    for (const std::size_t words : {0, 30, 40, 80, 5000}) {
      const std::string title = "ГОЛОВНИЙ" + Repeated(" ЦЕХУ", words) + " ВІДДІЛУ КАДРІВ";
      const std::string office = "ВІДДІЛ КАДРІВ" + Repeated(" ЗАВОДУ", words);
      const std::string expected = "головний" + Repeated(" цеху", words) + " відділу " + office;
      for (const int case_number : {2, 5}) {
        EXPECT_EQ(Appointment(title, office, case_number), expected)
            << static_cast<int>(rules) << " " << words << " words, case " << case_number;
      }
      EXPECT_EQ(Appointment(title, "", 1), "головний" + Repeated(" цеху", words) + " відділу кадрів")
          << static_cast<int>(rules) << " " << words << " words";
    }
  }
}

TEST_F(AppointmentTest, InPlaceFormReplacesWhatItsTextHeld) {
  const AppointmentCase cases[] = {
      {"", "", 2, ""},
      {"   ", "   ", 3, ""},
      {"директор", "   ", 2, "директора"},
      {"   ", "Відділ кадрів", 5, "відділом кадрів"},
      {"завідувач відділом кадрів", "Відділ кадрів", 2, "завідувача відділом кадрів"},
      {"головний бухгалтер", "Бухгалтерія", 3, "головному бухгалтеру Бухгалтерії"},
  };
  const std::string held[] = {"", "залишок", Repeated("залишок ", 40)};  // in place, on the heap
  for (const zarvo::Rules rules : kBothRules) {
    UseRules(rules);
    for (const AppointmentCase& c : cases) {
      const std::string expected = Appointment(c.appointment, c.office, c.case_number);
      if (rules == zarvo::Rules::kLegacy) {
        EXPECT_EQ(expected, c.expected) << c.appointment;
      }
      for (const std::string& h : held) {
        EXPECT_EQ(AppointmentInto(c.appointment, c.office, c.case_number, h), expected)
            << static_cast<int>(rules) << " «" << c.appointment << "» + «" << c.office
            << "» held " << h.size() << " bytes";
      }
    }
  }
}

}  // namespace
}  // namespace zarvo_test
