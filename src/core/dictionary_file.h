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
  // Why an existing file could not be read (the FileError's text); empty
  // when it was read or missing.
  std::string failure;
};

// What a load does when the file is missing.
enum class MissingDictionary {
  kCreate,  // writes the built-in text to it
  kLeave,   // writes nothing: the built-in dictionary is in force
};

// Reads an existing dictionary file; never creates or writes one. Throws
// FileError when it cannot be read.
std::unique_ptr<ExceptionDictionary> ReadExceptionDictionary(const std::string& file_name,
                                                             const FileSystem& fs);

// Reads file_name; when it is missing, uses the built-in text and, with
// kCreate, creates the file with it (the built-in text stays in use when
// creating fails). A file that another program creates in between is read,
// not overwritten. A file that is not regular or too large is not read.
DictionaryLoad LoadExceptionDictionary(const std::string& file_name, const FileSystem& fs,
                                       MissingDictionary missing = MissingDictionary::kCreate);

}  // namespace zarvo

#endif  // ZARVO_CORE_DICTIONARY_FILE_H_
