// Calls GetFIOZarvoFS over a list of generated full names, or
// GetFullAppointmentZarvo over job titles with their departments, REPS times,
// for counting instructions and heap allocations per call under valgrind
// (scripts/instructions.sh). A run with REPS 0 does everything else (loading
// the library, building the list, one warm-up call), so the difference of
// two runs divided by the calls is the cost of one call.
//
//   instructions_driver LIBRARY.so names|titles RULES REPS
//
// RULES is 0 (legacy) or 1 (norm), set through SetRules. Compile with
// -fexec-charset=CP1251: the literals are Windows-1251 texts.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using FsFn = int32_t (*)(const char*, int32_t, int32_t, char*, int32_t*);
using TwoTextFn = int32_t (*)(const char*, const char*, int32_t, char*, int32_t*);
using SetRulesFn = int32_t (*)(int32_t);

// These 20 surnames combine with 10 first names and 8 patronymics below into 1600 men's names, so
// one more entry here adds 80 calls to a repetition.
const char* const kSurnames[] = {
    "Коваленко", "Шевченко", "Бондаренко", "Ткаченко", "Кравченко", "Мельник",
    "Бойко",     "Кравець",  "Олійник",    "Лисенко",  "Мороз",     "Марченко",
    "Поліщук",   "Савчук",   "Руденко",    "Іванов",   "Грушевський", "Зайчук",
    "Гнатюк",    "Панасюк",
};
// The women have a list of their own because surnames such as Іванов and Грушевський change form
// with the sex, while Коваленко or Мельник stand in both lists unchanged.
const char* const kFemaleSurnames[] = {
    "Коваленко", "Шевченко", "Мельник", "Бойко",   "Мороз",  "Поліщук",
    "Іванова",   "Грушевська", "Гнатюк", "Кравець", "Лисенко", "Савчук",
};
const char* const kMaleNames[] = {"Петро", "Іван", "Андрій", "Олег", "Тарас", "Ігор",
                                  "Михайло", "Сергій", "Федір", "Василь"};
const char* const kFemaleNames[] = {"Ольга", "Марія", "Оксана", "Наталія", "Ірина",
                                    "Любов", "Галина", "Тетяна", "Юлія", "Світлана"};
const char* const kMalePatronymics[] = {"Іванович", "Петрович", "Олегович", "Андрійович",
                                        "Сергійович", "Михайлович", "Григорович", "Федорович"};
const char* const kFemalePatronymics[] = {"Іванівна", "Петрівна", "Олегівна", "Андріївна",
                                          "Сергіївна", "Михайлівна", "Григорівна", "Федорівна"};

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

// The text is in the encoding the library takes, and male is passed on as it stands: 1 for a man,
// 0 for a woman.
struct FullName {
  std::string text;
  int32_t male;
};

// Men come first (20 x 10 x 8 = 1600), then women (12 x 10 x 8 = 960), so a names repetition makes
// 2560 calls in a fixed order.
std::vector<FullName> Names() {
  std::vector<FullName> v;
  for (const char* s : kSurnames)
    for (const char* f : kMaleNames)
      for (const char* p : kMalePatronymics) v.push_back({std::string(s) + ' ' + f + ' ' + p, 1});
  for (const char* s : kFemaleSurnames)
    for (const char* f : kFemaleNames)
      for (const char* p : kFemalePatronymics) v.push_back({std::string(s) + ' ' + f + ' ' + p, 0});
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means that nothing was measured (bad arguments, no library, rule set refused); 1
  // means that the run finished but some calls failed.
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s LIBRARY.so names|titles RULES REPS\n", argv[0]);
    return 2;
  }
  // RTLD_NOW binds the library's functions while it loads. With lazy binding their first use would
  // add resolver work to the counted calls.
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  const bool titles = std::strcmp(argv[2], "titles") == 0;
  const int32_t rules = std::atoi(argv[3]);
  const long reps = std::atol(argv[4]);
  auto set_rules = reinterpret_cast<SetRulesFn>(dlsym(library, "SetRules"));
  auto full_name = reinterpret_cast<FsFn>(dlsym(library, "GetFIOZarvoFS"));
  auto title = reinterpret_cast<TwoTextFn>(dlsym(library, "GetFullAppointmentZarvo"));
  // The null checks stand before set_rules in the chain, so the rule set is changed only once all
  // three functions were found.
  if (set_rules == nullptr || full_name == nullptr || title == nullptr || set_rules(rules) < 0) {
    std::fprintf(stderr, "the library lacks a function or refused the rule set\n");
    return 2;
  }

  // Built for titles too, so that this cost is the same in both runs of a pair and cancels out in
  // their difference.
  const std::vector<FullName> names = Names();
  char buffer[512];
  long calls = 0, failures = 0;
  auto call_name = [&](const FullName& n, int32_t case_number) {
    // Set again for each call, since the function gets a pointer to it and may overwrite the
    // buffer size with another value.
    int32_t length = sizeof buffer;
    // The comparison binds tighter than +=, so a nonzero code of whatever value adds exactly 1.
    failures += full_name(n.text.c_str(), n.male, case_number, buffer, &length) != 0;
  };
  auto call_title = [&](std::size_t t, std::size_t o, int32_t case_number) {
    int32_t length = sizeof buffer;
    failures += title(kTitles[t], kOffices[o], case_number, buffer, &length) != 0;
  };
  if (titles) {
    call_title(0, 0, 2);  // warm-up, also in a run of 0 repetitions
  } else {
    // The warm-up is left out of calls, but its failure counts, so even a run with REPS 0 can exit
    // with 1.
    call_name(names[0], 2);
  }
  for (long r = 0; r < reps; ++r) {
    // Starting again from case 1 makes the repetitions identical, which a cost found by dividing
    // by the calls relies on.
    int32_t case_number = 1;
    if (titles) {
      for (std::size_t t = 0; t < std::size(kTitles); ++t)
        for (std::size_t o = 0; o < std::size(kOffices); ++o) {
          call_title(t, o, case_number);
          // With 8 departments and 7 cases the case shifts by one from title to title: title 0
          // with department 0 takes case 1, title 1 with department 0 is the ninth call and takes
          // case 2.
          case_number = case_number == 7 ? 1 : case_number + 1;
          ++calls;
        }
    } else {
      for (const FullName& n : names) {
        call_name(n, case_number);
        case_number = case_number == 7 ? 1 : case_number + 1;
        ++calls;
      }
    }
  }
  // This is the divisor for the difference of two runs; titles with REPS 10 print 12 x 8 x 10 =
  // 960.
  std::printf("calls %ld\n", calls);
  if (failures != 0) {
    std::fprintf(stderr, "%ld calls failed\n", failures);
    return 1;
  }
  return 0;
}
