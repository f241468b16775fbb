# The native tree's .deb packages by Debian's conventions (included by
# ZarvoInstall.cmake, which installs the components):
#   libzarvo-ua1      component runtime: the library, with shlibs and the
#                     ldconfig trigger
#   libzarvo-ua-dev   component development, depends on libzarvo-ua1 (= VERSION)
#   zarvo-ua          component tool
# Each carries share/doc/PACKAGE/copyright (cmake/package/debian/copyright, in
# the machine-readable format) and changelog.gz (cmake/package/debian/changelog,
# whose newest entry must be the project version). The binaries are stripped.
set(zarvo_debian_dir ${PROJECT_SOURCE_DIR}/cmake/package/debian)
set(zarvo_runtime_package libzarvo-ua${PROJECT_VERSION_MAJOR})
set(ZARVO_PACKAGE_MAINTAINER "zarvo_ua maintainers <maintainers@zarvo-ua.org>"
    CACHE STRING "The Maintainer field of the .deb packages")

file(STRINGS ${zarvo_debian_dir}/changelog zarvo_changelog_top LIMIT_COUNT 1)
if(NOT zarvo_changelog_top MATCHES "^zarvo-ua \\(${ZARVO_VERSION_TEXT}\\) ")
  message(FATAL_ERROR "cmake/package/debian/changelog begins with \"${zarvo_changelog_top}\": "
                      "add an entry for version ${ZARVO_VERSION_TEXT} at its top")
endif()

# The changelog and the manual page gzip'ed as Debian wants them: the most
# compression, no name or time stamp inside.
find_program(ZARVO_GZIP gzip REQUIRED)
set(zarvo_changelog_gz ${zarvo_package_dir}/changelog.gz)
set(zarvo_manual_gz ${zarvo_package_dir}/zarvo-ua.1.gz)
set(zarvo_manual_source ${PROJECT_SOURCE_DIR}/src/cli/zarvo-ua.1)
add_custom_command(OUTPUT ${zarvo_changelog_gz} ${zarvo_manual_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${zarvo_debian_dir}/changelog ${zarvo_package_dir}/changelog
  COMMAND ${CMAKE_COMMAND} -E copy ${zarvo_manual_source} ${zarvo_package_dir}/zarvo-ua.1
  COMMAND ${ZARVO_GZIP} -9nf ${zarvo_package_dir}/changelog ${zarvo_package_dir}/zarvo-ua.1
  DEPENDS ${zarvo_debian_dir}/changelog ${zarvo_manual_source}
  COMMENT "Compressing the changelog and the manual page"
  VERBATIM)
add_custom_target(zarvo_package_documents ALL DEPENDS ${zarvo_changelog_gz} ${zarvo_manual_gz})

install(FILES ${zarvo_manual_gz} DESTINATION share/man/man1 COMPONENT tool)
# Debian's documents only in the packages: a tree installed without a
# component (cmake --install) has LICENSE, NOTICE and README.md in
# share/zarvo_ua instead (component standalone, not packaged here).
install(FILES ${PROJECT_SOURCE_DIR}/doc/README.md DESTINATION share/doc/libzarvo-ua-dev
        COMPONENT development EXCLUDE_FROM_ALL)
foreach(component_package IN ITEMS runtime:${zarvo_runtime_package}
                                   development:libzarvo-ua-dev tool:zarvo-ua)
  string(REPLACE ":" ";" component_package ${component_package})
  list(GET component_package 0 component)
  list(GET component_package 1 package)
  install(FILES ${zarvo_debian_dir}/copyright ${zarvo_changelog_gz}
          DESTINATION share/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  string(TOUPPER ${component} component)
  set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${package})
endforeach()

# The ldconfig trigger of the library package.
file(WRITE ${zarvo_package_dir}/triggers "activate-noawait ldconfig\n")

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development tool)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Package names have no underscore; this one names the source package.
set(CPACK_DEBIAN_PACKAGE_NAME zarvo-ua)
set(CPACK_DEBIAN_PACKAGE_SOURCE zarvo-ua)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${zarvo_package_dir}/triggers)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "Ukrainian declension of names, job titles and departments - library
Puts Ukrainian surnames, first names, patronymics, job titles and department
names into the seven grammatical cases, under the 2019 orthography or the
legacy rules. This package holds the shared library; its C interface takes
UTF-8 or Windows-1251 text.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${zarvo_runtime_package} (= ${ZARVO_VERSION_TEXT})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "Ukrainian declension of names, job titles and departments - development
Puts Ukrainian surnames, first names, patronymics, job titles and department
names into the seven grammatical cases. This package holds the C header,
the pkg-config and CMake files, and declarations for C#, Pascal and VBA.")

set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION text)
set(CPACK_DEBIAN_TOOL_DESCRIPTION
    "Ukrainian declension of names, job titles and departments - tool
zarvo-ua puts Ukrainian surnames, first names, patronymics, job titles and
department names into the seven grammatical cases, one text from its
arguments or one a line from files or standard input.")

# Library dependencies found by dpkg-shlibdeps; the library's own shlibs file
# lets other packages depend on libzarvo-ua1 the same way.
find_program(ZARVO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZARVO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
