// Job titles and departments: the title in lower case, the department in
// the genitive or the instrumental after a title, repeated words dropped,
// small first letter of listed department words.
#include <gtest/gtest.h>

#include <string>

#include "core/declension.h"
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
};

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

}  // namespace
}  // namespace zarvo_test
