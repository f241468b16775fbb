// Throughput of the word engine, of full names and of job titles through the
// flat functions, and of full names on several threads while another thread
// reloads the dictionary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/appointment.h"
#include "core/cp1251.h"
#include "core/decline_word.h"
#include "core/dictionary.h"
#include "core/sex.h"
#include "core/string_api.h"
#include "counting_allocator.h"
#include "full_names.h"
#include "flat/library.h"
#include "zarvo_ua.h"

namespace {

using zarvo::PartKind;

// Tests for 0 just as the benchmarks do when they fill a Context, so the label agrees with the
// rules in use there.
const char* RulesLabel(int64_t rules) { return rules == 0 ? "legacy" : "norm"; }

// Turns a UTF-8 literal into the Windows-1251 text that the core and the flat functions take. A
// literal with a character outside that code page ends the program instead of giving a row over
// wrong input. The benchmarks call it before their allocation counter starts, so the conversion is
// not part of the results.
std::string Cp(std::string_view utf8) {
  std::string out;
  if (!zarvo::Utf8ToCp1251(utf8, &out)) std::abort();
  return out;
}

// One input of the word engine. Both strings are Windows-1251, and sex is the letter that
// zarvo::ReadSex parses within the timed loop.
struct WordCase {
  std::string word;
  std::string sex;
  PartKind kind;
};

// A mix that takes every path of the engine: nouns of the three groups,
// adjectives of each pattern, compounds, phrases, punctuation, numerals,
// abbreviations, indeclinable and dictionary words.
std::vector<WordCase> WordMix() {
  const struct {
    const char* word;
    const char* sex;
    PartKind kind;
  } raw[] = {
      {"Коваленко", "м", PartKind::kSurname},     {"Петро", "м", PartKind::kFirstName},
      {"Іванович", "м", PartKind::kPatronymic},   {"Шевченко", "ж", PartKind::kSurname},
      {"Марія", "ж", PartKind::kFirstName},       {"Петрівна", "ж", PartKind::kPatronymic},
      {"Грушевський", "м", PartKind::kSurname},   {"Іванова", "ж", PartKind::kSurname},
      {"Іванов", "м", PartKind::kSurname},        {"Крайній", "м", PartKind::kSurname},
      {"Ольга", "ж", PartKind::kFirstName},       {"Андрій", "м", PartKind::kFirstName},
      {"Федір", "м", PartKind::kFirstName},       {"Ігор", "м", PartKind::kFirstName},
      {"Кравець", "м", PartKind::kSurname},       {"Любов", "ж", PartKind::kFirstName},
      {"Іванов-Петренко", "м", PartKind::kSurname}, {"Т.Шевченко", "м", PartKind::kSurname},
      {"Гарсіа", "м", PartKind::kSurname},        {"ТОВ", "м", PartKind::kAppointment},
      {"старший інженер відділу", "м", PartKind::kAppointment},
      {"пресс-центр", "м", PartKind::kAppointment}, {"5-а", "м", PartKind::kAppointment},
      {"медична", "м", PartKind::kAppointment},   {"управління", "м", PartKind::kAppointment},
      {"Плоха", "ж", PartKind::kSurname},         {"Алі огли", "м", PartKind::kPatronymic},
      {"перша", "ж", PartKind::kFirstName},
  };
  // The table above is in UTF-8; the copy made here owns the converted strings, so the loop only
  // reads them.
  std::vector<WordCase> mix;
  for (const auto& r : raw) mix.push_back({Cp(r.word), Cp(r.sex), r.kind});
  return mix;
}

// The word engine, argument 0 legacy, 1 norm.
void BM_DeclineWord(benchmark::State& state) {
  // The context gets just the plain pointer from get(), so this owner has to stay alive until the
  // loop ends.
  const auto dictionary = zarvo::ExceptionDictionary::Builtin();
  zarvo::Context context;
  context.dictionary = dictionary.get();
  context.rules = state.range(0) == 0 ? zarvo::Rules::kLegacy : zarvo::Rules::kNorm;
  const std::vector<WordCase> mix = WordMix();
  std::size_t i = 0;
  uint8_t case_number = 2;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    const WordCase& w = mix[i];
    // Declared inside the loop, so that every word starts with false whatever the word before it
    // was.
    bool head = false;
    benchmark::DoNotOptimize(zarvo::DeclineWord(context, w.word, zarvo::ReadSex(w.sex), head, case_number, w.kind));
    // The 28 words of the mix are all declined in one case before the next: 28 times 6 cases make
    // 168 calls per round. Case 1 is left out, the count going from 7 back to 2.
    if (++i == mix.size()) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  state.SetLabel(RulesLabel(state.range(0)));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeclineWord)->Arg(0)->Arg(1);

const std::vector<std::string>& FullNames() {
  // Several benchmark threads may get here at once. The language lets one of them build a local
  // static while the others wait, and afterwards the list is only read, so it needs no lock.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const char* n : {"Коваленко Петро Іванович", "Грушевський Михайло Сергійович",
                          "Шевченко Тарас Григорович", "Іванов Андрій Федорович",
                          "Кравець Ігор Олегович", "Мельник Олег Петрович"}) {
      v.push_back(Cp(n));
    }
    return v;
  }();
  return names;
}

