// POSIX file access for the library and the command-line tool: opens without
// blocking (a FIFO or a device as the dictionary is refused, never waited
// for), checks the open file's kind and size, and creates files through a
// temporary file moved into place without replacing anything.
#ifndef ZARVO_POSIX_FILE_SYSTEM_H_
#define ZARVO_POSIX_FILE_SYSTEM_H_

#include "core/file_system.h"

namespace zarvo::posix {

const FileSystem& PosixFileSystem();

}  // namespace zarvo::posix

#endif  // ZARVO_POSIX_FILE_SYSTEM_H_
