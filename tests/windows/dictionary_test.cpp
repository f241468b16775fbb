// SetDictionary, UpdateExceptions and GetExceptionsFileName against real
// files. Which dictionary is in force shows in «Ігор» (genitive «Ігоря»
// only while "МягкаяР" lists it) and «Лазар» / «Захар» likewise.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "dll.h"
#include "support/sha256.h"

namespace zarvo_test {
namespace {

class Dictionary : public testing::Test {
 protected:
  void TearDown() override { Dll().SetDictionary(BaselineDictionaryFile().c_str()); }

  // Puts an empty dictionary in force: «Ігор» is then hard.
  void LoadEmptyDictionary() {
    ASSERT_TRUE(WriteBytes(folder_.WideFile(L"empty.dic"), ""));
    ASSERT_EQ(Dll().SetDictionary(folder_.File("empty.dic").c_str()), 1);
    ASSERT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);
  }

  static void ExpectBuiltinFile(const std::wstring& path) {
    std::string bytes;
    ASSERT_TRUE(ReadBytes(path, &bytes));
    EXPECT_EQ(bytes.size(), kBuiltinDictionarySize);
    EXPECT_EQ(Sha256Hex(bytes), kBuiltinDictionarySha256);
  }

  TempFolder folder_;
};

TEST_F(Dictionary, MissingFileInAWritableFolderIsCreatedFromTheBuiltInText) {
  LoadEmptyDictionary();
  const std::string name = folder_.File("new.dic");
  EXPECT_EQ(Dll().SetDictionary(name.c_str()), 1);
  ExpectBuiltinFile(folder_.WideFile(L"new.dic"));
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_EQ(MaleGenitive("Лазар"_cp), "Лазаря"_cp);
  EXPECT_EQ(MaleGenitive("Захар"_cp), "Захара"_cp);
  EXPECT_EQ(MaleGenitive("Федір"_cp), "Федора"_cp);
  EXPECT_EQ(MaleGenitive("Леонід"_cp), "Леоніда"_cp);
  EXPECT_EQ(ExceptionsFileName().text, name);
}

TEST_F(Dictionary, AnExistingFileIsReadAndNeverRewritten) {
  const std::string own = std::string("; своє\r\n[МягкаяР]\r\nЗахар\r\n"_cp);
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"own.dic"), own));
  EXPECT_EQ(Dll().SetDictionary(folder_.File("own.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Захар"_cp), "Захаря"_cp);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);

  // A change on disk counts from the next load on.
  const std::string changed = std::string("[МягкаяР]\r\nІгор\r\n"_cp);
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"own.dic"), changed));
  EXPECT_EQ(MaleGenitive("Захар"_cp), "Захаря"_cp);
  EXPECT_EQ(Dll().UpdateExceptions(), 1);
  EXPECT_EQ(MaleGenitive("Захар"_cp), "Захара"_cp);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);

  std::string bytes;
  ASSERT_TRUE(ReadBytes(folder_.WideFile(L"own.dic"), &bytes));
  EXPECT_EQ(bytes, changed);
}

TEST_F(Dictionary, MissingFolderGivesZeroWithTheBuiltInDictionary) {
  LoadEmptyDictionary();
  const std::string name = folder_.File("missing\\zarvo_ua.dic");
  EXPECT_EQ(Dll().SetDictionary(name.c_str()), 0);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_EQ(ExceptionsFileName().text, name);  // the name stays in force
  EXPECT_FALSE(FolderExists(folder_.WideFile(L"missing")));

  // Every later load tries to create the file again.
  ASSERT_TRUE(CreateDirectoryW(folder_.WideFile(L"missing").c_str(), nullptr));
  EXPECT_EQ(Dll().UpdateExceptions(), 1);
  ExpectBuiltinFile(folder_.WideFile(L"missing\\zarvo_ua.dic"));
}

TEST_F(Dictionary, FolderInPlaceOfTheFileGivesZeroWithTheBuiltInDictionary) {
  LoadEmptyDictionary();
  ASSERT_TRUE(CreateDirectoryW(folder_.WideFile(L"folder.dic").c_str(), nullptr));
  EXPECT_EQ(Dll().SetDictionary(folder_.File("folder.dic").c_str()), 0);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_TRUE(FolderExists(folder_.WideFile(L"folder.dic")));
}

