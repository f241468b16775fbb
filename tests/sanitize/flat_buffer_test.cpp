// The buffer protocol of the flat functions under AddressSanitizer: every
// result buffer is a heap block of exactly the capacity passed, and every
// capacity from 0 to the text's length + 2 is tried (and two negative
// ones), so a single byte written past the capacity stops the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1251.h"
#include "core/file_system.h"
#include "flat/library.h"
#include "support/flat_calls.h"
#include "zarvo_ua.h"

namespace {

using zarvo::operator""_cp;
using zarvo_test::Flat;
using zarvo_test::FlatArguments;
using zarvo_test::FlatCall;
using zarvo_test::FlatCalls;
using zarvo_test::FlatFunction;
using zarvo_test::FlatFunctions;
using zarvo_test::FlatTexts;
using zarvo_test::LinkedFlatFunctions;

// Exactly `size` heap bytes (a zero-sized block for size <= 0), never nil.
class Block {
 public:
  explicit Block(int64_t size) : size_(size > 0 ? static_cast<std::size_t>(size) : 0) {
    data_ = static_cast<char*>(std::malloc(size_ == 0 ? 0 : size_));
    // The fill is not zero, so a call that forgets its NUL is not helped by a stray zero byte: the
    // later strlen runs off the end of the block and the sanitizer stops it.
    if (size_ > 0) std::memset(data_, 0x5A, size_);
  }
  ~Block() { std::free(data_); }
  // The destructor frees data_, so a copied Block would free the same bytes twice.
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  char* data() { return data_; }

 private:
  std::size_t size_;
  char* data_;
};

using Call = std::function<int32_t(char*, int32_t*)>;

// One flat call with its inputs already bound: only the buffer and the length pointer are left
// open, so the same case can be repeated with any capacity.
struct Case {
  const char* name;
  Call call;
  // An echo keeps its code at every capacity, while a result's 0 turns into -3 when the text and
  // its NUL do not fit.
  int32_t code;  // 0 for a result, -1 or -2 for an echo
  // The text of an echo; a result's text is learnt from the call itself.
  std::string echo;
  bool echo_cut = false;  // GetFIOZarvoFSAS: cut to the capacity, length kept
};

// Gives the text a string of its own, so that c_str() is sure to end with a NUL.
std::string S(std::string_view cp1251) { return std::string(cp1251); }

// The library's state is global, so it is set up once for the suite, in a new directory of its
// own, and the tests share it. A test that changes that state has to put it back.
class FlatBuffers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zarvo_flat_buffers.XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a writable
    // string and dir_ can be taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    zarvo::library::Initialize(dir_, zarvo::StandardFileSystem());
  }
  static void TearDownTestSuite() {
    // The library is shut down before its directory is deleted. The error_code overload keeps a
    // failed removal from throwing.
    zarvo::library::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  static std::string dir_;
};
std::string FlatBuffers::dir_;

