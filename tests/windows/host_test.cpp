// Start-up: the dictionary lies next to the host executable. A copy of this
// program in a fresh temporary folder (its name has Cyrillic letters) loads
// the DLL and reports what it found.
#include <gtest/gtest.h>

#include "dll.h"
#include "support/sha256.h"

namespace zarvo_test {

int RunHostChild(const std::wstring& dll) {
  std::string error;
  if (!LoadDllForTests(dll, &error)) return 3;
  std::string report = InitialExceptionsFileName() + "\n" + MaleGenitive("Ігор"_cp).bytes +
                       "\n" + MaleGenitive("Захар"_cp).bytes + "\n";
  // FreeLibrary unloads it (DLL_PROCESS_DETACH), and loading it again starts
  // afresh with the default file name.
  Dll().SetDictionary("C:\\nonexistent\\folder\\x.dic");
  if (!FreeLibrary(Dll().module) || GetModuleHandleW(dll.c_str()) != nullptr) return 5;
  if (!LoadDllForTests(dll, &error)) return 6;
  report += InitialExceptionsFileName() + "\n";
  // Exits with the DLL still loaded.
  return WriteBytes(ProgramFolder() + L"report.txt", report) ? 0 : 4;
}

namespace {

struct HostRun {
  DWORD exit_code = 0xFFFFFFFF;
  std::string file_name;  // GetExceptionsFileName right after loading
  Text igor, zakhar;      // the genitives of «Ігор» and «Захар»
  std::string reloaded_file_name;  // the same after FreeLibrary and LoadLibrary
};

// Runs a copy of this program from folder, with another current folder.
HostRun RunHost(const TempFolder& folder, const TempFolder& current) {
  HostRun run;
  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, 32768);
  if (n == 0 || n >= 32768) return run;
  const std::wstring host = folder.WideFile(L"host.exe");
  if (!CopyFileW(self, host.c_str(), FALSE)) return run;

  std::wstring command = L"\"" + host + L"\" --child \"" + DllPath() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(host.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      current.path().c_str(), &startup, &process)) {
    return run;
  }
  WaitForSingleObject(process.hProcess, 60000);
  GetExitCodeProcess(process.hProcess, &run.exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  std::string report;
  if (ReadBytes(folder.WideFile(L"report.txt"), &report)) {
    std::string* fields[] = {&run.file_name, &run.igor.bytes, &run.zakhar.bytes,
                             &run.reloaded_file_name};
    std::size_t start = 0;
    for (std::string* field : fields) {
      const std::size_t end = report.find('\n', start);
      if (end == std::string::npos) break;
      *field = report.substr(start, end - start);
      start = end + 1;
    }
  }
  DeleteFileW(folder.WideFile(L"report.txt").c_str());
  return run;
}

TEST(HostStartUp, MissingDictionaryIsWrittenNextToTheHostProgram) {
  TempFolder folder, current;
  const HostRun run = RunHost(folder, current);
  ASSERT_EQ(run.exit_code, 0u);
  EXPECT_EQ(Text{run.file_name}, Narrow(folder.path()) + "\\zarvo_ua.dic");
  EXPECT_EQ(Text{run.reloaded_file_name}, run.file_name) << "loading again starts afresh";
  std::string bytes;
  ASSERT_TRUE(ReadBytes(folder.WideFile(L"zarvo_ua.dic"), &bytes));
  EXPECT_EQ(bytes.size(), kBuiltinDictionarySize);
  EXPECT_EQ(Sha256Hex(bytes), kBuiltinDictionarySha256);
  EXPECT_EQ(run.igor, "Ігоря"_cp);
  EXPECT_EQ(run.zakhar, "Захара"_cp);
  EXPECT_FALSE(FileExists(current.WideFile(L"zarvo_ua.dic")));

  // The second start reads the file it wrote.
  const HostRun again = RunHost(folder, current);
  ASSERT_EQ(again.exit_code, 0u);
  EXPECT_EQ(again.igor, "Ігоря"_cp);
  std::string after;
  ASSERT_TRUE(ReadBytes(folder.WideFile(L"zarvo_ua.dic"), &after));
  EXPECT_EQ(after, bytes);
}

TEST(HostStartUp, ExistingDictionaryIsReadAndLeftAlone) {
  TempFolder folder, current;
  const std::string own = std::string("[МягкаяР]\r\nЗахар\r\n"_cp);
  ASSERT_TRUE(WriteBytes(folder.WideFile(L"zarvo_ua.dic"), own));
  const HostRun run = RunHost(folder, current);
  ASSERT_EQ(run.exit_code, 0u);
  EXPECT_EQ(run.zakhar, "Захаря"_cp);
  EXPECT_EQ(run.igor, "Ігора"_cp);
  std::string bytes;
  ASSERT_TRUE(ReadBytes(folder.WideFile(L"zarvo_ua.dic"), &bytes));
  EXPECT_EQ(bytes, own);
}

// A dictionary that cannot be read at start-up (locked by another process):
// the library starts with the built-in dictionary, and does not touch the
// file.
TEST(HostStartUp, UnreadableDictionaryStartsWithTheBuiltInOne) {
  TempFolder folder, current;
  const std::wstring path = folder.WideFile(L"zarvo_ua.dic");
  const std::string own = std::string("[МягкаяР]\r\nЗахар\r\n"_cp);
  ASSERT_TRUE(WriteBytes(path, own));
  HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const HostRun run = RunHost(folder, current);
  CloseHandle(writer);
  ASSERT_EQ(run.exit_code, 0u);
  EXPECT_EQ(run.zakhar, "Захара"_cp);
  EXPECT_EQ(run.igor, "Ігоря"_cp) << "the built-in dictionary, not none";
  std::string bytes;
  ASSERT_TRUE(ReadBytes(path, &bytes));
  EXPECT_EQ(bytes, own);
}

// Windows-1251 with "?" for what it lacks (no look-alike letters).
std::string WithoutBestFit(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                    nullptr, nullptr);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(), n, nullptr,
                      nullptr);
  return out;
}

