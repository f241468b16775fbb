// The flat functions' arguments, echoes, callbacks and a few declensions,
// called through zarvo_ua.dll.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "dll.h"

namespace zarvo_test {
namespace {

// The answers are 1 for a man, 0 for a woman and -1 when no patronymic ends the text. A single
// blank after «Іванович» already gives -1, so the text is matched as it stands, without trimming.
TEST(GetSex, FromThePatronymicOrAFullNameEndingWithOne) {
  struct Case {
    std::string_view text;
    int32_t sex;
  };
  const Case cases[] = {
      {"Іванович"_cp, 1},  {"Петрівна"_cp, 0}, {"Петро"_cp, -1},
      {"Коваленко Петро Іванович"_cp, 1},      {"Коваленко Марія Петрівна"_cp, 0},
      {""_cp, -1},         {"Іванович "_cp, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(Dll().GetSex(Z(c.text)), c.sex);
  }
  // A null pointer must be answered like empty text, with -1.
  EXPECT_EQ(Dll().GetSex(nullptr), -1);
}

// --- Echoes of a case number outside 1..7 ------------------------------------

struct EchoCase {
  const char* name;
  // Holds the text arguments fixed, so that the test varies only the case number. The last two
  // parameters are the output buffer and its length.
  std::function<int32_t(int32_t case_number, char*, int32_t*)> call;
  // Compared byte for byte, so blanks at either end count.
  std::string echo;
};

// Each row pins how one function puts its echo together, since they differ in the order of the
// parts and in the blanks they leave.
std::vector<EchoCase> EchoCases() {
  return {
      {"GetFIOZarvo",
       [](int32_t n, char* r, int32_t* l) {
         return Dll().GetFIOZarvo(Z("Коваленко"_cp), Z("Петро"_cp), Z("Іванович"_cp), 1, n, r, l);
       },
       std::string("Коваленко Петро Іванович"_cp)},
      {"GetFIOZarvo, empty parts keep their blanks",
       [](int32_t n, char* r, int32_t* l) {
         // The three parts are joined with one blank between neighbours whether or not they are
         // empty: "" + " " + «Петро» + " " + "" gives a blank on both sides.
         return Dll().GetFIOZarvo("", Z("Петро"_cp), "", 0, n, r, l);
       },
       std::string(" Петро "_cp)},
      {"GetFIOZarvoAS",
       [](int32_t n, char* r, int32_t* l) {
         // There is no sex argument here: it is found from the patronymic. The row needs a
         // recognisable one, or the call would end with -2 before the case number is looked at.
         return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Петро"_cp), Z("Іванович"_cp), n, r, l);
       },
       std::string("Коваленко Петро Іванович"_cp)},
      {"GetFIOZarvoFS, exactly as passed",
       [](int32_t n, char* r, int32_t* l) {
         // The leading and doubled blanks come back, so the echo is the input itself and not words
         // split and joined again.
         return Dll().GetFIOZarvoFS(Z("  Коваленко  Петро Іванович"_cp), 1, n, r, l);
       },
       std::string("  Коваленко  Петро Іванович"_cp)},
      {"GetFIOZarvoFSAS",
       [](int32_t n, char* r, int32_t* l) {
         return Dll().GetFIOZarvoFSAS(Z("Коваленко Петро Іванович"_cp), n, r, l);
       },
       std::string("Коваленко Петро Іванович"_cp)},
      {"GetIFZarvo, surname first and a trailing blank",
       [](int32_t n, char* r, int32_t* l) {
         // The first name is passed first, yet the echo starts with the surname.
         return Dll().GetIFZarvo(Z("Петро"_cp), Z("Коваленко"_cp), 1, n, r, l);
       },
       std::string("Коваленко Петро "_cp)},
      {"GetIFZarvoFS, the first two words",
       [](int32_t n, char* r, int32_t* l) {
         // Even an echo loses the third word, so it is not simply a copy of the input.
         return Dll().GetIFZarvoFS(Z("Петро Коваленко Іванович"_cp), 1, n, r, l);
       },
       std::string("Петро Коваленко"_cp)},
      {"GetAppointmentZarvo, a trailing blank",
       [](int32_t n, char* r, int32_t* l) {
         // The blank is the one that would stand before a department. GetOfficeZarvo keeps the
         // same blank on its other side, and GetFullAppointmentZarvo shows it between the two
         // texts.
         return Dll().GetAppointmentZarvo(Z("начальник відділу"_cp), n, r, l);
       },
       std::string("начальник відділу "_cp)},
      {"GetOfficeZarvo, a leading blank",
       [](int32_t n, char* r, int32_t* l) {
         return Dll().GetOfficeZarvo(Z("Відділ кадрів"_cp), n, r, l);
       },
       std::string(" Відділ кадрів"_cp)},
      {"GetFullAppointmentZarvo",
       [](int32_t n, char* r, int32_t* l) {
         return Dll().GetFullAppointmentZarvo(Z("начальник"_cp), Z("відділ кадрів"_cp), n, r, l);
       },
       std::string("начальник відділ кадрів"_cp)},
  };
}

TEST(Echo, CaseNumberOutside1To7GivesMinus1AndTheInput) {
  // 259 and -255 have a low byte of 3 and 1: the whole number counts.
  for (const EchoCase& c : EchoCases()) {
    SCOPED_TRACE(c.name);
    // 0 and 8 lie directly outside the valid range, and the two INT limits are the furthest values
    // a caller can pass.
    for (const int32_t case_number : {0, 8, -1, 9, 259, -255, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(case_number);
      const Result r = Call([&](char* out, int32_t* len) { return c.call(case_number, out, len); });
      EXPECT_EQ(r.code, -1);
      EXPECT_EQ(r.text, c.echo);
      // For these echoes the length is the number of bytes in the text, without a terminating NUL.
      EXPECT_EQ(r.length, static_cast<int32_t>(c.echo.size()));
    }
  }
}

// With a valid case 3 and with the invalid 0 and 9 the answer is the same -2, which shows that the
// sex is settled first.
TEST(Echo, SexNotFoundComesBeforeTheCaseNumber) {
  for (const int32_t case_number : {3, 0, 9}) {
    SCOPED_TRACE(case_number);
    const Result as = Call([&](char* r, int32_t* l) {
      return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Петро"_cp), Z("Петро"_cp), case_number, r, l);
    });
    EXPECT_EQ(as.code, -2);
    EXPECT_EQ(as.text, "Коваленко Петро Петро"_cp);

    const Result fsas = Call([&](char* r, int32_t* l) {
      // The blank at the end hides the patronymic, just as it does for GetSex.
      return Dll().GetFIOZarvoFSAS(Z("Коваленко Петро Іванович "_cp), case_number, r, l);
    });
    EXPECT_EQ(fsas.code, -2);
    EXPECT_EQ(fsas.text, "Коваленко Петро Іванович "_cp);
    // On this path the length is 512 and not the size of the echoed text, so it cannot be used to
    // measure the result as it can after -1.
    EXPECT_EQ(fsas.length, 512);
  }
  // The counterpart: once the patronymic gives a sex, the same kind of bad case number is reported
  // as -1.
  const Result found = Call([](char* r, int32_t* l) {
    return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Петро"_cp), Z("Іванович"_cp), 0, r, l);
  });
  EXPECT_EQ(found.code, -1);
}

// --- The Boolean sex: only the low byte counts ------------------------------

TEST(Sex, OnlyTheLowByteOfBMaleCounts) {
  // A man's surname «Коваленко» declines, a woman's does not.
  struct Case {
    int32_t male;
    std::string_view genitive;
  };
  // Any low byte other than zero means a man. 257 is 0x101, with low byte 1, so the surname
  // declines; 256 is 0x100 and -256 is 0xFFFFFF00, both with low byte 0, so it stays. 2 and -1
  // show that the byte need not be exactly 1.
  const Case cases[] = {
      {1, "Коваленка"_cp},   {0, "Коваленко"_cp},      {256, "Коваленко"_cp},
      {2, "Коваленка"_cp},   {257, "Коваленка"_cp},    {-256, "Коваленко"_cp},
      {-1, "Коваленка"_cp},  {0x7FFFFF00, "Коваленко"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.male);
    EXPECT_EQ(Fio("Коваленко"_cp, "", "", c.male, 2).text, c.genitive);
    EXPECT_EQ(FioFs("Коваленко"_cp, c.male, 2).text, c.genitive);
    // The surname is the second argument here. With an empty first name the declined result
    // carries no extra blank, unlike an echo.
    const Result ifs = Call([&](char* r, int32_t* l) {
      return Dll().GetIFZarvo("", Z("Коваленко"_cp), c.male, 2, r, l);
    });
    EXPECT_EQ(ifs.text, c.genitive);
  }
}

// --- Declensions -----------------------------------------------------------

TEST(Declension, FullNameInTheDative) {
  const std::string_view expected = "Коваленку Петру Івановичу"_cp;
  EXPECT_EQ(Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 3).text, expected);
  EXPECT_EQ(FioFs("Коваленко Петро Іванович"_cp, 1, 3).text, expected);
  const Result as = Call([](char* r, int32_t* l) {
    return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Петро"_cp), Z("Іванович"_cp), 3, r, l);
  });
  EXPECT_EQ(as.code, 0);
  EXPECT_EQ(as.text, expected);
  const Result fsas = Call([](char* r, int32_t* l) {
    return Dll().GetFIOZarvoFSAS(Z("Коваленко Петро Іванович"_cp), 3, r, l);
  });
  EXPECT_EQ(fsas.code, 0);
  EXPECT_EQ(fsas.text, expected);
  // After success the length is again the size of the text: 9 + 1 + 5 + 1 + 9 = 25 bytes here, one
  // for each character.
  EXPECT_EQ(fsas.length, static_cast<int32_t>(expected.size()));
}

// Case 1 is a valid case, so the text goes through normalisation instead of being echoed. The
// second check also loses the blanks around the surname.
TEST(Declension, NominativeIsTheNormalisedText) {
  EXPECT_EQ(Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 1).text,
            "Коваленко Петро Іванович"_cp);
  // Latin look-alikes become Cyrillic.
  EXPECT_EQ(Fio("  Пeтренкo "_cp, "", "", 1, 1).text, "Петренко"_cp);
}

TEST(Declension, AutomaticSexFollowsThePatronymic) {
  for (const int32_t case_number : {2, 5}) {
    SCOPED_TRACE(case_number);
    const Result fsas = Call([&](char* r, int32_t* l) {
      return Dll().GetFIOZarvoFSAS(Z("Коваленко Петро Іванович"_cp), case_number, r, l);
    });
    // The automatic functions are held against the ones that take the sex, with 1 for «Іванович»
    // and 0 for «Петрівна».
    EXPECT_EQ(fsas.text, FioFs("Коваленко Петро Іванович"_cp, 1, case_number).text);
    const Result female = Call([&](char* r, int32_t* l) {
      return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Марія"_cp), Z("Петрівна"_cp), case_number,
                                 r, l);
    });
    EXPECT_EQ(female.text, Fio("Коваленко"_cp, "Марія"_cp, "Петрівна"_cp, 0, case_number).text);
  }
  // Fixes one of the compared results to known words, because two equal results could still both
  // be wrong.
  EXPECT_EQ(Fio("Коваленко"_cp, "Марія"_cp, "Петрівна"_cp, 0, 2).text,
            "Коваленко Марії Петрівни"_cp);
}

TEST(Declension, WordsThroughAllCases) {
  struct Row {
    std::string_view last, first, middle;
    int32_t male;
    std::string_view forms[6];  // cases 2 to 7
  };
  // Each row fills one part and leaves the other two empty, so a failure points to the rule for
  // that one word.
  const Row rows[] = {
      {"Петренко"_cp, "", "", 1,
       {"Петренка"_cp, "Петренку"_cp, "Петренка"_cp, "Петренком"_cp, "Петренкові"_cp,
        "Петренку"_cp}},
      {"", "", "Іванович"_cp, 1,
       {"Івановича"_cp, "Івановичу"_cp, "Івановича"_cp, "Івановичем"_cp, "Івановичеві"_cp,
        "Івановиче"_cp}},
      {"", "", "Іванівна"_cp, 0,
       {"Іванівни"_cp, "Іванівні"_cp, "Іванівну"_cp, "Іванівною"_cp, "Іванівні"_cp,
        "Іванівно"_cp}},
      {"", "Ігор"_cp, "", 1,
       {"Ігоря"_cp, "Ігорю"_cp, "Ігоря"_cp, "Ігорем"_cp, "Ігореві"_cp, "Ігору"_cp}},
  };
  for (const Row& row : rows) {
    for (int32_t n = 2; n <= 7; ++n) {
      SCOPED_TRACE(testing::Message() << ToUtf8(row.last) << ToUtf8(row.first)
                                      << ToUtf8(row.middle) << ", case " << n);
      const Result r = Fio(row.last, row.first, row.middle, row.male, n);
      EXPECT_EQ(r.code, 0);
      // The forms start at case 2, so case 2 reads index 0 and case 7 reads index 5.
      EXPECT_EQ(r.text, row.forms[n - 2]);
    }
  }
}

// GetIFZarvo takes the first name first but returns the surname first, while GetIFZarvoFS keeps
// the order of the words in its text.
TEST(Declension, FirstNameAndSurname) {
  const Result r = Call([](char* out, int32_t* l) {
    return Dll().GetIFZarvo(Z("Петро"_cp), Z("Коваленко"_cp), 1, 3, out, l);
  });
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "Коваленку Петру"_cp);