// The shared loop of the single-threaded, the threaded and the reloading rows. It leaves the rule
// set alone, so a caller has to choose it with SetRules first. Buffer, position and counter are
// local, so each thread walks the same sequence of names and cases on its own.
void DeclineFullNames(benchmark::State& state) {
  const auto& names = FullNames();
  char buffer[256];
  std::size_t i = 0;
  int32_t case_number = 2;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    // The 1 is the male flag, which fits because FullNames() holds men's names only.
    if (GetFIOZarvoFS(names[i].c_str(), 1, case_number, buffer, &length) != 0) ++failures;
    benchmark::DoNotOptimize(buffer);
    if (++i == names.size()) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetItemsProcessed(state.iterations());
}

// Full names in one text through the flat function, argument 0 legacy, 1
// norm (the process-wide rule set); on 1, 4 and 15 threads under legacy.
void BM_GetFIOZarvoFS(benchmark::State& state) {
  // The rule set belongs to the process and an earlier row may have left the other one, so every
  // row that uses the flat functions sets it first. In the threaded rows each thread sets the same
  // value.
  SetRules(static_cast<int32_t>(state.range(0)));
  DeclineFullNames(state);
  state.SetLabel(RulesLabel(state.range(0)));
}
BENCHMARK(BM_GetFIOZarvoFS)->Arg(0)->Arg(1);
// Rates are based on wall time, so that the rows for 1, 4 and 15 threads can be compared as total
// throughput.
BENCHMARK(BM_GetFIOZarvoFS)->Arg(0)->Threads(1)->Threads(4)->Threads(15)->UseRealTime();

// The 12,000 distinct full names of scripts/instructions.sh through the flat
// function, each in turn, argument 0 legacy, 1 norm (its "instructions per
// name" in wall time).
void BM_DistinctFullNames(benchmark::State& state) {
  SetRules(static_cast<int32_t>(state.range(0)));
  // Converted to Windows-1251 once, then shared by both rule sets, since the names themselves do
  // not depend on the argument.
  static const std::vector<zarvo_bench::FullName> names = [] {
    std::vector<zarvo_bench::FullName> v = zarvo_bench::DistinctFullNames(12000);
    for (zarvo_bench::FullName& name : v) name.text = Cp(name.text);
    return v;
  }();
  char buffer[256];
  zarvo_bench::AllocationCounter allocations(state);
  zarvo_bench::OverDistinctNames(state, names, [&](const zarvo_bench::FullName& name,
                                                   int32_t case_number) {
    int32_t length = sizeof buffer;
    const int32_t code = GetFIOZarvoFS(name.text.c_str(), name.male, case_number, buffer, &length);
    benchmark::DoNotOptimize(buffer);
    return code == 0;
  });
  state.SetLabel(RulesLabel(state.range(0)));
}
BENCHMARK(BM_DistinctFullNames)->Arg(0)->Arg(1);

