// libzarvo_ua.so as a program loads it: dlopen, the flat and UTF-8 symbols,
// a few calls, and the dictionary next to the host executable, which the
// library reads when it is there and never writes. Run as
// "zarvo_so_test --child LIBRARY" it is the small host program of the
// start-up tests instead.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "support/sha256.h"
#include "zarvo_ua.h"

namespace {

// The numbers of the named values are the binary interface: programs built
// against any release compare results with them.
static_assert(ZARVO_OK == 0 && ZARVO_ECHO_CASE == -1 && ZARVO_ECHO_SEX == -2 &&
              ZARVO_E_BUFFER == -3 && ZARVO_E_FIRST_NAME_BUFFER == -4 &&
              ZARVO_E_PATRONYMIC_BUFFER == -5 && ZARVO_E_FAILED == -6 &&
              ZARVO_E_ENCODING == -7 && ZARVO_E_ARGUMENT == -8);
// SetRules hands back the previous rule set through the same integer that reports a refusal, so -1
// has to stay apart from 0 and 1.
static_assert(ZARVO_RULES_LEGACY == 0 && ZARVO_RULES_NORM == 1 && ZARVO_SETRULES_REFUSED == -1);
static_assert(ZARVO_SEX_AUTO == 0 && ZARVO_SEX_MALE == 1 && ZARVO_SEX_FEMALE == 2);
// These results do not match the ZARVO_SEX_ arguments: female is 0 here but 2 there, and 0 there
// means auto. A GetSex result therefore has to be translated before it is passed on as a sex.
static_assert(ZARVO_GETSEX_MALE == 1 && ZARVO_GETSEX_FEMALE == 0 && ZARVO_GETSEX_UNKNOWN == -1);
// Success is 1 here, while the declining functions report success as 0, so the tests compare
// SetDictionary with 1 and the others with 0.
static_assert(ZARVO_DICTIONARY_LOADED == 1 && ZARVO_DICTIONARY_NOT_LOADED == 0);

using zarvo::operator""_cp;
using zarvo_test::kBuiltinDictionarySha256;
using zarvo_test::kBuiltinDictionarySize;
using zarvo_test::Sha256Hex;

// The names are looked up as plain strings, so a function that lost its C linkage fails the export
// test. A new export is checked only once it is added to one of the two lists.
const char* const kFlatFunctions[] = {
    "SetDictionary",    "GetExceptionsFileName", "UpdateExceptions",        "SetMessageProc",
    "SetStatusProc",    "GetFIOParts",           "GetSex",                  "GetFullAppointmentZarvo",
    "GetOfficeZarvo",   "GetAppointmentZarvo",   "GetIFZarvoFS",            "GetIFZarvo",
    "GetFIOZarvoFSAS",  "GetFIOZarvoFS",         "GetFIOZarvoAS",           "GetFIOZarvo",
    "SetRules",         "GetRules",
};

const char* const kUtf8Functions[] = {
    "zarvo_dictionary_open", "zarvo_dictionary_close", "zarvo_name",  "zarvo_name_parts",
    "zarvo_title",           "zarvo_office",           "zarvo_split", "zarvo_sex",
    "zarvo_result_message",  "zarvo_version",          "zarvo_name_ex", "zarvo_split_order",
    "zarvo_nominative",
};

// Function pointers filled by dlsym, typed from the declarations in zarvo_ua.h. The leading :: is
// needed because each member bears the name of the function it points to. There is no destructor:
// whoever wants the library unloaded calls dlclose on handle, and the pointers are then stale
// until Open runs again.
struct Library {
  void* handle = nullptr;
  decltype(&::SetDictionary) SetDictionary = nullptr;
  decltype(&::GetExceptionsFileName) GetExceptionsFileName = nullptr;
  decltype(&::UpdateExceptions) UpdateExceptions = nullptr;
  decltype(&::GetSex) GetSex = nullptr;
  decltype(&::GetFIOParts) GetFIOParts = nullptr;
  decltype(&::GetFIOZarvo) GetFIOZarvo = nullptr;
  decltype(&::GetFIOZarvoFSAS) GetFIOZarvoFSAS = nullptr;
  decltype(&::GetFullAppointmentZarvo) GetFullAppointmentZarvo = nullptr;
  decltype(&::zarvo_name) zarvo_name = nullptr;
  decltype(&::SetRules) SetRules = nullptr;
  decltype(&::GetRules) GetRules = nullptr;
  decltype(&::SetMessageProc) SetMessageProc = nullptr;

