/*
 * Implements FileSystem on system calls and turns their failures into FileError with the path and
 * the system's error text. An existing file is read whole or overwritten in place, while a new one
 * is written under a temporary name and takes its real name only once complete. Descriptor closes
 * what a method opened, also when an exception leaves the method.
 */
#include "posix/file_system.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace zarvo::posix {
namespace {

// The error number is an argument, so it is read from errno before building the message can change
// it.
[[noreturn]] void Fail(const char* action, const std::string& path, int error) {
  throw FileError(std::string(action) + " \"" + path + "\": " + std::strerror(error));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // close() with its result; the descriptor is closed either way.
  int Close() {
    const int result = close(fd_);
    // Keeps the destructor from closing the number again, when another thread may already have
    // been given it.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteWhole(int fd, std::string_view bytes) {
  // write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// Moves temporary to path unless something is there already. 0, or errno
// (EEXIST: something is there).
int MoveWithoutReplacing(const std::string& temporary, const std::string& path) {
#if defined(__linux__) && defined(SYS_renameat2)
  constexpr unsigned kRenameNoReplace = 1;  // RENAME_NOREPLACE
  if (syscall(SYS_renameat2, AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(),
              kRenameNoReplace) == 0) {
    return 0;
  }
  // Not offered by this kernel or file system: a hard link does the same.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // link fails with EEXIST when path is taken. On success the file has both names, so the
  // temporary one is removed either way, after errno is saved.
  const int result = link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
  unlink(temporary.c_str());
  return result;
}

class PosixFs final : public FileSystem {
 public:
  bool IsExistingFile(const std::string& path) const override {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  }

  std::string ReadAll(const std::string& path) const override {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) Fail("cannot open", path, errno);
    struct stat st;
    // Checks the open descriptor, not the path, so the verdict holds for the very file read below.
    if (fstat(file.get(), &st) != 0) Fail("cannot read", path, errno);
    if (!S_ISREG(st.st_mode)) ThrowNotRegularFile(path);
    CheckReadSize(path, static_cast<std::uint64_t>(st.st_size));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    // Reads to end of file, since st_size may be out of date by now.
    for (;;) {
      const ssize_t got = read(file.get(), buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail("cannot read", path, errno);
      if (got == 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
      CheckReadSize(path, bytes.size());  // grown since
    }
    return bytes;
  }

  void WriteAll(const std::string& path, std::string_view bytes) const override {
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.get() < 0) Fail("cannot create", path, errno);
    if (!WriteWhole(file.get(), bytes) || file.Close() != 0) Fail("cannot write", path, errno);
  }

  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    static std::atomic<std::uint64_t> counter{0};
    for (int attempt = 0;; ++attempt) {
      // Process id in the high half, counter in the low: process 5 starts at 0x500000000, and its
      // threads draw different tokens.
      const std::uint64_t token = (static_cast<std::uint64_t>(getpid()) << 32) | counter++;
      const std::string temporary = TemporaryNameBeside(path, token);
      Descriptor file(
          open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
      if (file.get() < 0) {
        // Attempts 0 to 7 move on to a new token; a ninth collision is reported as a failure.
        if (errno == EEXIST && attempt < 8) continue;  // left by a process that died
        Fail("cannot create", path, errno);
      }
      if (!WriteWhole(file.get(), bytes) || file.Close() != 0) {
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        unlink(temporary.c_str());
        Fail("cannot write", path, error);
      }
      const int error = MoveWithoutReplacing(temporary, path);
      if (error == 0) return true;
      unlink(temporary.c_str());
      // Something already at path is an ordinary outcome, not an exception: it stays untouched.
      if (error == EEXIST) return false;
      Fail("cannot create", path, error);
    }
  }
};

}  // namespace

const FileSystem& PosixFileSystem() {
  static const PosixFs fs;
  return fs;
}

}  // namespace zarvo::posix
