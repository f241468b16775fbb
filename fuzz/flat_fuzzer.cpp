// The flat functions of zarvo_ua.h, linked from src/flat and src/core,
// with the library started once on a temporary folder. The functions with
// a result buffer, and the codes each may return, come from the shared
// table of flat calls (tests/support/flat_calls.h).
//
// Input: TEXT [NUL CONTROL]. The text's LFs separate up to three texts
// (surname, first name, patronymic; job title, department); with the LFs
// turned into blanks it is the one-text full name. The control bytes
// choose case numbers, bMale values, capacities, nil arguments, the
// dictionary in force and the callbacks.
//
// Every result buffer is a heap block of exactly the capacity given, and
// so is every text argument (its NUL included), so ASan sees any write
// past the capacity and any read past the NUL. Each function is called
// three times: with capacity 0 (which reports the length L it needs), with
// L + 1 (the whole text) and with a chosen capacity (0, 1, exact fit, one
// short, one more, random, negative); the codes and lengths must agree
// with the buffer protocol, and the functions that are defined through
// one another must agree with one another.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "boundary/c_call.h"
#include "core/dictionary.h"
#include "core/join.h"
#include "core/line_list.h"
#include "core/name_parts.h"
#include "core/sex.h"
#include "core/string_api.h"
#include "flat/library.h"
#include "fuzz_support.h"
#include "support/flat_calls.h"
#include "zarvo_ua.h"

namespace {

using zarvo_test::Flat;
using zarvo_test::FlatArguments;
using zarvo_test::FlatCall;
using zarvo_test::FlatCalls;
using zarvo_test::FlatFunction;
using enum zarvo_test::FlatFunction;

const zarvo_test::FlatFunctions kLinked = zarvo_test::LinkedFlatFunctions();

// A heap block of exactly `size` bytes (none for size <= 0), filled with a
// byte that no result ends with, so a missing NUL shows.
class Block {
 public:
  explicit Block(int64_t size) : size_(size > 0 ? static_cast<std::size_t>(size) : 0) {
    data_ = static_cast<char*>(std::malloc(size_));
    if (size_ > 0) std::memset(data_, 0xBE, size_);
  }
  ~Block() { std::free(data_); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  char* data() { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_;
  char* data_;
};

// A text argument in a block of its exact size, or nil.
class Arg {
 public:
  Arg(std::string_view text, bool nil) : text_(nil ? std::string_view() : text), block_(nil ? 0 : text.size() + 1) {
    if (!nil) {
      if (!text.empty()) std::memcpy(block_.data(), text.data(), text.size());
      block_.data()[text.size()] = '\0';
    }
    pointer_ = nil ? nullptr : block_.data();
  }
  const char* get() const { return pointer_; }
  // What the library sees: the empty text for nil.
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
  Block block_;
  const char* pointer_;
};

struct Env {
  std::string dir;           // ends with "/"
  std::string default_name;  // dir + "zarvo_ua.dic", created at start-up
  std::string other_name;    // a second real dictionary
  std::string fuzz_name;     // rewritten with the input's text
  std::string created_name;  // missing; created by SetDictionary, then removed
  std::string missing_dir_name;
};

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Env& Environment() {
  static const Env env = [] {
    Env e;
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo_flat_fuzz.XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    FUZZ_CHECK(made != nullptr);
    e.dir = std::string(made) + "/";
    e.default_name = e.dir + "zarvo_ua.dic";
    e.other_name = e.dir + "other.dic";
    e.fuzz_name = e.dir + "fuzz.dic";
    e.created_name = e.dir + "created.dic";
    e.missing_dir_name = e.dir + "no such folder/zarvo_ua.dic";
    zarvo::library::Initialize(e.dir, zarvo::StandardFileSystem());
    FUZZ_CHECK(ReadFile(e.default_name) == zarvo::BuiltinDictionaryText());
    // The built-in text without the soft "Ігор".
    zarvo::Текст lines;
    lines.ДобавитьСтрокиТекста(zarvo::BuiltinDictionaryText());
    std::string other;
    for (int32_t i = 1; i <= lines.КоличествоСтрок(); ++i) {
      const std::string& line = lines.ПолучитьСтроку(i);
      if (line.rfind("Ігор "_cp, 0) == 0) continue;
      other += line;
      other += "\r\n";
    }
    WriteFile(e.other_name, other);
    static std::string dir_to_remove = e.dir;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir_to_remove, ignored);
    });
    return e;
  }();
  return env;
}