  bool Open(const char* path) {
    // RTLD_NOW resolves the library's function references here, so a missing dependency fails the
    // load instead of a later call. RTLD_LOCAL keeps its symbols out of the global scope, which
    // leaves the pointers below as the way to reach them.
    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return false;
    auto get = [this](auto& slot, const char* name) {
      // slot is a reference, so decltype gives a reference type that has to be stripped before the
      // cast. A symbol that is not found leaves a null pointer, which the return statement below
      // turns into false.
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
    };
    get(SetDictionary, "SetDictionary");
    get(GetExceptionsFileName, "GetExceptionsFileName");
    get(UpdateExceptions, "UpdateExceptions");
    get(GetSex, "GetSex");
    get(GetFIOParts, "GetFIOParts");
    get(GetFIOZarvo, "GetFIOZarvo");
    get(GetFIOZarvoFSAS, "GetFIOZarvoFSAS");
    get(GetFullAppointmentZarvo, "GetFullAppointmentZarvo");
    get(zarvo_name, "zarvo_name");
    get(SetRules, "SetRules");
    get(GetRules, "GetRules");
    get(SetMessageProc, "SetMessageProc");
    return SetMessageProc && SetDictionary && GetExceptionsFileName && UpdateExceptions && GetSex && GetFIOParts &&
           GetFIOZarvo && GetFIOZarvoFSAS && GetFullAppointmentZarvo && zarvo_name && SetRules &&
           GetRules;
  }

  // length goes in as the capacity of the buffer. "?" marks a failed call and stays distinct from
  // the empty name, which is a valid answer after SetDictionary(nullptr).
  std::string FileName() const {
    char buffer[4096];
    int32_t length = sizeof buffer;
    return GetExceptionsFileName(buffer, &length) == 0 ? std::string(buffer) : "?";
  }

  // The first name in the genitive as a man's: «Ігоря» only while the
  // dictionary lists «ігор» as softening its р.
  std::string MaleGenitive(std::string_view first_name) const {
    // A string_view need not end in a null character, so the name is copied to get a C string. In
    // the call below 1 is the male sex and 2 the genitive; the last name and patronymic stay
    // empty, so the result is the first name alone.
    const std::string name(first_name);
    char buffer[256];
    int32_t length = sizeof buffer;
    GetFIOZarvo("", name.c_str(), "", 1, 2, buffer, &length);
    return buffer;
  }
};

// One instance serves the tests and both child modes. The dictionary and the rule set behind it
// belong to the process, so a test that changes them affects those that run after it unless it
// puts them back.
Library g_library;
std::string g_initial_name;

// Keeps the final slash, so a file name can be appended directly: "/a/b/host" gives "/a/b/".
// Without a slash, rfind gives npos, npos + 1 wraps to 0 and the result is empty.
std::string Dir(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string SelfPath() {
  char path[4096];
  // readlink writes no terminating null, so the string is built from the returned length. The path
  // is absolute, which matters in RunHost's child, whose current folder is not the one the host
  // lies in.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  // For an empty file this insertion sets the failure bit of s, but str() still gives an empty
  // string, so an empty file counts as read. Only a failed open returns false, and then *bytes is
  // left as it was.
  s << in.rdbuf();
  *bytes = s.str();
  return true;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A folder that lives as long as the object. The Cyrillic letters in its name put non-ASCII paths
// through the library in each test that uses one. Pass it by reference, as RunHost does: the
// destructor of a copy would delete the folder while the original still needs it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          "/zarvo_тест_XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the writable buffer of pattern, and path_
    // may be set only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    const std::string command = "rm -rf '" + path_ + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", path_.c_str());
  }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// --- Child mode ------------------------------------------------------------

int RunChild(const char* library) {
  // Each failure has its own exit code, which RunHost passes on as status: 3 for the first load, 5
  // for the second, 4 for a report that could not be written.
  if (!g_library.Open(library)) return 3;
  std::string report = g_library.FileName() + "\n" + g_library.MaleGenitive("Ігор"_cp) + "\n" +
                       g_library.MaleGenitive("Захар"_cp) + "\n";
  // A reload under the start-up name reads the file again, and still does
  // not create it.
  report += std::to_string(g_library.UpdateExceptions()) + "\n";
  // Unloading runs the unload hook and loading again starts afresh.
  g_library.SetDictionary("/nonexistent/folder/x.dic");
  // The file name and the rule set now both differ from their start-up values. The last two report
  // lines can show the start-up name and 0 again only if the second load really began afresh.
  g_library.SetRules(ZARVO_RULES_NORM);
  dlclose(g_library.handle);
  if (!g_library.Open(library)) return 5;
  report += g_library.FileName() + "\n";
  report += std::to_string(g_library.GetRules()) + "\n";
  // Exit with the library still loaded.
  return WriteFile(Dir(SelfPath()) + "report.txt", report) ? 0 : 4;
}

// Filled by RecordMessage, which copies the text, and emptied by each report of RunStartChild, so
// that a count covers just the messages since the report before.
std::vector<std::string> g_messages;
void ZARVO_CALL RecordMessage(const char* message) { g_messages.emplace_back(message); }

// "--start LIBRARY [FILE] [SECONDS]": loads the library (bounded in memory,
// so that a file read without limit fails instead of filling the machine),
// registers a message callback, reports the genitive of «Ігор» and the
// messages; with FILE, sets it as the dictionary and reports the same again;
// with SECONDS, reloads the start-up file for that long instead.
int RunStartChild(int argc, char** argv) {
  // Set before Open, because the start-up dictionary is read while the library loads. The limit is
  // 1 GiB of address space, so reading an 8 GB file or /dev/zero into memory hits it.
  const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
  setrlimit(RLIMIT_AS, &memory);
  if (!g_library.Open(argv[2])) return 3;
  // The load is already over here. A message about the start-up file can reach the first report
  // only because the library holds it back until a callback is registered.
  g_library.SetMessageProc(RecordMessage);
  auto report = [&] {
    // Three lines each time: the genitive, the number of messages and the last message, which is a
    // blank line when there is none. A run without FILE thus reports 3 lines, and one with FILE 3
    // + 1 + 3 = 7, the counts the tests check before they index.
    std::string text = g_library.MaleGenitive("Ігор"_cp) + "\n" + std::to_string(g_messages.size()) + "\n" +
                       (g_messages.empty() ? std::string() : g_messages.back()) + "\n";
    g_messages.clear();
    return text;
  };
  std::string text = report();
  // argv[3] is FILE and argv[4] is SECONDS, so a timed run has to fill the FILE place as well. The
  // test passes "-" there, and this branch does not look at it.
  if (argc > 4) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[4]));
    while (std::chrono::steady_clock::now() < end) g_library.UpdateExceptions();
  } else if (argc > 3) {
    text += std::to_string(g_library.SetDictionary(argv[3])) + "\n";
    text += report();
  }
  return WriteFile(Dir(SelfPath()) + "report.txt", text) ? 0 : 4;
}

