// Calls GetFIOZarvoFS (names) or zarvo_name (utf8names, the same names in
// UTF-8) over 12,000 distinct full names (bench/full_names.h), or
// GetFullAppointmentZarvo over job titles with their departments, REPS
// times, for counting instructions and heap allocations per call under
// valgrind (scripts/instructions.sh). A run with REPS 0 does everything else
// (loading the library, building the list, one warm-up call), so the
// difference of two runs divided by the calls is the cost of one call. Each
// pass gives every name another case, so no call repeats an earlier one
// within seven passes.
//
//   instructions_driver LIBRARY.so names|utf8names|titles RULES REPS
//
// RULES is 0 (legacy) or 1 (norm), set through SetRules or passed to
// zarvo_name. Compile with -fexec-charset=CP1251: the literals are
// Windows-1251 texts.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "full_names.h"

namespace {

using FsFn = int32_t (*)(const char*, int32_t, int32_t, char*, int32_t*);
using TwoTextFn = int32_t (*)(const char*, const char*, int32_t, char*, int32_t*);
using SetRulesFn = int32_t (*)(int32_t);
using Utf8NameFn = int32_t (*)(const void*, const char*, int32_t, int32_t, int32_t, char*, int32_t*);

using zarvo_bench::FullName;
constexpr std::size_t kNameCount = 12000;

const char* const kTitles[] = {
    "начальник відділу", "старший інженер", "головний бухгалтер", "завідувач сектору",
    "провідний спеціаліст", "заступник директора", "директор", "юрисконсульт",
    "голова", "старша бухгалтерка", "бібліотекар", "інспектор з кадрів",
};
const char* const kOffices[] = {
    "Відділ кадрів", "Відділ інформаційних технологій", "Бухгалтерія",
    "управління культури", "науково-технічна бібліотека", "профспілковий комітет",
    "державне підприємство", "сектор планування",
};

// The UTF-8 form of a Windows-1251 text of the letters the name list uses.
std::string Utf8Of(const std::string& cp1251) {
  std::string out;
  for (const char c : cp1251) {
    const auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    if (b >= 0xC0) cp = 0x0410 + (b - 0xC0);
    else if (b == 0xB2) cp = 0x0406;
    else if (b == 0xB3) cp = 0x0456;
    else if (b == 0xAA) cp = 0x0404;
    else if (b == 0xBA) cp = 0x0454;
    else if (b == 0xAF) cp = 0x0407;
    else if (b == 0xBF) cp = 0x0457;
    else if (b == 0xA5) cp = 0x0490;
    else if (b == 0xB4) cp = 0x0491;
    else if (b >= 0x80) std::abort();
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s LIBRARY.so names|utf8names|titles RULES REPS\n", argv[0]);
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  const bool titles = std::strcmp(argv[2], "titles") == 0;
  const bool utf8 = std::strcmp(argv[2], "utf8names") == 0;
  const int32_t rules = std::atoi(argv[3]);
  const long reps = std::atol(argv[4]);
  auto set_rules = reinterpret_cast<SetRulesFn>(dlsym(library, "SetRules"));
  auto full_name = reinterpret_cast<FsFn>(dlsym(library, "GetFIOZarvoFS"));
  auto title = reinterpret_cast<TwoTextFn>(dlsym(library, "GetFullAppointmentZarvo"));
  auto utf8_name = reinterpret_cast<Utf8NameFn>(dlsym(library, "zarvo_name"));
  if (set_rules == nullptr || full_name == nullptr || title == nullptr || utf8_name == nullptr ||
      set_rules(rules) < 0) {
    std::fprintf(stderr, "the library lacks a function or refused the rule set\n");
    return 2;
  }

  std::vector<FullName> names = zarvo_bench::DistinctFullNames(kNameCount);
  if (utf8) {
    for (FullName& n : names) n.text = Utf8Of(n.text);
  }
  char buffer[512];
  long calls = 0, failures = 0;
  auto call_name = [&](const FullName& n, int32_t case_number) {
    int32_t length = sizeof buffer;
    if (utf8) {
      failures += utf8_name(nullptr, n.text.c_str(), case_number, n.male ? 1 : 2, rules, buffer,
                            &length) != 0;
    } else {
      failures += full_name(n.text.c_str(), n.male, case_number, buffer, &length) != 0;
    }
  };
  auto call_title = [&](std::size_t t, std::size_t o, int32_t case_number) {
    int32_t length = sizeof buffer;
    failures += title(kTitles[t], kOffices[o], case_number, buffer, &length) != 0;
  };
  if (titles) {
    call_title(0, 0, 2);  // warm-up, also in a run of 0 repetitions
  } else {
    call_name(names[0], 2);
  }
  for (long r = 0; r < reps; ++r) {
    if (titles) {
      int32_t case_number = 1;
      for (std::size_t t = 0; t < std::size(kTitles); ++t)
        for (std::size_t o = 0; o < std::size(kOffices); ++o) {
          call_title(t, o, case_number);
          case_number = case_number == 7 ? 1 : case_number + 1;
          ++calls;
        }
    } else {
      for (std::size_t i = 0; i < names.size(); ++i) {
        call_name(names[i], static_cast<int32_t>((i + static_cast<std::size_t>(r)) % 7 + 1));
        ++calls;
      }
    }
  }
  std::printf("calls %ld\n", calls);
  if (failures != 0) {
    std::fprintf(stderr, "%ld calls failed\n", failures);
    return 1;
  }
  return 0;
}