// Full names through the core, argument 0 legacy, 1 norm: a mix of men's
// and women's names that meets norm's decision points and word lists.
void BM_FullNameByRules(benchmark::State& state) {
  // Each name is paired with its sex letter. The 16 pairs in cases 2 to 7 give 96 different calls
  // per round.
  static const std::vector<std::pair<std::string, std::string>> names = [] {
    std::vector<std::pair<std::string, std::string>> v;
    const char* raw[][2] = {
        {"Коваленко Петро Іванович", "м"},   {"Шевченко Тарас Григорович", "м"},
        {"Грушевський Михайло Сергійович", "м"}, {"Бабій Андрій Миколайович", "м"},
        {"Шульга Олег Петрович", "м"},       {"Козачок Ігор Петрович", "м"},
        {"Коломієць Федір Якович", "м"},     {"Пономар Лука Ілліч", "м"},
        {"Мельник Олег", "м"},               {"Бондар Гліб Іванович", "м"},
        {"Дудка Ольга Іванівна", "ж"},       {"Яворська Дар’я Петрівна", "ж"},
        {"Іванова Марія Олексіївна", "ж"},   {"Зозуля Олеся Василівна", "ж"},
        {"Ковальчук Наталія", "ж"},          {"Кравець Любов Андріївна", "ж"},
    };
    for (const auto& r : raw) v.emplace_back(Cp(r[0]), Cp(r[1]));
    return v;
  }();
  const auto dictionary = zarvo::ExceptionDictionary::Builtin();
  zarvo::Context context;
  // A borrowed pointer: dictionary above must outlive every use of context.
  context.dictionary = dictionary.get();
  context.rules = state.range(0) == 0 ? zarvo::Rules::kLegacy : zarvo::Rules::kNorm;
  std::size_t i = 0;
  uint8_t case_number = 2;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    const auto& [name, sex] = names[i];
    // Parsing the sex letter is timed together with the declension, as in BM_DeclineWord.
    benchmark::DoNotOptimize(zarvo::DeclineFullName(context, name, zarvo::ReadSex(sex), case_number, false));
    if (++i == names.size()) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(RulesLabel(state.range(0)));
}
BENCHMARK(BM_FullNameByRules)->Arg(0)->Arg(1);

// Full names given as three parts (GetFIOZarvo), argument 0 legacy, 1 norm.
void BM_GetFIOZarvo(benchmark::State& state) {
  SetRules(static_cast<int32_t>(state.range(0)));
  const std::string parts[][3] = {
      {Cp("Коваленко"), Cp("Петро"), Cp("Іванович")},
      {Cp("Грушевський"), Cp("Михайло"), Cp("Сергійович")},
      {Cp("Шевченко"), Cp("Ольга"), Cp("Петрівна")},
      {Cp("Іванова"), Cp("Марія"), Cp("Андріївна")},
  };
  // Runs parallel to parts: entry i is the male flag of row i, two men and then two women. A row
  // added to one array needs its entry in the other.
  const int32_t male[] = {1, 1, 0, 0};
  char buffer[256];
  std::size_t i = 0;
  int32_t case_number = 2;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    if (GetFIOZarvo(parts[i][0].c_str(), parts[i][1].c_str(), parts[i][2].c_str(), male[i],
                    case_number, buffer, &length) != 0) {
      ++failures;
    }
    benchmark::DoNotOptimize(buffer);
    // With 4 names and 6 cases a round takes 24 calls.
    if (++i == std::size(parts)) {
      i = 0;
      case_number = case_number == 7 ? 2 : case_number + 1;
    }
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetLabel(RulesLabel(state.range(0)));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetFIOZarvo)->Arg(0)->Arg(1);

// Job titles with departments through the flat function, argument 0 legacy,
// 1 norm.
void BM_GetFullAppointmentZarvo(benchmark::State& state) {
  SetRules(static_cast<int32_t>(state.range(0)));
  // The same four pairs as in BM_zarvo_title, also declined into case 3, so under norm the two
  // rows differ in the interface and its text encoding.
  const std::string titles[][2] = {
      {Cp("начальник відділу кадрів"), Cp("Відділ кадрів")},
      {Cp("старший інженер"), Cp("Відділ інформаційних технологій")},
      {Cp("завідувач відділом кадрів"), Cp("відділ кадрів")},
      {Cp("головний бухгалтер"), Cp("Бухгалтерія")},
  };
  char buffer[512];
  std::size_t i = 0;
  int64_t failures = 0;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = sizeof buffer;
    if (GetFullAppointmentZarvo(titles[i][0].c_str(), titles[i][1].c_str(), 3, buffer, &length) != 0) {
      ++failures;
    }
    benchmark::DoNotOptimize(buffer);
    if (++i == std::size(titles)) i = 0;
  }
  if (failures != 0) state.SkipWithError("a call failed");
  state.SetLabel(RulesLabel(state.range(0)));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetFullAppointmentZarvo)->Arg(0)->Arg(1);