// The initial -1 stays only when the host program could not be copied into place, since
// WaitBounded gives no negative result. Check the size of lines before indexing: a host that wrote
// no report leaves it empty.
struct HostRun {
  int status = -1;
  std::vector<std::string> lines;
};

// Lies outside the other results of WaitBounded, which are exit codes from 0 to 255 and 1000 plus
// a signal number.
constexpr int kTimedOut = 2000;

// Waits for pid at most seconds; then kills it and gives kTimedOut.
int WaitBounded(pid_t pid, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the process is still running, so the loop polls every 10
  // ms and can give up at the deadline, which a blocking wait could not.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught or ignored, so this wait ends, and it collects the process so
      // that no zombie is left.
      waitpid(pid, &status, 0);
      return kTimedOut;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A process ended by a signal gives 1000 plus its number: a segmentation fault, signal 11 on
  // Linux, gives 1011 and cannot be taken for an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

// Runs a copy of this program from folder, in another current folder, with
// the arguments after the program name (the library's start-up test by
// default), for at most 20 seconds.
HostRun RunHost(const TempFolder& folder, const TempFolder& current,
                std::vector<std::string> args = {"--child", ZARVO_SO_PATH}) {
  HostRun run;
  // It has to be a real copy. /proc/self/exe resolves symbolic links, so a host started through a
  // link would see the folder of the test program instead of this one.
  const std::string host = folder.File("host");
  std::string self;
  // WriteFile creates the copy without execute permission, hence the chmod. A second run in the
  // same folder overwrites the file, which works because the previous host has ended by the time
  // RunHost returns.
  if (!ReadFile(SelfPath(), &self) || !WriteFile(host, self) || chmod(host.c_str(), 0755) != 0) {
    return run;
  }
  args.insert(args.begin(), host);
  // The pointers refer to the strings inside args, so args must not change after this loop. The
  // array is built before fork because one test forks while a second thread is running, and the
  // child should then do no more than chdir, execv and _exit.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // _exit leaves without running the exit handlers or flushing the buffers inherited from the
    // parent. 126 means the folder could not be entered, 127 that the host did not start.
    if (chdir(current.path().c_str()) != 0) _exit(126);
    execv(host.c_str(), argv.data());
    _exit(127);
  }
  run.status = WaitBounded(pid, 20);
  std::string report;
  if (ReadFile(folder.File("report.txt"), &report)) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  }
  // A later run in the same folder must not pick up this report if its own host fails to write
  // one.
  unlink(folder.File("report.txt").c_str());
  return run;
}

