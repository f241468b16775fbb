#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "host.h"

namespace zarvo::windows {
namespace {

// "cannot open "C:\x\zarvo_ua.dic": The process cannot access the file ... (error 32)"
[[noreturn]] void Fail(const char* action, const std::string& path, DWORD error) {
  std::string message = std::string(action) + " \"" + path + "\": ";
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (n > 0 && text != nullptr) {
    std::wstring_view reason(text, n);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' ||
                               reason.back() == L' ' || reason.back() == L'.')) {
      reason.remove_suffix(1);
    }
    message += FromWide(reason) + " ";
  }
  if (text != nullptr) LocalFree(text);
  message += "(error " + std::to_string(error) + ")";
  throw FileError(message);
}

// The default dictionary file when the host folder's name is not all
// Windows-1251: its Windows-1251 name (with "?") and the wide path it stands
// for. Set at process attach, before any request; read only after that.
std::string g_narrow_default;
std::wstring g_wide_default;

bool ToWidePath(const std::string& path, std::wstring* wide) {
  if (!g_narrow_default.empty() && path == g_narrow_default) {
    *wide = g_wide_default;
    return true;
  }
  return ToWide(path, wide);
}

std::wstring WidePath(const char* action, const std::string& path) {
  std::wstring wide;
  if (!ToWidePath(path, &wide)) Fail(action, path, ERROR_NO_UNICODE_TRANSLATION);
  return wide;
}

struct HandleCloser {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

class WindowsFs final : public FileSystem {
 public:
  bool IsExistingFile(const std::string& path) const override {
    std::wstring wide;
    if (path.empty() || !ToWidePath(path, &wide)) return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }

  std::string ReadAll(const std::string& path) const override {
    const std::wstring wide = WidePath("cannot open", path);
    // Other readers are welcome; a writer is not, until we are done.
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
      file.release();
      Fail("cannot open", path, GetLastError());
    }
    // A pipe, a console or a device (NUL, COM1) could block or never end.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) ThrowNotRegularFile(path);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size)) Fail("cannot read", path, GetLastError());
    CheckReadSize(path, static_cast<std::uint64_t>(size.QuadPart));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[16384];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
        Fail("cannot read", path, GetLastError());
      }
      if (got == 0) break;
      bytes.append(buffer, got);
      CheckReadSize(path, bytes.size());  // grown since
    }
    return bytes;
  }

  void WriteAll(const std::string& path, std::string_view bytes) const override {
    Write(WidePath("cannot create", path), path, bytes, CREATE_ALWAYS);
  }

  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    const std::wstring wide = WidePath("cannot create", path);
    if (wide.empty()) Fail("cannot create", path, ERROR_PATH_NOT_FOUND);
    static std::atomic<std::uint32_t> counter{0};
    for (int attempt = 0;; ++attempt) {
      const std::uint64_t token =
          (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32) | counter++;
      const std::string temporary = TemporaryNameBeside(path, token);
      const std::wstring wide_temporary = wide + L"." + ToWideAscii(temporary.substr(path.size() + 1));
      // The temporary file beside the wide path, written whole before it
      // gets the name; CREATE_NEW fails for one a crashed process left.
      if (!Write(wide_temporary, path, bytes, CREATE_NEW)) {
        if (attempt < 8) continue;
        Fail("cannot create", path, ERROR_FILE_EXISTS);
      }
      // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file.
      if (MoveFileExW(wide_temporary.c_str(), wide.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
      const DWORD error = GetLastError();
      DeleteFileW(wide_temporary.c_str());
      if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
      Fail("cannot create", path, error);
    }
  }

 private:
  // The wide form of an ASCII text (the temporary name's ending).
  static std::wstring ToWideAscii(std::string_view text) {
    return std::wstring(text.begin(), text.end());
  }

  // False: CREATE_NEW found the file there. Errors name path.
  static bool Write(const std::wstring& wide, const std::string& path, std::string_view bytes,
                    DWORD disposition) {
    if (wide.empty()) Fail("cannot create", path, ERROR_PATH_NOT_FOUND);
    Handle file(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
      file.release();
      const DWORD error = GetLastError();
      if (disposition == CREATE_NEW && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)) {
        return false;
      }
      Fail("cannot create", path, error);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
      DWORD put = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
      if (!WriteFile(file.get(), bytes.data() + done, chunk, &put, nullptr) || put == 0) {
        const DWORD error = GetLastError();
        // A cut-off file would be read as a shorter dictionary next time.
        file.reset();
        DeleteFileW(wide.c_str());
        Fail("cannot write", path, error);
      }
      done += put;
    }
    if (!CloseHandle(file.release())) {
      const DWORD error = GetLastError();
      DeleteFileW(wide.c_str());
      Fail("cannot write", path, error);
    }
    return true;
  }
};

}  // namespace

std::string PrepareHostDirectory() {
  const std::wstring directory = WideHostDirectory();
  std::string narrow = FromWide(directory);
  std::wstring back;
  g_narrow_default.clear();
  g_wide_default.clear();
  if (!ToWide(narrow, &back) || back != directory) {
    g_narrow_default = narrow + "zarvo_ua.dic";
    g_wide_default = directory + L"zarvo_ua.dic";
  }
  return narrow;
}

const FileSystem& WindowsFileSystem() {
  static const WindowsFs fs;
  return fs;
}

}  // namespace zarvo::windows