// Job titles with their departments through the core, under each rule set
// (argument 0 legacy, 1 norm), all seven cases in turn: into one in-place
// text as the flat functions decline them, or as a std::string.
void TitlesWithDepartments(benchmark::State& state, bool in_place) {
  const std::string titles[][2] = {
      {Cp("начальник відділу кадрів"), Cp("Відділ кадрів")},
      {Cp("старший інженер"), Cp("Відділ інформаційних технологій")},
      {Cp("завідувач відділом кадрів"), Cp("відділ кадрів")},
      {Cp("головний бухгалтер"), Cp("Бухгалтерія")},
      {Cp("голова"), Cp("профспілковий комітет")},
      {Cp("старша бухгалтерка"), Cp("управління культури")},
      {Cp("бібліотекар"), Cp("науково-технічна бібліотека")},
      {Cp("директор"), Cp("державне підприємство")},
  };
  const auto dictionary = zarvo::ExceptionDictionary::Builtin();
  zarvo::Context context;
  context.dictionary = dictionary.get();
  context.rules = state.range(0) == 0 ? zarvo::Rules::kLegacy : zarvo::Rules::kNorm;
  std::size_t i = 0;
  // Titles start from case 1 and return to it after 7, unlike the name rows, which begin at 2. The
  // 8 pairs in 7 cases make 56 calls per round.
  uint8_t case_number = 1;
  // Lives outside the loop, so one object takes the result of every in-place call, while the other
  // branch receives a new string each time.
  zarvo::DeclinedText declined;
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    if (in_place) {
      zarvo::DeclineAppointmentAndOfficeInto(context, titles[i][0], titles[i][1], case_number,
                                             declined);
      benchmark::DoNotOptimize(declined.data());
    } else {
      benchmark::DoNotOptimize(
          zarvo::DeclineAppointmentAndOffice(context, titles[i][0], titles[i][1], case_number));
    }
    if (++i == std::size(titles)) {
      i = 0;
      case_number = case_number == 7 ? 1 : case_number + 1;
    }
  }
  state.SetLabel(RulesLabel(state.range(0)));
  state.SetItemsProcessed(state.iterations());
}
void BM_TitlesWithDepartments(benchmark::State& state) { TitlesWithDepartments(state, false); }
void BM_TitlesWithDepartmentsInPlace(benchmark::State& state) { TitlesWithDepartments(state, true); }
BENCHMARK(BM_TitlesWithDepartments)->Arg(0)->Arg(1);
BENCHMARK(BM_TitlesWithDepartmentsInPlace)->Arg(0)->Arg(1);

// A job title and a department of state.range(0) bytes each: «а-» over and
// over (every piece of the title is found in the department), or words of
// three to five letters (each word of the title repeated in the department).
std::string LongText(bool words, std::size_t size) {
  std::string text;
  // The loop may run past size before the text is cut: by at most 5 bytes with words (a space and
  // five letters after size - 1) and by 1 with dashes. The 16 spare bytes cover this without a
  // second allocation.
  text.reserve(size + 16);
  const std::string dash = Cp("а-");
  // After the conversion each letter is one byte, so an index picks a whole letter; in UTF-8 it
  // would pick half of one.
  const std::string letters = Cp("абвгдежзиклмнопрстуфхцчшщюя");
  for (uint32_t n = 0; text.size() < size; ++n) {
    if (!words) {
      text += dash;
      continue;
    }
    if (!text.empty()) text += ' ';
    // Writes n in base 27, lowest digit first, padded with «а» to 3, 4 or 5 letters: n = 0 gives
    // «ааа», n = 1 «бааа», n = 28 «ббаа». Three letters can tell only 27 * 27 * 27 = 19683 numbers
    // apart, so n = 19683 gives «ааа» again. The 16 KB text ends long before that, the 1 MB text
    // does not.
    for (uint32_t k = n, length = 3 + n % 3; length-- > 0; k /= letters.size()) {
      text += letters[k % letters.size()];
    }
  }
  // The loop ends with at least size bytes, so this only shortens the text and may cut its last
  // word.
  text.resize(size);
  return text;
}

