// What the DLL needs from Windows: the directory of the host executable and
// file access with wide file names. Texts are Windows-1251, converted with
// code page 1251 whatever the ANSI code page.
#ifndef ZARVO_WINDOWS_HOST_H_
#define ZARVO_WINDOWS_HOST_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "core/file_system.h"

namespace zarvo::windows {

// The full path of a module (nullptr: the executable that started the
// process); empty when the system gives none.
std::wstring ModuleFileName(HMODULE module);

// The directory of the executable that started the process, ending with its
// "\" (or ":"); empty when the system gives no path.
std::wstring WideHostDirectory();
std::string HostDirectory();  // the same in Windows-1251 ("?" for what it lacks)

// Windows-1251 <-> UTF-16 with code page 1251. A character that Windows-1251
// lacks becomes "?" (never a look-alike letter, which could name another
// file). ToWide fails when the system finds a byte without a character.
bool ToWide(std::string_view text, std::wstring* out);
std::string FromWide(std::wstring_view text);

// Wide Win32 file access: reading lets others read but not write meanwhile.
const FileSystem& WindowsFileSystem();

// HostDirectory() for the library, whose default dictionary file is that +
// "zarvo_ua.dic". When Windows-1251 cannot write the directory's name,
// WindowsFileSystem() opens exactly that default name by its wide path from
// then on, so the file next to a host in "C:\Users\José" is found though
// its name reads "Jos?". Called at process attach, before any request.
std::string PrepareHostDirectory();

}  // namespace zarvo::windows

#endif  // ZARVO_WINDOWS_HOST_H_