TEST_F(Dictionary, EmptyFileGivesNoSectionsAndStaysEmpty) {
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"empty.dic"), ""));
  EXPECT_EQ(Dll().SetDictionary(folder_.File("empty.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);
  // Without "НетЧередованияИО" no first name alternates і/о.
  EXPECT_EQ(MaleGenitive("Федір"_cp), "Федіра"_cp);
  std::string bytes;
  ASSERT_TRUE(ReadBytes(folder_.WideFile(L"empty.dic"), &bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST_F(Dictionary, NulByteEndsTheContent) {
  std::string text = std::string("[МягкаяР]\r\nЛазар\r\n"_cp);
  text += '\0';
  text += std::string("\r\nІгор\r\n"_cp);
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"with_nul_byte.dic"), text));
  EXPECT_EQ(Dll().SetDictionary(folder_.File("with_nul_byte.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Лазар"_cp), "Лазаря"_cp);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);
}

TEST_F(Dictionary, ByteOrderMarkSpoilsTheFirstHeader) {
  // The marked header line is an entry before any section; the second
  // header of the same name opens the section.
  const std::string text = "\xEF\xBB\xBF" + std::string("[МягкаяР]\r\nІгор\r\n[МягкаяР]\r\nЛазар\r\n"_cp);
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"bom.dic"), text));
  EXPECT_EQ(Dll().SetDictionary(folder_.File("bom.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);
  EXPECT_EQ(MaleGenitive("Лазар"_cp), "Лазаря"_cp);
}

// A file held open for writing cannot be read (the library lets others read
// while it reads, nobody write): the load fails and the previous dictionary
// stays in force.
TEST_F(Dictionary, FileOpenForWritingLeavesThePreviousDictionary) {
  LoadEmptyDictionary();
  const std::wstring path = folder_.WideFile(L"locked.dic");
  ASSERT_TRUE(WriteBytes(path, std::string("[МягкаяР]\r\nІгор\r\n"_cp)));
  for (const DWORD writer_share : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
    SCOPED_TRACE(writer_share);
    HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, writer_share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Dll().SetDictionary(folder_.File("locked.dic").c_str()), 0);
    EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігора"_cp);
    EXPECT_EQ(ExceptionsFileName().text, folder_.File("locked.dic"));
    EXPECT_EQ(Dll().UpdateExceptions(), 0);
    CloseHandle(writer);
    Dll().SetDictionary(folder_.File("empty.dic").c_str());
  }
  // Unlocked, the same file loads, unchanged.
  EXPECT_EQ(Dll().SetDictionary(folder_.File("locked.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  std::string bytes;
  ASSERT_TRUE(ReadBytes(path, &bytes));
  EXPECT_EQ(bytes, "[МягкаяР]\r\nІгор\r\n"_cp);
}

// "[Правопис]" with "2019" selects norm when the file is loaded; a file
// that cannot be read changes neither the dictionary nor the rule set; once
// SetRules (by name and by ordinal 21) has chosen, the file no longer does.
TEST_F(Dictionary, OrthographySectionSelectsTheRuleSetUntilSetRulesChooses) {
  const auto set_rules = reinterpret_cast<decltype(&::SetRules)>(
      reinterpret_cast<void*>(GetProcAddress(Dll().module, MAKEINTRESOURCEA(21))));
  const auto get_rules = reinterpret_cast<decltype(&::GetRules)>(
      reinterpret_cast<void*>(GetProcAddress(Dll().module, MAKEINTRESOURCEA(22))));
  ASSERT_NE(set_rules, nullptr);
  ASSERT_NE(get_rules, nullptr);
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"norm.dic"),
                         std::string("[МягкаяР]\r\nІгор\r\n[Правопис]\r\n2019\r\n"_cp)));
  const std::wstring legacy_path = folder_.WideFile(L"legacy.dic");
  ASSERT_TRUE(WriteBytes(legacy_path, std::string("[Правопис]\r\n2018\r\n"_cp)));

  EXPECT_EQ(get_rules(), ZARVO_RULES_LEGACY) << "the baseline file has no such section";
  EXPECT_EQ(Dll().SetDictionary(folder_.File("norm.dic").c_str()), 1);
  EXPECT_EQ(Dll().GetRules(), ZARVO_RULES_NORM);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  // Requests now decline by norm: the sex of «Олег» without a patronymic.
  const Result norm_name = Call([](char* out, int32_t* length) {
    return Dll().GetFIOZarvoFSAS(Z("Грищенко Олег"_cp), 2, out, length);
  });
  EXPECT_EQ(norm_name.code, 0);
  EXPECT_EQ(norm_name.text, "Грищенка Олега"_cp);

  HANDLE writer = CreateFileW(legacy_path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Dll().SetDictionary(folder_.File("legacy.dic").c_str()), 0);
  EXPECT_EQ(Dll().GetRules(), ZARVO_RULES_NORM) << "an unreadable file changes nothing";
  CloseHandle(writer);
  EXPECT_EQ(Dll().UpdateExceptions(), 1);
  EXPECT_EQ(Dll().GetRules(), ZARVO_RULES_LEGACY);

  EXPECT_EQ(set_rules(ZARVO_RULES_NORM), ZARVO_RULES_LEGACY);
  EXPECT_EQ(Dll().SetRules(7), -1);
  EXPECT_EQ(Dll().UpdateExceptions(), 1);
  EXPECT_EQ(get_rules(), ZARVO_RULES_NORM) << "SetRules wins over the file";
  EXPECT_EQ(Dll().SetRules(ZARVO_RULES_LEGACY), ZARVO_RULES_NORM);
  EXPECT_EQ(Dll().SetDictionary(folder_.File("norm.dic").c_str()), 1);
  EXPECT_EQ(Dll().GetRules(), ZARVO_RULES_LEGACY);
}

TEST_F(Dictionary, OtherReadersDoNotStopALoad) {
  LoadEmptyDictionary();
  const std::wstring path = folder_.WideFile(L"shared.dic");
  ASSERT_TRUE(WriteBytes(path, std::string("[МягкаяР]\r\nІгор\r\n"_cp)));
  HANDLE reader = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Dll().SetDictionary(folder_.File("shared.dic").c_str()), 1);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  CloseHandle(reader);
}

