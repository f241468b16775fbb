// The buffer-and-length protocol through the real exports. Every caller
// buffer ends at a PAGE_NOACCESS page, so a byte written past the capacity
// crashes the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "dll.h"

namespace zarvo_test {
namespace {

// Drives the flat exports with buffers of chosen capacity and checks the code, the length written
// back and the bytes. Most tests wrap an export in a BufferCall and hand it to Call(), which
// returns those three as a Result. The int32 behind the length pointer carries the capacity in and
// the text length out, so a test sets it before the call and reads it after. GetFIOParts follows
// the same idea with three buffers in one record, and PartBuffers ties such a record to its
// guarded memory.
struct Caller {
  const char* name;
  BufferCall call;
};

// Every function of the table of flat calls, with arguments that give a result.
std::vector<Caller> Callers() {
  // Static, so that the characters behind the c_str() pointers stay alive after the return, when
  // the bound calls are made.
  static const std::string last(std::string("Коваленко"_cp)), first(std::string("Петро"_cp)),
      middle(std::string("Іванович"_cp)), fio(std::string("Коваленко Петро Іванович"_cp)),
      job(std::string("начальник відділу кадрів"_cp)), office(std::string("відділ кадрів"_cp));
  std::vector<Caller> callers;
  for (const FlatCall& call : FlatCalls()) {
    // Title functions read a job title and a department from the two places where the others read
    // surname and first name.
    const bool title_texts = call.texts == FlatTexts::kTitle;
    // The closing 1 and 3 are the male sex and the case number.
    const FlatArguments x{title_texts ? job.c_str() : last.c_str(),
                          title_texts ? office.c_str() : first.c_str(), middle.c_str(), fio.c_str(),
                          1, 3};
    callers.push_back({call.name, call.Bind(Dll(), x)});
  }
  return callers;
}

// The first call measures the text and the later capacities derive from it. "Коваленку Петру
// Івановичу" is 25 bytes, so 26 succeeds and 25 gives -3.
TEST(BufferProtocol, ExactFitGivesTheTextAndOneByteLessGivesMinus3) {
  for (const Caller& c : Callers()) {
    SCOPED_TRACE(c.name);
    const Result full = Call(c.call, 4096);
    ASSERT_EQ(full.code, 0);
    const int32_t l = full.length;
    // An empty text would fit into one byte, and capacity 1 in the list below would then succeed.
    ASSERT_GT(l, 0);
    ASSERT_EQ(full.text.bytes.size(), static_cast<std::size_t>(l)) << "the length counts no NUL";

    const Result exact = Call(c.call, l + 1);
    EXPECT_EQ(exact.code, 0);
    EXPECT_EQ(exact.length, l);
    EXPECT_EQ(exact.text, full.text);

    // The needed length comes back on failure too, so a caller can allocate length + 1 and call
    // again. Zero and negative values must count as too small, INT_MIN included, where subtracting
    // one would overflow.
    for (const int32_t capacity : {l, l - 1, 1, 0, -1, INT_MIN}) {
      SCOPED_TRACE(capacity);
      const Result r = Call(c.call, capacity);
      EXPECT_EQ(r.code, -3);
      EXPECT_EQ(r.length, l);
    }
  }
}

// With an empty result the length is 0 on success and on failure alike, so only the code tells
// whether the NUL was written.
TEST(BufferProtocol, EmptyResultNeedsOneByte) {
  const BufferCall empty = [](char* r, int32_t* n) {
    return Dll().GetFIOZarvo("", "", "", 1, 3, r, n);
  };
  GuardedBuffer one(1);
  int32_t length = 1;
  EXPECT_EQ(empty(one.data(), &length), 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(one.data()[0], '\0');

  const Result zero = Call(empty, 0);
  EXPECT_EQ(zero.code, -3);
  EXPECT_EQ(zero.length, 0);
}

// An echo returns the joined input with its own code, which does not turn into -3 when the buffer
// is too small. The caller has to compare lengths: with 24 bytes of text, capacity 24 still gives
// -1 and length 24, and the text is there from 25 on.
TEST(BufferProtocol, EchoKeepsItsCodeWhateverTheCapacity) {
  const std::string echo(std::string("Коваленко Петро Іванович"_cp));
  const auto l = static_cast<int32_t>(echo.size());
  // The sex is valid here; case number 0 is what makes the call echo.
  const BufferCall bad_case = [](char* r, int32_t* n) {
    return Dll().GetFIOZarvo(Z("Коваленко"_cp), Z("Петро"_cp), Z("Іванович"_cp), 1, 0, r, n);
  };
  for (const int32_t capacity : {0, 1, 5, l, l + 1, 512}) {
    SCOPED_TRACE(capacity);
    const Result r = Call(bad_case, capacity);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.length, l);
    if (capacity > l) {
      EXPECT_EQ(r.text, echo);
    }
  }

  const std::string no_sex(std::string("Коваленко Петро Петро"_cp));
  // This function takes no sex and looks for it in the third text. "Петро" is no patronymic, so
  // the code is -2.
  const BufferCall sex_not_found = [](char* r, int32_t* n) {
    return Dll().GetFIOZarvoAS(Z("Коваленко"_cp), Z("Петро"_cp), Z("Петро"_cp), 3, r, n);
  };
  for (const int32_t capacity : {0, 3, static_cast<int32_t>(no_sex.size()), 512}) {
    SCOPED_TRACE(capacity);
    const Result r = Call(sex_not_found, capacity);
    EXPECT_EQ(r.code, -2);
    EXPECT_EQ(r.length, static_cast<int32_t>(no_sex.size()));
    if (capacity > static_cast<int32_t>(no_sex.size())) {
      EXPECT_EQ(r.text, no_sex);
    }
  }
}

// The undetermined sex of GetFIOZarvoFSAS leaves the length value as given
// and cuts the copy to capacity - 1 bytes and a NUL.
TEST(BufferProtocol, FullNameWithoutSexIsCutToTheCapacity) {
  // The blank at the end is the one difference from the full name in Callers(), which declines
  // with code 0.
  const std::string fio(std::string("Коваленко Петро Іванович "_cp));
  const BufferCall call = [&](char* r, int32_t* n) {
    return Dll().GetFIOZarvoFSAS(fio.c_str(), 3, r, n);
  };
  const auto l = static_cast<int32_t>(fio.size());
  // The text has 25 bytes, so capacity 26 is the first that holds it whole. Since the length comes
  // back as the capacity, even for 300, the text's end can be found only by its NUL.
  for (const int32_t capacity : {0, 1, 2, 10, l, l + 1, l + 2, 300, -5}) {
    SCOPED_TRACE(capacity);
    const Result r = Call(call, capacity);
    EXPECT_EQ(r.code, -2);
    EXPECT_EQ(r.length, capacity);
    if (capacity >= 1) {
      // Capacity 10 gives min(25, 9) = 9 bytes, "Коваленко"; capacity 1 gives just the NUL.
      EXPECT_EQ(r.text, fio.substr(0, std::min(l, capacity - 1)));
    } else {
      EXPECT_TRUE(r.untouched);
    }
  }
}

TEST(BufferProtocol, NullBufferOrLengthGivesMinus3AndWritesNothing) {
  std::vector<Caller> callers = Callers();
  // The echo paths as well.
  using enum FlatFunction;
  // Case 0, a third text that shows no sex, and a full name with a blank at its end lead to the
  // three echo branches.
  callers.push_back({"GetFIOZarvo echo", Flat(kGetFIOZarvo).Bind(Dll(), {"a", "b", "c", nullptr, 1, 0})});
  callers.push_back({"GetFIOZarvoAS echo", Flat(kGetFIOZarvoAS).Bind(Dll(), {"a", "b", "c", nullptr, 1, 3})});
  callers.push_back({"GetFIOZarvoFSAS cut echo", Flat(kGetFIOZarvoFSAS).Bind(Dll(), {nullptr, nullptr, nullptr, "a b c ", 1, 3})});
  for (const Caller& c : callers) {
    SCOPED_TRACE(c.name);
    // The value must stay 100: with a null buffer the needed length is not reported, unlike with a
    // buffer that is too small.
    int32_t length = 100;
    EXPECT_EQ(c.call(nullptr, &length), -3);
    EXPECT_EQ(length, 100);

    // Without a length pointer the capacity is unknown, so not even a NUL may be written.
    GuardedBuffer buffer(100);
    EXPECT_EQ(c.call(buffer.data(), nullptr), -3);
    EXPECT_TRUE(buffer.Untouched());
  }
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), nullptr), -3);
}