std::atomic<long> g_messages{0};

void ZARVO_CALL CountMessage(const char* message) {
  // The flat functions decline with the sex check off: only the word
  // engine's messages, with their "!" prefix, arrive.
  FUZZ_CHECK(std::strlen(message) >= 1 && message[0] == '!');
  g_messages.fetch_add(1, std::memory_order_relaxed);
}

bool IsCaseNumber(int32_t n) { return n >= 1 && n <= 7; }

int32_t ChooseCase(FuzzedDataProvider& c) {
  const uint8_t v = c.ConsumeIntegral<uint8_t>();
  if (v < 200) return (v + 1) % 7 + 1;  // no control left: the genitive
  static constexpr int32_t kOdd[] = {0, 8, -1, 9, INT_MIN, INT_MAX, 256 + 2, 257, -7, 65536 + 3};
  const unsigned i = v - 200u;
  if (i < std::size(kOdd)) return kOdd[i];
  return c.ConsumeIntegral<int32_t>();
}

int32_t ChooseMale(FuzzedDataProvider& c) {
  static constexpr int32_t kValues[] = {1, 0, 2, 256, 257, -1, -256, 0x7F00};
  const uint8_t v = c.ConsumeIntegral<uint8_t>();
  if (v < std::size(kValues)) return kValues[v];
  return c.ConsumeIntegral<int32_t>();
}

// The capacity for a text that needs needed + 1 bytes.
int32_t ChooseCapacity(FuzzedDataProvider& c, int32_t needed) {
  switch (c.ConsumeIntegralInRange<int>(0, 8)) {
    case 0: return needed + 1;  // exact fit (also when no control is left)
    case 1: return needed;      // one short
    case 2: return 0;
    case 3: return 1;
    case 4: return needed + 2;
    case 5: return c.ConsumeIntegralInRange<int32_t>(0, needed + 64);
    case 6: return needed + 1 + c.ConsumeIntegralInRange<int32_t>(0, 4096);
    case 7: return -1;
    default: return INT_MIN;
  }
}

using BufferCall = std::function<int32_t(char*, int32_t*)>;

struct Outcome {
  int32_t code = 0;
  int32_t length = 0;
  std::optional<std::string> text;  // the buffer's text when a NUL-terminated one fits
};

// One call with a buffer of exactly `capacity` bytes.
Outcome CallWith(const BufferCall& call, int32_t capacity) {
  Block block(capacity);
  Outcome out;
  out.length = capacity;
  out.code = call(block.data(), &out.length);
  // ZARVO_E_FAILED means that an exception escaped the core: with inputs of
  // this size that is a fault, not exhausted memory.
  FUZZ_CHECK(out.code != ZARVO_E_FAILED);
  if ((out.code == ZARVO_OK || out.code == ZARVO_ECHO_CASE || out.code == ZARVO_ECHO_SEX) &&
      out.length >= 0 &&
      static_cast<int64_t>(out.length) + 1 <= capacity) {
    FUZZ_CHECK(block.data()[out.length] == '\0');
    FUZZ_CHECK(std::strlen(block.data()) == static_cast<std::size_t>(out.length));
    out.text.emplace(block.data(), static_cast<std::size_t>(out.length));
  }
  return out;
}

struct Result {
  int32_t code = 0;  // ZARVO_OK, or an echo's ZARVO_ECHO_CASE / ZARVO_ECHO_SEX
  std::string text;
};