std::vector<Case> Cases() {
  // The texts are static because the arguments hold bare pointers into them, and the returned
  // calls run after this function has ended.
  static const std::string fio = S("Коваленко Петро Іванович"_cp);
  static const std::string last = S("Коваленко"_cp), first = S("Петро"_cp),
                           middle = S("Іванович"_cp);
  static const std::string title = S("головний бухгалтер"_cp), office = S("Відділ кадрів"_cp);
  // Differs from fio only in the space at its end. The sex is then expected not to be found, and
  // the echo must keep that space.
  static const std::string no_sex = S("Коваленко Петро Іванович "_cp);
  // Beyond the in-place bytes of the declension's working texts.
  static const std::string long_title = [] {
    // One byte a letter: 24 + 40 * 5 = 224 bytes here and 13 + 40 * 7 = 293 in long_office, so
    // their echo, joined by a space, is 518 bytes.
    std::string text = S("начальник відділу кадрів"_cp);
    for (int k = 0; k < 40; ++k) text += S(" цеху"_cp);
    return text;
  }();
  static const std::string long_office = [] {
    std::string text = S("Відділ кадрів"_cp);
    for (int k = 0; k < 40; ++k) text += S(" заводу"_cp);
    return text;
  }();
  const FlatFunctions f = LinkedFlatFunctions();
  auto bind = [&](FlatFunction function, const FlatArguments& x) { return Flat(function).Bind(f, x); };
  std::vector<Case> cases;
  // Every function of the table with ordinary texts, in a case of its own
  // (bMale 257: only its low byte counts).
  int32_t k = 0;
  for (const FlatCall& call : FlatCalls()) {
    const bool title_texts = call.texts == FlatTexts::kTitle;
    // The sex alternates between 1 and 257, and the case number runs through 2 to 7: k = 0 gives 1
    // and case 2, k = 5 gives 257 and case 7, k = 6 starts again. A number outside 1 to 7 would
    // give an echo and not the ZARVO_OK expected below.
    const FlatArguments x{title_texts ? title.c_str() : last.c_str(),
                          title_texts ? office.c_str() : first.c_str(), middle.c_str(),
                          fio.c_str(), k % 2 == 0 ? 1 : 256 + 1, 2 + k % 6};
    cases.push_back({call.name, call.Bind(f, x), ZARVO_OK, {}});
    ++k;
  }
  using enum FlatFunction;
  const FlatArguments echo{last.c_str(), first.c_str(), middle.c_str(), fio.c_str(), 1, 8};
  // A nil text counts as empty, but the space that joins the parts stays: a nil office alone
  // echoes as " ", and a title without an office ends in a space.
  const std::vector<Case> echoes = {
      {"GetFIOZarvo echo", bind(kGetFIOZarvo, echo), ZARVO_ECHO_CASE, fio},
      {"GetFIOZarvoAS no sex", bind(kGetFIOZarvoAS, {last.c_str(), first.c_str(), first.c_str(), nullptr, 1, 0}), ZARVO_ECHO_SEX, last + " " + first + " " + first},
      {"GetFIOZarvoFS echo", bind(kGetFIOZarvoFS, {nullptr, nullptr, nullptr, fio.c_str(), 0, -1}), ZARVO_ECHO_CASE, fio},
      {"GetFIOZarvoFS nil echo", bind(kGetFIOZarvoFS, {nullptr, nullptr, nullptr, nullptr, 1, 0}), ZARVO_ECHO_CASE, ""},
      {"GetFIOZarvoFSAS no sex", bind(kGetFIOZarvoFSAS, {nullptr, nullptr, nullptr, no_sex.c_str(), 1, 2}), ZARVO_ECHO_SEX, no_sex, true},
      {"GetFIOZarvoFSAS nil", bind(kGetFIOZarvoFSAS, {nullptr, nullptr, nullptr, nullptr, 1, 2}), ZARVO_ECHO_SEX, "", true},
      {"GetIFZarvo echo", bind(kGetIFZarvo, {last.c_str(), first.c_str(), nullptr, nullptr, 1, 0}), ZARVO_ECHO_CASE, last + " " + first + " "},
      {"GetAppointmentZarvo echo", bind(kGetAppointmentZarvo, {title.c_str(), nullptr, nullptr, nullptr, 1, 0}), ZARVO_ECHO_CASE, title + " "},
      {"GetOfficeZarvo nil echo", bind(kGetOfficeZarvo, {nullptr, nullptr, nullptr, nullptr, 1, 9}), ZARVO_ECHO_CASE, " "},
      {"GetFullAppointmentZarvo long", bind(kGetFullAppointmentZarvo, {long_title.c_str(), long_office.c_str(), nullptr, nullptr, 1, 3}), ZARVO_OK, {}},
      {"GetFullAppointmentZarvo long echo", bind(kGetFullAppointmentZarvo, {long_title.c_str(), long_office.c_str(), nullptr, nullptr, 1, 8}), ZARVO_ECHO_CASE, long_title + " " + long_office},
      {"GetFullAppointmentZarvo empty", bind(kGetFullAppointmentZarvo, {"", "", nullptr, nullptr, 1, 2}), ZARVO_OK, {}},
  };
  cases.insert(cases.end(), echoes.begin(), echoes.end());
  return cases;
}