  // One text: the first name first, the third word dropped.
  const Result fs = Call([](char* out, int32_t* l) {
    return Dll().GetIFZarvoFS(Z("Петро Коваленко Іванович"_cp), 1, 3, out, l);
  });
  EXPECT_EQ(fs.code, 0);
  EXPECT_EQ(fs.text, "Петру Коваленку"_cp);
}

Result FullAppointment(std::string_view job, std::string_view office, int32_t case_number) {
  return Call([&](char* r, int32_t* l) {
    return Dll().GetFullAppointmentZarvo(Z(job), Z(office), case_number, r, l);
  });
}

// A department already named in the job title is not added again, whether it stands there as
// «відділу кадрів» or as «відділом кадрів». Only the words before it decline. A capital first
// letter becomes small, as in «Директор», but a text all in capitals stays as it is.
TEST(Declension, JobTitlesAndDepartments) {
  EXPECT_EQ(FullAppointment("начальник відділу кадрів"_cp, "відділ кадрів"_cp, 3).text,
            "начальнику відділу кадрів"_cp);
  EXPECT_EQ(FullAppointment("завідувач відділом кадрів"_cp, "відділ кадрів"_cp, 3).text,
            "завідувачу відділом кадрів"_cp);
  const Result job = Call([](char* r, int32_t* l) {
    return Dll().GetAppointmentZarvo(Z("старший інженер відділу кадрів"_cp), 2, r, l);
  });
  EXPECT_EQ(job.text, "старшого інженера відділу кадрів"_cp);
  const Result director = Call([](char* r, int32_t* l) {
    return Dll().GetAppointmentZarvo(Z("Директор"_cp), 2, r, l);
  });
  EXPECT_EQ(director.text, "директора"_cp);
  const Result office = Call([](char* r, int32_t* l) {
    return Dll().GetOfficeZarvo(Z("Відділ кадрів"_cp), 1, r, l);
  });
  EXPECT_EQ(office.text, "відділ кадрів"_cp);
  const Result capitals = Call([](char* r, int32_t* l) {
    return Dll().GetOfficeZarvo(Z("ВІДДІЛ КАДРІВ"_cp), 1, r, l);
  });
  EXPECT_EQ(capitals.text, "ВІДДІЛ КАДРІВ"_cp);
}

