// Many threads decline through the flat functions while another reloads the
// dictionary, replaces its file name and registers and unregisters the
// callbacks. Built with ThreadSanitizer (data races) and with
// AddressSanitizer (a dictionary freed under a running request).
//
// The two dictionary files differ in one word: in b.dic "Ігор" is not
// soft. So every request has exactly two possible results, one for each
// dictionary, and must give one of them with code 0.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/cp1251.h"
#include "core/context.h"
#include "core/dictionary.h"
#include "core/full_name.h"
#include "core/line_list.h"
#include "flat/library.h"
#include "zarvo_ua.h"

namespace {

using zarvo::operator""_cp;

std::string Utf8(std::string_view cp1251) { return zarvo::Cp1251ToUtf8(cp1251); }

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// The built-in text without the lines that start with any of `drop`.
std::string BuiltinWithout(std::initializer_list<std::string_view> drop) {
  zarvo::Текст lines;
  lines.ДобавитьСтрокиТекста(zarvo::BuiltinDictionaryText());
  std::string out;
  for (int32_t i = 1; i <= lines.КоличествоСтрок(); ++i) {
    const std::string& line = lines.ПолучитьСтроку(i);
    const bool dropped = std::any_of(drop.begin(), drop.end(), [&](std::string_view word) {
      return line.size() > word.size() && line.compare(0, word.size(), word) == 0 &&
             line[word.size()] == ' ';
    });
    if (dropped) continue;
    out += line;
    out += "\r\n";
  }
  return out;
}

enum class Kind { kFullName, kAppointment };

struct Request {
  Kind kind;
  std::string_view first;   // the full name, or the job title
  std::string_view second;  // the department
  int32_t male;
  int32_t case_number;
  std::string with_a;  // the result with a.dic in force
  std::string with_b;  // the result with b.dic in force
};

int32_t Decline(const Request& r, std::string* out) {
  char buffer[512];
  int32_t length = sizeof buffer;
  const std::string first(r.first), second(r.second);
  const int32_t code =
      r.kind == Kind::kFullName
          ? GetFIOZarvoFS(first.c_str(), r.male, r.case_number, buffer, &length)
          : GetFullAppointmentZarvo(first.c_str(), second.c_str(), r.case_number, buffer, &length);
  if (code == 0) out->assign(buffer, static_cast<std::size_t>(length));
  return code;
}

std::atomic<long> g_messages_one{0};
std::atomic<long> g_messages_two{0};
std::atomic<long> g_bad_messages{0};

void CheckMessage(const char* message) {
  // Through the flat functions only the word engine's "!" messages arrive.
  if (message == nullptr || message[0] != '!' || std::strlen(message) < 2) g_bad_messages++;
}
void ZARVO_CALL MessageOne(const char* message) {
  CheckMessage(message);
  g_messages_one++;
}
void ZARVO_CALL MessageTwo(const char* message) {
  CheckMessage(message);
  g_messages_two++;
}

class ReloadRace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zarvo_reload_race.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    a_ = dir_ + "a.dic";
    b_ = dir_ + "b.dic";
    missing_ = dir_ + "no such folder/zarvo_ua.dic";
    WriteFile(a_, zarvo::BuiltinDictionaryText());
    WriteFile(b_, BuiltinWithout({"Ігор"_cp}));
    zarvo::library::Initialize(dir_, zarvo::StandardFileSystem());
  }

  static void TearDownTestSuite() {
    SetMessageProc(nullptr);
    SetStatusProc(nullptr);
    zarvo::library::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The requests with their two results, computed with each file in force.
  static std::vector<Request> Requests() {
    std::vector<Request> requests;
    for (int32_t z = 2; z <= 7; ++z) {
      requests.push_back({Kind::kFullName, "Коваленко Ігор Петрович"_cp, {}, 1, z, {}, {}});
      // A woman's «Петро» has no declension group: the engine sends a message.
      requests.push_back({Kind::kFullName, "Коваленко Петро Іванович"_cp, {}, 0, z, {}, {}});
      requests.push_back(
          {Kind::kAppointment, "пресс-секретар"_cp, "Відділ кадрів"_cp, 1, z, {}, {}});
      requests.push_back({Kind::kAppointment, "водій"_cp, "управління справами"_cp, 1, z, {}, {}});
    }
    EXPECT_EQ(SetDictionary(a_.c_str()), 1);
    for (Request& r : requests) EXPECT_EQ(Decline(r, &r.with_a), 0);
    EXPECT_EQ(SetDictionary(b_.c_str()), 1);
    for (Request& r : requests) EXPECT_EQ(Decline(r, &r.with_b), 0);
    return requests;
  }

  static std::string dir_, a_, b_, missing_;
};