// Runs the three calls of one function of the table and checks the buffer
// protocol and that it returns only the codes the table gives it.
Result CheckProtocol(FuzzedDataProvider& c, FlatFunction function, const FlatArguments& x) {
  const FlatCall& flat = Flat(function);
  const BufferCall call = flat.Bind(kLinked, x);
  // GetFIOZarvoFSAS: the text whose ZARVO_ECHO_SEX is cut to the capacity,
  // with the length left alone.
  std::optional<std::string_view> echo_cut;
  if (flat.cut_sex_echo) echo_cut = x.full_name != nullptr ? x.full_name : "";
  // Nil buffer or nil length: ZARVO_E_BUFFER, and nothing written.
  int32_t length = 77;
  FUZZ_CHECK(call(nullptr, &length) == ZARVO_E_BUFFER && length == 77);
  {
    Block block(8);
    FUZZ_CHECK(call(block.data(), nullptr) == ZARVO_E_BUFFER);
  }

  const Outcome probe = CallWith(call, 0);
  FUZZ_CHECK(flat.MayReturn(probe.code));
  FUZZ_CHECK(probe.code != ZARVO_OK);  // nothing fits in no bytes
  const bool cut_echo = probe.code == ZARVO_ECHO_SEX && echo_cut.has_value();
  int32_t needed = probe.length;
  if (cut_echo) {
    FUZZ_CHECK(probe.length == 0);  // the length value stays as given
    needed = static_cast<int32_t>(echo_cut->size());
  }
  FUZZ_CHECK(needed >= 0);
  const int32_t final_code = probe.code == ZARVO_E_BUFFER ? ZARVO_OK : probe.code;

  const Outcome whole = CallWith(call, needed + 1);
  FUZZ_CHECK(whole.code == final_code);
  FUZZ_CHECK(whole.length == (cut_echo ? needed + 1 : needed));
  FUZZ_CHECK(whole.text.has_value() || cut_echo);
  Result result{final_code, whole.text.value_or(std::string(echo_cut.value_or("")))};

  const int32_t capacity = ChooseCapacity(c, needed);
  const bool fits = static_cast<int64_t>(needed) + 1 <= capacity;
  if (cut_echo) {
    Block block(capacity);
    int32_t len = capacity;
    FUZZ_CHECK(call(block.data(), &len) == ZARVO_ECHO_SEX && len == capacity);
    if (capacity >= 1) {
      const std::size_t kept = std::min<std::size_t>(echo_cut->size(), capacity - 1u);
      FUZZ_CHECK(kept == 0 || std::memcmp(block.data(), echo_cut->data(), kept) == 0);
      FUZZ_CHECK(block.data()[kept] == '\0');
    }
    return result;
  }
  const Outcome chosen = CallWith(call, capacity);
  FUZZ_CHECK(chosen.code == (final_code == ZARVO_OK && !fits ? ZARVO_E_BUFFER : final_code));
  FUZZ_CHECK(chosen.length == needed);
  if (fits) FUZZ_CHECK(chosen.text.has_value() && *chosen.text == result.text);
  return result;
}

void CheckEcho(const Result& r, int32_t case_number, const std::string& echo) {
  FUZZ_CHECK((r.code == ZARVO_ECHO_CASE) == !IsCaseNumber(case_number));
  if (r.code == ZARVO_ECHO_CASE) FUZZ_CHECK(r.text == echo);
}

// GetSex's answer, as the core gives it.
int32_t SexCode(std::string_view text) {
  return zarvo::boundary::GetSexCode(zarvo::SexFromPatronymic(text));
}

// GetFIOParts with three part buffers of chosen capacities (or nil).
void CheckParts(FuzzedDataProvider& c, const Arg& fio) {
  const zarvo::NameParts parts = zarvo::SplitFullName(fio.text());
  const std::string_view texts[3] = {parts.last_name, parts.first_name, parts.middle_name};
  FUZZ_CHECK(GetFIOParts(fio.get(), nullptr) == -3);

  // Capacity 0 everywhere: every part is too small, the patronymic's code wins.
  {
    Block a(0), b(0), m(0);
    FIOPartsRecord record{a.data(), b.data(), m.data(), 0, 0, 0};
    FUZZ_CHECK(GetFIOParts(fio.get(), &record) == -5);
    FUZZ_CHECK(record.nLastName == static_cast<int32_t>(texts[0].size()));
    FUZZ_CHECK(record.nFirstName == static_cast<int32_t>(texts[1].size()));
    FUZZ_CHECK(record.nMiddleName == static_cast<int32_t>(texts[2].size()));
  }

  int32_t capacity[3];
  bool nil[3];
  for (int i = 0; i < 3; ++i) {
    capacity[i] = ChooseCapacity(c, static_cast<int32_t>(texts[i].size()));
    nil[i] = c.ConsumeIntegralInRange<int>(0, 5) == 5;
  }
  Block blocks[3] = {Block(capacity[0]), Block(capacity[1]), Block(capacity[2])};
  FIOPartsRecord record{nil[0] ? nullptr : blocks[0].data(), nil[1] ? nullptr : blocks[1].data(),
                        nil[2] ? nullptr : blocks[2].data(), capacity[0], capacity[1],
                        capacity[2]};
  const int32_t code = GetFIOParts(fio.get(), &record);
  // First name, surname, patronymic: a later part's code replaces an earlier one.
  auto fits = [&](int i) { return static_cast<int64_t>(texts[i].size()) + 1 <= capacity[i]; };
  int32_t expected = 0;
  if (!fits(1)) expected = -4;
  if (!fits(0)) expected = -3;
  if (!fits(2)) expected = -5;
  FUZZ_CHECK(code == expected);
  const int32_t lengths[3] = {record.nLastName, record.nFirstName, record.nMiddleName};
  for (int i = 0; i < 3; ++i) {
    FUZZ_CHECK(lengths[i] == static_cast<int32_t>(texts[i].size()));
    if (fits(i) && !nil[i]) {
      FUZZ_CHECK(std::strlen(blocks[i].data()) == texts[i].size());
      FUZZ_CHECK(std::string_view(blocks[i].data()) == texts[i]);
    }
  }
}

