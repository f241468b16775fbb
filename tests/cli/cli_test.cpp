// Runs the zarvo-ua tool as a user would and checks what it writes and the
// exit status it returns.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Starts the built command-line tool as a separate process and compares its exit status, standard
// output and standard error with fixed texts. The fixture gives a test its own temporary directory
// and a prepared environment; a run writes the input to a file there, starts the tool with its
// streams redirected, waits for it to end and only then reads the results back. The locale is
// state that the later runs of the same test share, so it has to be chosen before the run it is
// meant for. The legacy fixture puts the legacy rule set in front of the arguments, while the
// plain one leaves the tool at its default. Most expectations are exact bytes, so a change of
// wording, spacing or line ends in the tool shows up here.
extern char** environ;

namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The exit statuses the tool promises to its callers. A batch returns the input error after
// finishing its other lines, so a status of 1 does not mean that the output is empty. A mismatch
// found by the sex check is only a message and leaves the status at 0.
constexpr int kOk = 0;
constexpr int kInputError = 1;
constexpr int kUsageError = 2;
constexpr int kFileError = 3;

struct Outcome {
  // Stays -1 when the tool could not be started. None of the four expected statuses has that
  // value, so such a run cannot pass for a finished one.
  int status = -1;
  // Filled from the file in the test directory. It stays empty when the caller of Run named an
  // output path of its own, because such a path may be a device that is not meant to be read back.
  std::string out;
  std::string err;
};

// Reads the bytes as they are, so CR LF, Windows-1251 and broken UTF-8 reach the comparisons
// unchanged. A file that cannot be opened gives an empty string and no failure of its own.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at LF only: a CR stays at the end of its line. A final LF adds no empty line, so "a\n\n"
// gives two lines, "a" and an empty one, and an empty text gives none. The tests count rows of
// output on this basis.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Turns the wait status into one number the way a shell does: the exit status of a normal end, or
// 128 plus the signal number, so a tool killed by signal 9 gives 137. A crash therefore differs
// from the statuses 0 to 3.
int WaitFor(pid_t pid) {
  int status = 0;
  // A signal that arrives in the test process interrupts the wait with EINTR although the tool
  // still runs, so the call is repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The tests run the tool in the English locale unless they choose
// another: its own messages are then English.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the name it has chosen over
    // the X characters in place.
    char pattern[] = "/tmp/zarvo-cli-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Set after the directory and before the test body, so a test that says nothing about the
    // locale gets English messages whatever the developer's own environment is.
    UseLocale({"LANG=en_US.UTF-8"});
  }

  // The environment of the tool: this one's, with the locale variables
  // replaced by the given ones ("LANG=uk_UA.UTF-8"; none: no locale set).
  void UseLocale(const std::vector<std::string>& variables) {
    // Starting from the process's environment again each time makes a second call replace the
    // first one's variables instead of adding to them. The change holds for the later runs of the
    // test.
    environment_.clear();
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry = *e;
      // The equals sign belongs to each prefix: "LANG=" does not match an entry for LANGUAGE,
      // which therefore has its own test. These are the variables taken out; other entries, such
      // as PATH, are passed on to the tool.
      const bool locale = entry.starts_with("LANG=") || entry.starts_with("LC_ALL=") ||
                          entry.starts_with("LC_MESSAGES=") || entry.starts_with("LANGUAGE=");
      if (!locale) environment_.emplace_back(entry);
    }
    environment_.insert(environment_.end(), variables.begin(), variables.end());
  }
  // Removes the whole tree, so files a test makes in its directory need no cleaning up of their
  // own, including the FIFO and the sparse file.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Only joins the text and does not look at the disk, so it also names files that must not exist.
  // An empty name gives the directory itself with a slash at its end, which one dictionary test
  // relies on.
  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    // The stream is a temporary that ends with this statement, so the bytes are flushed and the
    // file is closed before the path is returned and a tool can be started on it. An older file of
    // that name is overwritten.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Runs the tool with input on standard input; standard output goes to
  // out_path (a file of the test directory unless given).
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
              std::string out_path = "") const {
    // The input goes through a file rather than a pipe. With files on all three streams neither
    // side can block on a full pipe, so the test may simply wait for the tool and read afterwards,
    // however long the texts are. The files have the same names in each run and are overwritten by
    // the next; only the strings in the returned outcome last.
    const std::string in_path = WriteFile("stdin", input);
    // Remembered before the default is filled in, since out_path is no longer empty afterwards and
    // could not tell whether the caller had chosen it.
    const bool own_out = out_path.empty();
    if (own_out) out_path = PathOf("stdout");
    const std::string err_path = PathOf("stderr");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Outcome outcome;
    pid_t pid = 0;
    // Both arrays hold pointers into args and environment_, not copies, so neither vector may
    // change until posix_spawn has returned.
    std::vector<char*> argv = Argv(args);
    std::vector<char*> envp = Envp();
    const int spawned = posix_spawn(&pid, ZARVO_CLI_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and does not report through errno. The failure
    // is recorded here and the outcome goes back with status -1, which lets the caller's own
    // checks run and fail too.
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << ZARVO_CLI_PATH;
      return outcome;
    }
    // The wait comes before the files are read: only after the tool has ended is all its output in
    // them.
    outcome.status = WaitFor(pid);
    if (own_out) outcome.out = ReadFile(out_path);
    outcome.err = ReadFile(err_path);
    return outcome;
  }

  // Runs the tool with standard error on a pseudo-terminal; outcome.err is
  // what the terminal received.
  Outcome RunWithTerminal(const std::vector<std::string>& args, const std::string& input) const {
    Outcome outcome;
    // The test keeps the master side and the tool opens the other side by its name as standard
    // error. O_NOCTTY keeps the terminal from becoming the controlling terminal of the test
    // process. The other side can be opened only after grantpt and unlockpt.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      ADD_FAILURE() << "no pseudo-terminal";
      return outcome;
    }
    // Copied into a string at once, since ptsname returns a pointer to a buffer that a later call
    // may overwrite.
    const std::string terminal = ptsname(master);
    const std::string in_path = WriteFile("stdin", input);
    // Only standard error is a terminal; standard output is a file as in Run. What the tool does
    // differently here thus comes from standard error alone.
    const std::string out_path = PathOf("stdout");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, terminal.c_str(), O_RDWR | O_NOCTTY, 0);
    pid_t pid = 0;
    std::vector<char*> argv = Argv(args);
    std::vector<char*> envp = Envp();
    const int spawned = posix_spawn(&pid, ZARVO_CLI_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      close(master);
      ADD_FAILURE() << "cannot start " << ZARVO_CLI_PATH;
      return outcome;
    }
    // Read until the tool has closed its end (read then fails with EIO).
    char buffer[4096];
    // Reading has to go on while the tool runs, and before the wait: a terminal buffers only a
    // limited amount, and a tool blocked on writing to it would not end. The test process never
    // opens the other side itself, as that open end would keep read from failing once the tool has
    // gone.
    for (;;) {
      pollfd p{master, POLLIN, 0};
      // Gives up reading after 20 seconds without any output; an error of poll ends the loop in
      // the same way.
      if (poll(&p, 1, 20000) <= 0) break;
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      outcome.err.append(buffer, static_cast<std::size_t>(n));
    }
    outcome.status = WaitFor(pid);
    close(master);
    outcome.out = ReadFile(out_path);
    return outcome;
  }

 private:
  // The pointers lead into environment_ and are good only until the next UseLocale. The null
  // pointer at the end marks the end of the list for posix_spawn. The const_cast serves the
  // parameter type, which takes pointers to non-const characters.
  std::vector<char*> Envp() const {
    std::vector<char*> envp;
    for (const auto& e : environment_) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    return envp;
  }

  // The first entry is the name the program sees as its own, not the path it is started from; the
  // path goes to posix_spawn separately. Empty strings in args stay arguments of their own, which
  // the requests with an empty surname or patronymic need.
  static std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("zarvo-ua"));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
  }

  std::string dir_;
  // Complete "NAME=value" entries, owned here for as long as Envp's pointers are in use.
  std::vector<std::string> environment_;
};

// The tests of the legacy forms run with "--rules legacy" in front: the
// rules of the first releases, which the tool gives when asked for them.
class LegacyCliTest : public CliTest {
 protected:
  // Hides the base method and does not override it, since that one is not virtual: the class of
  // the fixture decides which is called. The arguments are taken by value, so the insertion leaves
  // the caller's list alone and the failure traces show the request without the added option.
  Outcome Run(std::vector<std::string> args, const std::string& input = "",
              std::string out_path = "") const {
    // In front and not at the end. After a "--" the option would be read as text, as in the
    // request {"sex", "--", "-вна"}, and behind a final "--case" it would be taken for the missing
    // value, so that the error under test would not occur.
    args.insert(args.begin(), {"--rules", "legacy"});
    return CliTest::Run(args, input, std::move(out_path));
  }
  Outcome RunWithTerminal(std::vector<std::string> args, const std::string& input) const {
    args.insert(args.begin(), {"--rules", "legacy"});
    return CliTest::RunWithTerminal(args, input);
  }
};

// --- One request, one case ----------------------------------------------------

struct DeclineCase {
  // The arguments after the program name and, in the legacy fixture, after the rule set option
  // that Run adds.
  std::vector<std::string> args;
  // Without the final line feed, which the tests add when comparing. Line feeds inside the text
  // are allowed, as the split into three labelled lines shows.
  std::string expected;
};