std::string ReloadRace::dir_, ReloadRace::a_, ReloadRace::b_, ReloadRace::missing_;

TEST_F(ReloadRace, TheTwoFilesGiveDifferentResults) {
  const std::vector<Request> requests = Requests();
  // «Ігор» is soft in a.dic only: «Ігоря» against «Ігора».
  EXPECT_EQ(Utf8(requests[0].with_a), "Коваленка Ігоря Петровича");
  EXPECT_EQ(Utf8(requests[0].with_b), "Коваленка Ігора Петровича");
}

TEST_F(ReloadRace, DeclinesSucceedWhileTheDictionaryIsReloaded) {
  const std::vector<Request> requests = Requests();
  ASSERT_NE(requests[0].with_a, requests[0].with_b);

  // One writer step per entry; what each must return.
  struct Step {
    enum { kSetA, kSetB, kUpdate, kSetMissing, kCallbackOne, kCallbackTwo, kNoCallback } what;
    int32_t expected;
  };
  const std::vector<Step> cycle = {
      {Step::kSetA, 1},       {Step::kCallbackOne, 0}, {Step::kUpdate, 1},
      {Step::kSetB, 1},       {Step::kNoCallback, 0},  {Step::kUpdate, 1},
      {Step::kSetMissing, 0}, {Step::kCallbackTwo, 0}, {Step::kUpdate, 0},
      {Step::kSetB, 1},
  };
  constexpr int kCycles = 60;
  constexpr int kReaders = 8;
  constexpr long kLeastPerReader = 150;

  std::atomic<bool> writer_done{false};
  std::atomic<long> writer_failures{0};
  std::atomic<long> wrong_code{0}, wrong_text{0}, wrong_name{0};
  std::atomic<long> saw_a{0}, saw_b{0}, total{0};

  std::thread writer([&] {
    long status = 1;
    for (int c = 0; c < kCycles; ++c) {
      for (const Step& step : cycle) {
        int32_t got = 0;
        switch (step.what) {
          case Step::kSetA: got = SetDictionary(a_.c_str()); break;
          case Step::kSetB: got = SetDictionary(b_.c_str()); break;
          case Step::kUpdate: got = UpdateExceptions(); break;
          case Step::kSetMissing: got = SetDictionary(missing_.c_str()); break;
          case Step::kCallbackOne: SetMessageProc(&MessageOne); break;
          case Step::kCallbackTwo: SetMessageProc(&MessageTwo); break;
          case Step::kNoCallback: SetMessageProc(nullptr); break;
        }
        SetStatusProc(reinterpret_cast<void*>(status++));
        if (got != step.expected) writer_failures++;
      }
      std::this_thread::yield();
    }
    writer_done = true;
  });

  std::vector<std::thread> readers;
  for (int t = 0; t < kReaders; ++t) {
    readers.emplace_back([&, t] {
      long done = 0;
      std::size_t k = static_cast<std::size_t>(t);
      while (!writer_done.load() || done < kLeastPerReader) {
        const Request& r = requests[k % requests.size()];
        k += 7;
        std::string out;
        const int32_t code = Decline(r, &out);
        if (code != 0) {
          wrong_code++;
        } else if (out == r.with_a) {
          saw_a++;
        } else if (out == r.with_b) {
          saw_b++;
        } else {
          wrong_text++;
        }
        if (t == 0) {
          // The file name is one of those the writer sets.
          char name[512];
          int32_t length = sizeof name;
          if (GetExceptionsFileName(name, &length) != 0) {
            wrong_name++;
          } else {
            const std::string_view got(name, static_cast<std::size_t>(length));
            if (got != a_ && got != b_ && got != missing_) wrong_name++;
          }
        }
        ++done;
      }
      total += done;
    });
  }
  writer.join();
  for (std::thread& reader : readers) reader.join();

  EXPECT_EQ(writer_failures.load(), 0);
  EXPECT_EQ(wrong_code.load(), 0);
  EXPECT_EQ(wrong_text.load(), 0);
  EXPECT_EQ(wrong_name.load(), 0);
  EXPECT_EQ(g_bad_messages.load(), 0);
  EXPECT_GE(total.load(), kReaders * kLeastPerReader);
  RecordProperty("results_of_a", std::to_string(saw_a.load()));
  RecordProperty("results_of_b", std::to_string(saw_b.load()));

  // Afterwards a registered callback gets the message of the next request.
  SetMessageProc(&MessageOne);
  const long before = g_messages_one.load();
  std::string out;
  EXPECT_EQ(Decline(requests[1], &out), 0);
  EXPECT_GT(g_messages_one.load(), before);
  SetMessageProc(nullptr);
}