// Puts one dictionary in force for this input. Returns whether it changed
// the name (so the default must be restored).
bool ChooseDictionary(FuzzedDataProvider& c, const Env& env, std::string_view text) {
  switch (c.ConsumeIntegralInRange<int>(0, 15)) {
    case 1:
      FUZZ_CHECK(UpdateExceptions() == 1);
      return false;
    case 2:
      FUZZ_CHECK(SetDictionary(env.other_name.c_str()) == 1);
      return true;
    case 3:
      WriteFile(env.fuzz_name, text);
      FUZZ_CHECK(SetDictionary(env.fuzz_name.c_str()) == 1);
      return true;
    case 4:
      // Cannot be created: the built-in dictionary is in force, the name stays.
      FUZZ_CHECK(SetDictionary(env.missing_dir_name.c_str()) == 0);
      return true;
    case 5:
      FUZZ_CHECK(SetDictionary(nullptr) == 0);
      return true;
    case 6:
      FUZZ_CHECK(SetDictionary(env.dir.c_str()) == 0);  // a directory
      return true;
    case 7: {
      // A missing file in a writable folder is created from the built-in text.
      FUZZ_CHECK(SetDictionary(env.created_name.c_str()) == 1);
      FUZZ_CHECK(ReadFile(env.created_name) == zarvo::BuiltinDictionaryText());
      std::error_code ignored;
      std::filesystem::remove(env.created_name, ignored);
      return true;
    }
    default:
      return false;
  }
}

std::string FileNameInForce(FuzzedDataProvider& c) {
  const Result r = CheckProtocol(c, kGetExceptionsFileName, {});
  FUZZ_CHECK(r.code == ZARVO_OK);
  return r.text;
}