// Runs through the ways of writing one request: the case as number, name or short form, the name
// as one text or in parts, the sex found or given, and options on either side of the command.
// Several rows expect the same result on purpose, so a difference points to the reading of the
// arguments and not to the declension.
TEST_F(LegacyCliTest, DeclinesIntoOneCase) {
  const DeclineCase cases[] = {
      // A full name as one text, the sex found from the patronymic.
      {{"name", "Коваленко Петро Іванович", "--case", "3"}, "Коваленку Петру Івановичу"},
      {{"name", "Коваленко Петро Іванович", "--case", "2"}, "Коваленка Петра Івановича"},
      {{"name", "Шевченко Тарас Григорович", "-c", "5"}, "Шевченком Тарасом Григоровичем"},
      // Case names, in English and Ukrainian, letter case ignored; -c3 and --case=3.
      {{"name", "Коваленко Петро Іванович", "--case", "genitive"}, "Коваленка Петра Івановича"},
      {{"name", "Коваленко Петро Іванович", "--case", "Родовий"}, "Коваленка Петра Івановича"},
      {{"name", "Коваленко Петро Іванович", "--case", "DAT"}, "Коваленку Петру Івановичу"},
      {{"name", "Коваленко Петро Іванович", "-c3"}, "Коваленку Петру Івановичу"},
      {{"name", "Коваленко Петро Іванович", "--case=3"}, "Коваленку Петру Івановичу"},
      // Options before the command and the text.
      {{"-c", "3", "name", "Коваленко Петро Іванович"}, "Коваленку Петру Івановичу"},
      // Three parts, and parts with an empty surname.
      {{"name", "Коваленко", "Петро", "Іванович", "-c", "3"}, "Коваленку Петру Івановичу"},
      {{"name", "", "Петро", "Іванович", "-c", "2"}, "Петра Івановича"},
      // Feminine: found from the patronymic, and given.
      {{"name", "Коваленко Олена Петрівна", "-c", "3"}, "Коваленко Олені Петрівні"},
      {{"name", "Коваленко Олена Петрівна", "--sex", "f", "-c", "3"}, "Коваленко Олені Петрівні"},
      {{"name", "Коваленко Олена Іванівна", "-c", "instrumental"}, "Коваленко Оленою Іванівною"},
      // The given sex decides when there is no patronymic, in either alphabet.
      {{"name", "Коваленко", "Петро", "--sex", "m", "-c", "3"}, "Коваленку Петру"},
      {{"name", "Коваленко", "Петро", "--sex", "м", "-c", "3"}, "Коваленку Петру"},
      {{"name", "Коваленко Олена", "--sex", "ж", "-c", "3"}, "Коваленко Олені"},
      // Job titles and departments.
      {{"title", "начальник відділу кадрів", "--office", "відділ кадрів", "--case", "3"},
       "начальнику відділу кадрів"},
      {{"title", "начальник", "відділу", "кадрів", "-o", "відділ кадрів", "-c", "3"},
       "начальнику відділу кадрів"},
      {{"title", "Директор", "-c", "3"}, "директору"},
      {{"office", "відділ кадрів", "-c", "2"}, "відділу кадрів"},
      {{"office", "Відділ кадрів", "-c", "1"}, "відділ кадрів"},
      // Text that begins with a hyphen after "--".
      {{"sex", "--", "-вна"}, "ж"},
  };
  for (const auto& c : cases) {
    // Names the arguments in each failure message; without it a failure in the loop would not tell
    // which row it belongs to.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected + "\n");
    EXPECT_THAT(r.err, IsEmpty());
  }
}

// --- All seven cases ---------------------------------------------------------

