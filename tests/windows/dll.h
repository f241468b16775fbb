// Test support: zarvo_ua.dll loaded with LoadLibrary as a Windows caller
// does, its flat exports, caller buffers followed by a guard page, temporary
// folders and files. Texts are Windows-1251 bytes ("..."_cp).
#ifndef ZARVO_TESTS_WINDOWS_DLL_H_
#define ZARVO_TESTS_WINDOWS_DLL_H_

#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1251.h"
#include "support/flat_calls.h"
#include "zarvo_ua.h"

namespace zarvo_test {

using zarvo::operator""_cp;

// A Windows-1251 text that gtest prints readably (as UTF-8).
struct Text {
  std::string bytes;
  friend bool operator==(const Text& a, std::string_view b) { return a.bytes == b; }
  friend bool operator==(const Text& a, const Text& b) { return a.bytes == b.bytes; }
};
std::string ToUtf8(std::string_view cp1251);
void PrintTo(const Text& text, std::ostream* os);

// A NUL-terminated copy of a text for a call: Dll().GetSex(Z("Іванович"_cp)).
struct Z {
  std::string s;
  explicit Z(std::string_view text) : s(text) {}
  operator const char*() const { return s.c_str(); }
};

// The flat exports: those with a result buffer (FlatFunctions, which the
// shared table of flat calls goes through) and the others.
struct Api : FlatFunctions {
  HMODULE module = nullptr;
  decltype(&::SetDictionary) SetDictionary = nullptr;
  decltype(&::UpdateExceptions) UpdateExceptions = nullptr;
  decltype(&::SetMessageProc) SetMessageProc = nullptr;
  decltype(&::SetStatusProc) SetStatusProc = nullptr;
  decltype(&::GetFIOParts) GetFIOParts = nullptr;
  decltype(&::GetSex) GetSex = nullptr;
  decltype(&::SetRules) SetRules = nullptr;
  decltype(&::GetRules) GetRules = nullptr;
};

struct ExportName {
  const char* name;
  int ordinal;
};
// The flat exports with their ordinals.
const std::vector<ExportName>& FlatExports();
// The UTF-8 functions with their ordinals (23-32).
const std::vector<ExportName>& Utf8Exports();

// Loads the DLL at path and looks every export up by name. Returns false
// (with a reason in *error) when the DLL or an export is missing.
bool LoadApi(const std::wstring& path, Api* api, std::string* error);

// The DLL the tests use: next to the test program, or ZARVO_UA_DLL.
std::wstring DllPath();
// The DLL loaded once for the test process (by LoadDllForTests).
const Api& Dll();
bool LoadDllForTests(const std::wstring& path, std::string* error);
// The dictionary file name in force right after the DLL was loaded.
const std::string& InitialExceptionsFileName();
// A file of the built-in dictionary in a folder of this test process, set
// before the tests run; tests that change the dictionary set it back.
const std::string& BaselineDictionaryFile();

// Child mode of the test program (run from a copy in a temporary folder):
// loads the DLL at dll and writes what it finds to report.txt next to itself.
int RunHostChild(const std::wstring& dll);

// capacity bytes that end right where a PAGE_NOACCESS page begins: writing
// a byte past the capacity crashes the test program.
class GuardedBuffer {
 public:
  explicit GuardedBuffer(int32_t capacity, char fill = '\x5A');
  ~GuardedBuffer();
  GuardedBuffer(const GuardedBuffer&) = delete;
  GuardedBuffer& operator=(const GuardedBuffer&) = delete;
  char* data() const { return data_; }
  int32_t capacity() const { return capacity_; }
  // The bytes up to the first NUL within the capacity.
  std::string Terminated() const;
  // Whether the buffer holds exactly text and a NUL at its start.
  bool Holds(std::string_view text) const;
  // Whether every byte still has the fill value.
  bool Untouched() const;

 private:
  char* base_ = nullptr;
  char* data_ = nullptr;
  int32_t capacity_ = 0;
  char fill_;
};

// One call of a function with a result buffer.
struct Result {
  int32_t code = 0;
  int32_t length = 0;  // the length value after the call
  Text text;           // the buffer's text up to its NUL (empty when nothing fits)
  bool untouched = false;  // the buffer still holds only its fill bytes
};
using BufferCall = std::function<int32_t(char* result, int32_t* length)>;
// A negative capacity gives an empty buffer with that length value.
Result Call(const BufferCall& call, int32_t capacity = 512);

// Shorthands for the exports, with a buffer of 512 bytes.
Result Fio(std::string_view last, std::string_view first, std::string_view middle, int32_t male,
           int32_t case_number, int32_t capacity = 512);
Result FioFs(std::string_view fio, int32_t male, int32_t case_number);
Result ExceptionsFileName(int32_t capacity = 1024);
// The first name in the genitive, as a man's: shows which dictionary is in force
// («Ігор» gives «Ігоря» only with «ігор» in "МягкаяР").
Text MaleGenitive(std::string_view first_name);

// Wide <-> Windows-1251 with code page 1251.
std::wstring Wide(std::string_view cp1251);
std::string Narrow(std::wstring_view wide);

// A fresh folder under the temporary folder, removed with its contents.
// Its name holds Cyrillic letters (or the given tag), so that code-page
// slips show.
class TempFolder {
 public:
  explicit TempFolder(std::wstring_view tag = L"тест");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::wstring& path() const { return path_; }
  // path + "\" + name, as a Windows-1251 text.
  std::string File(std::string_view name) const;
  std::wstring WideFile(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }

 private:
  std::wstring path_;
};

bool WriteBytes(const std::wstring& path, std::string_view bytes);
// The file's bytes; false when it cannot be read.
bool ReadBytes(const std::wstring& path, std::string* bytes);
bool FileExists(const std::wstring& path);  // an existing file, not a folder
bool FolderExists(const std::wstring& path);
void RemoveTree(const std::wstring& path);

// The directory of this program, with its final "\".
std::wstring ProgramFolder();

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_WINDOWS_DLL_H_