// --- Callbacks -------------------------------------------------------------

std::vector<std::string> g_messages;
// Grows in step with g_messages, so the same index in both belongs to the same call.
std::vector<DWORD> g_message_threads;
// The callback receives nothing but the text, so what it collects has to go into globals. The text
// is copied at once, and nothing here depends on how long the pointer stays valid.
void __stdcall CollectMessage(const char* text) {
  g_messages.emplace_back(text);
  g_message_threads.push_back(GetCurrentThreadId());
}
int g_other_calls = 0;
void __stdcall OtherCallback(const char*) { ++g_other_calls; }

// The registered callback lives in the DLL and outlasts a test, so each test starts with empty
// globals and ends with no callback. TearDown also runs when an ASSERT leaves the test body early.
class Messages : public testing::Test {
 protected:
  void SetUp() override {
    g_messages.clear();
    g_message_threads.clear();
    g_other_calls = 0;
  }
  void TearDown() override { Dll().SetMessageProc(nullptr); }
};

// «мати» as a woman's first name finds no declension group.
Result DeclineMati() { return Fio("", "Мати"_cp, "", 0, 2); }

TEST_F(Messages, AnalysisMessageArrivesWithItsPrefixOnTheCallingThread) {
  Dll().SetMessageProc(&CollectMessage);
  const Result r = DeclineMati();
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "Мати"_cp);
  // An ASSERT, because the lines below read element 0.
  ASSERT_EQ(g_messages.size(), 1u);
  // The message names the word in small letters, although the returned text keeps its capital.
  EXPECT_EQ(Text{g_messages[0]}, "!Неопределена группа, род: ж окончание: -и! мати"_cp);
  EXPECT_EQ(g_message_threads[0], GetCurrentThreadId());
}