// --- Tests -------------------------------------------------------------------

TEST(SharedLibrary, ExportsTheFlatAndTheUtf8Functions) {
  for (const char* name : kFlatFunctions) {
    EXPECT_NE(dlsym(g_library.handle, name), nullptr) << name;
  }
  for (const char* name : kUtf8Functions) {
    EXPECT_NE(dlsym(g_library.handle, name), nullptr) << name;
  }
  // This is the mangled name of an internal C++ function. Finding it would mean that the library
  // exports more than its C interface.
  EXPECT_EQ(dlsym(g_library.handle, "_ZN5zarvo7library8ShutdownEv"), nullptr);
}

TEST(SharedLibrary, RulesSwitchReturnsThePreviousAndRefusesUnknownValues) {
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY) << "legacy by default";
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_NORM), ZARVO_RULES_LEGACY);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_NORM);
  // 256 and INT32_MIN both have a low byte of 0, which is legacy, so a library that cut the
  // argument down to a byte would accept them. The rule set is norm at this point, which makes a
  // wrongly accepted legacy visible.
  for (const int32_t unknown : {-1, 2, 255, 256 + ZARVO_RULES_LEGACY, INT32_MIN}) {
    EXPECT_EQ(g_library.SetRules(unknown), -1) << unknown;
    EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_NORM) << unknown;
  }
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_NORM), ZARVO_RULES_NORM);
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_LEGACY), ZARVO_RULES_NORM);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY);
  EXPECT_EQ(g_library.MaleGenitive("Ігор"_cp), std::string("Ігоря"_cp));
}

// The rule set reaches the requests that begin after the switch: norm tells
// the sex of a name without a patronymic from its first name, legacy does
// not (and echoes it with -2).
TEST(SharedLibrary, RequestsDeclineByTheRuleSetInForce) {
  const std::string name = std::string("Грищенко Олег"_cp);
  char buffer[64];
  int32_t length = sizeof buffer;
  EXPECT_EQ(g_library.GetFIOZarvoFSAS(name.c_str(), 2, buffer, &length), -2);
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_NORM), ZARVO_RULES_LEGACY);
  // length is both input and output: the call before may have overwritten it, so the capacity is
  // set again before each call.
  length = sizeof buffer;
  ASSERT_EQ(g_library.GetFIOZarvoFSAS(name.c_str(), 2, buffer, &length), 0);
  EXPECT_EQ(std::string(buffer), "Грищенка Олега"_cp);
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_LEGACY), ZARVO_RULES_NORM);
  length = sizeof buffer;
  EXPECT_EQ(g_library.GetFIOZarvoFSAS(name.c_str(), 2, buffer, &length), -2);
}

// The UTF-8 functions take their rule set from the call, whatever SetRules
// chose for the process.
TEST(SharedLibrary, Utf8FunctionsIgnoreTheProcessWideRuleSet) {
  char buffer[64];
  // Both process-wide settings are tried, because with one alone a function that followed the
  // process would still give one of the two expected results.
  for (const int32_t process_rules : {ZARVO_RULES_LEGACY, ZARVO_RULES_NORM}) {
    SCOPED_TRACE(process_rules);
    g_library.SetRules(process_rules);
    int32_t length = sizeof buffer;
    EXPECT_EQ(g_library.zarvo_name(nullptr, "Грищенко Олег", 2, ZARVO_SEX_AUTO, ZARVO_RULES_LEGACY,
                                   buffer, &length),
              ZARVO_ECHO_SEX);
    length = sizeof buffer;
    ASSERT_EQ(g_library.zarvo_name(nullptr, "Грищенко Олег", 2, ZARVO_SEX_AUTO, ZARVO_RULES_NORM,
                                   buffer, &length),
              ZARVO_OK);
    EXPECT_STREQ(buffer, "Грищенка Олега");
  }
  g_library.SetRules(ZARVO_RULES_LEGACY);
}