TEST(BufferProtocol, NullTextIsTheEmptyText) {
  const Result declined = Call([](char* r, int32_t* n) {
    return Dll().GetFIOZarvo(nullptr, nullptr, nullptr, 1, 3, r, n);
  });
  EXPECT_EQ(declined.code, 0);
  EXPECT_EQ(declined.text, "");

  const Result echo = Call([](char* r, int32_t* n) {
    return Dll().GetFIOZarvo(nullptr, nullptr, nullptr, 1, 0, r, n);
  });
  EXPECT_EQ(echo.code, -1);
  // Three empty texts joined by two blanks: the echo does not trim them.
  EXPECT_EQ(echo.text, "  ");

  const Result office = Call([](char* r, int32_t* n) {
    return Dll().GetFullAppointmentZarvo(nullptr, nullptr, 3, r, n);
  });
  EXPECT_EQ(office.code, 0);
  EXPECT_EQ(office.text, "");

  EXPECT_EQ(Dll().GetSex(nullptr), -1);
}

// --- GetFIOParts ---------------------------------------------------------

struct PartBuffers {
  // The record holds raw pointers into these three buffers, so it can be used only while this
  // object lives.
  GuardedBuffer last, first, middle;
  // The three n fields are capacities before the call and lengths without the NUL after it.
  FIOPartsRecord record{};
  PartBuffers(int32_t l, int32_t f, int32_t m) : last(l), first(f), middle(m) {
    record.cLastName = last.data();
    record.cFirstName = first.data();
    record.cMiddleName = middle.data();
    record.nLastName = l;
    record.nFirstName = f;
    record.nMiddleName = m;
  }
};