TEST_F(FlatBuffers, EveryCapacityKeepsToItsBlock) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The whole text, with ample room.
    std::string text = c.echo;
    // A cut echo leaves the length value alone, so its text cannot be learnt from the call and is
    // taken from the case.
    if (!c.echo_cut) {
      Block room(4096);
      int32_t length = 4096;
      ASSERT_EQ(c.call(room.data(), &length), c.code);
      // Fatal, because a negative length would become a huge size in the assign below.
      ASSERT_GE(length, 0);
      text.assign(room.data(), static_cast<std::size_t>(length));
      ASSERT_EQ(std::strlen(room.data()), text.size());
      if (c.code != 0) {
        EXPECT_EQ(text, c.echo);
      }
    }
    const auto needed = static_cast<int32_t>(text.size());

    std::vector<int32_t> capacities = {INT_MIN, -1};
    // For a text of 9 bytes this tries 0 to 11: 9 has no room for the NUL, 10 is the first that
    // fits.
    for (int32_t k = 0; k <= needed + 2; ++k) capacities.push_back(k);
    for (const int32_t capacity : capacities) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      Block block(capacity);
      int32_t length = capacity;
      const int32_t code = c.call(block.data(), &length);
      // Widened so that the sum cannot overflow; the one extra byte is the NUL.
      const bool fits = static_cast<int64_t>(needed) + 1 <= capacity;
      if (c.echo_cut) {
        // Cut to capacity - 1 bytes and a NUL; the length value is kept.
        EXPECT_EQ(code, -2);
        EXPECT_EQ(length, capacity);
        if (capacity >= 1) {
          // For the 25 bytes of no_sex, capacity 10 keeps 9 and capacity 27 keeps all 25. At
          // capacity 0 the unsigned subtraction would wrap and there is no byte to read, hence the
          // condition above.
          const std::size_t kept = std::min<std::size_t>(text.size(), capacity - 1u);
          EXPECT_EQ(std::string_view(block.data()), std::string_view(text).substr(0, kept));
        }
        continue;
      }
      EXPECT_EQ(code, c.code != 0 ? c.code : (fits ? 0 : -3));
      // The full length without the NUL is reported even when the text did not fit, so a caller
      // can allocate that plus one and call again.
      EXPECT_EQ(length, needed);
      if (fits) {
        EXPECT_EQ(std::string_view(block.data()), text);
      }
    }
  }
}

TEST_F(FlatBuffers, NilBufferOrLengthWritesNothing) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    int32_t length = 12345;
    // A nil pointer gives -3 for echoes too, ahead of their own code. Unlike a buffer that is too
    // small, it leaves the length untouched.
    EXPECT_EQ(c.call(nullptr, &length), -3);
    EXPECT_EQ(length, 12345);
    Block block(16);
    EXPECT_EQ(c.call(block.data(), nullptr), -3);
  }
}