TEST(SharedLibrary, DeclinesAndPlacesTexts) {
  EXPECT_EQ(g_library.GetSex(std::string("Іванович"_cp).c_str()), 1);
  EXPECT_EQ(g_library.GetSex(nullptr), -1);

  const std::string expected(std::string("Коваленку Петру Івановичу"_cp));
  const std::string last("Коваленко"_cp), first("Петро"_cp), middle("Іванович"_cp);
  // Sized exactly: the text has 9 + 1 + 5 + 1 + 9 = 25 bytes in CP1251, and the terminating null
  // makes 26. The call accepts 26 as capacity and returns 25, the length without the null.
  std::vector<char> buffer(expected.size() + 1, 'x');
  auto length = static_cast<int32_t>(buffer.size());
  EXPECT_EQ(g_library.GetFIOZarvo(last.c_str(), first.c_str(), middle.c_str(), 1, 3, buffer.data(),
                                  &length),
            0);
  EXPECT_EQ(length, static_cast<int32_t>(expected.size()));
  EXPECT_EQ(std::string(buffer.data()), expected);

  // A capacity of 25 leaves no room for the terminating null, so the call fails with -3, and
  // length still tells the size of the text.
  length = static_cast<int32_t>(expected.size());
  EXPECT_EQ(g_library.GetFIOZarvo(last.c_str(), first.c_str(), middle.c_str(), 1, 3, buffer.data(),
                                  &length),
            -3);
  EXPECT_EQ(length, static_cast<int32_t>(expected.size()));

  // Case 0 is invalid, and the result is -1 even though 4 bytes cannot hold the name. The length
  // is that of the undeclined name, 9 + 1 + 5 + 1 + 8 = 24.
  length = 4;
  EXPECT_EQ(g_library.GetFIOZarvo(last.c_str(), first.c_str(), middle.c_str(), 256, 0, buffer.data(),
                                  &length),
            -1);
  EXPECT_EQ(length, 24);

  char job[128];
  length = sizeof job;
  EXPECT_EQ(g_library.GetFullAppointmentZarvo(std::string("начальник відділу кадрів"_cp).c_str(),
                                              std::string("відділ кадрів"_cp).c_str(), 3, job,
                                              &length),
            0);
  EXPECT_EQ(std::string(job), "начальнику відділу кадрів"_cp);

  // The UTF-8 functions ignore the process-wide dictionary and rule set.
  char utf8[128];
  length = sizeof utf8;
  EXPECT_EQ(g_library.zarvo_name(nullptr, "Коваленко Петро Іванович", 3, ZARVO_SEX_AUTO,
                                 ZARVO_RULES_NORM, utf8, &length),
            ZARVO_OK);
  EXPECT_STREQ(utf8, "Коваленку Петру Івановичу");
}

TEST(SharedLibrary, SplitsAFullName) {
  // Only middle is too small: «Іванович» needs 8 bytes and a null but has 4, which gives -5. The
  // other two parts are still written, and the three sizes change from capacities into the lengths
  // of the parts, 8 for the one that did not fit.
  char last[16], first[16], middle[4];
  FIOPartsRecord parts{last, first, middle, sizeof last, sizeof first, sizeof middle};
  EXPECT_EQ(g_library.GetFIOParts(std::string("Коваленко Петро Іванович"_cp).c_str(), &parts), -5);
  EXPECT_EQ(parts.nLastName, 9);
  EXPECT_EQ(parts.nFirstName, 5);
  EXPECT_EQ(parts.nMiddleName, 8);
  EXPECT_EQ(std::string(last), "Коваленко"_cp);
  EXPECT_EQ(std::string(first), "Петро"_cp);
}

TEST(SharedLibrary, DefaultDictionaryIsNextToTheTestProgram) {
  EXPECT_EQ(g_initial_name, Dir(SelfPath()) + "zarvo_ua.dic");
}

// Every test process works on a dictionary file of its own, so that test
// programs running at the same time do not share the one next to them.
TempFolder* g_baseline_folder = nullptr;
// Valid only once main has created the folder, which it does not do in the child modes or when
// listing tests. The file is created by main's SetDictionary call, with the built-in text.
std::string BaselineFile() { return g_baseline_folder->File("baseline.dic"); }

class Dictionary : public testing::Test {
 protected:
  // Runs before folder_ is destroyed, so the library has left the test's file by the time the
  // folder is removed. It restores the dictionary only; a rule set chosen with SetRules stays in
  // force.
  void TearDown() override { g_library.SetDictionary(BaselineFile().c_str()); }
  TempFolder folder_;
};