TEST_F(Messages, NothingAfterUnregistering) {
  Dll().SetMessageProc(&CollectMessage);
  DeclineMati();
  // Shows that the callback did work before it was removed; otherwise the unchanged count at the
  // end would prove nothing.
  ASSERT_EQ(g_messages.size(), 1u);
  Dll().SetMessageProc(nullptr);
  EXPECT_EQ(DeclineMati().text, "Мати"_cp);
  EXPECT_EQ(g_messages.size(), 1u);
}

// There is room for one callback only: the second registration takes over without a null in
// between.
TEST_F(Messages, ANewCallbackReplacesTheOld) {
  Dll().SetMessageProc(&CollectMessage);
  Dll().SetMessageProc(&OtherCallback);
  DeclineMati();
  EXPECT_TRUE(g_messages.empty());
  EXPECT_EQ(g_other_calls, 1);
}

TEST_F(Messages, FlatFunctionsDoNotCheckTheSex) {
  Dll().SetMessageProc(&CollectMessage);
  // A woman's sex against a man's patronymic, and an empty patronymic.
  Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 0, 2);
  FioFs("Коваленко Петро Іванович"_cp, 0, 2);
  Fio("Коваленко"_cp, "Петро"_cp, "", 1, 2);
  // The test does not require messages. Those that do come must start with "!", the prefix of the
  // analysis messages.
  for (const std::string& m : g_messages) {
    EXPECT_EQ(m.substr(0, 1), "!") << ToUtf8(m);
  }
}