// Host folders whose names Windows-1251 cannot write: the library keeps the
// wide path for its default file, so the dictionary next to the host is
// written and read there. GetExceptionsFileName gives the Windows-1251 form,
// with "?" for the letters it lacks.
TEST(HostStartUp, FolderNameOutsideWindows1251KeepsTheDictionaryNextToTheHost) {
  const wchar_t* const tags[] = {L"Jos\u00E9", L"\u0394\u03AD\u03BB\u03C4\u03B1", L"\u4E2D\u6587"};
  for (const wchar_t* tag : tags) {
    TempFolder folder(tag), current;
    const HostRun run = RunHost(folder, current);
    ASSERT_EQ(run.exit_code, 0u) << ToUtf8(Narrow(folder.path()));
    EXPECT_EQ(Text{run.file_name}, WithoutBestFit(folder.path()) + "\\zarvo_ua.dic");
    EXPECT_NE(run.file_name.find('?'), std::string::npos) << ToUtf8(run.file_name);
    std::string bytes;
    ASSERT_TRUE(ReadBytes(folder.WideFile(L"zarvo_ua.dic"), &bytes)) << ToUtf8(run.file_name);
    EXPECT_EQ(Sha256Hex(bytes), kBuiltinDictionarySha256);
    EXPECT_FALSE(FileExists(current.WideFile(L"zarvo_ua.dic")));
    EXPECT_EQ(run.igor, "Ігоря"_cp);

    // The host's own dictionary there is read.
    const std::string own = std::string("[МягкаяР]\r\nЗахар\r\n"_cp);
    ASSERT_TRUE(WriteBytes(folder.WideFile(L"zarvo_ua.dic"), own));
    const HostRun again = RunHost(folder, current);
    ASSERT_EQ(again.exit_code, 0u);
    EXPECT_EQ(again.zakhar, "Захаря"_cp) << ToUtf8(run.file_name);
    EXPECT_EQ(again.igor, "Ігора"_cp);
    ASSERT_TRUE(ReadBytes(folder.WideFile(L"zarvo_ua.dic"), &bytes));
    EXPECT_EQ(bytes, own);
  }
}

}  // namespace
}  // namespace zarvo_test
