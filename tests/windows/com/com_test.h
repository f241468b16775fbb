// Shared helpers of the automation object's Windows test programs: owned
// BSTRs, UTF-8 <-> UTF-16 <-> Windows-1251 for expectations written as
// UTF-8 literals, COM interface pointers, temporary folders, and the flat
// exports of zarvo_ua.dll reached through LoadLibrary.
#ifndef ZARVO_TESTS_WINDOWS_COM_COM_TEST_H_
#define ZARVO_TESTS_WINDOWS_COM_COM_TEST_H_

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "zarvo_ua.h"
#include "zarvo_ua_tlb.h"

namespace zarvo_com_test {

inline std::wstring Wide(std::string_view text, UINT code_page) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

inline std::string Narrow(std::wstring_view text, UINT code_page) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

// Expectations are UTF-8 literals; the DLL's flat texts are Windows-1251.
inline std::wstring W(std::string_view utf8) { return Wide(utf8, CP_UTF8); }
inline std::string Utf8(std::wstring_view wide) { return Narrow(wide, CP_UTF8); }
inline std::string Cp1251(std::string_view utf8) { return Narrow(W(utf8), 1251); }
inline std::string Cp1251ToUtf8(std::string_view cp1251) { return Utf8(Wide(cp1251, 1251)); }

// An owned BSTR; B("Петро") makes one from a UTF-8 literal.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text)
      : value_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~Bstr() { SysFreeString(value_); }

  BSTR get() const { return value_; }
  operator BSTR() const { return value_; }
  // For an [out] or [in, out] argument: the variable itself.
  BSTR* out() { return &value_; }
  void reset() {
    SysFreeString(value_);
    value_ = nullptr;
  }
  std::wstring wide() const { return std::wstring(value_, SysStringLen(value_)); }
  std::string utf8() const { return Utf8(wide()); }

 private:
  BSTR value_ = nullptr;
};

inline Bstr B(std::string_view utf8) { return Bstr(W(utf8)); }

// An owned interface pointer.
template <typename T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(const Ptr&) = delete;
  Ptr& operator=(const Ptr&) = delete;
  ~Ptr() { reset(); }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  T** out() {
    reset();
    return &p_;
  }
  void** out_void() { return reinterpret_cast<void**>(out()); }
  void reset() {
    if (p_ != nullptr) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

// The folder of this test program, ending with "\", however long its path
// (a buffer of the longest wide path, so nothing is cut off).
inline std::wstring ProgramFolder() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n);
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

inline std::wstring DllPath() { return ProgramFolder() + L"zarvo_ua.dll"; }

// A new empty folder under the temporary folder, removed with its files.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH + 1];  // the longest path GetTempPathW returns
    GetTempPathW(MAX_PATH + 1, base);
    for (unsigned n = GetTickCount() ^ GetCurrentProcessId();; ++n) {
      path_ = std::wstring(base) + L"zarvo_com_" + std::to_wstring(n);
      if (CreateDirectoryW(path_.c_str(), nullptr)) break;
    }
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path_ + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        DeleteFileW((path_ + L"\\" + entry.cFileName).c_str());
      } while (FindNextFileW(find, &entry));
      FindClose(find);
    }
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& path() const { return path_; }
  std::wstring File(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }

 private:
  std::wstring path_;
};

inline bool WriteFileBytes(const std::wstring& path, std::string_view bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

inline bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The flat exports that the tests compare the object with, and the COM
// exports, from the DLL loaded next to the test program.
struct Flat {
  HMODULE module = nullptr;
  decltype(&::SetDictionary) SetDictionary = nullptr;
  decltype(&::GetExceptionsFileName) GetExceptionsFileName = nullptr;
  decltype(&::SetMessageProc) SetMessageProc = nullptr;
  decltype(&::GetFIOZarvo) GetFIOZarvo = nullptr;
  decltype(&::GetIFZarvoFS) GetIFZarvoFS = nullptr;
  decltype(&::GetAppointmentZarvo) GetAppointmentZarvo = nullptr;
  decltype(&::GetOfficeZarvo) GetOfficeZarvo = nullptr;
  decltype(&::GetFullAppointmentZarvo) GetFullAppointmentZarvo = nullptr;
  decltype(&::SetRules) SetRules = nullptr;
  decltype(&::GetRules) GetRules = nullptr;
  HRESULT(STDAPICALLTYPE* DllGetClassObject)(REFCLSID, REFIID, void**) = nullptr;
  HRESULT(STDAPICALLTYPE* DllCanUnloadNow)() = nullptr;

  bool Load() {
    module = LoadLibraryW(DllPath().c_str());
    if (module == nullptr) return false;
    bool ok = true;
    auto get = [&](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
          reinterpret_cast<void*>(GetProcAddress(module, name)));
      ok = ok && slot != nullptr;
    };
    get(SetDictionary, "SetDictionary");
    get(GetExceptionsFileName, "GetExceptionsFileName");
    get(SetMessageProc, "SetMessageProc");
    get(GetFIOZarvo, "GetFIOZarvo");
    get(GetIFZarvoFS, "GetIFZarvoFS");
    get(GetAppointmentZarvo, "GetAppointmentZarvo");
    get(GetOfficeZarvo, "GetOfficeZarvo");
    get(GetFullAppointmentZarvo, "GetFullAppointmentZarvo");
    get(SetRules, "SetRules");
    get(GetRules, "GetRules");
    get(DllGetClassObject, "DllGetClassObject");
    get(DllCanUnloadNow, "DllCanUnloadNow");
    return ok;
  }
};

// The result text of a flat function with a buffer, as UTF-8, or a marker
// when it did not return 0.
template <typename Call>
std::string FlatText(Call&& call) {
  char buffer[1024];
  int32_t length = sizeof buffer;
  const int32_t code = call(buffer, &length);
  if (code != 0) return "<code " + std::to_string(code) + ">";
  return Cp1251ToUtf8(std::string_view(buffer, static_cast<size_t>(length)));
}

}  // namespace zarvo_com_test

#endif  // ZARVO_TESTS_WINDOWS_COM_COM_TEST_H_
