// Throughput of the UTF-8 functions: full names with a given and a found
// sex under both rule sets, and job titles with their departments. Compare
// with BM_GetFIOZarvoFS of zarvo_bench for the cost of the UTF-8 edge.
#include <benchmark/benchmark.h>

#include <iterator>

#include "counting_allocator.h"
#include "zarvo_ua.h"

namespace {

const char* const kNames[] = {"Коваленко Петро Іванович", "Грушевський Михайло Сергійович",
                              "Шевченко Тарас Григорович", "Іванов Андрій Федорович",
                              "Кравець Ігор Олегович",     "Мельник Олег Петрович"};

void FullNames(benchmark::State& state, int32_t sex, int32_t rules) {
  char buffer[256];
  std::size_t i = 0;
  int32_t case_number = 2;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    if (zarvo_name(nullptr, kNames[i], case_number, sex, rules, buffer, &length) != ZARVO_OK) {
      ++failures;
    }
    benchmark::DoNotOptimize(buffer);
    if (++i == std::size(kNames)) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetItemsProcessed(state.iterations());
}

void BM_zarvo_name_male_legacy(benchmark::State& s) { FullNames(s, ZARVO_SEX_MALE, ZARVO_RULES_LEGACY); }
void BM_zarvo_name_auto_legacy(benchmark::State& s) { FullNames(s, ZARVO_SEX_AUTO, ZARVO_RULES_LEGACY); }
void BM_zarvo_name_auto_norm(benchmark::State& s) { FullNames(s, ZARVO_SEX_AUTO, ZARVO_RULES_NORM); }
BENCHMARK(BM_zarvo_name_male_legacy);
BENCHMARK(BM_zarvo_name_auto_legacy);
BENCHMARK(BM_zarvo_name_auto_norm);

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

}  // namespace

BENCHMARK_MAIN();