// A caller may decline a full name in place: the result buffer holds the
// input. The result is the one a separate buffer gets, under both rule sets.
TEST_F(FlatBuffers, FullNameDeclinedInPlace) {
  const std::string names[] = {S("Коваленко Петро Іванович"_cp), S("Шевченко Ольга Петрівна"_cp),
                               S("Грушевський  Михайло"_cp), S("Кравець"_cp)};
  for (const int32_t rules : {0, 1}) {
    // The rule set belongs to the whole library, so the previous one is kept and restored after
    // the loop.
    const int32_t previous = SetRules(rules);
    for (const std::string& name : names) {
      for (int32_t case_number = 1; case_number <= 7; ++case_number) {
        SCOPED_TRACE(name + " " + std::to_string(case_number) + " rules " + std::to_string(rules));
        char expected[128];
        int32_t expected_length = sizeof expected;
        // The expected text comes from the same function with separate buffers, so this test
        // checks only that overlap makes no difference.
        ASSERT_EQ(GetFIOZarvoFS(name.c_str(), 1, case_number, expected, &expected_length), 0);
        char buffer[128];
        // The extra byte copies the NUL, since the input is read as a C string.
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        int32_t length = sizeof buffer;
        ASSERT_EQ(GetFIOZarvoFS(buffer, 1, case_number, buffer, &length), 0);
        EXPECT_EQ(length, expected_length);
        EXPECT_EQ(std::string(buffer), std::string(expected));
      }
    }
    SetRules(previous);
  }
}

// GetFIOParts: each part's capacity swept while the other two fit, and
// every part's buffer nil in turn.
TEST_F(FlatBuffers, FioPartsKeepEachPartToItsBlock) {
  // Four words for three parts: the last word is expected to stay with the patronymic.
  const std::string fio = S("Коваленко-Чорний Петро Іванович молодший"_cp);
  const std::string parts[3] = {S("Коваленко-Чорний"_cp), S("Петро"_cp),
                                S("Іванович молодший"_cp)};
  const int32_t codes[3] = {-3, -4, -5};  // surname, first name, patronymic
  for (int swept = 0; swept < 3; ++swept) {
    const auto needed = static_cast<int32_t>(parts[swept].size());
    // Only the last capacity fits: the surname has 16 bytes, so -1 to 16 must fail and 17
    // succeeds.
    for (int32_t capacity = -1; capacity <= needed + 1; ++capacity) {
      SCOPED_TRACE("part " + std::to_string(swept) + ", capacity " + std::to_string(capacity));
      int32_t caps[3];
      for (int i = 0; i < 3; ++i) caps[i] = static_cast<int32_t>(parts[i].size()) + 1;
      caps[swept] = capacity;
      Block a(caps[0]), b(caps[1]), m(caps[2]);
      // The n fields carry capacities in and lengths out, so each round needs a new record.
      FIOPartsRecord record{a.data(), b.data(), m.data(), caps[0], caps[1], caps[2]};
      const bool fits = needed + 1 <= capacity;
      EXPECT_EQ(GetFIOParts(fio.c_str(), &record), fits ? 0 : codes[swept]);
      // Each length is the part's full one, also for the part that did not fit.
      EXPECT_EQ(record.nLastName, static_cast<int32_t>(parts[0].size()));
      EXPECT_EQ(record.nFirstName, static_cast<int32_t>(parts[1].size()));
      EXPECT_EQ(record.nMiddleName, static_cast<int32_t>(parts[2].size()));
      char* buffers[3] = {a.data(), b.data(), m.data()};
      for (int i = 0; i < 3; ++i) {
        // One part that is too small must not stop the other two from being written whole.
        if (i != swept || fits) {
          EXPECT_EQ(std::string_view(buffers[i]), parts[i]);
        }
      }
    }
  }
  for (int nil = 0; nil < 3; ++nil) {
    SCOPED_TRACE("nil part " + std::to_string(nil));
    Block a(64), b(64), m(64);
    FIOPartsRecord record{a.data(), b.data(), m.data(), 64, 64, 64};
    (nil == 0 ? record.cLastName : nil == 1 ? record.cFirstName : record.cMiddleName) = nullptr;
    // A nil part means the caller does not want it and is no error, unlike a nil result buffer or
    // the nil record below.
    EXPECT_EQ(GetFIOParts(fio.c_str(), &record), 0);
    // Checked for each nil part, so the first name's length is reported even when its own buffer
    // is the nil one.
    EXPECT_EQ(record.nFirstName, static_cast<int32_t>(parts[1].size()));
  }
  EXPECT_EQ(GetFIOParts(fio.c_str(), nullptr), -3);
}

}  // namespace