// A file with «[Правопис] 2019» asks for norm, the other for legacy; the
// first alternates the і of «Гривіч» (Гривочу), the second has «Ігор» hard. A request reads the dictionary and the rule set
// it implies together: norm with the first file's dictionary, or legacy with
// the other's, never a pair torn from two reloads.
TEST_F(ReloadRace, RequestsSeeTheDictionaryAndItsRuleSetTogether) {
  const std::string norm_file = dir_ + "norm.dic", legacy_file = dir_ + "legacy.dic";
  const std::string norm_text =
      std::string("[Правопис]\r\n2019\r\n[ЧергуванняІО]\r\nГривіч\r\n"_cp) +
      std::string(zarvo::BuiltinDictionaryText());
  const std::string legacy_text = BuiltinWithout({"Ігор"_cp});
  WriteFile(norm_file, norm_text);
  WriteFile(legacy_file, legacy_text);

  const std::string name("Гривіч Ігор Петрович"_cp);
  auto decline = [&](const std::string& text, zarvo::Rules rules) {
    zarvo::Текст lines;
    lines.ДобавитьСтрокиТекста(text);
    const auto dictionary = zarvo::ExceptionDictionary::Parse(lines);
    zarvo::Context context;
    context.dictionary = dictionary.get();
    context.rules = rules;
    zarvo::DeclinedText out;
    zarvo::DeclineFullNameInto(context, name, zarvo::Sex::kMale, 3, false, out);
    return std::string(out.view());
  };
  const std::string with_norm = decline(norm_text, zarvo::Rules::kNorm);
  const std::string with_legacy = decline(legacy_text, zarvo::Rules::kLegacy);
  // The torn pairs give results of their own, so a reader would see them.
  const std::string torn[] = {decline(legacy_text, zarvo::Rules::kNorm),
                              decline(norm_text, zarvo::Rules::kLegacy)};
  for (const std::string& t : torn) {
    ASSERT_NE(t, with_norm);
    ASSERT_NE(t, with_legacy);
  }

  ASSERT_EQ(SetDictionary(norm_file.c_str()), 1);
  std::atomic<bool> stop{false};
  std::atomic<long> reloads{0}, reload_failures{0}, norm{0}, legacy{0}, wrong{0};
  std::thread reloader([&] {
    for (int i = 0; i < 4000; ++i) {
      if (SetDictionary((i % 2 ? norm_file : legacy_file).c_str()) != 1) reload_failures++;
      reloads++;
    }
    stop = true;
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 6; ++t) {
    readers.emplace_back([&] {
      char buffer[256];
      while (!stop.load(std::memory_order_relaxed)) {
        int32_t length = sizeof buffer;
        if (GetFIOZarvoFS(name.c_str(), 1, 3, buffer, &length) != 0) {
          wrong++;
          continue;
        }
        const std::string_view got(buffer, static_cast<std::size_t>(length));
        if (got == with_norm) norm++;
        else if (got == with_legacy) legacy++;
        else wrong++;
      }
    });
  }
  reloader.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(reload_failures.load(), 0);
  EXPECT_EQ(wrong.load(), 0) << "results of a torn pair, of " << norm + legacy + wrong;
  EXPECT_GT(norm.load(), 0);
  EXPECT_GT(legacy.load(), 0);
  ASSERT_EQ(SetDictionary(a_.c_str()), 1);
}

TEST_F(ReloadRace, ReadersOfTheFileNameSeeWholeNames) {
  // The name is replaced with names of very different lengths meanwhile.
  const std::string long_name = dir_ + std::string(200, 'x') + ".dic";
  ASSERT_EQ(SetDictionary(a_.c_str()), 1);
  std::atomic<bool> stop{false};
  std::atomic<long> wrong{0};
  std::thread writer([&] {
    for (int i = 0; i < 300; ++i) {
      SetDictionary((i % 2 == 0 ? long_name : a_).c_str());
    }
    stop = true;
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        char name[1024];
        int32_t length = sizeof name;
        if (GetExceptionsFileName(name, &length) != 0) {
          wrong++;
          continue;
        }
        const std::string_view got(name, static_cast<std::size_t>(length));
        if (got != long_name && got != a_) wrong++;
      }
    });
  }
  writer.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
  std::error_code ignored;
  std::filesystem::remove(long_name, ignored);
  EXPECT_EQ(SetDictionary(a_.c_str()), 1);
}

