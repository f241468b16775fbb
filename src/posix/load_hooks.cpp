// Start-up and unload of libzarvo_ua.so.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "flat/library.h"
#include "posix/file_system.h"

namespace {

// The directory of the executable that started the process, ending with
// "/"; empty when the system does not say.
std::string HostDirectory() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t cut = path.rfind('/');
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// At exit() the library's static objects are destroyed before the unload
// hook runs, and the memory goes with the process anyway: release only on
// dlclose. An exit handler of this library runs before the unload hook at
// exit() and after it at dlclose(), which tells the two apart.
bool process_exiting = false;
void MarkExiting() { process_exiting = true; }

__attribute__((constructor)) void OnLoad() {
  try {
    // Reads zarvo_ua.dic next to the host program when it is there, and
    // never writes one: the host may be /usr/bin/python3 run as root.
    zarvo::library::Initialize(HostDirectory(), zarvo::posix::PosixFileSystem(),
                               zarvo::library::MissingFile::kLeave);
  } catch (...) {
    // Out of memory while starting: nothing to report to, the calls that
    // follow work on whatever state there is.
  }
  std::atexit(MarkExiting);
}

__attribute__((destructor)) void OnUnload() {
  if (!process_exiting) zarvo::library::Shutdown();
}

}  // namespace
