# The install layout of a tree (cmake --install) and its package (cpack):
#   bin/                  zarvo_ua.dll (Windows) or the command-line tool
#   lib/                  libzarvo_ua.so (Linux); zarvo_ua.lib and zarvo_ua.dll.a
#                         (Windows); pkgconfig/zarvo_ua.pc, cmake/zarvo_ua/
#   include/              zarvo_ua.h
#   share/zarvo_ua/       bindings/, zarvo_ua.dic (the legacy dictionary), README.md,
#                         LICENSE, NOTICE
# Windows trees make a ZIP (zarvo_ua-VERSION-win32.zip, -win64.zip), the
# native tree a .deb.
include(CMakePackageConfigHelpers)

math(EXPR zarvo_package_bits "${CMAKE_SIZEOF_VOID_P} * 8")
if(WIN32)
  set(ZARVO_PACKAGE_PLATFORM "Windows, ${zarvo_package_bits}-bit")
  set(ZARVO_PACKAGE_LIBRARY bin/zarvo_ua.dll)
  install(TARGETS zarvo_ua RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
  install(FILES ${ZARVO_MSVC_IMPORT_LIBRARY} DESTINATION lib)
else()
  # A shared library named by its major version, as Linux expects.
  set_target_properties(zarvo_ua PROPERTIES VERSION ${ZARVO_VERSION_TEXT}
                                            SOVERSION ${PROJECT_VERSION_MAJOR})
  set(ZARVO_PACKAGE_PLATFORM "${CMAKE_SYSTEM_NAME}, ${zarvo_package_bits}-bit")
  set(ZARVO_PACKAGE_SONAME libzarvo_ua.so.${PROJECT_VERSION_MAJOR})
  set(ZARVO_PACKAGE_LIBRARY lib/libzarvo_ua.so.${ZARVO_VERSION_TEXT})
  install(TARGETS zarvo_ua LIBRARY DESTINATION lib)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/include/zarvo_ua.h DESTINATION include)

set(zarvo_package_dir ${CMAKE_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/zarvo_ua.pc.in
               ${zarvo_package_dir}/zarvo_ua.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/zarvo_uaConfig.cmake.in
               ${zarvo_package_dir}/zarvo_uaConfig.cmake @ONLY)
# A consumer of the other bitness does not take this package.
write_basic_package_version_file(${zarvo_package_dir}/zarvo_uaConfigVersion.cmake
                                 VERSION ${ZARVO_VERSION_TEXT} COMPATIBILITY SameMajorVersion)
install(FILES ${zarvo_package_dir}/zarvo_ua.pc DESTINATION lib/pkgconfig)
install(FILES ${zarvo_package_dir}/zarvo_uaConfig.cmake
              ${zarvo_package_dir}/zarvo_uaConfigVersion.cmake
        DESTINATION lib/cmake/zarvo_ua)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/ DESTINATION share/zarvo_ua/bindings)
# The project's licence (MIT) and the notice of the lexicon's (MPL-1.1) go
# with every package.
install(FILES ${PROJECT_SOURCE_DIR}/data/zarvo_ua.dic ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE
        DESTINATION share/zarvo_ua)

# --- Packages ---------------------------------------------------------------
set(CPACK_PACKAGE_NAME zarvo_ua)
set(CPACK_PACKAGE_VENDOR "zarvo_ua")
set(CPACK_PACKAGE_VERSION ${ZARVO_VERSION_TEXT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Declension of Ukrainian personal names, job titles and department names")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGE_CHECKSUM SHA256)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME zarvo_ua-${ZARVO_VERSION_TEXT}-win${zarvo_package_bits})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # Debian package names have no underscore.
  set(CPACK_DEBIAN_PACKAGE_NAME zarvo-ua)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "zarvo_ua developers <zarvo-ua@localhost>")
  set(CPACK_DEBIAN_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Declension of Ukrainian personal names, job titles and department names\n\
 Puts Ukrainian surnames, first names, patronymics, job titles and department\n\
 names into the seven grammatical cases. Library, C header, pkg-config and CMake\n\
 files, the zarvo-ua command-line tool, and declarations for C#, Pascal and VBA.")
  find_program(ZARVO_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(ZARVO_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  endif()
endif()
include(CPack)
