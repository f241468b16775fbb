/*
 * Converts text between Windows-1251 and UTF-16 and finds the path of a loaded module and the
 * directory of the process's executable. Each conversion asks the system for the length first and
 * converts in a second call. The directory is the executable's path cut after its last separator,
 * and its narrow form passes through FromWide.
 */
#include "host.h"

namespace zarvo::windows {

bool ToWide(std::string_view text, std::wstring* out) {
  out->clear();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (n <= 0) return false;
  out->resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, text.data(), size, out->data(), n) == n;
}

std::string FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0,
                                    nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), n, nullptr,
                      nullptr);
  return out;
}

std::wstring ModuleFileName(HMODULE module) {
  // The path may exceed MAX_PATH; a full buffer means it was cut.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A cut path makes the system return the full buffer size, so only a smaller count means a
    // whole path. The buffer doubles from 260 up to 66560, the first size past the limit below.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    if (path.size() >= 65536) return {};  // longer than any Windows path
    path.resize(path.size() * 2);
  }
}

std::wstring WideHostDirectory() {
  const std::wstring path = ModuleFileName(nullptr);
  const std::size_t cut = path.find_last_of(L"\\:");
  return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

std::string HostDirectory() { return FromWide(WideHostDirectory()); }

}  // namespace zarvo::windows