TEST_F(Dictionary, NullNameIsEmptyAndCannotBeCreated) {
  LoadEmptyDictionary();
  EXPECT_EQ(Dll().SetDictionary(nullptr), 0);
  const Result name = ExceptionsFileName();
  EXPECT_EQ(name.code, 0);
  EXPECT_EQ(name.length, 0);
  EXPECT_EQ(name.text, "");
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_EQ(Dll().UpdateExceptions(), 0);
  EXPECT_EQ(Dll().SetDictionary(""), 0);
}

// File names are Windows-1251 texts, whatever the ANSI code page.
TEST_F(Dictionary, CyrillicFileNamesMeanTheirLetters) {
  const std::string name = folder_.File("словник.dic"_cp);
  EXPECT_EQ(Dll().SetDictionary(name.c_str()), 1);
  ExpectBuiltinFile(folder_.WideFile(L"словник.dic"));
  EXPECT_EQ(ExceptionsFileName().text, name);
}

TEST_F(Dictionary, FileNameFitsExactlyOrGivesMinus3) {
  const std::string name = folder_.File("n.dic");
  Dll().SetDictionary(name.c_str());
  const auto l = static_cast<int32_t>(name.size());
  const Result exact = ExceptionsFileName(l + 1);
  EXPECT_EQ(exact.code, 0);
  EXPECT_EQ(exact.length, l);
  EXPECT_EQ(exact.text, name);
  const Result short_by_one = ExceptionsFileName(l);
  EXPECT_EQ(short_by_one.code, -3);
  EXPECT_EQ(short_by_one.length, l);
}

// Declensions on other threads while the dictionary is replaced over and
// over: each sees one dictionary or the other, and nothing breaks.
TEST_F(Dictionary, ReloadsWhileOtherThreadsDecline) {
  ASSERT_TRUE(WriteBytes(folder_.WideFile(L"empty.dic"), ""));
  const std::string empty = folder_.File("empty.dic");
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0}, done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      while (!stop.load()) {
        const Text genitive = MaleGenitive("Ігор"_cp);
        if (!(genitive == "Ігоря"_cp) && !(genitive == "Ігора"_cp)) ++wrong;
        ++done;
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Dll().SetDictionary(i % 2 == 0 ? empty.c_str() : BaselineDictionaryFile().c_str()), 1);
  }
  while (done.load() < 1000) Sleep(1);
  stop = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(Dictionary, DefaultNameIsNextToTheTestProgram) {
  EXPECT_EQ(Text{InitialExceptionsFileName()}, Narrow(ProgramFolder()) + "zarvo_ua.dic");
}

