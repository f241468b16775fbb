// Throughput of the UTF-8 functions: full names in one text and in parts
// with a given and a found sex under both rule sets, splitting and the sex
// of a name, and job titles with their departments. Compare with
// BM_GetFIOZarvoFS of zarvo_bench for the cost of the UTF-8 edge. Every row
// reports its heap allocations per call as "allocs".
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "counting_allocator.h"
#include "full_names.h"
#include "zarvo_ua.h"

namespace {

// One person in both input forms: whole goes to the functions that take a single text, the three
// parts to zarvo_name_parts. This type is distinct from zarvo_bench::FullName, which carries text
// and male.
struct FullName {
  const char* whole;
  const char* surname;
  const char* first_name;
  const char* patronymic;
};
// All six are men's names with a patronymic. The rows that pass ZARVO_SEX_MALE rely on this, and
// so does BM_zarvo_sex_norm, which expects that sex for every entry; a woman's name added here
// would make it fail.
const FullName kNames[] = {
    {"Коваленко Петро Іванович", "Коваленко", "Петро", "Іванович"},
    {"Грушевський Михайло Сергійович", "Грушевський", "Михайло", "Сергійович"},
    {"Шевченко Тарас Григорович", "Шевченко", "Тарас", "Григорович"},
    {"Іванов Андрій Федорович", "Іванов", "Андрій", "Федорович"},
    {"Кравець Ігор Олегович", "Кравець", "Ігор", "Олегович"},
    {"Мельник Олег Петрович", "Мельник", "Олег", "Петрович"},
};

// Runs call(name, case_number, buffer, &length) over kNames, cases 2..7 in
// turn; the row fails when a call does not give expected.
template <typename Call>
void OverNames(benchmark::State& state, int32_t expected, Call call) {
  // BM_zarvo_split divides these 256 bytes into three areas at fixed offsets, so a change of size
  // has to be matched there.
  char buffer[256];
  std::size_t i = 0;
  int32_t case_number = 2;
  int64_t failures = 0;
  // Created after the other set-up, so that "allocs" covers the loop; its destructor stores the
  // counter when the function returns.
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    // The length goes in as the capacity and comes back as the length of the result, so it is set
    // again before each call.
    int32_t length = sizeof buffer;
    if (call(kNames[i], case_number, buffer, &length) != expected) ++failures;
    benchmark::DoNotOptimize(buffer);
    // The case moves on only after a full pass: 6 names in 6 cases give 36 different calls before
    // the first one comes round again.
    if (++i == std::size(kNames)) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetItemsProcessed(state.iterations());
}

void Names(benchmark::State& state, int32_t sex, int32_t rules) {
  OverNames(state, ZARVO_OK, [&](const FullName& name, int32_t case_number, char* buffer,
                                 int32_t* length) {
    return zarvo_name(nullptr, name.whole, case_number, sex, rules, buffer, length);
  });
}

void NamesInParts(benchmark::State& state, int32_t sex, int32_t rules) {
  OverNames(state, ZARVO_OK, [&](const FullName& name, int32_t case_number, char* buffer,
                                 int32_t* length) {
    return zarvo_name_parts(nullptr, name.surname, name.first_name, name.patronymic, case_number,
                            sex, rules, buffer, length);
  });
}

void BM_zarvo_name_male_legacy(benchmark::State& s) { Names(s, ZARVO_SEX_MALE, ZARVO_RULES_LEGACY); }
void BM_zarvo_name_auto_legacy(benchmark::State& s) { Names(s, ZARVO_SEX_AUTO, ZARVO_RULES_LEGACY); }
void BM_zarvo_name_auto_norm(benchmark::State& s) { Names(s, ZARVO_SEX_AUTO, ZARVO_RULES_NORM); }
void BM_zarvo_name_parts_male_legacy(benchmark::State& s) {
  NamesInParts(s, ZARVO_SEX_MALE, ZARVO_RULES_LEGACY);
}
void BM_zarvo_name_parts_auto_norm(benchmark::State& s) {
  NamesInParts(s, ZARVO_SEX_AUTO, ZARVO_RULES_NORM);
}
// The 12,000 distinct full names of scripts/instructions.sh, each in turn
// with its sex, argument 0 legacy, 1 norm: compare with
// BM_DistinctFullNames of zarvo_bench.
void BM_zarvo_name_distinct(benchmark::State& state) {
  // Built once and kept for later runs of this function, which the library repeats with other
  // iteration counts and arguments. It stands before the counter, so building the list is not
  // counted as allocations of the calls.
  static const std::vector<zarvo_bench::FullName> names = zarvo_bench::DistinctFullNames(12000);
  const auto rules = static_cast<int32_t>(state.range(0));
  char buffer[512];
  zarvo_bench::AllocationCounter allocations(state);
  // The callback tells by its result whether the call succeeded, where OverNames compares a code
  // with an expected value.
  zarvo_bench::OverDistinctNames(state, names, [&](const zarvo_bench::FullName& name,
                                                   int32_t case_number) {
    int32_t length = sizeof buffer;
    const int32_t sex = name.male ? ZARVO_SEX_MALE : ZARVO_SEX_FEMALE;
    const int32_t code =
        zarvo_name(nullptr, name.text.c_str(), case_number, sex, rules, buffer, &length);
    benchmark::DoNotOptimize(buffer);
    return code == ZARVO_OK;
  });
}
BENCHMARK(BM_zarvo_name_distinct)->Arg(0)->Arg(1);

BENCHMARK(BM_zarvo_name_male_legacy);
BENCHMARK(BM_zarvo_name_auto_legacy);
BENCHMARK(BM_zarvo_name_auto_norm);
BENCHMARK(BM_zarvo_name_parts_male_legacy);
BENCHMARK(BM_zarvo_name_parts_auto_norm);

void BM_zarvo_split(benchmark::State& state) {
  OverNames(state, ZARVO_OK, [](const FullName& name, int32_t, char* buffer, int32_t* length) {
    // Both shares are taken from the full length before it is itself cut to a quarter. With 256
    // bytes the surname gets 0 to 63, the first name 128 bytes from 64, and the patronymic 64
    // bytes from 192. Dividing *length first would shrink the other two to 32 and 16.
    int32_t first_length = *length / 2;
    int32_t patronymic_length = *length / 4;
    *length /= 4;
    return zarvo_split(name.whole, buffer, length, buffer + 64, &first_length, buffer + 192,
                       &patronymic_length);
  });
}
BENCHMARK(BM_zarvo_split);

void BM_zarvo_sex_norm(benchmark::State& state) {
  // zarvo_sex returns the sex itself and not a status, so the expected value is ZARVO_SEX_MALE;
  // the buffer and the length stay unused.
  OverNames(state, ZARVO_SEX_MALE, [](const FullName& name, int32_t, char*, int32_t*) {
    return zarvo_sex(name.whole, ZARVO_RULES_NORM);
  });
}
BENCHMARK(BM_zarvo_sex_norm);

void BM_zarvo_title(benchmark::State& state) {
  const char* const titles[][2] = {
      {"начальник відділу кадрів", "Відділ кадрів"},
      {"старший інженер", "Відділ інформаційних технологій"},
      {"завідувач відділом кадрів", "відділ кадрів"},
      {"головний бухгалтер", "Бухгалтерія"},
  };
  char buffer[512];
  std::size_t i = 0;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    if (zarvo_title(nullptr, titles[i][0], titles[i][1], 3, ZARVO_RULES_NORM, buffer, &length) !=
        ZARVO_OK) {
      ++failures;
    }
    benchmark::DoNotOptimize(buffer);
    if (++i == std::size(titles)) i = 0;
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_zarvo_title);

// The nominative of the names declined into cases 2..7: with the case and
// the sex found (/0) and given (/1).
void BM_zarvo_nominative(benchmark::State& state) {
  struct Declined {
    std::string text;
    int32_t case_number;
  };
  // The inputs are prepared outside the timed loop: 36 texts, all six names in case 2 first, then
  // in case 3 and so on, so texts[6] is the first name in case 3.
  std::vector<Declined> texts;
  char buffer[256];
  for (int32_t c = 2; c <= 7; ++c) {
    for (const FullName& name : kNames) {
      int32_t length = sizeof buffer;
      zarvo_name(nullptr, name.whole, c, ZARVO_SEX_MALE, ZARVO_RULES_NORM, buffer, &length);
      // After the call length holds the size of the result, which bounds the copy out of the
      // buffer.
      texts.push_back({std::string(buffer, static_cast<std::size_t>(length)), c});
    }
  }
  const bool given = state.range(0) == 1;
  std::size_t i = 0;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    const Declined& text = texts[i];
    const int32_t code =
        zarvo_nominative(nullptr, text.text.c_str(), given ? text.case_number : 0,
                         given ? ZARVO_SEX_MALE : ZARVO_SEX_AUTO, ZARVO_RULES_NORM, 0, buffer,
                         &length);
    // Two codes count as success here, which the single expected value of OverNames could not
    // express.
    if (code != ZARVO_OK && code != ZARVO_AMBIGUOUS) ++failures;
    benchmark::DoNotOptimize(buffer);
    if (++i == texts.size()) i = 0;
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_zarvo_nominative)->Arg(0)->Arg(1);

}  // namespace

// The stock main is enough, since these rows pass the rule set with each call and do not depend on
// SetRules.
BENCHMARK_MAIN();
