// Start-up and unload of zarvo_ua.dll.
#include "flat/library.h"
#include "windows/host.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      // Thread notifications stay on (no DisableThreadLibraryCalls): the
      // static runtime frees its per-thread data on them.
      try {
        // The dictionary lies next to the host executable, not the DLL.
        zarvo::library::Initialize(zarvo::windows::PrepareHostDirectory(),
                                   zarvo::windows::WindowsFileSystem());
      } catch (...) {
        return FALSE;  // out of memory: refuse to load rather than run half set up
      }
      return TRUE;
    case DLL_PROCESS_DETACH:
      // reserved is null for FreeLibrary. At process exit (non-null) other
      // threads are already gone, possibly in the middle of a request, and
      // the memory goes with the process: nothing is released then.
      if (reserved == nullptr) zarvo::library::Shutdown();
      return TRUE;
    default:
      return TRUE;
  }
}
