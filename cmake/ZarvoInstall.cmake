# The install layout of a tree (cmake --install) and its packages (cpack):
#   bin/                  zarvo_ua.dll (Windows) or the command-line tool
#   LIBDIR/               libzarvo_ua.so (Linux); zarvo_ua.lib and zarvo_ua.dll.a
#                         (Windows); pkgconfig/zarvo_ua.pc, cmake/zarvo_ua/
#   include/              zarvo_ua.h
#   share/zarvo_ua/       bindings/, zarvo_ua.dic (the legacy dictionary), README.md,
#                         LICENSE, NOTICE
#   share/man/man1/       zarvo-ua.1.gz (Linux)
# LIBDIR is lib on Windows and lib/<multiarch triplet> on Debian
# (lib/x86_64-linux-gnu), as Debian's multiarch layout has it.
# Windows trees make a ZIP (zarvo_ua-VERSION-win32.zip, -win64.zip) of the
# whole tree. The native tree makes three .deb packages, one per component:
#   runtime       libzarvo-ua1       the shared library
#   development   libzarvo-ua-dev    the header, the link, pkg-config and CMake
#                                    files, the bindings
#   tool          zarvo-ua           the command-line tool, its manual page and
#                                    the legacy dictionary
# LICENSE, NOTICE and README.md (component standalone) go into trees and
# ZIPs; each .deb carries Debian's copyright file and changelog in
# share/doc/PACKAGE instead, libzarvo-ua-dev the README there too
# (cmake/ZarvoDebian.cmake).
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/ZarvoInstallDirs.cmake)
# The CMake and pkg-config files find the tree relative to themselves.
file(RELATIVE_PATH ZARVO_CONFIG_TO_PREFIX /prefix/${ZARVO_INSTALL_LIBDIR}/cmake/zarvo_ua /prefix)
file(RELATIVE_PATH ZARVO_PC_TO_PREFIX /prefix/${ZARVO_INSTALL_LIBDIR}/pkgconfig /prefix)

math(EXPR zarvo_package_bits "${CMAKE_SIZEOF_VOID_P} * 8")
if(WIN32)
  set(ZARVO_PACKAGE_PLATFORM "Windows, ${zarvo_package_bits}-bit")
  set(ZARVO_PACKAGE_LIBRARY bin/zarvo_ua.dll)
  install(TARGETS zarvo_ua RUNTIME DESTINATION bin COMPONENT runtime
                           ARCHIVE DESTINATION lib COMPONENT development)
  install(FILES ${ZARVO_MSVC_IMPORT_LIBRARY} DESTINATION lib COMPONENT development)
else()
  # A shared library named by its major version, as Linux expects.
  set_target_properties(zarvo_ua PROPERTIES VERSION ${ZARVO_VERSION_TEXT}
                                            SOVERSION ${PROJECT_VERSION_MAJOR})
  set(ZARVO_PACKAGE_PLATFORM "${CMAKE_SYSTEM_NAME}, ${zarvo_package_bits}-bit")
  set(ZARVO_PACKAGE_SONAME libzarvo_ua.so.${PROJECT_VERSION_MAJOR})
  set(ZARVO_PACKAGE_LIBRARY ${ZARVO_INSTALL_LIBDIR}/libzarvo_ua.so.${ZARVO_VERSION_TEXT})
  # The versioned files for the library package, the link libzarvo_ua.so for
  # the development package.
  install(TARGETS zarvo_ua LIBRARY DESTINATION ${ZARVO_INSTALL_LIBDIR} COMPONENT runtime
                                   NAMELINK_COMPONENT development)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/include/zarvo_ua.h DESTINATION include
        COMPONENT development)

set(zarvo_package_dir ${CMAKE_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/zarvo_ua.pc.in
               ${zarvo_package_dir}/zarvo_ua.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/zarvo_uaConfig.cmake.in
               ${zarvo_package_dir}/zarvo_uaConfig.cmake @ONLY)
# A consumer of the other bitness does not take this package.
write_basic_package_version_file(${zarvo_package_dir}/zarvo_uaConfigVersion.cmake
                                 VERSION ${ZARVO_VERSION_TEXT} COMPATIBILITY SameMajorVersion)
install(FILES ${zarvo_package_dir}/zarvo_ua.pc DESTINATION ${ZARVO_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)
install(FILES ${zarvo_package_dir}/zarvo_uaConfig.cmake
              ${zarvo_package_dir}/zarvo_uaConfigVersion.cmake
        DESTINATION ${ZARVO_INSTALL_LIBDIR}/cmake/zarvo_ua COMPONENT development)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/ DESTINATION share/zarvo_ua/bindings
        COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/data/zarvo_ua.dic DESTINATION share/zarvo_ua COMPONENT tool)
# The project's licence (MIT), the notice of the lexicon's (MPL-1.1) and the
# users' README (doc/README.md; the repository's README is the developers'),
# which a .deb puts where Debian wants them.
install(FILES ${PROJECT_SOURCE_DIR}/doc/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/NOTICE
        DESTINATION share/zarvo_ua COMPONENT standalone)

# --- Packages ---------------------------------------------------------------
set(CPACK_PACKAGE_NAME zarvo_ua)
set(CPACK_PACKAGE_VENDOR "zarvo_ua")
set(CPACK_PACKAGE_VERSION ${ZARVO_VERSION_TEXT})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGE_CHECKSUM SHA256)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Declension of Ukrainian personal names, job titles and department names")
  set(CPACK_PACKAGE_FILE_NAME zarvo_ua-${ZARVO_VERSION_TEXT}-win${zarvo_package_bits})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/ZarvoDebian.cmake)
endif()
include(CPack)
