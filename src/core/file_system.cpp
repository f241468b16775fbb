#include "core/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zarvo {

namespace {

std::string Reason(const std::string& action, const std::string& path, int error) {
  return action + " \"" + path + "\": " + std::strerror(error);
}

class StandardFs final : public FileSystem {
 public:
  bool IsExistingFile(const std::string& path) const override {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  }

  std::string ReadAll(const std::string& path) const override {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) throw FileError(Reason("cannot open", path, errno));
    std::string bytes;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(f.get())) throw FileError(Reason("cannot read", path, errno));
    return bytes;
  }

  void WriteAll(const std::string& path, std::string_view bytes) const override {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) throw FileError(Reason("cannot create", path, errno));
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fclose(f.release()) != 0) {
      throw FileError(Reason("cannot write", path, errno));
    }
  }

  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    // "x": exclusive creation (O_CREAT | O_EXCL where there is POSIX).
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wbx"), std::fclose);
    if (!f) {
      if (errno == EEXIST) return false;
      throw FileError(Reason("cannot create", path, errno));
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fclose(f.release()) != 0) {
      const int error = errno;
      std::remove(path.c_str());  // ours, cut off: it would read as a shorter dictionary
      throw FileError(Reason("cannot write", path, error));
    }
    return true;
  }
};

}  // namespace

const FileSystem& StandardFileSystem() {
  static const StandardFs fs;
  return fs;
}

}  // namespace zarvo
