// The UTF-8 functions of zarvo_ua.dll, found by name and by ordinal, called
// as a Windows program calls them.
#include <gtest/gtest.h>

#include <string>

#include "dll.h"

namespace zarvo_test {
namespace {

// Taking the type from decltype of the declared function keeps the pointer in step with the
// header. The result is null when the DLL has no export of that name, so check it before calling.
template <typename Function>
Function Export(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(Dll().module, name)));
}

TEST(Utf8Exports, EveryUtf8FunctionByNameAndByOrdinalIsTheSame) {
  for (const ExportName& e : Utf8Exports()) {
    SCOPED_TRACE(e.name);
    const FARPROC by_name = GetProcAddress(Dll().module, e.name);
    ASSERT_NE(by_name, nullptr);
    // MAKEINTRESOURCEA puts the ordinal in the place of the name pointer, and both lookups must
    // reach the same address.
    EXPECT_EQ(by_name, GetProcAddress(Dll().module, MAKEINTRESOURCEA(e.ordinal)));
  }
}

TEST(Utf8Exports, DeclinesUtf8TextWhateverTheProcessWideRules) {
  const auto name = Export<decltype(&::zarvo_name)>("zarvo_name");
  const auto sex = Export<decltype(&::zarvo_sex)>("zarvo_sex");
  ASSERT_NE(name, nullptr);
  char buffer[128];
  // Goes in as the size of the buffer and comes back as the bytes written without the NUL: 23
  // Cyrillic letters of 2 bytes and 2 blanks make 48.
  int32_t length = sizeof buffer;
  EXPECT_EQ(name(nullptr, "Коваленко Петро Іванович", 3, ZARVO_SEX_AUTO, ZARVO_RULES_LEGACY,
                 buffer, &length),
            ZARVO_OK);
  EXPECT_STREQ(buffer, "Коваленку Петру Івановичу");
  EXPECT_EQ(length, static_cast<int32_t>(std::string("Коваленку Петру Івановичу").size()));
  // The call before replaced the buffer size with the text length, so it has to be set again.
  length = sizeof buffer;
  EXPECT_EQ(name(nullptr, "Коваленко 中", 3, ZARVO_SEX_MALE, ZARVO_RULES_NORM, buffer, &length),
            ZARVO_E_ENCODING);
  EXPECT_EQ(sex("Петрівна", ZARVO_RULES_LEGACY), ZARVO_SEX_FEMALE);
  const auto version = Export<decltype(&::zarvo_version)>("zarvo_version");
  EXPECT_STRNE(version(), "");
}

// The functions that read names in any order and give both accepted forms,
// as a Windows program calls them (stdcall on 32-bit Windows).
TEST(Utf8Exports, ReadsAnyOrderAndGivesBothForms) {
  const auto name_ex = Export<decltype(&::zarvo_name_ex)>("zarvo_name_ex");
  const auto split_order = Export<decltype(&::zarvo_split_order)>("zarvo_split_order");
  ASSERT_NE(name_ex, nullptr);
  ASSERT_NE(split_order, nullptr);
  char buffer[128];
  int32_t length = sizeof buffer;
  EXPECT_EQ(name_ex(nullptr, "Коваленко Петро", 3, ZARVO_SEX_AUTO, ZARVO_RULES_NORM,
                    ZARVO_FLAG_VARIANTS, buffer, &length),
            ZARVO_OK);
  EXPECT_STREQ(buffer, "Коваленку Петру|Коваленкові Петрові");
  length = sizeof buffer;
  EXPECT_EQ(name_ex(nullptr, "Павлова О. Є.", 3, ZARVO_SEX_AUTO, ZARVO_RULES_NORM, 0, buffer,
                    &length),
            ZARVO_OK);
  EXPECT_STREQ(buffer, "Павловій О. Є.");
  char s[32], f[32], p[32], order[ZARVO_ORDER_SIZE];
  int32_t ls = sizeof s, lf = sizeof f, lp = sizeof p;
  EXPECT_EQ(split_order(nullptr, "Тарас Григорович Шевченко", ZARVO_RULES_NORM, s, &ls, f, &lf, p,
                        &lp, order),
            ZARVO_OK);
  EXPECT_STREQ(s, "Шевченко");
  EXPECT_STREQ(order, "FPS");
}

