// Reads the registry after "regsvr32 zarvo_ua.dll" or "regsvr32 /u".
//   registry_check.exe --registered DLLPATH   every entry is there
//   registry_check.exe --unregistered         none is left
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "com_test.h"

#include <shellapi.h>

namespace zarvo_com_test {
namespace {

bool g_expect_registered = false;
std::wstring g_dll_path;

std::wstring GuidText(const GUID& guid) {
  wchar_t text[40];
  StringFromGUID2(guid, text, 40);
  return text;
}

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// The string value (nullptr: the default value) of a key, or "<missing>".
std::wstring Value(const std::wstring& path, const wchar_t* name = nullptr) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return L"<missing key>";
  }
  // The size first, so that a value of any length (a DLL path in a deep
  // folder) is read whole.
  DWORD size = 0;
  DWORD type = 0;
  LONG result = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
  std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
  if (result == ERROR_SUCCESS) {
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  }
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return L"<missing value>";
  if (type != REG_SZ) return L"<not REG_SZ>";
  data.resize(size / sizeof(wchar_t));
  while (!data.empty() && data.back() == L'\0') data.pop_back();
  return data;
}

std::string Lower(const std::wstring& text) {
  std::wstring lower = text;
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  return Utf8(lower);
}

const std::wstring kClass = L"CLSID\\" + GuidText(CLSID_Declension);
const std::wstring kProgId = L"zarvo_ua.Declension";
const std::wstring kTypeLib = L"TypeLib\\" + GuidText(LIBID_zarvo_ua);
const std::wstring kInterface = L"Interface\\" + GuidText(IID_IDeclension);
const std::wstring kInterface2 = L"Interface\\" + GuidText(IID_IDeclension2);

TEST(Registry, ClassEntries) {
  if (!g_expect_registered) {
    EXPECT_FALSE(KeyExists(kClass));
    EXPECT_FALSE(KeyExists(kProgId));
    return;
  }
  EXPECT_EQ(Utf8(Value(kClass)), "Declension Object");
  EXPECT_EQ(Lower(Value(kClass + L"\\InprocServer32")), Lower(g_dll_path));
  EXPECT_EQ(Utf8(Value(kClass + L"\\InprocServer32", L"ThreadingModel")), "Apartment");
  EXPECT_EQ(Utf8(Value(kClass + L"\\ProgID")), "zarvo_ua.Declension");
  EXPECT_EQ(Value(kClass + L"\\TypeLib"), GuidText(LIBID_zarvo_ua));
  EXPECT_EQ(Utf8(Value(kProgId)), "Declension Object");
  EXPECT_EQ(Value(kProgId + L"\\CLSID"), GuidText(CLSID_Declension));
}

TEST(Registry, TypeLibraryEntries) {
  if (!g_expect_registered) {
    EXPECT_FALSE(KeyExists(kTypeLib));
    EXPECT_FALSE(KeyExists(kInterface));
    EXPECT_FALSE(KeyExists(kInterface2));
    return;
  }
  EXPECT_EQ(Utf8(Value(kTypeLib + L"\\1.0")), "zarvo_ua Library");
  const wchar_t* platform = sizeof(void*) == 8 ? L"win64" : L"win32";
  EXPECT_EQ(Lower(Value(kTypeLib + L"\\1.0\\409\\" + platform)), Lower(g_dll_path));
  // Also under the neutral locale, which COM's marshalling asks for.
  EXPECT_EQ(Lower(Value(kTypeLib + L"\\1.0\\0\\" + platform)), Lower(g_dll_path));
  // Both dual interfaces are marshalled by the type library.
  const struct {
    const std::wstring* key;
    const char* name;
  } interfaces[] = {{&kInterface, "IDeclension"}, {&kInterface2, "IDeclension2"}};
  for (const auto& i : interfaces) {
    SCOPED_TRACE(i.name);
    EXPECT_EQ(Utf8(Value(*i.key)), i.name);
    EXPECT_EQ(Value(*i.key + L"\\ProxyStubClsid32"), L"{00020424-0000-0000-C000-000000000046}");
    EXPECT_EQ(Value(*i.key + L"\\TypeLib"), GuidText(LIBID_zarvo_ua));
  }
}

// The registry view of this program's bitness, and the other one: 0 when
// there is no other (a 32-bit program on 32-bit Windows).
constexpr REGSAM kOwnView = sizeof(void*) == 8 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
REGSAM OtherView() {
  if (sizeof(void*) == 8) return KEY_WOW64_32KEY;
  BOOL wow64 = FALSE;
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64 ? KEY_WOW64_64KEY : 0;
}

bool KeyExistsInView(const std::wstring& path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

// The in-process server is registered by the regsvr32 of its own bitness
// in that bitness's view of CLSID: a host of the other bitness must not find
// a class whose DLL it cannot load. (The interface's marshalling entries
// may appear in both views: RegisterTypeLib of a 64-bit system writes them
// for 32-bit callers too.)
TEST(Registry, ClassLandsInTheViewOfTheDllsBitness) {
  EXPECT_EQ(KeyExistsInView(kClass + L"\\InprocServer32", kOwnView), g_expect_registered);
  const REGSAM other = OtherView();
  if (other == 0) GTEST_SKIP() << "one registry view only";
  EXPECT_FALSE(KeyExistsInView(kClass, other));
}

TEST(Registry, ProgIdLookup) {
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  CLSID clsid = GUID_NULL;
  const HRESULT hr = CLSIDFromProgID(L"zarvo_ua.Declension", &clsid);
  if (g_expect_registered) {
    ASSERT_EQ(hr, S_OK);
    EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_Declension));
    Ptr<ITypeLib> library;
    EXPECT_EQ(LoadRegTypeLib(LIBID_zarvo_ua, 1, 0, 0x409, library.out()), S_OK);
    Ptr<ITypeLib> neutral;
    EXPECT_EQ(LoadRegTypeLib(LIBID_zarvo_ua, 1, 0, 0, neutral.out()), S_OK);
  } else {
    EXPECT_TRUE(FAILED(hr));
    Ptr<IUnknown> object;
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IUnknown, object.out_void())));
  }
  CoUninitialize();
}

}  // namespace
}  // namespace zarvo_com_test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The path as given, whatever the ANSI code page; gtest's own flags aside.
  int count = 0;
  wchar_t** raw = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> args;
  for (int i = 1; raw != nullptr && i < count; ++i) {
    if (std::wcsncmp(raw[i], L"--gtest_", 8) != 0) args.push_back(raw[i]);
  }
  if (args.size() == 2 && args[0] == L"--registered") {
    zarvo_com_test::g_expect_registered = true;
    zarvo_com_test::g_dll_path = args[1];
  } else if (args.size() != 1 || args[0] != L"--unregistered") {
    std::fprintf(stderr, "usage: registry_check --registered DLLPATH | --unregistered\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
