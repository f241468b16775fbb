// Helpers shared by the core tests: the core works on Windows-1251 bytes,
// the test sources are UTF-8.
#ifndef ZARVO_TESTS_CORE_TEST_TEXT_H_
#define ZARVO_TESTS_CORE_TEST_TEXT_H_

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/cp1251.h"

namespace zarvo_test {

// U("Коваленко"): the Windows-1251 bytes of a UTF-8 text. Throws when the
// text has no Windows-1251 form, so a mistyped case fails loudly.
inline std::string U(std::string_view utf8) {
  std::string out;
  if (!zarvo::Utf8ToCp1251(utf8, &out)) {
    throw std::invalid_argument("no Windows-1251 form: " + std::string(utf8));
  }
  return out;
}

// The UTF-8 form of a Windows-1251 text, for readable failure messages.
inline std::string Utf8(std::string_view cp1251) { return zarvo::Cp1251ToUtf8(cp1251); }

inline std::vector<std::string> Utf8(const std::vector<std::string>& cp1251) {
  std::vector<std::string> out;
  out.reserve(cp1251.size());
  for (const auto& text : cp1251) out.push_back(Utf8(text));
  return out;
}

// A text of single bytes, e.g. Bytes({0xC0, 0xE0}).
inline std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto candidate = base / ("zarvo_core_test_" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = candidate;
        return;
      }
    }
    throw std::runtime_error("cannot create a scratch folder");
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a name inside the folder, as the byte path the core takes.
  std::string File(std::string_view name) const { return (path_ / std::string(name)).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_CORE_TEST_TEXT_H_