// The nominative as a Windows program (and the VBA module's ZarvoNominative)
// calls it: found case and sex, a job title, an ambiguous text with and
// without the other reading, and a text nothing declines into.
TEST(Utf8Exports, FindsTheNominative) {
  const auto nominative = Export<decltype(&::zarvo_nominative)>("zarvo_nominative");
  ASSERT_NE(nominative, nullptr);
  struct Case {
    const char* text;
    int32_t from_case;
    int32_t flags;
    int32_t code;
    const char* result;
  };
  const Case cases[] = {
      {"Шевченка Тараса Григоровича", 0, 0, ZARVO_OK, "Шевченко Тарас Григорович"},
      {"Павловій Ользі", 3, 0, ZARVO_OK, "Павлова Ольга"},
      {"директорові департаменту", 0, ZARVO_NOMINATIVE_TITLE, ZARVO_OK, "директор департаменту"},
      {"Павлову", 0, 0, ZARVO_AMBIGUOUS, "Павлов"},
      {"Павлову", 0, ZARVO_NOMINATIVE_ALTERNATIVE, ZARVO_AMBIGUOUS, "Павлов|Павлова"},
      {"Шевченка", 3, 0, ZARVO_NO_NOMINATIVE, "Шевченка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char buffer[128];
    int32_t length = sizeof buffer;
    EXPECT_EQ(nominative(nullptr, c.text, c.from_case, ZARVO_SEX_AUTO, ZARVO_RULES_NORM, c.flags,
                         buffer, &length),
              c.code);
    EXPECT_STREQ(buffer, c.result);
    EXPECT_EQ(length, static_cast<int32_t>(std::string(c.result).size()));
  }
  char small[4];
  int32_t length = sizeof small;
  EXPECT_EQ(nominative(nullptr, "Шевченка Тараса", 0, ZARVO_SEX_AUTO, ZARVO_RULES_NORM, 0, small,
                       &length),
            ZARVO_E_BUFFER);
}

// A UTF-8 path with Cyrillic letters reaches the file through its wide form.
TEST(Utf8Exports, OpensADictionaryByAUtf8Path) {
  const auto open = Export<decltype(&::zarvo_dictionary_open)>("zarvo_dictionary_open");
  const auto close = Export<decltype(&::zarvo_dictionary_close)>("zarvo_dictionary_close");
  const auto parts = Export<decltype(&::zarvo_name_parts)>("zarvo_name_parts");
  TempFolder folder(L"словник");
  const std::wstring file = folder.WideFile(L"власний.dic");
  ASSERT_TRUE(WriteBytes(file, "[МягкаяР]\r\nЗахар\r\n"_cp));
  // With -1 as the input length the count includes the terminating NUL, which is why one character
  // is removed afterwards.
  const int size = WideCharToMultiByte(CP_UTF8, 0, file.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, file.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the NUL
  zarvo_dictionary* own = open(utf8.c_str());
  ASSERT_NE(own, nullptr);
  char buffer[64];
  int32_t length = sizeof buffer;
  // «Захаря» proves that the opened file is in use, since the built-in dictionary gives «Захара».
  EXPECT_EQ(parts(own, "", "Захар", "", 2, ZARVO_SEX_MALE, ZARVO_RULES_LEGACY, buffer, &length),
            ZARVO_OK);
  EXPECT_STREQ(buffer, "Захаря");
  close(own);
  // A path with no file behind it gives null, so there is nothing to close.
  EXPECT_EQ(open((utf8 + ".missing").c_str()), nullptr);
}

}  // namespace
}  // namespace zarvo_test