// Another program saves its own dictionary file (creating it, never
// overwriting) while the library reloads from the same name: a file the
// library finds missing and then sees created is read, never overwritten
// with the built-in text.
TEST_F(Dictionary, FileCreatedByAnotherWriterMeanwhileIsNeverOverwritten) {
  const std::wstring path = folder_.WideFile(L"shared.dic");
  const std::string name = folder_.File("shared.dic");
  std::atomic<bool> stop{false};
  std::atomic<int> saves{0}, lost{0};
  std::thread other([&] {
    for (int n = 0; !stop; ++n) {
      DeleteFileW(path.c_str());
      const std::string theirs = "[" + std::to_string(n) + "]\r\n";
      HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file == INVALID_HANDLE_VALUE) continue;  // the library created it first
      DWORD put = 0;
      WriteFile(file, theirs.data(), static_cast<DWORD>(theirs.size()), &put, nullptr);
      CloseHandle(file);
      ++saves;
      Sleep(0);
      std::string now;
      // Unreadable now and then while the library reads it; else it is theirs.
      if (ReadBytes(path, &now) && now != theirs) ++lost;
    }
  });
  Dll().SetDictionary(name.c_str());
  const DWORD until = GetTickCount() + 3000;
  while (GetTickCount() < until && saves < 3000) Dll().UpdateExceptions();
  stop = true;
  other.join();
  EXPECT_GT(saves.load(), 0);
  EXPECT_EQ(lost.load(), 0) << "of " << saves.load() << " saves";
}

// What is no disk file (a device, a pipe) is refused without reading: the
// load fails and the dictionary in force stays.
TEST_F(Dictionary, DevicesAndPipesAreRefused) {
  ASSERT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
  EXPECT_EQ(Dll().SetDictionary("NUL"), 0) << "read as an empty file before";
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);

  // A pipe whose server writes nothing keeps a reader waiting; should the
  // load wait, the server goes after 20 s, and the test fails.
  const std::wstring pipe_name =
      L"\\\\.\\pipe\\zarvo_dictionary_" + std::to_wstring(GetCurrentProcessId());
  HANDLE server = CreateNamedPipeW(pipe_name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                   4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::atomic<bool> done{false}, released{false};
  std::thread release([&] {
    const DWORD until = GetTickCount() + 20000;
    while (!done && GetTickCount() < until) Sleep(20);
    released = !done;
    CloseHandle(server);
  });
  const std::string narrow_pipe(pipe_name.begin(), pipe_name.end());
  const int32_t result = Dll().SetDictionary(narrow_pipe.c_str());
  done = true;
  release.join();
  EXPECT_FALSE(released.load()) << "the load waited on the pipe";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(MaleGenitive("Ігор"_cp), "Ігоря"_cp);
}

// The library writes a missing file under a temporary name and moves it into
// place: whoever looks sees no file or the whole one, and no temporary file
// stays behind.
TEST_F(Dictionary, ACreatedFileAppearsWhole) {
  const std::wstring path = folder_.WideFile(L"whole.dic");
  const std::string name = folder_.File("whole.dic");
  std::atomic<bool> stop{false};
  std::atomic<long> seen{0}, partial{0};
  std::thread watcher([&] {
    while (!stop) {
      WIN32_FILE_ATTRIBUTE_DATA data;
      if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) continue;
      ++seen;
      if (data.nFileSizeHigh != 0 || data.nFileSizeLow != kBuiltinDictionarySize) ++partial;
    }
  });
  int created = 0;
  const DWORD until = GetTickCount() + 3000;
  while (GetTickCount() < until && created < 300) {
    DeleteFileW(path.c_str());
    created += Dll().SetDictionary(name.c_str()) == 1;
  }
  stop = true;
  watcher.join();
  EXPECT_GT(created, 0);
  EXPECT_GT(seen.load(), 0);
  EXPECT_EQ(partial.load(), 0) << "cut-off or empty files seen, of " << seen.load();
  ExpectBuiltinFile(path);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(folder_.WideFile(L"*.tmp").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "a temporary file stayed";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

}  // namespace
}  // namespace zarvo_test