TEST_F(Dictionary, MissingFileIsCreatedAndAMissingFolderFails) {
  const std::string name = folder_.File("new.dic");
  EXPECT_EQ(g_library.SetDictionary(name.c_str()), 1);
  std::string bytes;
  ASSERT_TRUE(ReadFile(name, &bytes));
  EXPECT_EQ(bytes.size(), kBuiltinDictionarySize);
  EXPECT_EQ(Sha256Hex(bytes), kBuiltinDictionarySha256);
  EXPECT_EQ(g_library.FileName(), name);

  // An empty file is a valid dictionary without entries: it loads, and «Ігор» loses its soft
  // ending. The soft form after the next, failing call thus shows that the built-in dictionary has
  // replaced it.
  ASSERT_TRUE(WriteFile(folder_.File("empty.dic"), ""));
  EXPECT_EQ(g_library.SetDictionary(folder_.File("empty.dic").c_str()), 1);
  EXPECT_EQ(g_library.MaleGenitive("Ігор"_cp), "Ігора"_cp);

  EXPECT_EQ(g_library.SetDictionary(folder_.File("missing/x.dic").c_str()), 0);
  EXPECT_EQ(g_library.MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_EQ(g_library.SetDictionary(folder_.path().c_str()), 0);
  EXPECT_EQ(g_library.SetDictionary(nullptr), 0);
  EXPECT_EQ(g_library.FileName(), "");
}

// "[Правопис]" with the entry "2019" selects norm when the file is loaded;
// SetRules wins over the file from then on.
TEST_F(Dictionary, OrthographySectionSelectsNormUntilSetRulesChooses) {
  // Needs a process in which SetRules has not been called yet, since after such a call a file no
  // longer selects the rule set and the first check for norm would fail.
  const std::string norm = folder_.File("norm.dic");
  const std::string other = folder_.File("other.dic");
  ASSERT_TRUE(WriteFile(norm, "[МягкаяР]\r\nігор\r\n[Правопис]\r\n2019 ; the 2019 orthography\r\n"_cp));
  // 2019 stands under the wrong heading here and 1993 under the right one, so neither the number
  // alone nor the section alone may select norm.
  ASSERT_TRUE(WriteFile(other, "[правопис]\r\n1993\r\n[МягкаяР]\r\n2019\r\n"_cp));
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY);
  EXPECT_EQ(g_library.SetDictionary(norm.c_str()), 1);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_NORM);
  EXPECT_EQ(g_library.MaleGenitive("Ігор"_cp), "Ігоря"_cp) << "the file's other sections";
  // Without the entry (it stands in another section) the file asks for legacy.
  EXPECT_EQ(g_library.SetDictionary(other.c_str()), 1);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY);
  EXPECT_EQ(g_library.SetDictionary(norm.c_str()), 1);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_NORM);
  // A folder cannot be created as the file: the built-in dictionary comes
  // into force, and with it legacy.
  EXPECT_EQ(g_library.SetDictionary(folder_.path().c_str()), 0);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY);
  // Brings norm back from the file, so that the SetRules call below has norm to return as the
  // previous rule set.
  EXPECT_EQ(g_library.SetDictionary(norm.c_str()), 1);

  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_LEGACY), ZARVO_RULES_NORM);
  EXPECT_EQ(g_library.SetDictionary(norm.c_str()), 1);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_LEGACY) << "SetRules wins over the file";
  EXPECT_EQ(g_library.SetRules(ZARVO_RULES_NORM), ZARVO_RULES_LEGACY);
  EXPECT_EQ(g_library.SetDictionary(other.c_str()), 1);
  EXPECT_EQ(g_library.GetRules(), ZARVO_RULES_NORM);
}