struct PartsCase {
  int32_t last, first, middle;  // capacities
  int32_t code;
};

// «Коваленко Петро Іванович»: the parts need 10, 6 and 9 bytes.
TEST(FioParts, CodesOfTooSmallBuffersRankPatronymicSurnameFirstName) {
  // When several buffers are too small, one code wins: -5 for the patronymic, then -3 for the
  // surname, then -4 for the first name. So 9/5/8 gives -5, 9/5/9 gives -3 and 10/5/9 gives -4.
  const PartsCase cases[] = {
      {10, 6, 9, 0},    {9, 5, 8, -5},  {0, 0, 0, -5},  {9, 5, 9, -3},  {10, 5, 9, -4},
      {10, 6, 8, -5},   {9, 6, 9, -3},  {10, 5, 8, -5}, {9, 6, 8, -5},  {100, 100, 100, 0},
      {10, 0, 9, -4},   {-1, 6, 9, -3},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << "/" << c.first << "/" << c.middle);
    // A buffer cannot have a negative size, so it is made with 0 bytes and the record gets the
    // real -1 afterwards.
    PartBuffers parts(c.last < 0 ? 0 : c.last, c.first, c.middle);
    parts.record.nLastName = c.last;
    EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), &parts.record), c.code);
    EXPECT_EQ(parts.record.nLastName, 9);
    EXPECT_EQ(parts.record.nFirstName, 5);
    EXPECT_EQ(parts.record.nMiddleName, 8);
    // Each part is copied on its own: 10/5/9 fails with -4, yet the surname and the patronymic are
    // in their buffers.
    if (c.last >= 10) {
      EXPECT_TRUE(parts.last.Holds("Коваленко"_cp));
    }
    if (c.first >= 6) {
      EXPECT_TRUE(parts.first.Holds("Петро"_cp));
    }
    if (c.middle >= 9) {
      EXPECT_TRUE(parts.middle.Holds("Іванович"_cp));
    }
  }
}

