/*
 * Keeps the module's use count and carries text and failures across the COM boundary. WidenOrNull
 * serves both ToBstr, which turns its null into std::bad_alloc, and ReportError, which must not
 * throw and merely drops the description. When a SafeCall body throws, ReportCurrentException
 * picks the HRESULT and hands the message to ReportError for the thread's error object.
 */
#include "windows/com/com_support.h"

#include "windows/host.h"

#include <atomic>
#include <climits>
#include <exception>
#include <new>
#include <stdexcept>

namespace zarvo::com {
namespace {

constexpr UINT kCodePage = 1251;

std::atomic<long> g_module_uses{0};

// A BSTR copy of Windows-1251 text, or null when memory runs out. Never
// throws, so it can serve while an exception is being handled.
BSTR WidenOrNull(const char* text, int length) noexcept {
  // MultiByteToWideChar treats a zero length as an error, so the empty text is made separately.
  if (length == 0) return SysAllocStringLen(L"", 0);
  const int wide = MultiByteToWideChar(kCodePage, 0, text, length, nullptr, 0);
  if (wide <= 0) return nullptr;
  BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(wide));
  if (result == nullptr) return nullptr;
  MultiByteToWideChar(kCodePage, 0, text, length, result, wide);
  return result;
}

}  // namespace

void ModuleAddRef() noexcept { g_module_uses.fetch_add(1, std::memory_order_relaxed); }
void ModuleRelease() noexcept { g_module_uses.fetch_sub(1, std::memory_order_acq_rel); }
bool ModuleInUse() noexcept { return g_module_uses.load(std::memory_order_acquire) != 0; }

std::wstring ModulePath() {
  HMODULE module = nullptr;
  // The address of a function in this module identifies it even when it is a DLL inside another
  // program. The reference count is left unchanged, so there is no handle to free.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ModuleInUse), &module)) {
    return {};
  }
  return windows::ModuleFileName(module);
}

HRESULT LoadOwnTypeLib(ITypeLib** library) noexcept {
  *library = nullptr;
  try {
    const std::wstring path = ModulePath();
    if (path.empty()) return HRESULT_FROM_WIN32(GetLastError() ? GetLastError() : ERROR_MOD_NOT_FOUND);
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

std::string FromBstr(BSTR text) {
  // The length comes from the BSTR's own prefix, so embedded NULs are kept; for a null BSTR it is
  // 0.
  const UINT length = SysStringLen(text);
  if (length == 0) return {};
  if (length > static_cast<UINT>(INT_MAX)) throw std::bad_alloc();
  return windows::FromWide(std::wstring_view(text, length));
}

OwnedBstr ToBstr(std::string_view text) {
  if (text.size() > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();
  BSTR result = WidenOrNull(text.data(), static_cast<int>(text.size()));
  if (result == nullptr) throw std::bad_alloc();
  return OwnedBstr(result);
}

HRESULT ReportError(HRESULT hr, const char* description, const ErrorOrigin& origin) noexcept {
  ICreateErrorInfo* creator = nullptr;
  // Failing to build the error object costs only the description; the caller still gets the
  // original hr.
  if (FAILED(CreateErrorInfo(&creator))) return hr;
  if (description != nullptr) {
    BSTR wide = WidenOrNull(description, static_cast<int>(std::char_traits<char>::length(description)));
    if (wide != nullptr) creator->SetDescription(wide);
    SysFreeString(wide);
  }
  creator->SetSource(const_cast<LPOLESTR>(origin.source));
  creator->SetGUID(*origin.iid);
  IErrorInfo* info = nullptr;
  if (SUCCEEDED(creator->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
    SetErrorInfo(0, info);
    info->Release();
  }
  creator->Release();
  return hr;
}

HRESULT ReportCurrentException(const ErrorOrigin& origin) noexcept {
  try {
    // Rethrows the exception in flight to sort it by type; with none in flight this would end the
    // process. std::bad_alloc derives from std::exception and so has to be caught first.
    throw;
  } catch (const std::bad_alloc&) {
    return ReportError(E_OUTOFMEMORY, "Out of memory", origin);
  } catch (const std::exception& error) {
    return ReportError(E_FAIL, error.what(), origin);
  } catch (...) {
    return ReportError(E_FAIL, "Unknown error", origin);
  }
}

}  // namespace zarvo::com
