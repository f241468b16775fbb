# ZARVO_INSTALL_LIBDIR, the library folder of an installed tree: lib on
# Windows, lib/<multiarch triplet> where the compiler names one (Debian:
# lib/x86_64-linux-gnu), else lib. Included by ZarvoInstall.cmake and by the
# install tests, which are configured before it.
if(NOT WIN32 AND CMAKE_LIBRARY_ARCHITECTURE)
  set(ZARVO_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(ZARVO_INSTALL_LIBDIR lib)
endif()
