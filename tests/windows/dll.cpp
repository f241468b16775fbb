/*
 * Runs library calls for the tests and reports what each one left behind. LoadDllForTests fills
 * one process-wide table of function pointers, which Dll() hands out, so it must succeed before a
 * helper such as Fio or ExceptionsFileName is used. Those helpers wrap an export in a lambda for
 * Call, which lends it a GuardedBuffer and packs the return code, length and text into a Result.
 * The rest converts between code pages and makes, reads and removes the files the tests feed to
 * the library.
 */
#include "dll.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zarvo_test {

std::wstring Wide(std::string_view cp1251) {
  // MultiByteToWideChar fails on a length of 0, so empty text returns early. With the explicit
  // length no terminator is counted, and a NUL inside the text is converted like any other byte.
  if (cp1251.empty()) return {};
  const int n = MultiByteToWideChar(1251, 0, cp1251.data(), static_cast<int>(cp1251.size()),
                                    nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(1251, 0, cp1251.data(), static_cast<int>(cp1251.size()), out.data(), n);
  return out;
}

// Flags of 0 and no default character mean that a letter outside code page 1251 is replaced
// without an error, so only texts that fit the page survive a round trip.
std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(1251, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(1251, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}

std::string ToUtf8(std::string_view cp1251) {
  // Win32 converts only to or from UTF-16, hence the detour through Wide.
  const std::wstring wide = Wide(cp1251);
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Text.
void PrintTo(const Text& text, std::ostream* os) { *os << '"' << ToUtf8(text.bytes) << '"'; }

const std::vector<ExportName>& FlatExports() {
  static const std::vector<ExportName> kExports = {
      {"SetDictionary", 1},        {"GetExceptionsFileName", 2},
      {"UpdateExceptions", 3},     {"SetMessageProc", 4},
      {"SetStatusProc", 5},        {"GetFIOParts", 6},
      {"GetSex", 7},               {"GetFullAppointmentZarvo", 8},
      {"GetOfficeZarvo", 9},       {"GetAppointmentZarvo", 10},
      {"GetIFZarvoFS", 11},        {"GetIFZarvo", 12},
      {"GetFIOZarvoFSAS", 13},     {"GetFIOZarvoFS", 14},
      {"GetFIOZarvoAS", 15},       {"GetFIOZarvo", 16},
      {"SetRules", 21},            {"GetRules", 22},
  };
  return kExports;
}

const std::vector<ExportName>& Utf8Exports() {
  static const std::vector<ExportName> kExports = {
      {"zarvo_dictionary_open", 23}, {"zarvo_dictionary_close", 24},
      {"zarvo_name", 25},            {"zarvo_name_parts", 26},
      {"zarvo_title", 27},           {"zarvo_office", 28},
      {"zarvo_split", 29},           {"zarvo_sex", 30},
      {"zarvo_result_message", 31},  {"zarvo_version", 32},
      {"zarvo_name_ex", 33},         {"zarvo_split_order", 34},
      {"zarvo_nominative", 35},
  };
  return kExports;
}

bool LoadApi(const std::wstring& path, Api* api, std::string* error) {
  api->module = LoadLibraryW(path.c_str());
  if (api->module == nullptr) {
    *error = "LoadLibrary failed, error " + std::to_string(GetLastError());
    return false;
  }
  bool ok = true;
  // The slot's own type supplies the cast, so one lambda serves every signature. A miss clears ok
  // but the lookups go on, so *error gathers the names of all missing exports in one run.
  auto get = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
        reinterpret_cast<void*>(GetProcAddress(api->module, name)));
    if (slot == nullptr) {
      *error += std::string("missing export ") + name + "; ";
      ok = false;
    }
  };
  get(api->SetDictionary, "SetDictionary");
  get(api->GetExceptionsFileName, "GetExceptionsFileName");
  get(api->UpdateExceptions, "UpdateExceptions");
  get(api->SetMessageProc, "SetMessageProc");
  get(api->SetStatusProc, "SetStatusProc");
  get(api->GetFIOParts, "GetFIOParts");
  get(api->GetSex, "GetSex");
  get(api->GetFullAppointmentZarvo, "GetFullAppointmentZarvo");
  get(api->GetOfficeZarvo, "GetOfficeZarvo");
  get(api->GetAppointmentZarvo, "GetAppointmentZarvo");
  get(api->GetIFZarvoFS, "GetIFZarvoFS");
  get(api->GetIFZarvo, "GetIFZarvo");
  get(api->GetFIOZarvoFSAS, "GetFIOZarvoFSAS");
  get(api->GetFIOZarvoFS, "GetFIOZarvoFS");
  get(api->GetFIOZarvoAS, "GetFIOZarvoAS");
  get(api->GetFIOZarvo, "GetFIOZarvo");
  get(api->SetRules, "SetRules");
  get(api->GetRules, "GetRules");
  return ok;
}

std::wstring ProgramFolder() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // n excludes the terminator, so this trims the buffer to the path itself. Below, "C:\t\run.exe"
  // has its last separator at index 4, and substr(0, 5) keeps "C:\t\".
  path.resize(n);
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring DllPath() {
  // A variable that is set but empty counts as not set.
  if (const wchar_t* given = _wgetenv(L"ZARVO_UA_DLL"); given != nullptr && *given != 0) {
    return given;
  }
  return ProgramFolder() + L"zarvo_ua.dll";
}

namespace {
Api g_api;
std::string g_initial_name;
}  // namespace

const Api& Dll() { return g_api; }
const std::string& InitialExceptionsFileName() { return g_initial_name; }

bool LoadDllForTests(const std::wstring& path, std::string* error) {
  if (!LoadApi(path, &g_api, error)) return false;
  // This goes through Dll(), so g_api must be filled first. It must also run before any
  // SetDictionary, which would change the name.
  g_initial_name = ExceptionsFileName().text.bytes;
  return true;
}

GuardedBuffer::GuardedBuffer(int32_t capacity, char fill) : capacity_(capacity), fill_(fill) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  const std::size_t page = info.dwPageSize;
  // Rounds the capacity up to whole pages and adds one for the guard. With 4096-byte pages, 512
  // gives 2 pages, the guard at base_ + 4096 and data_ at base_ + 3584. Capacity 0 gives the guard
  // page alone, so even the first byte is out of bounds.
  const std::size_t pages = (static_cast<std::size_t>(capacity) + page - 1) / page + 1;
  base_ = static_cast<char*>(
      VirtualAlloc(nullptr, pages * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (base_ == nullptr) std::abort();
  char* guard = base_ + (pages - 1) * page;
  DWORD old = 0;
  if (!VirtualProtect(guard, page, PAGE_NOACCESS, &old)) std::abort();
  data_ = guard - capacity;
  std::memset(data_, fill_, static_cast<std::size_t>(capacity));
}

// MEM_RELEASE needs the address VirtualAlloc returned and a size of 0, so base_ is kept beside
// data_.
GuardedBuffer::~GuardedBuffer() { VirtualFree(base_, 0, MEM_RELEASE); }

std::string GuardedBuffer::Terminated() const {
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(capacity_) && data_[n] != '\0') ++n;
  // Without a NUL the result is empty, the same as for an empty text; Untouched helps tell the two
  // apart.
  if (n == static_cast<std::size_t>(capacity_)) return {};
  return std::string(data_, n);
}

bool GuardedBuffer::Holds(std::string_view text) const {
  // The size test comes first because memcmp on a longer text could run into the guard page. The 1
  // is for the NUL: a 5-byte text needs a capacity of 6.
  return text.size() + 1 <= static_cast<std::size_t>(capacity_) &&
         std::memcmp(data_, text.data(), text.size()) == 0 && data_[text.size()] == '\0';
}

bool GuardedBuffer::Untouched() const {
  for (int32_t i = 0; i < capacity_; ++i) {
    if (data_[i] != fill_) return false;
  }
  return true;
}

Result Call(const BufferCall& call, int32_t capacity) {
  GuardedBuffer buffer(capacity < 0 ? 0 : capacity);
  Result r;
  // The callee sees the capacity as given, even a negative one, while the buffer itself has 0
  // bytes then. The call overwrites this value with its own length.
  r.length = capacity;
  r.code = call(buffer.data(), &r.length);
  r.text.bytes = buffer.Terminated();
  r.untouched = buffer.Untouched();
  return r;
}

Result Fio(std::string_view last, std::string_view first, std::string_view middle, int32_t male,
           int32_t case_number, int32_t capacity) {
  // A string_view need not end in a NUL, but the export takes C strings, so the parts are copied.
  // The copies outlive the call.
  const std::string l(last), f(first), m(middle);
  return Call(
      [&](char* out, int32_t* len) {
        return Dll().GetFIOZarvo(l.c_str(), f.c_str(), m.c_str(), male, case_number, out, len);
      },
      capacity);
}

Result FioFs(std::string_view fio, int32_t male, int32_t case_number) {
  const std::string s(fio);
  return Call([&](char* out, int32_t* len) {
    return Dll().GetFIOZarvoFS(s.c_str(), male, case_number, out, len);
  });
}

// The capacity counts the NUL: a name of l bytes needs l + 1, and with l the call returns -3.
Result ExceptionsFileName(int32_t capacity) {
  return Call([](char* out, int32_t* len) { return Dll().GetExceptionsFileName(out, len); },
              capacity);
}

// Only the text is kept, so a failed call shows up as a text that does not match, not as a code.
Text MaleGenitive(std::string_view first_name) { return Fio("", first_name, "", 1, 2).text; }

TempFolder::TempFolder(std::wstring_view tag) {
  static int counter = 0;
  wchar_t temp[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
  std::wstring base(temp, n);
  if (!base.empty() && base.back() == L'\\') base.pop_back();
  CreateDirectoryW(base.c_str(), nullptr);  // a new prefix may not have it yet
  // A folder left by an earlier process with the same id only moves the counter on: if ..._42_1
  // exists, ..._42_2 is tried. Any other error would repeat forever, so it aborts.
  for (;;) {
    path_ = base + L"\\zarvo_" + std::wstring(tag) + L"_" + std::to_wstring(GetCurrentProcessId()) +
            L"_" + std::to_wstring(++counter);
    if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS) {
      std::fprintf(stderr, "cannot create the temporary folder %ls: error %lu\n", path_.c_str(),
                   static_cast<unsigned long>(error));
      std::abort();
    }
  }
}

// Handles to files inside should be closed by now: RemoveTree ignores failures, and a file that
// cannot be deleted keeps its folder.
TempFolder::~TempFolder() { RemoveTree(path_); }

std::string TempFolder::File(std::string_view name) const {
  return Narrow(path_) + "\\" + std::string(name);
}

bool WriteBytes(const std::wstring& path, std::string_view bytes) {
  // Sharing 0 makes this fail while another handle has the file open; CREATE_ALWAYS cuts an
  // existing file to nothing first.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok = bytes.empty() || (WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()),
                                              &put, nullptr) &&
                                    put == bytes.size());
  // CloseHandle stands first so that the handle is closed even after a failed write.
  return CloseHandle(h) && ok;
}

bool ReadBytes(const std::wstring& path, std::string* bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  // Cleared only after the open succeeds: a file that cannot be opened leaves *bytes as it was,
  // while a read error leaves the part read so far.
  bytes->clear();
  char chunk[4096];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(h, chunk, sizeof chunk, &got, nullptr)) && got > 0) bytes->append(chunk, got);
  CloseHandle(h);
  return ok;
}

bool FileExists(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test a
  // missing path would pass for a folder.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE h = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      // Following these entries would recurse into the same folder or climb to its parent. In a
      // do-while, continue still evaluates the condition, so the search moves on.
      if (name == L"." || name == L"..") continue;
      const std::wstring full = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        // DeleteFileW refuses a read-only file.
        SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(h, &found));
    // The search handle keeps the folder open, so it is closed before RemoveDirectoryW, which also
    // needs the folder to be empty.
    FindClose(h);
  }
  RemoveDirectoryW(path.c_str());
}

}  // namespace zarvo_test
