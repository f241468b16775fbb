// The file operations the core needs, and the error they raise.
#ifndef ZARVO_CORE_FILE_SYSTEM_H_
#define ZARVO_CORE_FILE_SYSTEM_H_

#include <stdexcept>
#include <string>
#include <string_view>

namespace zarvo {

// Raised when a file cannot be opened, read, created or written.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A boundary may supply its own (sharing modes, wide file names). Paths are
// Windows-1251 texts.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when path names an existing file that is not a directory.
  virtual bool IsExistingFile(const std::string& path) const = 0;
  // Reads the whole file, letting others read but not write meanwhile.
  // Throws FileError naming the file and the reason.
  virtual std::string ReadAll(const std::string& path) const = 0;
  // Creates or empties the file and writes bytes. Throws FileError.
  virtual void WriteAll(const std::string& path, std::string_view bytes) const = 0;
  // Creates the file only if nothing of that name exists (in one step, so
  // a file another program creates meanwhile is never overwritten) and
  // writes bytes. False: it exists, nothing written. Throws FileError.
  virtual bool CreateNew(const std::string& path, std::string_view bytes) const = 0;
};

// Standard C++ file access, byte paths used as they are.
const FileSystem& StandardFileSystem();

}  // namespace zarvo

#endif  // ZARVO_CORE_FILE_SYSTEM_H_
