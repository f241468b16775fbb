// The small amount of COM server machinery the automation object needs:
// module usage counting for DllCanUnloadNow, the module's own path and type
// library, BSTR <-> Windows-1251 conversion, and the safe-call wrapper that
// turns any C++ exception into a failure HRESULT with error information.
#ifndef ZARVO_WINDOWS_COM_COM_SUPPORT_H_
#define ZARVO_WINDOWS_COM_COM_SUPPORT_H_

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include <string>
#include <string_view>

namespace zarvo::com {

// Live objects, class-factory references and LockServer locks together.
void ModuleAddRef() noexcept;
void ModuleRelease() noexcept;
bool ModuleInUse() noexcept;

// Full path of the module (DLL or EXE) this code is linked into; empty
// when the system gives none.
std::wstring ModulePath();

// The type library stored in this module's resources (TYPELIB 1), not
// registered. The caller releases it.
HRESULT LoadOwnTypeLib(ITypeLib** library) noexcept;

// Windows-1251 text of a BSTR, with code page 1251 whatever the ANSI code
// page. A null BSTR is the empty text; characters that Windows-1251 lacks
// become "?". Throws std::bad_alloc.
std::string FromBstr(BSTR text);

// A BSTR that frees itself unless released.
class OwnedBstr {
 public:
  OwnedBstr() = default;
  explicit OwnedBstr(BSTR value) : value_(value) {}
  OwnedBstr(const OwnedBstr&) = delete;
  OwnedBstr& operator=(const OwnedBstr&) = delete;
  ~OwnedBstr() { SysFreeString(value_); }
  BSTR release() noexcept {
    BSTR value = value_;
    value_ = nullptr;
    return value;
  }

 private:
  BSTR value_ = nullptr;
};

// A new BSTR holding the Windows-1251 text, converted with code page 1251;
// the empty text gives an empty (not null) BSTR. Throws std::bad_alloc.
OwnedBstr ToBstr(std::string_view text);

// Where an error comes from, for the error-information object.
struct ErrorOrigin {
  const wchar_t* source;  // the ProgID
  const IID* iid;         // the interface whose method failed
};

// Sets the thread's error information (description given as Windows-1251
// text) and returns hr. Never throws.
HRESULT ReportError(HRESULT hr, const char* description, const ErrorOrigin& origin) noexcept;

// For use inside a catch block: reports the exception being handled.
// std::bad_alloc gives E_OUTOFMEMORY, anything else E_FAIL; the description
// is the exception's message when it has one.
HRESULT ReportCurrentException(const ErrorOrigin& origin) noexcept;

// Runs body; S_OK when it returns, a failure HRESULT with error information
// when it throws. Nothing escapes.
template <typename Body>
HRESULT SafeCall(const ErrorOrigin& origin, Body&& body) noexcept {
  try {
    body();
    return S_OK;
  } catch (...) {
    return ReportCurrentException(origin);
  }
}

}  // namespace zarvo::com

#endif  // ZARVO_WINDOWS_COM_COM_SUPPORT_H_