// One call of every function of the table, with room for any result (see
// kLongInput).
void LongInput(const zarvo_fuzz::Input& input) {
  const auto fields = zarvo_fuzz::Fields(input.text, 3);
  const std::string one_line = zarvo_fuzz::OneLine(input.text);
  const Arg a(fields[0], false), b(fields[1], false), m(fields[2], false), fio(one_line, false);
  const int64_t room = 4 * static_cast<int64_t>(input.text.size()) + 64;
  FUZZ_CHECK(room < INT32_MAX);
  const auto capacity = static_cast<int32_t>(room);
  int32_t case_number = 1;
  for (const FlatCall& flat : FlatCalls()) {
    const FlatArguments x{a.get(), b.get(), m.get(), fio.get(), case_number % 2, case_number};
    case_number = case_number % 7 + 1;
    const Outcome out = CallWith(flat.Bind(kLinked, x), capacity);
    if (out.code == ZARVO_ECHO_SEX && flat.MayReturn(ZARVO_ECHO_SEX)) continue;  // no sex found
    FUZZ_CHECK(out.code == ZARVO_OK && out.text.has_value());
  }
  FUZZ_CHECK(GetSex(fio.get()) == SexCode(fio.text()));
  Block first(capacity), last(capacity), middle(capacity);
  FIOPartsRecord record{last.data(), first.data(), middle.data(), capacity, capacity, capacity};
  FUZZ_CHECK(GetFIOParts(fio.get(), &record) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Start the library before the first input, so that what it allocates
  // does not look like a leak of that input.
  Environment();
  // Chosen once, so that a fuzzed dictionary file (whose "[Правопис]" could
  // ask for norm) never changes the rule set the checks assume.
  SetRules(ZARVO_RULES_LEGACY);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const Env& env = Environment();
  const zarvo_fuzz::Input input = zarvo_fuzz::SplitAtNul(data, size);
  if (size > zarvo_fuzz::kLongInput) {
    LongInput(input);
    return 0;
  }
  FuzzedDataProvider c(reinterpret_cast<const uint8_t*>(input.control.data()),
                       input.control.size());

  const bool renamed = ChooseDictionary(c, env, input.text);
  const std::string name = FileNameInForce(c);
  if (!renamed) FUZZ_CHECK(name == env.default_name);

  SetMessageProc(c.ConsumeBool() ? nullptr : &CountMessage);
  SetStatusProc(reinterpret_cast<void*>(c.ConsumeIntegral<uintptr_t>()));
  {
    // The rule set switch: the previous value back, anything else refused.
    // The checks below hold for legacy, so it is put back.
    const int32_t rules = c.ConsumeIntegral<int32_t>();
    const bool known = rules == ZARVO_RULES_LEGACY || rules == ZARVO_RULES_NORM;
    FUZZ_CHECK(SetRules(rules) == (known ? ZARVO_RULES_LEGACY : -1));
    FUZZ_CHECK(GetRules() == (known ? rules : ZARVO_RULES_LEGACY));
    FUZZ_CHECK(SetRules(ZARVO_RULES_LEGACY) == (known ? rules : ZARVO_RULES_LEGACY));
    FUZZ_CHECK(GetRules() == ZARVO_RULES_LEGACY);
  }

  const auto fields = zarvo_fuzz::Fields(input.text, 3);
  const std::string one_line = zarvo_fuzz::OneLine(input.text);
  const Arg a(fields[0], c.ConsumeIntegralInRange<int>(0, 15) == 15);
  const Arg b(fields[1], c.ConsumeIntegralInRange<int>(0, 15) == 15);
  const Arg m(fields[2], c.ConsumeIntegralInRange<int>(0, 15) == 15);
  const Arg fio(one_line, c.ConsumeIntegralInRange<int>(0, 15) == 15);
  const int32_t z = ChooseCase(c);
  const int32_t male = ChooseMale(c);
  const int32_t male01 = (male & 0xFF) != 0 ? 1 : 0;

  // Name parts and sex.
  FUZZ_CHECK(GetSex(m.get()) == SexCode(m.text()));
  FUZZ_CHECK(GetSex(fio.get()) == SexCode(fio.text()));
  CheckParts(c, fio);

  // The texts of the calls: names, and titles with departments, from the
  // same fields.
  const FlatArguments x{a.get(), b.get(), m.get(), fio.get(), male, z};
  auto with_male = [&](int32_t value) {
    FlatArguments y = x;
    y.male = value;
    return y;
  };

  // Full names from three texts.
  const Result fio3 = CheckProtocol(c, kGetFIOZarvo, x);
  CheckEcho(fio3, z, zarvo::JoinAll({a.text(), b.text(), m.text()}));
  {
    // Only the low byte of bMale counts.
    const Result again = CheckProtocol(c, kGetFIOZarvo, with_male(male01));
    FUZZ_CHECK(again.code == fio3.code && again.text == fio3.text);
  }

  const Result as3 = CheckProtocol(c, kGetFIOZarvoAS, x);
  const int32_t sex3 = SexCode(m.text());
  if (sex3 < 0) {
    // ZARVO_ECHO_SEX comes before ZARVO_ECHO_CASE.
    FUZZ_CHECK(as3.code == ZARVO_ECHO_SEX &&
               as3.text == zarvo::JoinAll({a.text(), b.text(), m.text()}));
  } else {
    const Result same = CheckProtocol(c, kGetFIOZarvo, with_male(sex3));
    FUZZ_CHECK(as3.code == same.code && as3.text == same.text);
  }

  {
    // GetIFZarvo(first, last) is GetFIOZarvo(last, first, ""): here with a
    // as the first name and b as the surname.
    const FlatArguments swapped{b.get(), a.get(), "", fio.get(), male, z};
    const Result if2 = CheckProtocol(c, kGetIFZarvo, swapped);
    const Result same = CheckProtocol(c, kGetFIOZarvo, swapped);
    FUZZ_CHECK(if2.code == same.code && if2.text == same.text);
    CheckEcho(if2, z, zarvo::JoinAll({b.text(), a.text(), ""}));
  }

  // Full names from one text.
  const Result fs = CheckProtocol(c, kGetFIOZarvoFS, x);
  CheckEcho(fs, z, std::string(fio.text()));
  if (fs.code == ZARVO_OK) {
    const zarvo::NameParts parts = zarvo::SplitFullName(fio.text());
    const Arg l(parts.last_name, false), f(parts.first_name, false), p(parts.middle_name, false);
    const Result same = CheckProtocol(c, kGetFIOZarvo, {l.get(), f.get(), p.get(), nullptr, male, z});
    FUZZ_CHECK(same.code == ZARVO_OK && same.text == fs.text);
  }
  if (fio.get() != nullptr) {
    // The caller's text may be the result buffer.
    const std::size_t n = fio.text().size();
    const int32_t capacity =
        static_cast<int32_t>(std::max<std::size_t>(n + 1, fs.text.size() + 1));
    Block block(capacity);
    if (n > 0) std::memcpy(block.data(), fio.text().data(), n);
    block.data()[n] = '\0';
    int32_t length = capacity;
    FUZZ_CHECK(GetFIOZarvoFS(block.data(), male, z, block.data(), &length) == fs.code);
    FUZZ_CHECK(length == static_cast<int32_t>(fs.text.size()));
    FUZZ_CHECK(std::string_view(block.data()) == fs.text);
  }

  const int32_t sex1 = SexCode(fio.text());
  const Result fsas = CheckProtocol(c, kGetFIOZarvoFSAS, x);
  if (sex1 < 0) {
    FUZZ_CHECK(fsas.code == ZARVO_ECHO_SEX);
  } else {
    const Result same = CheckProtocol(c, kGetFIOZarvoFS, with_male(sex1));
    FUZZ_CHECK(fsas.code == same.code && fsas.text == same.text);
  }

  const Result ifs = CheckProtocol(c, kGetIFZarvoFS, x);
  {
    const zarvo::NameParts words = zarvo::SplitFullName(fio.text());
    CheckEcho(ifs, z, zarvo::JoinAll({words.last_name, words.first_name}));
  }

  // Job titles (a) and departments (b).
  const Result full = CheckProtocol(c, kGetFullAppointmentZarvo, x);
  CheckEcho(full, z, zarvo::JoinAll({a.text(), b.text()}));
  const Result title = CheckProtocol(c, kGetAppointmentZarvo, x);
  const Result office = CheckProtocol(c, kGetOfficeZarvo, x);
  {
    const Result title_same = CheckProtocol(c, kGetFullAppointmentZarvo, {a.get(), "", nullptr, nullptr, male, z});
    const Result office_same = CheckProtocol(c, kGetFullAppointmentZarvo, {nullptr, b.get(), nullptr, nullptr, male, z});
    FUZZ_CHECK(title.code == title_same.code && title.text == title_same.text);
    FUZZ_CHECK(office.code == office_same.code && office.text == office_same.text);
    CheckEcho(title, z, zarvo::JoinAll({a.text(), ""}));
    CheckEcho(office, z, zarvo::JoinAll({"", b.text()}));
  }
  if (b.get() != nullptr) {
    // The department's text may be the result buffer.
    const std::size_t n = b.text().size();
    const int32_t capacity =
        static_cast<int32_t>(std::max<std::size_t>(n + 1, full.text.size() + 1));
    Block block(capacity);
    if (n > 0) std::memcpy(block.data(), b.text().data(), n);
    block.data()[n] = '\0';
    int32_t length = capacity;
    FUZZ_CHECK(GetFullAppointmentZarvo(a.get(), block.data(), z, block.data(), &length) ==
               full.code);
    FUZZ_CHECK(std::string_view(block.data()) == full.text);
  }

  // Back to the dictionary every input starts with, so that an input
  // replays alone as it ran.
  if (renamed) FUZZ_CHECK(SetDictionary(env.default_name.c_str()) == 1);
  return 0;
}
