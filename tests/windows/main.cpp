// The Windows test program. Run as "zarvo_dll_test.exe --child DLL" it is the
// small host program of the start-up tests instead.
#include "dll.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>

namespace zarvo_test {
namespace {

std::unique_ptr<TempFolder> g_baseline_folder;
std::string g_baseline_file;

// Every test process works on a dictionary file of its own, so that test
// programs running at the same time do not share one.
class BaselineDictionary : public testing::Environment {
 public:
  void SetUp() override {
    g_baseline_folder = std::make_unique<TempFolder>();
    g_baseline_file = g_baseline_folder->File("baseline.dic");
    ASSERT_EQ(Dll().SetDictionary(g_baseline_file.c_str()), 1);
  }
  void TearDown() override { g_baseline_folder.reset(); }
};

}  // namespace

const std::string& BaselineDictionaryFile() { return g_baseline_file; }

}  // namespace zarvo_test

int main(int argc, char** argv) {
  int wargc = 0;
  wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
  if (wargv != nullptr && wargc == 3 && std::wstring(wargv[1]) == L"--child") {
    return zarvo_test::RunHostChild(wargv[2]);
  }
  testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests)) {
    std::string error;
    if (!zarvo_test::LoadDllForTests(zarvo_test::DllPath(), &error)) {
      std::fprintf(stderr, "cannot load zarvo_ua.dll: %s\n", error.c_str());
      return 2;
    }
    testing::AddGlobalTestEnvironment(new zarvo_test::BaselineDictionary);
  }
  return RUN_ALL_TESTS();
}