// Declines one long title into case 3 with a department equal to it, since LongText gives the same
// text for the same arguments.
void LongJobTitle(benchmark::State& state, bool words) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  const std::string title = LongText(words, size);
  const std::string office = LongText(words, size);
  // Room for both texts and 64 bytes more; at 1 MB each that is 2097216, well within the int32_t
  // length passed to the call.
  std::vector<char> buffer(2 * size + 64);
  SetRules(0);
  zarvo_bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    int32_t length = static_cast<int32_t>(buffer.size());
    if (GetFullAppointmentZarvo(title.c_str(), office.c_str(), 3, buffer.data(), &length) != 0) {
      state.SkipWithError("the call failed");
      // SkipWithError does not leave the loop by itself, and a call this long is not worth
      // repeating after a failure.
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  // Counts the input, title and department together, not the bytes written.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(2 * size));
}
void BM_LongJobTitleDashes(benchmark::State& state) { LongJobTitle(state, false); }
void BM_LongJobTitleWords(benchmark::State& state) { LongJobTitle(state, true); }
// The second size is 64 times the first, so the two rows show how the cost grows: about 64 times
// the time if it is linear, about 4096 times if it is quadratic.
BENCHMARK(BM_LongJobTitleDashes)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongJobTitleWords)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Full names on 1..N threads while another thread reloads every millisecond.
std::atomic<bool> g_reloading{false};
// Counts the reloads of one run; the run's thread 0 reads it and sets it back to zero for the
// next.
std::atomic<int64_t> g_reloads{0};

// Every benchmark thread runs this function, but only thread 0 starts and stops the reloader.
// Allocations are counted per thread, so those of the reloader do not appear in "allocs".
void BM_FullNamesWhileReloading(benchmark::State& state) {
  SetRules(0);
  std::thread reloader;
  if (state.thread_index() == 0) {
    // Set before the thread starts: a reloader that still saw false would end at once without a
    // single reload.
    g_reloading = true;
    reloader = std::thread([] {
      while (g_reloading) {
        // 1 is the result expected of a reload. With anything else the row would no longer measure
        // what it claims, so the program stops.
        if (UpdateExceptions() != 1) std::abort();
        ++g_reloads;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  // The library makes all threads wait for each other at the start and at the end of the timed
  // loop, so thread 0 goes on to stop the reloader only when the others have finished theirs.
  DeclineFullNames(state);
  if (state.thread_index() == 0) {
    // Cleared before the join, which would otherwise wait for ever. The reloader sees it after its
    // current reload and sleep.
    g_reloading = false;
    reloader.join();
    // Read after the join, so the count is final. Only thread 0 sets this counter, so the sum over
    // the threads is the true number, and the exchange leaves zero for the next run.
    state.counters["reloads"] = static_cast<double>(g_reloads.exchange(0));
  }
}
// Runs with 1, 2, 4 and 8 threads, the reloader coming on top of these.
BENCHMARK(BM_FullNamesWhileReloading)->ThreadRange(1, 8)->UseRealTime();

}  // namespace

// Takes the place of the stock main because the flat functions need the library set up before the
// first row and shut down after the last.
int main(int argc, char** argv) {
  // The library state as a host process would have it, with its dictionary
  // in a folder of its own.
  const auto folder = std::filesystem::temp_directory_path() / "zarvo_bench";
  // A folder that already exists is no error here, so one left by an interrupted run is used
  // again.
  std::filesystem::create_directories(folder);
  zarvo::library::Initialize(folder.string() + "/", zarvo::StandardFileSystem());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The library is shut down before its folder is deleted, so it is not left running on a
  // dictionary folder that has gone.
  zarvo::library::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
