// The version resource of zarvo_ua.dll as installers read it: through
// GetFileVersionInfoW and VerQueryValueW on the file next to this program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Beside this program, however long its path (a buffer of the longest wide path).
std::wstring DllPath() {
  std::wstring s(32768, L'\0');
  // The function returns the number of characters without the NUL, and the string is cut down to
  // that.
  s.resize(GetModuleFileNameW(nullptr, s.data(), static_cast<DWORD>(s.size())));
  // Keeps everything up to and including the last separator. Without a separator, npos + 1 wraps
  // to 0 and only the bare file name is left.
  return s.substr(0, s.find_last_of(L"\\/") + 1) + L"zarvo_ua.dll";
}

// Turns each char into one wchar_t, which is right only for ASCII text.
std::wstring Widen(const char* ascii) { return std::wstring(ascii, ascii + strlen(ascii)); }

// Reads the whole version resource anew for each test. The pointers that VerQueryValueW returns
// point into data_, so they are good only while it is unchanged.
class VersionResource : public testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(DllPath().c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(DllPath().c_str(), 0, size, data_.data()));
  }

  std::wstring String(const wchar_t* name) {
    // The key is the language 0409 followed by the code page 04B0, both in hexadecimal. 0x04B0 is
    // 1200, the pair that the Translation test expects.
    std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), query.c_str(), &value, &length) || value == nullptr) {
      // A visible marker instead of an empty string, so that a failed comparison shows the entry
      // was absent.
      return L"(missing)";
    }
    // The reported length can include the terminating NUL, which would spoil the comparisons, so
    // NULs at the end are removed.
    std::wstring s(static_cast<const wchar_t*>(value), length);
    while (!s.empty() && s.back() == L'\0') s.pop_back();
    return s;
  }

  std::vector<unsigned char> data_;
};

TEST_F(VersionResource, FixedPartCarriesTheProjectVersion) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first, so the major number lands in the high word: 2.3 would give
  // 0x00020003.
  const DWORD ms = MAKELONG(ZARVO_VERSION_MINOR, ZARVO_VERSION_MAJOR);
  const DWORD ls = MAKELONG(0, ZARVO_VERSION_PATCH);
  EXPECT_EQ(info->dwFileVersionMS, ms);
  EXPECT_EQ(info->dwFileVersionLS, ls);
  EXPECT_EQ(info->dwProductVersionMS, ms);
  EXPECT_EQ(info->dwProductVersionLS, ls);
  EXPECT_EQ(info->dwFileType, static_cast<DWORD>(VFT_DLL));
  // Only the flags marked as valid by the mask count.
  EXPECT_EQ(info->dwFileFlags & info->dwFileFlagsMask, 0u) << "debug or pre-release flags set";
}

TEST_F(VersionResource, StringsNameTheFileAndTheProduct) {
  const std::wstring version = Widen(ZARVO_VERSION_TEXT);
  EXPECT_EQ(String(L"OriginalFilename"), L"zarvo_ua.dll");
  EXPECT_EQ(String(L"ProductName"), L"zarvo_ua");
  EXPECT_EQ(String(L"FileVersion"), version);
  EXPECT_EQ(String(L"ProductVersion"), version);
  const std::wstring description = String(L"FileDescription");
  EXPECT_NE(description.find(L"zarvo_ua"), std::wstring::npos);
  EXPECT_NE(description.find(Widen(ZARVO_BITS_TEXT)), std::wstring::npos)
      << "the description tells the two builds apart";
}

// The company and the copyright are those of LICENSE; the notice names the
// project's licence and the lexicon's.
TEST_F(VersionResource, CompanyAndCopyrightAreThoseOfTheLicence) {
  EXPECT_EQ(String(L"CompanyName"), Widen(ZARVO_COPYRIGHT_HOLDER));
  const std::wstring copyright = String(L"LegalCopyright");
  // rfind with position 0 can match only at the start, so 0 means that the text begins with the
  // line.
  EXPECT_EQ(copyright.rfind(Widen(ZARVO_COPYRIGHT_LINE), 0), 0u) << "begins with LICENSE's line";
  EXPECT_NE(copyright.find(L"MIT License"), std::wstring::npos);
  EXPECT_NE(copyright.find(L"MPL-1.1"), std::wstring::npos);
}

TEST_F(VersionResource, TranslationIsUsEnglishUnicode) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // Four bytes are exactly one pair of WORDs, the language and the code page, so the resource
  // declares a single translation.
  ASSERT_EQ(length, 4u);
  const auto* pair = static_cast<const WORD*>(value);
  EXPECT_EQ(pair[0], 0x0409);
  EXPECT_EQ(pair[1], 1200);
}

}  // namespace