// The rule set changes while threads decline: first through dictionary
// files that ask for norm and for legacy in turn, then through SetRules.
// Each request reads the rule set once, so its result is the one of either
// rule set, never a mixture; GetRules never shows anything else.
TEST_F(ReloadRace, RuleSetSwitchesWhileThreadsDecline) {
  const std::string norm_file = dir_ + "norm.dic";
  WriteFile(norm_file, std::string(zarvo::BuiltinDictionaryText()).append("[Правопис]\r\n2019\r\n"_cp));
  std::vector<Request> requests = Requests();
  ASSERT_EQ(SetDictionary(a_.c_str()), 1);
  ASSERT_EQ(GetRules(), ZARVO_RULES_LEGACY);
  for (Request& r : requests) EXPECT_EQ(Decline(r, &r.with_a), 0);
  ASSERT_EQ(SetDictionary(norm_file.c_str()), 1);
  ASSERT_EQ(GetRules(), ZARVO_RULES_NORM);
  for (Request& r : requests) EXPECT_EQ(Decline(r, &r.with_b), 0);  // with_b: under norm

  std::atomic<bool> writer_done{false};
  std::atomic<long> writer_failures{0}, wrong_code{0}, wrong_text{0}, wrong_rules{0};
  std::thread writer([&] {
    for (int i = 0; i < 200; ++i) {
      const bool norm = i % 2 == 0;
      if (SetDictionary((norm ? norm_file : a_).c_str()) != 1) writer_failures++;
      std::this_thread::yield();
    }
    for (int i = 0; i < 2000; ++i) {
      const int32_t next = i % 2 == 0 ? ZARVO_RULES_NORM : ZARVO_RULES_LEGACY;
      const int32_t previous = SetRules(next);
      if (previous != ZARVO_RULES_NORM && previous != ZARVO_RULES_LEGACY) writer_failures++;
      if (SetRules(next + 2) != -1) writer_failures++;
      if (i % 100 == 0) UpdateExceptions();  // the file no longer decides
    }
    writer_done = true;
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 6; ++t) {
    readers.emplace_back([&, t] {
      long done = 0;
      std::size_t k = static_cast<std::size_t>(t);
      while (!writer_done.load() || done < 100) {
        const Request& r = requests[k % requests.size()];
        k += 5;
        std::string out;
        if (Decline(r, &out) != 0) {
          wrong_code++;
        } else if (out != r.with_a && out != r.with_b) {
          wrong_text++;
        }
        const int32_t rules = GetRules();
        if (rules != ZARVO_RULES_LEGACY && rules != ZARVO_RULES_NORM) wrong_rules++;
        ++done;
      }
    });
  }
  writer.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(writer_failures.load(), 0);
  EXPECT_EQ(wrong_code.load(), 0);
  EXPECT_EQ(wrong_text.load(), 0);
  EXPECT_EQ(wrong_rules.load(), 0);
  // The last SetRules chose legacy, and a file that asks for norm no longer changes it.
  EXPECT_EQ(SetDictionary(norm_file.c_str()), 1);
  EXPECT_EQ(GetRules(), ZARVO_RULES_LEGACY);
  EXPECT_EQ(SetDictionary(a_.c_str()), 1);
}

}  // namespace
