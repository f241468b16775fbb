/*
 * Serves file access from the C streams and std::filesystem through one object that
 * StandardFileSystem hands out. A read checks the kind and size of the path first and the running
 * total of bytes after that; what fails in reading or writing leaves as a FileError with path and
 * reason. The generator of temporary names in CreateNew is the one state that calls share, so it
 * sits behind a lock.
 */
#include "core/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>

namespace zarvo {

void CheckReadSize(const std::string& path, std::uint64_t size) {
  // The limit itself passes: 268435456 bytes are accepted, one more is refused.
  if (size > kMaxReadBytes) {
    throw FileError("cannot read \"" + path + "\": larger than the limit of " +
                    std::to_string(kMaxReadBytes >> 20) + " MB");
  }
}

void ThrowNotRegularFile(const std::string& path) {
  throw FileError("cannot read \"" + path + "\": not a regular file");
}

std::string TemporaryNameBeside(const std::string& path, std::uint64_t token) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name = path;
  name += '.';
  // From the highest four bits down, zeros kept: token 31 for "a.txt" gives
  // "a.txt.000000000000001f.tmp".
  for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(token >> shift) & 15];
  name += ".tmp";
  return name;
}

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
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing path or a failed status is not reported here: fopen below then fails and its errno
    // gives the reason.
    if (!ec && std::filesystem::exists(status)) {
      // Must come before fopen, which would wait for a writer on a FIFO.
      if (!std::filesystem::is_regular_file(status)) ThrowNotRegularFile(path);
      const std::uintmax_t size = std::filesystem::file_size(path, ec);
      if (!ec) CheckReadSize(path, size);
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) throw FileError(Reason("cannot open", path, errno));
    std::string bytes;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
      bytes.append(buffer, n);
      CheckReadSize(path, bytes.size());  // grown since
    }
    // fread returns 0 at the end and on an error alike; only ferror tells a cut-off read from a
    // whole one.
    if (std::ferror(f.get())) throw FileError(Reason("cannot read", path, errno));
    return bytes;
  }

  void WriteAll(const std::string& path, std::string_view bytes) const override {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) throw FileError(Reason("cannot create", path, errno));
    // fclose writes out what is still buffered, so a full disk may show only there. release()
    // keeps the deleter from closing a second time.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fclose(f.release()) != 0) {
      throw FileError(Reason("cannot write", path, errno));
    }
  }

  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    static std::mt19937_64 tokens{std::random_device{}()};
    static std::mutex tokens_lock;
    for (int attempt = 0;; ++attempt) {
      std::string temporary;
      {
        std::lock_guard lock(tokens_lock);
        temporary = TemporaryNameBeside(path, tokens());
      }
      // "x": exclusive creation (O_CREAT | O_EXCL where there is POSIX).
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(temporary.c_str(), "wbx"),
                                                        std::fclose);
      if (!f) {
        // A name already taken gets a new token, up to nine tries in all; other errors throw at
        // once.
        if (errno == EEXIST && attempt < 8) continue;
        throw FileError(Reason("cannot create", path, errno));
      }
      if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
          std::fclose(f.release()) != 0) {
        // Saved first, as std::remove may change errno.
        const int error = errno;
        std::remove(temporary.c_str());
        throw FileError(Reason("cannot write", path, error));
      }
      // A hard link never replaces an existing file.
      std::error_code ec;
      // The temporary file is closed by now, so path appears with its whole content. Removing the
      // temporary name afterwards leaves the file in place under path.
      std::filesystem::create_hard_link(temporary, path, ec);
      std::remove(temporary.c_str());
      if (!ec) return true;
      if (ec == std::errc::file_exists) return false;
      throw FileError("cannot create \"" + path + "\": " + ec.message());
    }
  }
};

}  // namespace

const FileSystem& StandardFileSystem() {
  static const StandardFs fs;
  return fs;
}

}  // namespace zarvo
