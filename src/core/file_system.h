// The file operations the core needs, and the error they raise.
#ifndef ZARVO_CORE_FILE_SYSTEM_H_
#define ZARVO_CORE_FILE_SYSTEM_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zarvo {

// Raised when a file cannot be opened, read, created or written.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest file ReadAll reads: 256 MB, far above any real dictionary
// (the built-in one is a few kilobytes). A larger file is refused from its
// size, before anything is read.
inline constexpr std::uint64_t kMaxReadBytes = std::uint64_t{256} << 20;

// Throws the FileError for a file of size bytes when that is over
// kMaxReadBytes.
void CheckReadSize(const std::string& path, std::uint64_t size);
// Throws the FileError for a path that is not a regular file (a FIFO, a
// device, a directory).
[[noreturn]] void ThrowNotRegularFile(const std::string& path);
// path + "." + token in 16 hex digits + ".tmp": where CreateNew writes
// before moving the file into place.
std::string TemporaryNameBeside(const std::string& path, std::uint64_t token);

// A boundary may supply its own (sharing modes, wide file names). Paths are
// Windows-1251 texts.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when path names an existing file that is not a directory.
  virtual bool IsExistingFile(const std::string& path) const = 0;
  // Reads the whole file, letting others read but not write meanwhile.
  // Refuses, without blocking, what is not a regular file, and a file over
  // kMaxReadBytes. Throws FileError naming the file and the reason.
  virtual std::string ReadAll(const std::string& path) const = 0;
  // Creates or empties the file and writes bytes. Throws FileError.
  virtual void WriteAll(const std::string& path, std::string_view bytes) const = 0;
  // Creates the file only if nothing of that name exists and writes bytes:
  // written to a temporary file in the same folder, which is then moved to
  // path in one step that never replaces a file. So a reader sees no file or
  // the whole one, and a file another program creates meanwhile is never
  // overwritten. False: it exists, nothing written. Throws FileError.
  virtual bool CreateNew(const std::string& path, std::string_view bytes) const = 0;
};

// Standard C++ file access, byte paths used as they are. It checks the kind
// and size of a file before opening it; the platform boundaries, which open
// first and check the open file, have no gap between the two.
const FileSystem& StandardFileSystem();

}  // namespace zarvo

#endif  // ZARVO_CORE_FILE_SYSTEM_H_