// Uses the word that makes DeclineMati send a message, so the silence shows that both the -1 and
// the -2 answers return before the analysis.
TEST_F(Messages, EchoesSendNothing) {
  Dll().SetMessageProc(&CollectMessage);
  EXPECT_EQ(Fio("", "Мати"_cp, "", 0, 0).code, -1);
  const Result as = Call([](char* r, int32_t* l) {
    return Dll().GetFIOZarvoAS("", Z("Мати"_cp), Z("Петро"_cp), 2, r, l);
  });
  EXPECT_EQ(as.code, -2);
  EXPECT_TRUE(g_messages.empty());
}

TEST(StatusProc, ChangesNoResult) {
  // One declined result and one echo are taken before the pointer is set, to compare both paths
  // afterwards.
  const Result before = Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 3);
  const Result before_echo = Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 0);
  // The library stores the pointer and never calls it.
  Dll().SetStatusProc(reinterpret_cast<void*>(static_cast<uintptr_t>(0x10)));
  const Result after = Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 3);
  const Result after_echo = Fio("Коваленко"_cp, "Петро"_cp, "Іванович"_cp, 1, 0);
  // Called while the pointer is still set, so that this function is covered as well.
  EXPECT_EQ(Dll().UpdateExceptions(), 1);
  Dll().SetStatusProc(nullptr);
  EXPECT_EQ(after.code, before.code);
  EXPECT_EQ(after.text, before.text);
  EXPECT_EQ(after_echo.code, before_echo.code);
  EXPECT_EQ(after_echo.text, before_echo.text);
}

}  // namespace
}  // namespace zarvo_test