TEST(HostStartUp, MissingDictionaryIsNotWrittenNextToTheHostProgramAndAPresentOneIsRead) {
  TempFolder folder, current;
  const HostRun first = RunHost(folder, current);
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(first.lines.size(), 6u);
  EXPECT_EQ(first.lines[0], folder.File("zarvo_ua.dic"));
  EXPECT_EQ(first.lines[1], "Ігоря"_cp) << "the built-in dictionary is in force";
  EXPECT_EQ(first.lines[2], "Захара"_cp);
  EXPECT_EQ(first.lines[3], "0") << "UpdateExceptions: no file was read";
  EXPECT_EQ(first.lines[4], folder.File("zarvo_ua.dic")) << "loading again starts afresh";
  EXPECT_EQ(first.lines[5], "0") << "the rule set too";
  EXPECT_NE(access(folder.File("zarvo_ua.dic").c_str(), F_OK), 0) << "nothing written at load";
  EXPECT_NE(access(current.File("zarvo_ua.dic").c_str(), F_OK), 0);

  // This file lists «Захар» and not «ігор», the reverse of what the first run showed, so both
  // genitives change when it replaces the built-in dictionary: «Ігора» and «Захаря».
  const std::string own = std::string("[МягкаяР]\r\nЗахар\r\n"_cp);
  ASSERT_TRUE(WriteFile(folder.File("zarvo_ua.dic"), own));
  const HostRun second = RunHost(folder, current);
  ASSERT_EQ(second.status, 0);
  ASSERT_EQ(second.lines.size(), 6u);
  EXPECT_EQ(second.lines[1], "Ігора"_cp);
  EXPECT_EQ(second.lines[2], "Захаря"_cp);
  EXPECT_EQ(second.lines[3], "1");
  std::string bytes;
  ASSERT_TRUE(ReadFile(folder.File("zarvo_ua.dic"), &bytes));
  EXPECT_EQ(bytes, own);
}

// --- Files that cannot serve as a dictionary -----------------------------------

constexpr std::string_view kUnreadMessage = "Словарь исключений не загружен: "_cp;

// Each is refused at once: never waited for, never read without end.
struct UnreadableFile {
  const char* what;
  std::function<bool(const std::string& path)> make;
};

// ftruncate sets the size without writing data, so even the 8 GB file takes hardly any disk space,
// while a reader would get that many zero bytes.
bool MakeSparse(const std::string& path, off_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const bool made = fd >= 0 && ftruncate(fd, size) == 0;
  if (fd >= 0) close(fd);
  return made;
}

// Each entry defeats a plain read in its own way: opening a FIFO waits for a writer, /dev/zero has
// no end, /proc/self/mem is no ordinary file, and the sparse files are too large, the first at
// 268435457 bytes by a single byte.
std::vector<UnreadableFile> UnreadableFiles() {
  std::vector<UnreadableFile> files = {
      {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; }},
      {"a link to /dev/zero", [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }},
      {"a link to /proc/self/mem",
       [](const std::string& p) { return symlink("/proc/self/mem", p.c_str()) == 0; }},
      {"a sparse file one byte over 256 MB",
       [](const std::string& p) { return MakeSparse(p, (off_t{256} << 20) + 1); }},
      {"a sparse file of 8 GB", [](const std::string& p) { return MakeSparse(p, off_t{8} << 30); }},
  };
  if (geteuid() != 0) {  // root reads every file whatever its permissions
    files.push_back({"a file without read permission", [](const std::string& p) {
                       return WriteFile(p, "[МягкаяР]\r\nЗахар\r\n"_cp) && chmod(p.c_str(), 0) == 0;
                     }});
  }
  return files;
}

TEST(HostStartUp, AnUnreadableFileLeavesTheBuiltinDictionaryInForceAndIsReported) {
  for (const UnreadableFile& file : UnreadableFiles()) {
    SCOPED_TRACE(file.what);
    TempFolder folder, current;
    ASSERT_TRUE(file.make(folder.File("zarvo_ua.dic")));
    const HostRun run = RunHost(folder, current, {"--start", ZARVO_SO_PATH});
    EXPECT_EQ(run.status, 0) << "2000: loading the library did not return";
    // Goes on to the next kind of file instead of ending the test, so one failure does not hide
    // the others, and the indexing below stays within the lines.
    if (run.lines.size() != 3u) {
      ADD_FAILURE() << run.lines.size() << " lines reported";
      continue;
    }
    EXPECT_EQ(run.lines[0], "Ігоря"_cp) << "the built-in dictionary is in force";
    EXPECT_EQ(run.lines[1], "1") << "one message, to the first callback registered";
    EXPECT_EQ(run.lines[2].rfind(kUnreadMessage, 0), 0u) << run.lines[2];
    EXPECT_NE(run.lines[2].find("zarvo_ua.dic"), std::string::npos) << run.lines[2];
  }
}

