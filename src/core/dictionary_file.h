// Reading the dictionary file, and creating it from the built-in text
// where the platform writes one.
#ifndef ZARVO_CORE_DICTIONARY_FILE_H_
#define ZARVO_CORE_DICTIONARY_FILE_H_

#include <memory>
#include <string>

#include "core/dictionary.h"
#include "core/file_system.h"

namespace zarvo {

// Outcome of reading the dictionary file.
struct DictionaryLoad {
  // true: the file was read, or was missing and has been created.
  bool ok = false;
  // The new dictionary; none when an existing file could not be read, in
  // which case the previous dictionary stays in force.
  std::unique_ptr<ExceptionDictionary> dictionary;
};

// Reads an existing dictionary file; never creates or writes one. Throws
// FileError when it cannot be read.
std::unique_ptr<ExceptionDictionary> ReadExceptionDictionary(const std::string& file_name,
                                                             const FileSystem& fs);

// Reads file_name; when it is missing, creates it with the built-in text and
// uses that (also when creating fails). A file that another program creates
// in between is read, not overwritten.
DictionaryLoad LoadExceptionDictionary(const std::string& file_name, const FileSystem& fs);

}  // namespace zarvo

#endif  // ZARVO_CORE_DICTIONARY_FILE_H_