TEST_F(LegacyCliTest, ShowsAllSevenCasesAsAnAlignedTable) {
  // A request without a case option has to give the same table as one with --all, so both go
  // through the same checks.
  for (const auto& args : {std::vector<std::string>{"name", "Коваленко Петро Іванович", "--all"},
                           std::vector<std::string>{"name", "Коваленко Петро Іванович"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    // An assertion that ends the test, as does the one on the number of rows: the fixed indexes
    // below would reach past the end of a shorter list.
    ASSERT_EQ(r.status, kOk);
    EXPECT_THAT(r.err, IsEmpty());
    const std::vector<std::string> rows = Lines(r.out);
    ASSERT_EQ(rows.size(), 7u);
    const char* const names[] = {"називний", "родовий", "давальний", "знахідний",
                                 "орудний",  "місцевий", "кличний"};
    const char* const english[] = {"nominative", "genitive", "dative", "accusative",
                                   "instrumental", "locative", "vocative"};
    for (int i = 0; i < 7; ++i) {
      // The row begins with the case number, two blanks and the Ukrainian case name, even in the
      // English locale; the English name follows further on. Index 2 therefore stands for case 3
      // and must start with "3  давальний".
      EXPECT_THAT(rows[i], StartsWith(std::to_string(i + 1) + "  " + names[i]));
      EXPECT_THAT(rows[i], HasSubstr(english[i]));
    }
    EXPECT_THAT(rows[0], EndsWith("Коваленко Петро Іванович"));
    EXPECT_THAT(rows[1], EndsWith("Коваленка Петра Івановича"));
    EXPECT_THAT(rows[2], EndsWith("Коваленку Петру Івановичу"));
    EXPECT_THAT(rows[4], EndsWith("Коваленком Петром Івановичем"));
    // The declined names start in the same character column in every row.
    auto column = [](const std::string& row, const std::string& result) {
      // Searches from the end because the declined text is the last thing in the row; what remains
      // in front is the padded part to be measured.
      const std::string before = row.substr(0, row.rfind(result));
      std::size_t characters = 0;
      // Counts characters, not bytes: a UTF-8 continuation byte has 10 as its top two bits and is
      // skipped. "П" is D0 9F, of which only D0 counts. Byte offsets would differ even in an
      // aligned table, because "називний" takes 16 bytes while "орудний" with one blank of padding
      // takes 15.
      for (const char c : before) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      return characters;
    };
    // Compares rows whose case names differ in length, where missing padding would show. The
    // absolute column is left open, so the table may become wider without breaking the test.
    EXPECT_EQ(column(rows[0], "Коваленко Петро Іванович"), column(rows[4], "Коваленком Петром Івановичем"));
    EXPECT_EQ(column(rows[1], "Коваленка Петра Івановича"), column(rows[2], "Коваленку Петру Івановичу"));
  }
}

// The department is given beside the title that contains it. It must stay as it is in all checked
// rows while the first word is declined.
TEST_F(LegacyCliTest, ShowsAllSevenCasesOfAJobTitleWithItsDepartment) {
  const Outcome r = Run({"title", "начальник відділу кадрів", "--office", "відділ кадрів"});
  ASSERT_EQ(r.status, kOk);
  const std::vector<std::string> rows = Lines(r.out);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_THAT(rows[0], EndsWith("начальник відділу кадрів"));
  EXPECT_THAT(rows[2], EndsWith("начальнику відділу кадрів"));
  EXPECT_THAT(rows[4], EndsWith("начальником відділу кадрів"));
}

// --- Split and sex -------------------------------------------------------------

// Norm keeps a word without Cyrillic letters as written and says so; a
// look-alike Latin letter inside a Cyrillic word is read as Cyrillic.
TEST_F(CliTest, WordsWithoutCyrillicLettersAreKeptAndReported) {
  // All three words are Latin, so nothing is declined and the text comes back with status 0; the
  // sex is given because these words cannot show it. The message is a notice and not an error.
  Outcome r = Run({"name", "Kovalenko Petro Ivanovych", "-s", "m", "-c", "2"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Kovalenko Petro Ivanovych\n");
  EXPECT_THAT(r.err, HasSubstr("without Cyrillic letters"));
  r = Run({"batch", "name", "-c", "2"}, "Smith Іван Петрович\nCмирнов Oлег\n");
  EXPECT_EQ(r.out, "Smith Івана Петровича\nСмирнова Олега\n");
  EXPECT_THAT(r.err, HasSubstr(":1: \"Smith Іван Петрович\""));
  // The second line, with its Latin look-alikes, is declined without a notice: only words with no
  // Cyrillic letter at all are reported.
  EXPECT_THAT(r.err, Not(HasSubstr(":2:")));
  r = Run({"name", "Kovalenko Petro Ivanovych", "-s", "m", "-c", "2", "--quiet"});
  EXPECT_EQ(r.err, "");
}

// With SIGPIPE ignored (as some service managers start programs), a batch
// whose reader has gone ends at its first failed write with status 3
// instead of reading its endless input. Bounded: timeout ends a run that
// does not stop (status 124).
TEST(CliPipe, AClosedOutputEndsTheBatchAtOnce) {
  // With the signal ignored, which a started program inherits, a write to the closed pipe returns
  // an error instead of killing the tool. "head" leaves after one line while "yes" never stops, so
  // only the tool's own check of its writes can end the run. PIPESTATUS[1] is the status of the
  // second command of the pipeline, timeout, which passes on the tool's status unless the time
  // runs out.
  const std::string command =
      std::string("trap '' PIPE; yes 'Коваленко Петро Іванович' | timeout 20 ") + ZARVO_CLI_PATH +
      " batch name -c 2 2>/dev/null | head -n 1 >/dev/null; exit ${PIPESTATUS[1]}";
  // PIPESTATUS belongs to bash, whereas std::system uses the system's plain shell. The command is
  // therefore written to a script that bash runs, which also avoids quoting it a second time.
  const std::string script = ::testing::TempDir() + "zarvo_closed_pipe.sh";
  std::ofstream(script) << command << "\n";
  const int status = std::system(("bash " + script).c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

// The labels are padded so that the values line up. A missing part keeps its label and the blanks
// behind it, so the output has three lines for a single word too.
TEST_F(CliTest, SplitsAFullName) {
  Outcome r = Run({"split", "Коваленко Петро Іванович"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "surname:     Коваленко\nfirst name:  Петро\npatronymic:  Іванович\n");

  // Words beyond the second belong to the patronymic; missing parts stay empty.
  r = Run({"split", "Коваленко Петро Іванович молодший"});
  EXPECT_THAT(r.out, HasSubstr("patronymic:  Іванович молодший\n"));
  r = Run({"split", "Коваленко"});
  EXPECT_EQ(r.out, "surname:     Коваленко\nfirst name:  \npatronymic:  \n");
}

TEST_F(CliTest, SplitsAnyOrderAndTellsIt) {
  Outcome r = Run({"split", "--order", "Тарас Григорович Шевченко"});
  EXPECT_EQ(r.status, kOk);
  // The last line codes the order of the input: S for the surname, F for the first name, P for the
  // patronymic, with a small f or p for an initial. "Павлова О.Є." gives Sfp, and its two initials
  // are separated although no blank stands between them.
  EXPECT_EQ(r.out,
            "surname:     Шевченко\nfirst name:  Тарас\npatronymic:  Григорович\norder:       FPS\n");
  r = Run({"split", "--order", "Павлова О.Є."});
  EXPECT_EQ(r.out, "surname:     Павлова\nfirst name:  О.\npatronymic:  Є.\norder:       Sfp\n");
  // Legacy cuts at the blanks.
  r = Run({"split", "--order", "--rules", "legacy", "Тарас Шевченко"});
  EXPECT_EQ(r.out, "surname:     Тарас\nfirst name:  Шевченко\npatronymic:  \norder:       SF\n");
  r = Run({"batch", "split", "--order"}, "Тарас Шевченко\nПавлова О. Є.\n");
  // In a batch the order is the fourth field. A missing patronymic leaves its field empty, hence
  // the two TABs before FS, and the order stays in the same column.
  EXPECT_EQ(r.out, "Шевченко\tТарас\t\tFS\nПавлова\tО.\tЄ.\tSfp\n");
}

TEST_F(CliTest, DeclinesAnyOrderAndInitialsWithTheSexOfTheSurname) {
  // The result keeps the order of the words as given and leaves initials as they are. With
  // --variants whole names are joined by "|", not word by word, so each piece can be used alone.
  // "Шевчук" fits either sex, and the sex command answers "-" with status 0.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"name", "Тарас Григорович Шевченко", "-c", "2"}, "Тараса Григоровича Шевченка\n"},
      {{"name", "Павлова О. Є.", "-c", "3"}, "Павловій О. Є.\n"},
      {{"name", "О. Є. Павлова", "-c", "5"}, "О. Є. Павловою\n"},
      {{"sex", "Павлова О. Є."}, "ж\n"},
      {{"sex", "Шевчук"}, "-\n"},
      {{"name", "Коваленко Петро", "-c", "3", "--variants"}, "Коваленку Петру|Коваленкові Петрові\n"},
      {{"name", "Коваленко", "Оля", "", "-c", "7", "--variants"}, "Коваленко Олю|Коваленко Оле\n"},
  };
  for (const auto& [args, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, expected);
  }
  const Outcome r = Run({"batch", "name", "-c", "6", "--variants"}, "Коваль Андрій\n");
  EXPECT_EQ(r.out, "Ковалеві Андрієві|Ковалю Андрію\n");
}

// For this command an unknown sex is a valid answer: "Петро" gives "-" and status 0. The name
// command treats the same lack of a patronymic as an input error.
TEST_F(LegacyCliTest, TellsTheSexFromThePatronymic) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"sex", "Іванович"}, "м"},
      {{"sex", "Петрівна"}, "ж"},
      {{"sex", "Коваленко Петро Іванович"}, "м"},
      {{"sex", "Коваленко", "Олена", "Петрівна"}, "ж"},
      {{"sex", "Мамед огли"}, "м"},
      {{"sex", "Петро"}, "-"},
  };
  for (const auto& [args, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, expected + "\n");
  }
}

// --- The sex check and the messages of the rules ------------------------------

// The tool reports the check in its own words; the rules' own (Russian)
// message comes only with --diagnostics, byte for byte as the library
// gives it.
TEST_F(LegacyCliTest, SexCheckReportsAMismatchOnStandardErrorAndUsesThePatronymic) {
  // The sex of the patronymic wins over the given one: f is given, Іванович is masculine, and the
  // result is the masculine dative. The run still counts as a success. The comparison of the whole
  // of standard error also shows that the rules' own message stays away.
  Outcome r = Run({"name", "Коваленко Петро Іванович", "--sex", "f", "--check-sex", "-c", "3"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленку Петру Івановичу\n");
  EXPECT_EQ(r.err,
            "zarvo-ua: \"Коваленко Петро Іванович\": the given sex ж does not match the patronymic; "
            "declined as м\n");

  r = Run({"name", "Коваленко Петро Іванович", "--sex", "f", "--check-sex", "-c", "3", "--diagnostics"});
  EXPECT_EQ(r.out, "Коваленку Петру Івановичу\n");
  EXPECT_THAT(r.err, HasSubstr("the given sex ж does not match"));
  EXPECT_THAT(r.err,
              HasSubstr("zarvo-ua: Неверно указан пол: ж. У Коваленко Петро Іванович. Правильный пол: м\n"));
}

TEST_F(LegacyCliTest, SexCheckReportsAPatronymicWithoutSexAndKeepsTheGivenSex) {
  // The third part is given but empty, so the name is built with a blank at its end, and that
  // blank appears inside the quotes of the message. With nothing to check against, the given sex
  // is used and the status stays 0.
  Outcome r = Run({"name", "Коваленко", "Петро", "", "--sex", "m", "--check-sex", "-c", "3"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленку Петру\n");
  EXPECT_EQ(r.err,
            "zarvo-ua: \"Коваленко Петро \": the sex is not checked (no patronymic to tell the sex "
            "from); declined as м\n");

  r = Run({"name", "Коваленко", "Петро", "", "--sex", "m", "--check-sex", "-c", "3", "--diagnostics"});
  EXPECT_EQ(r.out, "Коваленку Петру\n");
  EXPECT_THAT(r.err, HasSubstr("zarvo-ua: Невозможно определить пол"));
  EXPECT_THAT(r.err, HasSubstr("Коваленко Петро "));
}

TEST_F(LegacyCliTest, SexCheckIsSilentWhenTheSexAgrees) {
  // The capital M also shows that the letter case of the sex does not matter.
  const Outcome r = Run({"name", "Коваленко Петро Іванович", "--sex", "M", "--check-sex", "-c", "2"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленка Петра Івановича\n");
  EXPECT_THAT(r.err, IsEmpty());
}

TEST_F(LegacyCliTest, WordRuleMessagesGoToStandardErrorOnlyWhenAskedFor) {
  // Without the check the given sex is used even against the patronymic; the
  // rules then cannot place the feminine «Петро» and say so.
  Outcome r = Run({"name", "Коваленко Петро Іванович", "--sex", "female", "-c", "3", "--diagnostics"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленко Петро Івановичі\n");
  // The exclamation mark starts a message that comes from the rules themselves. Another test below
  // looks for the same mark to prove that such messages are absent.
  EXPECT_THAT(r.err, StartsWith("zarvo-ua: !"));
  EXPECT_THAT(r.err, HasSubstr("петро"));

  r = Run({"name", "Коваленко Петро Іванович", "--sex", "female", "-c", "3"});
  EXPECT_EQ(r.out, "Коваленко Петро Івановичі\n");
  EXPECT_THAT(r.err, IsEmpty());
  // --quiet wins over --diagnostics.
  r = Run({"name", "Коваленко Петро Іванович", "--sex", "female", "-c", "3", "--diagnostics", "-q"});
  EXPECT_THAT(r.err, IsEmpty());
}

// All seven cases are declined with the same wrong sex, yet the mismatch is reported once and not
// seven times. The text of the standard error output is added to a failure so that repeated lines
// can be seen.
TEST_F(LegacyCliTest, AllCasesShowEachMessageOnce) {
  const Outcome r = Run({"name", "Коваленко Петро Іванович", "--sex", "f", "--check-sex", "--all"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(Lines(r.out).size(), 7u);
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
}

// Silences only the message: the check still corrects the sex, and the result is the masculine
// form as without -q.
TEST_F(LegacyCliTest, QuietDropsTheMessages) {
  const Outcome r = Run({"name", "Коваленко Петро Іванович", "--sex", "f", "--check-sex", "-c", "3", "-q"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленку Петру Івановичу\n");
  EXPECT_THAT(r.err, IsEmpty());
}

// --- Batch ----------------------------------------------------------------------

struct BatchCase {
  // Unlike DeclineCase, input and expected here are the complete streams with every line end
  // written out, because the line ends are part of what is tested.
  std::vector<std::string> args;
  std::string input;
  std::string expected;
};

// Each case, run by run, succeeds with its output and no message.
template <typename RunCase>
void ExpectOutputs(const std::vector<BatchCase>& cases, RunCase run) {
  // The caller passes in the way to run a case, since Run is a protected member that a free
  // function cannot call. It also settles the rule set: a lambda made in a legacy test calls the
  // Run that adds the option, one in a plain test the base version.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = run(c);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected);
    EXPECT_THAT(r.err, IsEmpty());
  }
}

TEST_F(LegacyCliTest, BatchFromStandardInputWritesOneResultALine) {
  const std::string input =
      "Коваленко Петро Іванович\n"
      "\n"
      "Шевченко Тарас Григорович\r\n"       // CR LF line end
      "Коваленко\tОлена\tПетрівна\n"         // parts separated by TABs
      "   \n"                                 // blanks only
      "Коваленко Олена Петрівна";             // no end at the last line
  const Outcome r = Run({"batch", "name", "--case", "3"}, input);
  EXPECT_EQ(r.status, kOk);
  // Each input line gives exactly one output line, so line n of the result belongs to line n of
  // the input. For this reason the empty line and the one with blanks only come out empty instead
  // of being dropped. Output lines end in LF even where the input had CR LF, and the last line
  // gets an end it did not have.
  EXPECT_EQ(r.out,
            "Коваленку Петру Івановичу\n"
            "\n"
            "Шевченку Тарасу Григоровичу\n"
            "Коваленко Олені Петрівні\n"
            "\n"
            "Коваленко Олені Петрівні\n");
  EXPECT_THAT(r.err, IsEmpty());
}

TEST_F(LegacyCliTest, BatchFromFilesInTurn) {
  // The file begins with a UTF-8 byte order mark, which must not become part of the first surname;
  // the expected output starts without it.
  const std::string first = WriteFile("first.txt", "\xEF\xBB\xBF" "Коваленко Петро Іванович\n\nШевченко Тарас Григорович\n");
  const std::string second = WriteFile("second.txt", "Коваленко Олена Петрівна\n");
  const Outcome r = Run({"batch", "name", "-c", "2", first, second});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out,
            "Коваленка Петра Івановича\n"
            "\n"
            "Шевченка Тараса Григоровича\n"
            "Коваленко Олени Петрівни\n");
  EXPECT_THAT(r.err, IsEmpty());

  // "-" stands for standard input between files.
  const Outcome mixed = Run({"batch", "name", "-c", "2", second, "-"}, "Коваленко Петро Іванович\n");
  // The output follows the order of the arguments, with standard input read at the place where "-"
  // stands.
  EXPECT_EQ(mixed.out, "Коваленко Олени Петрівни\nКоваленка Петра Івановича\n");
}

// A title line may carry its department in a second TAB-separated field, while --office gives one
// department for all the lines. The split writes three fields for a single word too, so
// "Коваленко" is followed by two TABs.
TEST_F(LegacyCliTest, BatchOfTheOtherKinds) {
  const std::vector<BatchCase> cases = {
      {{"batch", "title", "-c", "3"},
       "начальник відділу кадрів\tвідділ кадрів\nдиректор\n",
       "начальнику відділу кадрів\nдиректору\n"},
      {{"batch", "title", "-c", "3", "--office", "відділ кадрів"},
       "начальник відділу кадрів\n",
       "начальнику відділу кадрів\n"},
      {{"batch", "office", "-c", "2"}, "відділ кадрів\n\n", "відділу кадрів\n\n"},
      {{"batch", "split"},
       "Коваленко Петро Іванович\nКоваленко\n",
       "Коваленко\tПетро\tІванович\nКоваленко\t\t\n"},
      {{"batch", "sex"}, "Іванович\nПетрівна\nПетро\n\n", "м\nж\n-\n\n"},
  };
  ExpectOutputs(cases, [&](const BatchCase& c) { return Run(c.args, c.input); });
}

TEST_F(LegacyCliTest, BatchAllCasesGivesSevenTabSeparatedResults) {
  const Outcome r = Run({"batch", "name", "--all"}, "Коваленко Петро Іванович\n");
  EXPECT_EQ(r.status, kOk);
  // All seven results stand on one line in the order of the case numbers, separated by TABs,
  // without the case names that the single request shows. The number of columns is thus fixed for
  // a program that reads them.
  EXPECT_EQ(r.out,
            "Коваленко Петро Іванович\tКоваленка Петра Івановича\tКоваленку Петру Івановичу\t"
            "Коваленка Петра Івановича\tКоваленком Петром Івановичем\tКоваленкові Петрові Івановичеві\t"
            "Коваленку Петру Івановиче\n");
}

TEST_F(LegacyCliTest, BatchReportsBadLinesByNumberAndGoesOn) {
  const std::string input =
      "Коваленко Петро Іванович\n"
      "Ковал中 Петро Іванович\n"       // no Windows-1251 form
      "Коваленко Петро\n"               // no patronymic: sex not found
      "Шевченко \xFF Григорович\n"      // not UTF-8
      "a\tb\tc\td\n"                    // too many fields
      "Шевченко Тарас Григорович\n";
  const std::string file = WriteFile("names.txt", input);
  const Outcome r = Run({"batch", "name", "-c", "3", file});
  // One bad line is enough for the input error, even though the lines after it are still declined.
  EXPECT_EQ(r.status, kInputError);
  // Every line gives a line; bad lines come back unchanged.
  EXPECT_EQ(r.out,
            "Коваленку Петру Івановичу\n"
            "Ковал中 Петро Іванович\n"
            "Коваленко Петро\n"
            "Шевченко \xFF Григорович\n"
            "a\tb\tc\td\n"
            "Шевченку Тарасу Григоровичу\n");
  // Positions count characters from 1: "Ковал" has five letters, so "中" is character 6. The file
  // name and line number come first, as in a compiler's messages.
  EXPECT_THAT(r.err, HasSubstr(file + ":2: \"中\" (U+4E2D) at character 6 has no Windows-1251 form"));
  EXPECT_THAT(r.err, HasSubstr(file + ":3: no patronymic to tell the sex from"));
  // The count goes on in characters until the broken byte: eight letters and a blank come first,
  // which makes it character 10, although it is byte 18.
  EXPECT_THAT(r.err, HasSubstr(file + ":4: byte 0xFF at character 10 is not valid UTF-8"));
  EXPECT_THAT(r.err, HasSubstr(file + ":5: more than three TAB-separated fields"));
  // The good lines at both ends must not be mentioned; a message for the last one would mean that
  // an earlier error had been carried along.
  EXPECT_THAT(r.err, Not(HasSubstr(":1:")));
  EXPECT_THAT(r.err, Not(HasSubstr(":6:")));
  EXPECT_THAT(r.err, HasSubstr("4 lines were written out unchanged"));
}

// A text longer than ZARVO_MAX_TEXT_BYTES (1 MiB), as the UTF-8 functions
// refuse it: a batch line comes back unchanged with the reason (Linux
// passes no argument that long); a line of exactly 1 MiB is declined.
TEST_F(LegacyCliTest, TextsOverOneMebibyteAreRefused) {
  // The limit counts bytes. "заступник " takes 19 of them, nine letters of two bytes and a blank,
  // so 1048557 letters "x" fill the line to exactly 1048576. The next line adds a single byte and
  // is one too long.
  const std::string at_limit = "заступник " + std::string((1 << 20) - std::string("заступник ").size(), 'x');
  const std::string over = at_limit + "x";
  const Outcome r = Run({"batch", "title", "-c", "2"}, "директор\n" + over + "\n" + at_limit + "\n");
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("<stdin>:2: the text is longer than 1048576 bytes"));
  EXPECT_THAT(r.err, Not(HasSubstr(":3:")));
  // The limit holds for the input and not for the result: the declined third line is two bytes
  // longer than its input, since "заступника" has one more Cyrillic letter, and is still written
  // out.
  EXPECT_EQ(r.out, "директора\n" + over + "\nзаступника " + at_limit.substr(std::string("заступник ").size()) + "\n");
}

TEST_F(LegacyCliTest, BatchNamesStandardInputInItsMessages) {
  const Outcome r = Run({"batch", "name", "-c", "2"}, "Коваленко Петро Іванович\nКоваленко 😀 Іванович\n");
  EXPECT_EQ(r.status, kInputError);
  // The character lies beyond U+FFFF and must appear as one code point with five digits, not as
  // two surrogates.
  EXPECT_THAT(r.err, HasSubstr("<stdin>:2: \"😀\" (U+1F600)"));
}

TEST_F(LegacyCliTest, BatchSexCheckMessagesCarryTheLine) {
  const std::string input = "Коваленко Олена Петрівна\nКоваленко Петро Іванович\n";
  Outcome r = Run({"batch", "name", "-c", "3", "--sex", "f", "--check-sex"}, input);
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Коваленко Олені Петрівні\nКоваленку Петру Івановичу\n");
  EXPECT_EQ(r.err,
            "zarvo-ua: <stdin>:2: \"Коваленко Петро Іванович\": the given sex ж does not match the "
            "patronymic; declined as м\n");

  r = Run({"batch", "name", "-c", "3", "--sex", "f", "--check-sex", "--diagnostics"}, input);
  EXPECT_EQ(r.out, "Коваленко Олені Петрівні\nКоваленку Петру Івановичу\n");
  EXPECT_THAT(r.err, HasSubstr("zarvo-ua: <stdin>:2: Неверно указан пол: ж. У Коваленко Петро Іванович. "
                               "Правильный пол: м\n"));
}

TEST_F(LegacyCliTest, BatchLinesLongerThanTheReadBlock) {
  // A line that spans several read blocks comes through whole.
  std::string many;
  // "Петро " is 11 bytes, so the loop adds 220000 bytes to a single line.
  for (int i = 0; i < 20000; ++i) many += "Петро ";
  const Outcome r = Run({"batch", "split"}, "Коваленко " + many + "\nШевченко Тарас Григорович\n");
  ASSERT_EQ(r.status, kOk);
  const std::vector<std::string> rows = Lines(r.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], StartsWith("Коваленко\tПетро\tПетро Петро"));
  // The first blank turns into a TAB, as does the one after the first "Петро", which changes no
  // length; only the blank at the very end is dropped, hence the minus one. The size is therefore
  // 19 + 220000 - 1 = 220018 bytes, and a piece lost or doubled between two blocks would change
  // it.
  EXPECT_EQ(rows[0].size(), std::string("Коваленко\t").size() + many.size() - 1);
  EXPECT_EQ(rows[1], "Шевченко\tТарас\tГригорович");
}

TEST_F(LegacyCliTest, BatchShowsProgressOnlyOnATerminal) {
  std::string input;
  // Gives the progress display enough lines to appear. The expected output is built in the same
  // way, so the comparison also covers results written while progress is being shown.
  for (int i = 0; i < 5000; ++i) input += "Коваленко Петро Іванович\n";
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += "Коваленку Петру Івановичу\n";

  const Outcome on_terminal = RunWithTerminal({"batch", "name", "-c", "3"}, input);
  EXPECT_EQ(on_terminal.status, kOk);
  EXPECT_EQ(on_terminal.out, expected);
  EXPECT_THAT(on_terminal.err, HasSubstr("lines"));
  // A carriage return followed by the terminal's code for erasing to the end of the line. The
  // display has to end with it, or its rest would stay in front of the next shell prompt.
  EXPECT_THAT(on_terminal.err, EndsWith("\r\033[K"));  // the line is cleared at the end

  const Outcome to_file = Run({"batch", "name", "-c", "3"}, input);
  EXPECT_EQ(to_file.out, expected);
  // The same request with standard error in a file must leave no trace of progress, so logs stay
  // free of control codes.
  EXPECT_THAT(to_file.err, IsEmpty());
}

TEST_F(LegacyCliTest, BatchWithAMissingFile) {
  const std::string file = WriteFile("names.txt", "Коваленко Петро Іванович\n");
  // The missing file stands first on purpose: the next one is done only if the tool goes on after
  // the failure. The status still reports the file error at the end.
  const Outcome r = Run({"batch", "name", "-c", "3", PathOf("missing.txt"), file});
  EXPECT_EQ(r.status, kFileError);
  EXPECT_THAT(r.err, HasSubstr("cannot read '" + PathOf("missing.txt") + "'"));
  EXPECT_EQ(r.out, "Коваленку Петру Івановичу\n");  // the other file is still done
}

// --- Dictionary -------------------------------------------------------------------

TEST_F(LegacyCliTest, ReadsADictionaryFileWithoutWritingIt) {
  // Windows-1251: "[НеСклоняется]" CR LF "Коваленко" CR LF.
  const std::string dictionary =
      "[\xCD\xE5\xD1\xEA\xEB\xEE\xED\xFF\xE5\xF2\xF1\xFF]\r\n\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xEE\r\n";
  const std::string file = WriteFile("custom.dic", dictionary);
  const Outcome r = Run({"name", "Коваленко Петро Іванович", "-c", "3", "--dictionary", file});
  EXPECT_EQ(r.status, kOk);
  // The file lists the surname as not declined, so it stays in the nominative while the first name
  // and the patronymic take the dative. This proves that the given dictionary was used, not merely
  // accepted.
  EXPECT_EQ(r.out, "Коваленко Петру Івановичу\n");
  // Compares the bytes after the run, so a dictionary written back in another form or with
  // additions would be noticed.
  EXPECT_EQ(ReadFile(file), dictionary);

  // The built-in dictionary declines the surname.
  EXPECT_EQ(Run({"name", "Коваленко Петро Іванович", "-c", "3"}).out, "Коваленку Петру Івановичу\n");
}

TEST_F(LegacyCliTest, MissingDictionaryFileIsAnErrorAndIsNotCreated) {
  const std::string missing = PathOf("none.dic");
  Outcome r = Run({"name", "Коваленко Петро Іванович", "-c", "3", "-d", missing});
  EXPECT_EQ(r.status, kFileError);
  EXPECT_THAT(r.out, IsEmpty());
  EXPECT_THAT(r.err, HasSubstr("cannot read the dictionary '" + missing + "': no such file"));
  // Naming a file that does not exist must not leave a new dictionary behind, which would let the
  // same mistake pass unnoticed the next time.
  EXPECT_FALSE(std::filesystem::exists(missing));

  // PathOf with an empty name is the test directory itself. It exists, so the reason given has to
  // be different from that of a missing file.
  r = Run({"office", "відділ кадрів", "-c", "3", "-d", PathOf("")});
  EXPECT_EQ(r.status, kFileError);
  EXPECT_THAT(r.err, HasSubstr("it is a directory"));
}

// A FIFO, a device and a file over the 256 MB limit are refused at once with
// exit status 3, never waited for or read without end.
TEST_F(LegacyCliTest, RefusesAFifoADeviceAndAFileOverTheLimit) {
  const std::string fifo = PathOf("fifo.dic");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Should the tool wait on the FIFO, a writer that comes and goes after
  // 20 s lets it go on, and the test fails instead of hanging.
  std::atomic<bool> done{false};
  // The thread refers to fifo and done on the stack of this test, so it must be joined before they
  // go. No fatal assertion may stand between here and the join, because leaving the test early
  // would destroy a thread that is still joinable and end the whole program.
  std::thread release([&] {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Looks at the flag every 20 milliseconds, so in the normal case, where the tool refuses at
    // once, the thread ends almost immediately instead of after 20 seconds.
    while (!done.load() && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    while (!done.load()) {
      // Without O_NONBLOCK this open would itself wait for a reader. With it the call fails while
      // nobody reads and the loop tries again. When the tool does wait, the open succeeds and lets
      // it go on, and the close then gives it the end of the file.
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const Outcome from_fifo = Run({"name", "Коваленко Петро Іванович", "-c", "3", "-d", fifo});
  // Set as soon as the tool has returned and before the join, since both loops of the thread run
  // until they see it or the time is up.
  done = true;
  release.join();
  EXPECT_EQ(from_fifo.status, kFileError);
  EXPECT_THAT(from_fifo.err, HasSubstr("not a regular file"));

  // This device gives zeros without end, so a tool that read first and checked the size later
  // would not finish.
  const Outcome from_device = Run({"name", "Коваленко Петро Іванович", "-c", "3", "-d", "/dev/zero"});
  EXPECT_EQ(from_device.status, kFileError);
  EXPECT_THAT(from_device.err, HasSubstr("not a regular file"));

  // Sparse: no disk is used.
  const std::string large = WriteFile("large.dic", "");
  // The limit is 256 * 1048576 = 268435456 bytes, and the file is one byte larger, the smallest
  // size to be refused. The literal is widened to off_t before it is shifted and added to.
  ASSERT_EQ(truncate(large.c_str(), (off_t{256} << 20) + 1), 0);
  const Outcome from_large = Run({"name", "Коваленко Петро Іванович", "-c", "3", "-d", large});
  EXPECT_EQ(from_large.status, kFileError);
  EXPECT_THAT(from_large.err, HasSubstr("larger than the limit of 256 MB"));
  EXPECT_THAT(from_large.out, IsEmpty());
}

// --- Errors ---------------------------------------------------------------------

struct ErrorCase {
  std::vector<std::string> args;
  int status;
  // A part of the message that must occur; the tests check the program name in front of it
  // separately. Short entries leave the rest of the wording open.
  std::string message;
};

// A usage error is a request the tool cannot make sense of, while an input error is a well-formed
// request whose text cannot be processed. A text with "中" therefore gives status 1 and a case 8
// status 2. Positions in the messages are characters: in "Коваленко 😀 Іванович" nine letters and a
// blank make the emoji number 11.
TEST_F(LegacyCliTest, RefusesBadRequestsWithAMessageAndExitStatus) {
  const ErrorCase cases[] = {
      // Usage errors.
      {{"name", "Коваленко Петро Іванович", "--case", "8"}, kUsageError, "bad case '8': the case number is 1 to 7"},
      {{"name", "Коваленко Петро Іванович", "--case", "0"}, kUsageError, "bad case '0'"},
      {{"name", "Коваленко Петро Іванович", "--case", "-1"}, kUsageError, "bad case '-1'"},
      {{"name", "Коваленко Петро Іванович", "--case", "третій"}, kUsageError, "bad case 'третій'"},
      {{"name", "Коваленко Петро Іванович", "--case"}, kUsageError, "option --case needs a value"},
      {{"name", "Коваленко Петро Іванович", "-c", "2", "--all"}, kUsageError, "do not go together"},
      {{"name", "Коваленко Петро Іванович", "--bogus"}, kUsageError, "unknown option '--bogus'"},
      {{"name", "Коваленко Петро Іванович", "-x"}, kUsageError, "unknown option '-x'"},
      {{"name", "Коваленко Петро Іванович", "--all=yes"}, kUsageError, "option --all takes no value"},
      {{"name", "Коваленко Петро Іванович", "--sex", "x"}, kUsageError, "bad sex 'x'"},
      {{"name"}, kUsageError, "'name' needs a full name"},
      {{"title", "-c", "3"}, kUsageError, "'title' needs a job title"},
      {{"name", "a", "b", "c", "d"}, kUsageError, "up to three parts"},
      {{"decline", "Коваленко"}, kUsageError, "unknown command 'decline'"},
      {{"Коваленко Петро Іванович"}, kUsageError, "zarvo-ua name \"Коваленко Петро Іванович\""},
      {{"title", "директор", "--sex", "m"}, kUsageError, "option --sex does not apply to 'title'"},
      {{"split", "Коваленко", "-c", "2"}, kUsageError, "option -c does not apply to 'split'"},
      {{"batch"}, kUsageError, "batch needs the kind of its lines"},
      {{"batch", "people"}, kUsageError, "unknown batch kind 'people'"},
      {{"batch", "name"}, kUsageError, "'batch name' needs --case CASE or --all"},
      // Input errors.
      {{"name", "Ковал中 Петро Іванович", "-c", "3"}, kInputError,
       "the full name \"Ковал中 Петро Іванович\": \"中\" (U+4E2D) at character 6 has no Windows-1251 form"},
      {{"name", "Коваленко 😀 Іванович"}, kInputError, "\"😀\" (U+1F600) at character 11 has no Windows-1251 form"},
      {{"name", "Коваленко", "Петро", "Іван中"}, kInputError, "the patronymic \"Іван中\""},
      {{"title", "директор", "--office", "відділ 中"}, kInputError, "the department \"відділ 中\""},
      {{"sex", "Іван\xC3"}, kInputError, "the text: byte 0xC3 at character 5 is not valid UTF-8"},
      {{"split", "中"}, kInputError, "U+4E2D"},
      {{"name", "Коваленко Петро", "-c", "3"}, kInputError,
       "the full name \"Коваленко Петро\": no patronymic to tell the sex from; give the sex with --sex"},
      {{"name", "Коваленко Петро Петро", "-c", "3"}, kInputError,
       "cannot tell the sex from the patronymic \"Петро\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_THAT(r.err, AllOf(StartsWith("zarvo-ua: "), HasSubstr(c.message)));
    // A refused request writes nothing to standard output, so a script that captures it gets no
    // partial result.
    EXPECT_THAT(r.out, IsEmpty());
    // Only a wrong command line refers the user to the help text, which would not help with a name
    // that cannot be declined; the input errors are not held to it here.
    if (c.status == kUsageError) {
      EXPECT_THAT(r.err, HasSubstr("--help"));
    }
  }
}

// --- The rule set ----------------------------------------------------------------

using ErrorCaseList = std::vector<std::pair<std::vector<std::string>, std::string>>;

TEST_F(CliTest, RulesOptionTakesNormOrLegacy) {
  // The option may stand before the command or after the text, with a blank or an equals sign, in
  // any letter case. «Іванівна» is feminine under either rule set, so one expected answer serves
  // all rows.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--rules", "norm", "sex", "Іванівна"},
           {"--rules=legacy", "sex", "Іванівна"},
           {"sex", "Іванівна", "--rules", "LEGACY"},
           {"sex", "Іванівна", "--rules", "Norm"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, "ж\n");
    EXPECT_THAT(r.err, IsEmpty());
  }
  // Every command takes it, also those that the rule set does not change.
  EXPECT_EQ(Run({"split", "Коваленко Петро Іванович", "--rules", "legacy"}).status, kOk);
  // Runs a command whose result does not depend on the rules, only to show that the option is
  // accepted. The status is enough here.
  EXPECT_EQ(Run({"batch", "split", "--rules", "norm"}, "Коваленко Петро\n").status, kOk);

  const ErrorCaseList bad = {
      {{"--rules", "2019", "sex", "Іванівна"}, "bad rule set '2019': give norm or legacy"},
      {{"--rules=", "sex", "Іванівна"}, "bad rule set ''"},
      {{"sex", "Іванівна", "--rules"}, "option --rules needs a value"},
      {{"--rules", "правопис", "sex", "Іванівна"}, "bad rule set 'правопис'"},
  };
  // An empty value after the equals sign is a bad rule set, while a missing argument is a missing
  // value; the two give different messages.
  for (const auto& [args, message] : bad) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kUsageError);
    EXPECT_THAT(r.err, AllOf(StartsWith("zarvo-ua: "), HasSubstr(message)));
    EXPECT_THAT(r.out, IsEmpty());
  }
}

// Without --rules the tool declines by the 2019 orthography; --rules legacy
// gives the forms of the first releases byte for byte.
TEST_F(CliTest, NormIsTheDefaultAndLegacyKeepsItsForms) {
  const std::vector<std::vector<std::string>> requests = {
      {"name", "Шевченко Тарас Григорович", "-c", "7"},
      {"name", "Шевченко Тарас Григорович"},
      {"name", "Коваленко", "Олена", "Петрівна", "-c", "6"},
      {"title", "начальник відділу кадрів", "--office", "відділ кадрів", "-c", "5"},
      {"office", "Відділ кадрів", "-c", "6"},
      {"sex", "Грищенко Олег"},
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(::testing::PrintToString(request));
    std::vector<std::string> norm = request;
    norm.insert(norm.end(), {"--rules", "norm"});
    // Compares two runs with each other and not with fixed forms: the point is that the default
    // and the explicit choice agree in status, output and messages. The forms themselves are
    // checked in other tests.
    const Outcome by_default = Run(request), chosen = Run(norm);
    EXPECT_EQ(by_default.status, chosen.status);
    EXPECT_EQ(by_default.out, chosen.out);
    EXPECT_EQ(by_default.err, chosen.err);
  }
  const Outcome batch_default = Run({"batch", "name", "-a"}, "Шевченко Тарас Григорович\n");
  const Outcome batch_norm = Run({"batch", "name", "-a", "--rules", "norm"}, "Шевченко Тарас Григорович\n");
  // A batch is checked separately, with -a as the short form of --all.
  EXPECT_EQ(batch_default.out, batch_norm.out);

  // The legacy vocative of the first releases, and its other forms.
  const DeclineCase legacy[] = {
      {{"name", "Шевченко Тарас Григорович", "-c", "7", "--rules", "legacy"},
       "Шевченку Тарасу Григоровиче"},
      {{"name", "Шевченко Тарас Григорович", "-c", "3", "--rules", "legacy"},
       "Шевченку Тарасу Григоровичу"},
      {{"--rules", "legacy", "title", "начальник відділу кадрів", "--office", "відділ кадрів", "-c", "3"},
       "начальнику відділу кадрів"},
  };
  // Here the forms are fixed texts, since agreement between two runs could not show that an old
  // form has changed.
  for (const auto& c : legacy) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected + "\n");
  }
}

// Job titles and departments by the 2019 orthography without --rules, and
// their legacy forms with --rules legacy.
TEST_F(CliTest, JobTitlesAndDepartmentsByTheOrthography) {
  // The titles and departments at the end repeat the input of earlier rows with the other rule
  // set. «голова комісії» in the dative is «голові» by the default rules and «головій» by the
  // legacy ones, so a mix-up of the two fails in either direction.
  const DeclineCase cases[] = {
      {{"title", "голова комісії", "-c", "3"}, "голові комісії"},
      {{"office", "управління культури", "-c", "5"}, "управлінням культури"},
      {{"title", "бібліотекар", "--office", "відділ постачання", "-c", "2"},
       "бібліотекаря відділу постачання"},
      {{"title", "голова комісії", "-c", "3", "--rules", "legacy"}, "головій комісії"},
      {{"office", "управління культури", "-c", "5", "--rules", "legacy"}, "управліннем культури"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected + "\n");
  }
  // Adds the locative for departments, and shows that a batch without --rules follows the default
  // rules like a single request.
  const Outcome batch = Run({"batch", "office", "-c", "6"}, "відділ постачання\nуправління культури\n");
  EXPECT_EQ(batch.status, kOk);
  EXPECT_EQ(batch.out, "відділі постачання\nуправлінні культури\n");
}

// Norm tells the sex of a name without a patronymic from its first name
// (the 2019 orthography declines «Грищенко Олег» as a man's name); legacy
// needs a patronymic or --sex.
TEST_F(CliTest, NormFindsTheSexFromTheFirstNameLegacyDoesNot) {
  Outcome r = Run({"name", "Грищенко Олег", "-c", "2"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Грищенка Олега\n");
  r = Run({"sex", "Грищенко Олег"});
  EXPECT_EQ(r.out, "м\n");
  // The same request as the first one, now with the legacy rules: the first name no longer counts,
  // and the name command has to refuse. The sex command below answers "-" instead.
  r = Run({"name", "Грищенко Олег", "-c", "2", "--rules", "legacy"});
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("no patronymic to tell the sex from"));
  r = Run({"sex", "Грищенко Олег", "--rules", "legacy"});
  EXPECT_EQ(r.out, "-\n");
  // A first name that no list holds tells nothing under norm either.
  r = Run({"name", "Грищенко Qwerty", "-c", "2"});
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("no patronymic and no known first name to tell the sex from"));
  // With three words the last one is read as the patronymic, so the message quotes "Abc" and
  // mentions the first name as the second thing that was tried. The two-word request before it has
  // no patronymic to quote and gets another text.
  r = Run({"batch", "name", "-c", "2"}, "Грищенко Qwerty Abc\n");
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("cannot tell the sex from the patronymic \"Abc\" or the first name"));
}

TEST_F(CliTest, HelpNamesTheRuleSets) {
  // Checks only that the option, its default and the other choice are mentioned, so the help may
  // be reworded around them.
  const Outcome r = Run({"--help"});
  EXPECT_THAT(r.out, AllOf(HasSubstr("--rules RULES"), HasSubstr("norm (the default)"),
                           HasSubstr("legacy")));
}

TEST_F(CliTest, NoArgumentsShowsATwoLineHintOnStandardError) {
  Outcome r = Run({});
  // A call without arguments is a usage error with a short hint on standard error, unlike --help,
  // which succeeds and writes to standard output.
  EXPECT_EQ(r.status, kUsageError);
  EXPECT_THAT(r.out, IsEmpty());
  EXPECT_THAT(r.err, StartsWith("Usage: zarvo-ua COMMAND"));
  EXPECT_THAT(r.err, HasSubstr("zarvo-ua name \"Коваленко Петро Іванович\""));
  EXPECT_THAT(r.err, EndsWith("\nHelp: zarvo-ua --help\n"));
  EXPECT_EQ(Lines(r.err).size(), 2u);

  // With no locale variable at all the tool speaks Ukrainian, not English. The setting made by
  // SetUp has to be replaced to see this.
  UseLocale({});
  r = Run({});
  EXPECT_EQ(r.status, kUsageError);
  EXPECT_THAT(r.err, StartsWith("Використання: zarvo-ua КОМАНДА"));
  EXPECT_EQ(Lines(r.err).size(), 2u);
}

// The version is the one the packages carry (MAJOR.MINOR.PATCH).
TEST_F(CliTest, VersionHasThreeNumbers) {
  const Outcome r = Run({"--version"});
  EXPECT_EQ(r.status, kOk);
  // The macro must be a string literal, since it is joined with its neighbours at compile time.
  // The exact comparison ties the tool to the version the build was given; the pattern after it
  // also fails if that version itself does not have three numbers.
  EXPECT_EQ(r.out, "zarvo-ua " ZARVO_PACKAGE_VERSION "\n");
  EXPECT_THAT(r.out, ::testing::MatchesRegex("zarvo-ua [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST_F(CliTest, HelpShowsTheUsageAndTheExitStatuses) {
  // A request for help wins over what is missing: "name -h" gives no name and still succeeds. All
  // three ways lead to the general help, as the same text is expected for each.
  for (const auto& args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"help"},
                           std::vector<std::string>{"name", "-h"}}) {
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_THAT(r.out, StartsWith("Usage: zarvo-ua"));
    EXPECT_THAT(r.out, AllOf(HasSubstr("batch KIND"), HasSubstr("--dictionary"), HasSubstr("Exit status"),
                             HasSubstr("2  usage error")));
    EXPECT_THAT(r.err, IsEmpty());
  }
}

TEST_F(CliTest, AFailedWriteIsReported) {
  // A Linux device on which every write fails as if the disk were full. On systems without it the
  // test is skipped instead of failing.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Outcome r = Run({"name", "Коваленко Петро Іванович", "-c", "3"}, "", "/dev/full");
  // The declension itself succeeds, so a status of 0 here would mean that lost output went
  // unnoticed. The single request and the batch are both checked, since either could miss the
  // failure.
  EXPECT_EQ(r.status, kFileError);
  EXPECT_THAT(r.err, HasSubstr("cannot write the output"));

  r = Run({"batch", "name", "-c", "3"}, "Коваленко Петро Іванович\n", "/dev/full");
  EXPECT_EQ(r.status, kFileError);
  EXPECT_THAT(r.err, HasSubstr("cannot write the output"));
}

// The three apostrophes: ' and ’ have Windows-1251 forms; ʼ (U+02BC) has
// none and is read as ’, and the result gives the caller's character back.
TEST_F(CliTest, EachApostropheComesBackAsTheCallerWroteIt) {
  // The rows differ only in the apostrophe, and so do the expected results. The row with separate
  // parts and the split show that the character is given back there too and not only in a full
  // name.
  const DeclineCase cases[] = {
      {{"name", "Мельник Дар'я Іванівна", "-c", "2"}, "Мельник Дар'ї Іванівни"},
      {{"name", "Мельник Дар’я Іванівна", "-c", "2"}, "Мельник Дар’ї Іванівни"},
      {{"name", "Мельник Дарʼя Іванівна", "-c", "2"}, "Мельник Дарʼї Іванівни"},
      {{"name", "Мельник", "Дарʼя", "Іванівна", "-c", "3"}, "Мельник Дарʼї Іванівні"},
      {{"split", "Мельник Дарʼя Іванівна"}, "surname:     Мельник\nfirst name:  Дарʼя\npatronymic:  Іванівна"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected + "\n");
    EXPECT_THAT(r.err, IsEmpty());
  }
}

TEST_F(CliTest, BatchLinesKeepTheirOwnApostrophes) {
  // Two lines with different apostrophes in one run: each must get back its own, so what was noted
  // for the first line may not be used for the second.
  const Outcome r = Run({"batch", "name", "-c", "2"},
                        "Мельник Дарʼя Іванівна\nМельник Дар’я Іванівна\n");
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, "Мельник Дарʼї Іванівни\nМельник Дар’ї Іванівни\n");
}

// The department of --office belongs to every line: its ʼ comes back in
// each line's result, while a line's own apostrophes stay with that line.
TEST_F(CliTest, BatchLinesGiveBackTheApostropheOfTheDepartment) {
  const Outcome r = Run({"batch", "title", "-c", "3", "--office", "Міністерство охорони здоровʼя"},
                        "інженер\nінженер\tвідділ зв’язку\nінженер\n");
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out,
            "інженеру Міністерства охорони здоровʼя\nінженеру відділу зв’язку\n"
            "інженеру Міністерства охорони здоровʼя\n");
}

TEST_F(CliTest, AModifierApostropheIsNoReasonToRefuseButOtherLettersAre) {
  const Outcome r = Run({"name", "Мельник Дарʼя Іванів中а", "-c", "2"});
  EXPECT_EQ(r.status, kInputError);
  // The modifier apostrophe counts as one ordinary character: seven letters and a blank, five
  // characters and a blank, then six letters make 20, so the refused one is number 21.
  EXPECT_THAT(r.err, HasSubstr("\"中\" (U+4E2D) at character 21 has no Windows-1251 form"));
}

// --- CSV from a spreadsheet ---------------------------------------------------------

// A spreadsheet quotes a field that holds a comma or a quote; the quotes are
// CSV's, not the name's, and each row comes back with its result appended.
TEST_F(CliTest, CsvRowsComeBackWithTheResultAppended) {
  const std::string input =
      "\xEF\xBB\xBF" "ПІБ,Посада\r\n"
      "\"Бондар Олена Іванівна\",директор\r\n"
      "\"Коваленко Петро Іванович\",\"інженер, старший\"\r\n"
      "Шевченко Тарас Григорович,\"голова ТОВ \"\"Зоря\"\"\"\r\n"
      "\r\n"
      ",порожньо\r\n";
  // Naming the column by its header is enough to treat the first row as a header; --header is not
  // given. It gets a title for the new column instead of being declined.
  const Outcome r = Run({"batch", "name", "--csv", "--column", "ПІБ", "-c", "2"}, input);
  EXPECT_EQ(r.status, kOk);
  EXPECT_THAT(r.err, IsEmpty());
  // Fields are written with quotes only where they need them: the name loses its quotes, while the
  // title with a comma and the one with inner quotes keep theirs. The CR LF line ends are kept,
  // unlike in a plain batch. The empty row stays empty, and a row with an empty name gets an empty
  // result, so it still has as many fields as the others.
  EXPECT_EQ(r.out,
            "ПІБ,Посада,ПІБ (genitive)\r\n"
            "Бондар Олена Іванівна,директор,Бондар Олени Іванівни\r\n"
            "Коваленко Петро Іванович,\"інженер, старший\",Коваленка Петра Івановича\r\n"
            "Шевченко Тарас Григорович,\"голова ТОВ \"\"Зоря\"\"\",Шевченка Тараса Григоровича\r\n"
            "\r\n"
            ",порожньо,\r\n");
}

TEST_F(CliTest, CsvColumnByNumberHeaderAndTheOtherKinds) {
  // The column may be given by number, counted from 1, or by the text of its header. A number says
  // nothing about a header, so that row also needs --header, whereas the row with the name does
  // without it. The separator of the input is used for the added fields as well, and "tab" is
  // accepted as a word for it.
  const std::vector<BatchCase> cases = {
      // The first column without --column; no header without --header.
      {{"batch", "name", "--csv", "-c", "3"}, "Коваленко Петро Іванович,1\n",
       "Коваленко Петро Іванович,1,Коваленку Петру Івановичу\n"},
      {{"batch", "title", "--csv", "--column", "2", "-c", "3", "--header"},
       "ПІБ,Посада\nКоваленко Петро Іванович,начальник відділу кадрів\n",
       "ПІБ,Посада,Посада (dative)\nКоваленко Петро Іванович,начальник відділу кадрів,начальнику відділу кадрів\n"},
      // A department with quotes keeps them (written doubled, as CSV does).
      {{"batch", "office", "--csv", "-c", "2"}, "\"ТОВ \"\"Зоря\"\"\"\n",
       "\"ТОВ \"\"Зоря\"\"\",\"ТОВ \"\"Зоря\"\"\"\n"},
      {{"batch", "split", "--csv", "--header"}, "ПІБ\nКоваленко Петро Іванович\n",
       "ПІБ,surname,first name,patronymic\nКоваленко Петро Іванович,Коваленко,Петро,Іванович\n"},
      {{"batch", "sex", "--csv", "--column", "ПІБ"}, "№,ПІБ\n1,Коваленко Олена Петрівна\n",
       "№,ПІБ,sex\n1,Коваленко Олена Петрівна,ж\n"},
      {{"batch", "name", "--csv", "--all"}, "Коваленко Петро Іванович\n",
       "Коваленко Петро Іванович,Коваленко Петро Іванович,Коваленка Петра Івановича,"
       "Коваленку Петру Івановичу,Коваленка Петра Івановича,Коваленком Петром Івановичем,"
       "Коваленкові Петрові Івановичу,Коваленку Петре Івановичу\n"},
      // Excel in a Ukrainian locale separates by semicolons.
      {{"batch", "name", "--csv", "--separator", ";", "-c", "2", "--column", "2"},
       "1;Коваленко Петро Іванович;a,b\n", "1;Коваленко Петро Іванович;a,b;Коваленка Петра Івановича\n"},
      {{"batch", "name", "--csv", "--separator", "tab", "-c", "2"}, "Коваленко Петро Іванович\tx\n",
       "Коваленко Петро Іванович\tx\tКоваленка Петра Івановича\n"},
      // A field holding the separator or a line break comes out quoted.
      {{"batch", "split", "--csv", "--column", "2"}, "\"a\nb\",Коваленко Петро Іванович\n",
       "\"a\nb\",Коваленко Петро Іванович,Коваленко,Петро,Іванович\n"},
  };
  // Calls the plain fixture's Run, so these rows are declined by the default rules. The locative
  // «Коваленкові Петрові Івановичу» differs from the legacy one in the patronymic.
  ExpectOutputs(cases, [&](const BatchCase& c) { return Run(c.args, c.input); });
}

// A bad row is reported with its line (counting the line breaks inside
// quoted fields) and written out; the others go on.
TEST_F(CliTest, CsvBadRowsAreReportedByLine) {
  const std::string input =
      "ПІБ,Примітка\n"
      "Коваленко Петро Іванович,\"два\nрядки\"\n"  // lines 2-3
      "Коваленко Петро Іванович\n"            // line 4: one field of two
      "Коваленко Qwerty,x\n"                  // line 5: no sex
      "\"Шевченко\" Тарас,x\n"                // line 6: text after a closing quote
      "Шевченко Тарас Григорович,x,y\n"       // line 7: three fields
      "\"Коваленко Олена Петрівна,x\n";       // line 8: never closed
  const std::string file = WriteFile("staff.csv", input);
  const Outcome r = Run({"batch", "name", "--csv", "--header", "-c", "2", file});
  EXPECT_EQ(r.status, kInputError);
  // Two kinds of bad row come out differently. Where the fields could be read but the name not
  // declined, the name itself fills the new column and the row keeps its width, as for "Коваленко
  // Qwerty". Rows with the wrong number of fields or broken quotes are written as they came, with
  // nothing added. The last one contains its own line feed, as its open quote runs on to the end
  // of the input, and then gets the row's end.
  EXPECT_EQ(r.out,
            "ПІБ,Примітка,ПІБ (genitive)\n"
            "Коваленко Петро Іванович,\"два\nрядки\",Коваленка Петра Івановича\n"
            "Коваленко Петро Іванович\n"
            "Коваленко Qwerty,x,Коваленко Qwerty\n"
            "\"Шевченко\" Тарас,x\n"
            "Шевченко Тарас Григорович,x,y\n"
            "\"Коваленко Олена Петрівна,x\n\n");
  EXPECT_THAT(r.err, HasSubstr(file + ":4: the row has 1 fields, the first row 2"));
  EXPECT_THAT(r.err, HasSubstr(file + ":5: no patronymic and no known first name"));
  EXPECT_THAT(r.err, HasSubstr(file + ":6: the closing quote of field 1 is followed by something"));
  EXPECT_THAT(r.err, HasSubstr(file + ":7: the row has 3 fields, the first row 2"));
  // Reported where the quote was opened, not at the end of the input where the lack of a closing
  // quote is found.
  EXPECT_THAT(r.err, HasSubstr(file + ":8: a quoted field that starts on this line is not closed"));
  EXPECT_THAT(r.err, HasSubstr("5 lines were written out unchanged"));
  EXPECT_THAT(r.err, Not(HasSubstr(":2:")));
}

TEST_F(CliTest, CsvColumnThatIsNotThere) {
  Outcome r = Run({"batch", "name", "--csv", "--column", "ФІО", "-c", "2"}, "ПІБ,Посада\na,b\n");
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("<stdin>:1: the header has no column 'ФІО'"));
  // A number beyond the row's width is reported with the width of the first row, while an unknown
  // name is reported against the header line. Both are errors of the input and not of usage,
  // because they depend on the file's contents.
  r = Run({"batch", "name", "--csv", "--column", "3", "-c", "2"}, "a,b\n");
  EXPECT_EQ(r.status, kInputError);
  EXPECT_THAT(r.err, HasSubstr("there is no column 3: the first row has 2 fields"));
}

// Plain batch lines that look like CSV get one hint to --csv; the output
// stays as it was.
TEST_F(CliTest, PlainBatchLinesThatLookLikeCsvGetAHint) {
  const std::string input = "Коваленко Петро Іванович\n\"Бондар Олена Іванівна\",x\nШевченко, Тарас\n";
  Outcome r = Run({"batch", "name", "-c", "2"}, input);
  EXPECT_EQ(Lines(r.out).size(), 3u);
  EXPECT_EQ(r.err, "zarvo-ua: <stdin>:2: the line holds commas or quotes: if it is CSV from a spreadsheet, "
                   "give --csv (see --help)\n");
  r = Run({"batch", "name", "-c", "2", "-q"}, input);
  EXPECT_THAT(r.err, IsEmpty());
  r = Run({"batch", "name", "-c", "2", "--csv"}, input);
  // With --csv the input has other faults that may be reported, so only the hint itself must be
  // absent.
  EXPECT_THAT(r.err, Not(HasSubstr("--csv")));
}

// Windows-1251 in and out, for files of older spreadsheets and programs.
TEST_F(CliTest, Cp1251InputAndOutput) {
  // «Коваленко Петро Іванович» and «ТОВ "Зоря"» in Windows-1251.
  const std::string name = "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xEE \xCF\xE5\xF2\xF0\xEE \xB2\xE2\xE0\xED\xEE\xE2\xE8\xF7";
  const std::string dative = "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xF3 \xCF\xE5\xF2\xF0\xF3 \xB2\xE2\xE0\xED\xEE\xE2\xE8\xF7\xF3";
  // Without --csv a result line ends in LF even though the input line ended in CR LF; the text
  // itself has to come back in the encoding it came in.
  Outcome r = Run({"batch", "name", "--encoding", "cp1251", "-c", "3"}, name + "\r\n");
  EXPECT_EQ(r.status, kOk);
  EXPECT_EQ(r.out, dative + "\n");

  // The header cell the tool adds is in Windows-1251 too: «ПІБ (давальний)».
  UseLocale({"LANG=uk_UA.UTF-8"});
  // The header cell «ПІБ» in Windows-1251.
  const std::string header = "\xCF\xB2\xC1";
  r = Run({"batch", "name", "--csv", "--separator", ";", "--encoding", "CP1251", "-c", "3", "--header"},
          header + ";x\r\n" + name + ";1\r\n");
  EXPECT_EQ(r.status, kOk);
  // The label in brackets comes from the tool, in the language of the locale, and has to be
  // encoded like the rest; UTF-8 bytes in this one cell would spoil the file. The row ends are CR
  // LF as in the input, because this is CSV.
  EXPECT_EQ(r.out, header + ";x;" + header + " (\xE4\xE0\xE2\xE0\xEB\xFC\xED\xE8\xE9)\r\n" + name + ";1;" + dative + "\r\n");
  EXPECT_THAT(r.err, IsEmpty());

  // Messages stay UTF-8 on standard error: «Коваленко Петро» without a sex.
  r = Run({"batch", "name", "--encoding", "cp1251", "-c", "3", "--rules", "legacy"},
          "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xEE \xCF\xE5\xF2\xF0\xEE\n");
  EXPECT_EQ(r.status, kInputError);
  EXPECT_EQ(r.out, "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xEE \xCF\xE5\xF2\xF0\xEE\n");
  // The locale set above still applies, hence the Ukrainian text. The encoding option covers the
  // data only: the name comes back in Windows-1251 while the message is UTF-8.
  EXPECT_THAT(r.err, HasSubstr("немає по батькові"));
}

TEST_F(CliTest, BatchOptionsAreCheckedLikeTheOthers) {
  // These options are refused where they would have no effect, instead of being ignored: --csv
  // outside a batch, and --column or --header without --csv. Columns count from 1, so 0 is a bad
  // value, and a quote cannot be the separator because CSV needs it for itself.
  const ErrorCaseList bad = {
      {{"name", "Коваленко Петро Іванович", "--csv"}, "option --csv applies to 'batch' only"},
      {{"batch", "name", "-c", "2", "--column", "2"}, "option --column needs --csv"},
      {{"batch", "name", "-c", "2", "--header"}, "option --header needs --csv"},
      {{"batch", "name", "-c", "2", "--csv", "--column", "0"}, "bad column '0'"},
      {{"batch", "name", "-c", "2", "--csv", "--column="}, "bad column ''"},
      {{"batch", "name", "-c", "2", "--csv", "--separator", "\""}, "bad separator '\"'"},
      {{"batch", "name", "-c", "2", "--csv", "--separator", ";;"}, "bad separator ';;'"},
      {{"batch", "name", "-c", "2", "--encoding", "koi8-u"}, "bad encoding 'koi8-u': give utf-8 or cp1251"},
  };
  for (const auto& [args, message] : bad) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    EXPECT_EQ(r.status, kUsageError);
    EXPECT_THAT(r.err, AllOf(StartsWith("zarvo-ua: "), HasSubstr(message)));
  }
}

// Norm keeps the double quotes of a company's name; legacy reads them as
// apostrophes, as it always has.
TEST_F(CliTest, DoubleQuotesStayDoubleQuotesUnderNorm) {
  // The last two rows are one request under both rule sets, so they differ only in the quotes
  // around the name.
  const DeclineCase cases[] = {
      {{"title", "директор", "--office", "ТОВ \"Зоря\"", "-c", "5"}, "директором ТОВ \"Зоря\""},
      {{"office", "філія \"Південна\"", "-c", "2"}, "філії \"Південна\""},
      {{"office", "філія \"Південна\"", "-c", "2", "--rules", "legacy"}, "філії 'Південна'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk);
    EXPECT_EQ(r.out, c.expected + "\n");
  }
}

// --- The language of the messages --------------------------------------------------

TEST_F(CliTest, MessagesFollowTheLocale) {
  struct Case {
    // The complete set of locale variables for the run. UseLocale removes the others, so an empty
    // list means that none is set.
    std::vector<std::string> locale;
    // The beginning of standard error; except in the first row, the line that points to the help
    // is left out.
    std::string message;
  };
  // LC_ALL wins over LANG, and so does LC_MESSAGES: with LANG Ukrainian and LC_MESSAGES British
  // the message is English. A locale that is set but not Ukrainian gives English, be it C or
  // German, while no locale at all gives Ukrainian.
  const Case cases[] = {
      {{}, "zarvo-ua: невідомий параметр «--bogus»\nДокладніше: zarvo-ua --help\n"},
      {{"LANG=uk_UA.UTF-8"}, "zarvo-ua: невідомий параметр «--bogus»\n"},
      {{"LANG=uk_UA.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, "zarvo-ua: unknown option '--bogus'\n"},
      {{"LANG=en_US.UTF-8", "LC_ALL=uk_UA.UTF-8"}, "zarvo-ua: невідомий параметр «--bogus»\n"},
      {{"LANG=C"}, "zarvo-ua: unknown option '--bogus'\n"},
      {{"LANG=C.UTF-8"}, "zarvo-ua: unknown option '--bogus'\n"},
      {{"LANG=de_DE.UTF-8"}, "zarvo-ua: unknown option '--bogus'\n"},
      {{"LANG=", "LC_ALL="}, "zarvo-ua: невідомий параметр «--bogus»\n"},  // set but empty: not set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.locale));
    UseLocale(c.locale);
    const Outcome r = Run({"name", "Коваленко Петро Іванович", "--bogus"});
    EXPECT_EQ(r.status, kUsageError);
    EXPECT_THAT(r.err, StartsWith(c.message));
  }
}

TEST_F(CliTest, UkrainianMessagesOfEachKind) {
  UseLocale({"LANG=uk_UA.UTF-8"});
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"name", "Коваленко Петро Іванович", "-c", "8"}, "неправильний відмінок «8»: номер відмінка — від 1 до 7"},
      {{"name", "Ковал中 Петро Іванович", "-c", "3"},
       "повне ім’я «Ковал中 Петро Іванович»: «中» (U+4E2D) на місці символу 6 не має форми у Windows-1251"},
      {{"name", "Коваленко Петро", "-c", "3", "--rules", "legacy"},
       "повне ім’я «Коваленко Петро»: немає по батькові, з якого видно стать; вкажіть стать: --sex m або --sex f"},
      {{"name", "Коваленко Петро Іванович", "-s", "f", "--check-sex", "-c", "3"},
       "«Коваленко Петро Іванович»: вказана стать ж не відповідає по батькові; відмінено як м"},
      {{"title"}, "для «title» бракує назви посади"},
      {{"Коваленко"}, "невідома команда «Коваленко» (ПІБ відмінює команда zarvo-ua name \"Коваленко\")"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = Run(args);
    // These texts are tied to the Ukrainian quotes and the program name in front. The status is
    // not checked here, because the mismatch of the sex is a success and the other rows are
    // errors.
    EXPECT_THAT(r.err, StartsWith("zarvo-ua: " + message));
    EXPECT_THAT(r.err, Not(HasSubstr("Неверно")));
  }
  const Outcome split = Run({"split", "Коваленко Петро Іванович"});
  // The labels are translated too, and the padding follows the longest Ukrainian one, so the
  // values line up as in the English output. A script that reads them by label has to set the
  // locale.
  EXPECT_EQ(split.out, "прізвище:     Коваленко\nім’я:         Петро\nпо батькові:  Іванович\n");
  const Outcome help = Run({"--help"});
  EXPECT_THAT(help.out, AllOf(StartsWith("Використання: zarvo-ua"), HasSubstr("--csv"),
                              HasSubstr("--diagnostics"), HasSubstr("Код виходу")));
  const Outcome batch = Run({"batch", "name", "-c", "2"}, "Коваленко 😀 Іванович\n");
  // The name used for standard input is translated like the message around it, and the total at
  // the end is worded so that it suits any number.
  EXPECT_THAT(batch.err, HasSubstr("zarvo-ua: <стандартний вхід>:1: «😀» (U+1F600)"));
  EXPECT_THAT(batch.err, HasSubstr("рядок виведено без змін"));
  EXPECT_THAT(batch.err, HasSubstr("рядків, виведених без змін: 1"));
}

// The rules' own Russian messages never show without --diagnostics, in
// any language of the tool.
TEST_F(CliTest, NoRussianRuleMessagesByDefault) {
  // One run without a locale and one in English, so both languages of the tool are covered.
  for (const auto& locale : {std::vector<std::string>{}, std::vector<std::string>{"LANG=en_US.UTF-8"}}) {
    UseLocale(locale);
    const Outcome r = Run({"batch", "name", "-c", "2", "--rules", "legacy"},
                          "\"Бондар Олена Іванівна\"\nКоваленко Петро Іванович,директор\n");
    // Looks for a word of the rules' messages and for the exclamation mark that starts them. The
    // input has a quoted name and a comma, so the tool may well have something of its own to say;
    // standard error need not be empty.
    EXPECT_THAT(r.err, AllOf(Not(HasSubstr("Неопределен")), Not(HasSubstr("!"))));
  }
}


// --- The nominative of a text in another case --------------------------------

TEST_F(CliTest, NominativeOfNamesTitlesAndDepartments) {
  // The case of the text may be left out, in which case the tool has to find it, or given by name
  // or number with --from-case. A text is taken for a full name unless --kind says otherwise. With
  // --alternative both readings are written, joined by "|", and no message about the ambiguity is
  // expected.
  const DeclineCase cases[] = {
      {{"nominative", "Шевченка Тараса Григоровича"}, "Шевченко Тарас Григорович"},
      {{"nominative", "Шевченка", "Тараса", "Григоровича"}, "Шевченко Тарас Григорович"},
      {{"nominative", "Павловій Ользі", "--from-case", "давальний"}, "Павлова Ольга"},
      {{"nominative", "Павловій Ользі", "--from-case", "3", "--sex", "f"}, "Павлова Ольга"},
      {{"nominative", "--kind", "title", "директорові департаменту"}, "директор департаменту"},
      {{"nominative", "--kind", "office", "відділу кадрів"}, "відділ кадрів"},
      {{"nominative", "Павлову", "--alternative"}, "Павлов|Павлова"},
  };
  for (const auto& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.status, kOk) << r.err;
    // Adds the second argument to a failure, as there is no trace in this loop; each row must
    // therefore have at least two arguments.
    EXPECT_EQ(r.out, c.expected + "\n") << c.args[1];
    EXPECT_EQ(r.err, "") << c.args[1];
  }
}

TEST_F(CliTest, NominativeReportsAmbiguityAndTextsThatNoNominativeDeclinesInto) {
  // «Павлову» is the dative of «Павлов» and also the accusative of «Павлова». The tool writes one
  // of them, succeeds, and names the other on standard error, so the choice is not made silently.
  const Outcome ambiguous = Run({"nominative", "Павлову"});
  EXPECT_EQ(ambiguous.status, kOk);
  EXPECT_EQ(ambiguous.out, "Павлов\n");
  EXPECT_EQ(ambiguous.err,
            "zarvo-ua: 'Павлов': 'Павлова' is as likely (--alternative shows both)\n");
  EXPECT_EQ(Run({"nominative", "-q", "Павлову"}).err, "");
  // The text is already in the nominative, but it is said to be a dative, and no name has this
  // form as its dative. A single request then writes nothing and fails with the input error.
  const Outcome none = Run({"nominative", "Шевченко Тарас", "--from-case", "3"});
  EXPECT_EQ(none.status, kInputError);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "zarvo-ua: 'Шевченко Тарас': no nominative declines into this text\n");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } usage[] = {
      {{"nominative", "Шевченка", "--from-case", "8"}, "bad case '8'"},
      {{"nominative", "Шевченка", "--kind", "job"}, "bad kind 'job': give name, title or office"},
      {{"nominative", "Шевченка", "-c", "2"}, "option -c does not apply to 'nominative'"},
      {{"name", "Шевченко Тарас", "--from-case", "2"},
       "option --from-case does not apply to 'name'"},
      {{"nominative"}, "'nominative' needs a text (a full name, job title or department)"},
  };
  // The options for the case work in one direction each: -c belongs to declining and --from-case
  // to the way back, and each is refused with the other command.
  for (const auto& u : usage) {
    const Outcome r = Run(u.args);
    EXPECT_EQ(r.status, kUsageError);
    EXPECT_THAT(r.err, HasSubstr(u.message));
  }
}

TEST_F(CliTest, BatchNominativeOneLineEach) {
  const Outcome r = Run({"batch", "nominative"},
                        "Шевченка Тараса Григоровича\n"
                        "Коваленкові Петрові Івановичу\n"
                        "\n"
                        "Павлову\n");
  EXPECT_EQ(r.status, kOk);
  // The empty line stays empty and keeps the lines in step. The ambiguous last line gives its
  // first reading, and the note about the other one does not change the status.
  EXPECT_EQ(r.out,
            "Шевченко Тарас Григорович\n"
            "Коваленко Петро Іванович\n"
            "\n"
            "Павлов\n");
  EXPECT_THAT(r.err, HasSubstr("'Павлова' is as likely"));
  // A line that no nominative declines into comes back unchanged.
  const Outcome dative = Run({"batch", "nominative", "--from-case", "6", "--kind", "title"},
                             "директорові департаменту\nдиректор\n");
  EXPECT_EQ(dative.status, kInputError);
  // «директорові» can be a locative and is turned back; «директор» cannot. In a batch such a line
  // is repeated in the output, where a single request would write nothing, because each input line
  // needs its output line.
  EXPECT_EQ(dative.out, "директор департаменту\nдиректор\n");
  EXPECT_THAT(dative.err, HasSubstr(":2: 'директор': no nominative declines into this text"));
  const Outcome csv = Run({"batch", "nominative", "--csv", "--header"},
                          "ПІБ,№\nШевченка Тараса,1\n");
  // The title of the added column names the case of the result, which for this command can only be
  // the nominative.
  EXPECT_EQ(csv.out, "ПІБ,№,ПІБ (nominative)\nШевченка Тараса,1,Шевченко Тарас\n");
}

}  // namespace