TEST(HostStartUp, SetDictionaryRefusesAnUnreadableFileAndKeepsTheDictionary) {
  for (const UnreadableFile& file : UnreadableFiles()) {
    SCOPED_TRACE(file.what);
    TempFolder folder, current, files;
    const std::string path = files.File("own.dic");
    ASSERT_TRUE(file.make(path));
    const HostRun run = RunHost(folder, current, {"--start", ZARVO_SO_PATH, path});
    EXPECT_EQ(run.status, 0) << "2000: SetDictionary did not return";
    if (run.lines.size() != 7u) {
      ADD_FAILURE() << run.lines.size() << " lines reported";
      continue;
    }
    EXPECT_EQ(run.lines[1], "0") << "a missing start-up file is no failure";
    EXPECT_EQ(run.lines[3], "0") << "ZARVO_DICTIONARY_NOT_LOADED";
    EXPECT_EQ(run.lines[4], "Ігоря"_cp) << "the dictionary in force stays";
    EXPECT_EQ(run.lines[5], "1");
    EXPECT_EQ(run.lines[6].rfind(kUnreadMessage, 0), 0u) << run.lines[6];
  }
}

// Another program removes the start-up file and puts it back, again and
// again, while the library reloads it: the library never writes it.
TEST(HostStartUp, NeverCreatesTheStartUpFileWhileOthersRemoveAndRecreateIt) {
  TempFolder folder, current;
  const std::string own = folder.File("own.dic");
  const std::string target = folder.File("zarvo_ua.dic");
  ASSERT_TRUE(WriteFile(own, "[МягкаяР]\r\nЗахар\r\n"_cp));
  std::atomic<bool> stop{false};
  std::atomic<long> created{0}, rounds{0};
  // Between here and join there must be no ASSERT: it would return early, and destroying a thread
  // that was not joined terminates the program.
  std::thread churn([&] {
    while (!stop.load()) {
      // link() fails with EEXIST only when someone else created the file.
      if (link(own.c_str(), target.c_str()) != 0 && errno == EEXIST) created++;
      unlink(target.c_str());
      rounds++;
    }
  });
  const HostRun run = RunHost(folder, current, {"--start", ZARVO_SO_PATH, "-", "2"});
  stop = true;
  churn.join();
  EXPECT_EQ(run.status, 0);
  // Guards against an empty success: without enough rounds of the other thread, zero files written
  // would prove nothing.
  EXPECT_GT(rounds.load(), 100);
  EXPECT_EQ(created.load(), 0) << "files the library wrote";
}

// Processes that all find the file missing create it at once: each reads the
// whole dictionary, whichever process wrote it, and no temporary file stays.
TEST_F(Dictionary, ProcessesCreatingTheFileAtOnceAllReadTheWholeDictionary) {
  const std::string path = folder_.File("race.dic");
  constexpr int kRounds = 300, kProcesses = 16;
  int failures = 0;
  for (int round = 0; round < kRounds; ++round) {
    unlink(path.c_str());
    // The gate that starts the processes together: read blocks while any write end is open and
    // gives 0 once the last one is closed. Each child therefore closes its inherited write end
    // first, or it would wait for itself.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        close(gate[1]);
        char go;
        while (read(gate[0], &go, 1) < 0 && errno == EINTR) {
        }
        const int32_t code = g_library.SetDictionary(path.c_str());
        // 1 means the file was not loaded, 2 that it was loaded without the «ігор» entry, as a
        // cut-off or empty file would be.
        _exit(code != 1 ? 1 : g_library.MaleGenitive("Ігор"_cp) != "Ігоря"_cp ? 2 : 0);
      }
      ASSERT_GT(pid, 0);
      children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);  // all start
    for (const pid_t pid : children) failures += WaitBounded(pid, 60) != 0;
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, &bytes));
    ASSERT_EQ(Sha256Hex(bytes), kBuiltinDictionarySha256) << "round " << round;
  }
  EXPECT_EQ(failures, 0) << "processes that loaded a cut-off or empty file, of "
                         << kRounds * kProcesses;
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    EXPECT_EQ(entry.path().filename(), "race.dic");
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace

int main(int argc, char** argv) {
  // The child modes are handled before GoogleTest starts, so a host process loads the library
  // itself and has no baseline dictionary set for it.
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "--start") == 0) return RunStartChild(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no library, so the names can be read even where it cannot be loaded.
  if (!GTEST_FLAG_GET(list_tests)) {
    if (!g_library.Open(ZARVO_SO_PATH)) {
      std::fprintf(stderr, "cannot load %s: %s\n", ZARVO_SO_PATH, dlerror());
      return 2;
    }
    // Taken before the next SetDictionary call replaces the start-up name, which
    // DefaultDictionaryIsNextToTheTestProgram checks later.
    g_initial_name = g_library.FileName();
    g_baseline_folder = new TempFolder;
    if (g_library.SetDictionary(BaselineFile().c_str()) != 1) return 2;
  }
  const int result = RUN_ALL_TESTS();
  delete g_baseline_folder;
  return result;
}