TEST(FioParts, NilBufferSkipsOnlyThatCopy) {
  PartBuffers parts(50, 50, 50);
  parts.record.cFirstName = nullptr;
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), &parts.record), 0);
  EXPECT_TRUE(parts.last.Holds("Коваленко"_cp));
  EXPECT_TRUE(parts.middle.Holds("Іванович"_cp));
  EXPECT_EQ(parts.record.nFirstName, 5);
  EXPECT_TRUE(parts.first.Untouched());

  // Its capacity is still compared.
  PartBuffers small(50, 2, 50);
  // Capacity 2 is below the 6 bytes that "Петро" needs, so the code is -4 although nothing would
  // be copied.
  small.record.cFirstName = nullptr;
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), &small.record), -4);
  EXPECT_EQ(small.record.nFirstName, 5);

  // With three null buffers and large enough capacities the call just measures the parts.
  FIOPartsRecord none{nullptr, nullptr, nullptr, 50, 50, 50};
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), &none), 0);
  EXPECT_EQ(none.nLastName, 9);
  EXPECT_EQ(none.nFirstName, 5);
  EXPECT_EQ(none.nMiddleName, 8);
}

// The record as a caller in another language builds it from the documented
// offsets, without the header: three pointers of the target's size, then
// the three int32 capacities (0, 4, 8 / 12, 16, 20 on x86; 0, 8, 16 / 24,
// 28, 32 on x64). Bytes after the last field stay as they were.
TEST(FioParts, RecordAtTheDocumentedOffsets) {
  constexpr std::size_t kPointer = sizeof(void*);
  constexpr std::size_t kCapacities = 3 * kPointer;
  // 44 bytes leave a tail behind the last field on both targets: 8 bytes after offset 36 on x64,
  // 20 after offset 24 on x86. The alignment suits the pointers that the DLL reads through the
  // cast.
  alignas(8) unsigned char raw[3 * 8 + 3 * 4 + 8];
  std::memset(raw, 0xA5, sizeof raw);
  GuardedBuffer last(10), first(6), middle(9);
  char* const buffers[3] = {last.data(), first.data(), middle.data()};
  for (int i = 0; i < 3; ++i) std::memcpy(raw + i * kPointer, &buffers[i], kPointer);
  const int32_t capacities[3] = {10, 6, 9};
  std::memcpy(raw + kCapacities, capacities, sizeof capacities);

  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович"_cp), reinterpret_cast<FIOPartsRecord*>(raw)), 0);
  int32_t lengths[3];
  std::memcpy(lengths, raw + kCapacities, sizeof lengths);
  EXPECT_EQ(lengths[0], 9);
  EXPECT_EQ(lengths[1], 5);
  EXPECT_EQ(lengths[2], 8);
  EXPECT_TRUE(last.Holds("Коваленко"_cp));
  EXPECT_TRUE(first.Holds("Петро"_cp));
  EXPECT_TRUE(middle.Holds("Іванович"_cp));
  for (std::size_t i = kCapacities + sizeof capacities; i < sizeof raw; ++i) {
    EXPECT_EQ(raw[i], 0xA5) << "byte " << i << " after the record";
  }
  for (int i = 0; i < 3; ++i) {
    char* pointer = nullptr;
    std::memcpy(&pointer, raw + i * kPointer, kPointer);
    EXPECT_EQ(pointer, buffers[i]) << "buffer pointer " << i;
  }
}

// Blanks after the second one belong to the patronymic. A missing part is an empty text and still
// needs one byte for its NUL, which is why capacity 1 is enough for it.
TEST(FioParts, SplitsAtTheFirstTwoBlanks) {
  PartBuffers parts(50, 50, 50);
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко Петро Іванович молодший"_cp), &parts.record), 0);
  EXPECT_TRUE(parts.last.Holds("Коваленко"_cp));
  EXPECT_TRUE(parts.first.Holds("Петро"_cp));
  EXPECT_TRUE(parts.middle.Holds("Іванович молодший"_cp));

  PartBuffers one(50, 1, 1);
  EXPECT_EQ(Dll().GetFIOParts(Z("Коваленко"_cp), &one.record), 0);
  EXPECT_TRUE(one.last.Holds("Коваленко"_cp));
  EXPECT_TRUE(one.first.Holds(""));
  EXPECT_TRUE(one.middle.Holds(""));
  EXPECT_EQ(one.record.nFirstName, 0);
  EXPECT_EQ(one.record.nMiddleName, 0);

  PartBuffers empty(1, 1, 1);
  EXPECT_EQ(Dll().GetFIOParts(nullptr, &empty.record), 0);
  EXPECT_TRUE(empty.last.Holds(""));
  EXPECT_EQ(empty.record.nLastName, 0);
}

}  // namespace
}  // namespace zarvo_test
