// The export table of zarvo_ua.dll as a Windows caller sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "dll.h"

namespace zarvo_test {
namespace {

// An HMODULE is the address the DLL is mapped at, and addresses in its headers are offsets from
// there. *base is set even when nullptr is returned for a module without an export table.
const IMAGE_EXPORT_DIRECTORY* ExportDirectory(HMODULE module, const char** base) {
  *base = reinterpret_cast<const char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(*base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(*base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (dir.VirtualAddress == 0) return nullptr;
  return reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(*base + dir.VirtualAddress);
}

TEST(Exports, EveryFlatFunctionByNameAndByOrdinalIsTheSame) {
  for (const ExportName& e : FlatExports()) {
    SCOPED_TRACE(e.name);
    const FARPROC by_name = GetProcAddress(Dll().module, e.name);
    const FARPROC by_ordinal = GetProcAddress(Dll().module, MAKEINTRESOURCEA(e.ordinal));
    // Without this check, a function missing both by name and by ordinal would compare equal as
    // two nulls.
    ASSERT_NE(by_name, nullptr);
    EXPECT_EQ(by_name, by_ordinal);
  }
}

TEST(Exports, DecoratedNamesAreNotExported) {
  // 32-bit stdcall decoration appends the size of the arguments, here 4 for one pointer. The last
  // lookup below relies on GetProcAddress being case-sensitive.
  EXPECT_EQ(GetProcAddress(Dll().module, "_GetSex@4"), nullptr);
  EXPECT_EQ(GetProcAddress(Dll().module, "GetSex@4"), nullptr);
  EXPECT_EQ(GetProcAddress(Dll().module, "getsex"), nullptr);
}

TEST(Exports, TableNamesTheFileAndHoldsOnlyTheLibrarysFunctions) {
  const char* base = nullptr;
  const IMAGE_EXPORT_DIRECTORY* dir = ExportDirectory(Dll().module, &base);
  ASSERT_NE(dir, nullptr);
  EXPECT_STREQ(base + dir->Name, "zarvo_ua.dll");
  EXPECT_EQ(dir->Base, 1u);

  // The automation object's four registration exports may follow at 17-20.
  const std::set<std::string> com = {"DllUnregisterServer", "DllRegisterServer",
                                     "DllCanUnloadNow", "DllGetClassObject"};
  std::set<std::string> flat;
  for (const ExportName& e : FlatExports()) flat.insert(e.name);
  std::set<std::string> utf8;
  for (const ExportName& e : Utf8Exports()) utf8.insert(e.name);

  const auto* names = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  std::set<std::string> seen;
  for (DWORD i = 0; i < dir->NumberOfNames; ++i) {
    const std::string name = base + names[i];
    const int ordinal = static_cast<int>(dir->Base + ordinals[i]);
    seen.insert(name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(flat.count(name) == 1 || com.count(name) == 1 || utf8.count(name) == 1)
        << "unexpected export";
    if (com.count(name) == 1) {
      EXPECT_GE(ordinal, 17);
      EXPECT_LE(ordinal, 20);
    }
  }
  for (const std::string& name : flat) EXPECT_EQ(seen.count(name), 1u) << name;
  for (const std::string& name : utf8) EXPECT_EQ(seen.count(name), 1u) << name;
  // The UTF-8 functions end the table at ordinal 35; every ordinal has its name.
  EXPECT_EQ(dir->NumberOfFunctions, 35u);
  EXPECT_EQ(dir->NumberOfNames, 35u);
}

TEST(Exports, DllImportsOnlySystemLibraries) {
  const char* base = reinterpret_cast<const char*>(Dll().module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // Offset 0 would make the loop read the DOS header as import descriptors.
  ASSERT_NE(dir.VirtualAddress, 0u);
  const std::set<std::string> system = {"kernel32.dll", "msvcrt.dll", "advapi32.dll",
                                        "ole32.dll",    "oleaut32.dll", "user32.dll"};
  // The descriptor array carries no count; an entry with a zero Name ends it.
  for (const auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       d->Name != 0; ++d) {
    std::string name = base + d->Name;
    // Import tables spell library names in varying case, such as KERNEL32.dll, while the set is in
    // lower case.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(system.count(name), 1u) << name;
  }
}

// A second LoadLibrary of the same DLL gives the same module and leaves the
// state alone; FreeLibrary of that reference does not unload it.
TEST(Exports, LoadingTwiceSharesTheModule) {
  HMODULE again = LoadLibraryW(DllPath().c_str());
  // Stops the test on a different handle, as the checks below only make sense for a shared module.
  ASSERT_EQ(again, Dll().module);
  EXPECT_EQ(ExceptionsFileName().text, BaselineDictionaryFile());
  // Windows counts references per module: this drops the one taken above, and the first load keeps
  // the DLL mapped. The GetSex call then shows that the stored pointers still work.
  EXPECT_TRUE(FreeLibrary(again));
  EXPECT_EQ(Dll().GetSex(Z("Іванович"_cp)), 1);
}

}  // namespace
}  // namespace zarvo_test
