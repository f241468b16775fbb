# The installed tree and the packages as a user gets them (cmake -P):
#   MODE=install   cmake --install into a fresh folder
#   MODE=package   cpack, then the ZIP or the .deb packages unpacked into a
#                  fresh folder
#   MODE=lintian   cpack, then lintian on each .deb: any error fails, the
#                  warnings are listed
# Either of the first two checks the files of the layout (and nothing else
# is in bin/, the library folder, include/; each .deb holds exactly its own
# files, its control fields and Debian's documents), then configures and
# builds tests/install/consumer against the tree, through find_package and
# pkg-config, and runs both programs (under Wine for Windows trees).
#
# Variables: MODE, BUILD_DIR, SOURCE_DIR, WORK_DIR, VERSION, LIBDIR (the
# library folder of the tree), WINDOWS (ON/OFF), MAKE_PROGRAM (ninja); for
# Windows trees BITS, TOOLCHAIN_FILE and WINE (the tree's wine-run.sh); for
# MODE=lintian LINTIAN.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${result}): ${command}\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(dictionary_sha256 b49afb1c26cb176fdbff69abb6a17c7db835b6afbefbbae4c903a6bfb458b5e4)
set(bindings
  share/zarvo_ua/bindings/zarvo_ua.bas
  share/zarvo_ua/bindings/ZarvoUa.cs
  share/zarvo_ua/bindings/zarvo_ua.pas
)
set(development_files
  include/zarvo_ua.h
  ${LIBDIR}/pkgconfig/zarvo_ua.pc
  ${LIBDIR}/cmake/zarvo_ua/zarvo_uaConfig.cmake
  ${LIBDIR}/cmake/zarvo_ua/zarvo_uaConfigVersion.cmake
  ${bindings}
)
# Beside the library in trees and ZIPs; a .deb has them in share/doc.
set(standalone_files share/zarvo_ua/README.md share/zarvo_ua/LICENSE share/zarvo_ua/NOTICE)
set(dictionary_file share/zarvo_ua/zarvo_ua.dic)
set(manual_file share/man/man1/zarvo-ua.1.gz)
if(WINDOWS)
  set(library_files bin/zarvo_ua.dll)
  list(APPEND development_files lib/zarvo_ua.lib lib/zarvo_ua.dll.a)
  set(tool_files ${dictionary_file})
else()
  set(library_files ${LIBDIR}/libzarvo_ua.so.1 ${LIBDIR}/libzarvo_ua.so.${VERSION})
  list(APPEND development_files ${LIBDIR}/libzarvo_ua.so)
  set(tool_files bin/zarvo-ua ${manual_file} ${dictionary_file})
endif()

# check_layout(PREFIX FILE...): the files, the legacy dictionary byte for
# byte, and no stray file (test programs, GoogleTest) in bin/, the library
# folder or include/.
function(check_layout prefix)
  set(expected ${ARGN})
  foreach(file IN LISTS expected)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "missing from the tree: ${file}")
    endif()
  endforeach()
  file(SHA256 ${prefix}/${dictionary_file} sha)
  if(NOT sha STREQUAL dictionary_sha256)
    message(FATAL_ERROR "${dictionary_file} is not the legacy dictionary")
  endif()
  # The users' README, not the developers' one of the repository.
  if(EXISTS ${prefix}/share/zarvo_ua/README.md)
    file(READ ${prefix}/share/zarvo_ua/README.md readme)
    if(NOT readme MATCHES "## First steps" OR readme MATCHES "## Building")
      message(FATAL_ERROR "share/zarvo_ua/README.md is not the users' README (doc/README.md)")
    endif()
  endif()
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${prefix}
       ${prefix}/bin/* ${prefix}/lib/* ${prefix}/include/*)
  list(REMOVE_ITEM present ${expected})
  if(present)
    message(FATAL_ERROR "not expected in the tree: ${present}")
  endif()
  file(READ ${prefix}/${LIBDIR}/pkgconfig/zarvo_ua.pc pc)
  if(NOT pc MATCHES "\nVersion: ${VERSION}\n")
    message(FATAL_ERROR "zarvo_ua.pc does not carry the version ${VERSION}")
  endif()
endfunction()

# build_consumer(PREFIX): configure, build and run the consumer project.
function(build_consumer prefix)
  set(dir ${WORK_DIR}/consumer)
  file(REMOVE_RECURSE ${dir})
  # Only this tree's .pc file; pkg-config finds the rest relative to it.
  set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
  unset(ENV{PKG_CONFIG_PATH})
  set(options -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
  if(WINDOWS)
    # The toolchain file confines every search to the MinGW root: a cross
    # build adds the tree as a root of its own, as it would a sysroot.
    set(toolchain ${WORK_DIR}/toolchain.cmake)
    file(WRITE ${toolchain} "include(${TOOLCHAIN_FILE})\nlist(APPEND CMAKE_FIND_ROOT_PATH ${prefix})\n")
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${toolchain} -DCMAKE_PREFIX_PATH=/)
  else()
    list(APPEND options -DCMAKE_PREFIX_PATH=${prefix})
  endif()
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${dir} ${options})
  run(${CMAKE_COMMAND} --build ${dir})
  foreach(program consumer_find_package consumer_pkg_config)
    if(WINDOWS)
      run(${WINE} ${dir}/${program}.exe)
    else()
      run(${dir}/${program})
    endif()
  endforeach()
endfunction()

# A 64-bit consumer (the native compiler) does not take a 32-bit package.
function(check_other_bitness_refused prefix)
  set(dir ${WORK_DIR}/other-bitness)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${dir}
                          -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
                          -Dzarvo_ua_DIR=${prefix}/lib/cmake/zarvo_ua
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result EQUAL 0 OR NOT out MATCHES "32bit")
    message(FATAL_ERROR "a 64-bit consumer took the 32-bit package:\n${out}")
  endif()
endfunction()

# The .deb packages of the native tree: each one's name, control fields and
# files (besides share/doc/PACKAGE/copyright and changelog.gz).
set(deb_packages libzarvo-ua1 libzarvo-ua-dev zarvo-ua)
set(libzarvo-ua1_section libs)
set(libzarvo-ua1_depends "libc6 \\(" "libstdc\\+\\+6 \\(")
set(libzarvo-ua1_files ${library_files})
set(libzarvo-ua-dev_section libdevel)
set(libzarvo-ua-dev_depends "libzarvo-ua1 \\(= ${VERSION}\\)")
set(libzarvo-ua-dev_files ${development_files} share/doc/libzarvo-ua-dev/README.md)
set(zarvo-ua_section text)
set(zarvo-ua_depends "libc6 \\(" "libstdc\\+\\+6 \\(")
set(zarvo-ua_files ${tool_files})

# make_packages(): cpack into WORK_DIR/packages; sets deb_files to the
# package files by name (<name>_deb).
function(make_packages)
  set(packages ${WORK_DIR}/packages)
  file(REMOVE_RECURSE ${packages})
  run(${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${packages})
  set(packages ${packages} PARENT_SCOPE)
  if(WINDOWS)
    return()
  endif()
  file(GLOB made RELATIVE ${packages} ${packages}/*.deb)
  foreach(name IN LISTS deb_packages)
    file(GLOB deb ${packages}/${name}_${VERSION}_*.deb)
    if(NOT deb)
      message(FATAL_ERROR "cpack made no ${name}_${VERSION}_*.deb (made: ${made})")
    endif()
    set(${name}_deb ${deb} PARENT_SCOPE)
    list(FILTER made EXCLUDE REGEX "^${name}_")
  endforeach()
  if(made)
    message(FATAL_ERROR "cpack made packages not expected: ${made}")
  endif()
endfunction()

# The text of a gzip'ed file.
function(read_gzip file variable)
  run(gzip -dc ${file})
  set(${variable} "${run_output}" PARENT_SCOPE)
endfunction()

# check_debian_documents(ROOT PACKAGE): the machine-readable copyright file
# (MIT for the project, MPL-1.1 for the lexicon files with the dictionary's
# authors as NOTICE names them) and the changelog, whose newest entry is
# this version.
function(check_debian_documents root package)
  set(doc ${root}/usr/share/doc/${package})
  file(READ ${doc}/copyright copyright)
  string(REGEX MATCH "\nFiles: src/core/lexicon/lexicon_data.inc\n +tests/core/lexicon_sample.inc\n[^\n]*(\n [^\n]*)*\nLicense: MPL-1.1\n"
         lexicon_paragraph "${copyright}")
  if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     OR NOT copyright MATCHES "\n\nFiles: \\*\nCopyright: [0-9]+ the zarvo_ua developers\nLicense: Expat\n"
     OR NOT copyright MATCHES "\n\nLicense: Expat\n The MIT License"
     OR NOT copyright MATCHES "\n\nLicense: MPL-1.1\n( [^\n]*\n)* [^\n]*/usr/share/common-licenses/MPL-1.1"
     OR NOT lexicon_paragraph)
    message(FATAL_ERROR "${package}: the copyright file does not name MIT (Expat) for the "
                        "project and MPL-1.1 for the lexicon files:\n${copyright}")
  endif()
  # NOTICE: "Copyright 1999 Vladimir Yakovchuk, 1999 Oleg Podgurniy,\n ..."
  file(READ ${SOURCE_DIR}/NOTICE notice)
  if(NOT notice MATCHES "\nCopyright ([0-9][^\n]*(\n +[^\n]*)*)\n")
    message(FATAL_ERROR "NOTICE names no authors of the dictionary")
  endif()
  string(REGEX REPLACE "\\.$" "" authors "${CMAKE_MATCH_1}")
  string(REGEX REPLACE ",[ \n]*" ";" authors "${authors}")
  foreach(author IN LISTS authors)
    if(NOT lexicon_paragraph MATCHES "\n(Copyright:)? +${author}\n")
      message(FATAL_ERROR "${package}: the copyright file does not name \"${author}\" (NOTICE)")
    endif()
  endforeach()
  read_gzip(${doc}/changelog.gz changelog)
  if(NOT changelog MATCHES "^zarvo-ua \\(${VERSION}\\) [a-z]+; urgency=[a-z]+\n")
    message(FATAL_ERROR "${package}: the changelog does not begin with version ${VERSION}")
  endif()
endfunction()

# check_deb(PACKAGE UNPACKED): the control fields, exactly the package's
# files, its documents; the library package's shlibs and ldconfig trigger,
# the tool's manual page. The package is also extracted into UNPACKED.
function(check_deb package unpacked)
  set(deb ${${package}_deb})
  run(dpkg-deb --field ${deb} Package Version Section Depends Maintainer)
  set(fields "${run_output}")
  set(patterns "Package: ${package}\n" "Version: ${VERSION}\n" "Section: ${${package}_section}\n"
               "Maintainer: [^<\n]+ <[^@>]+@[^>]+>\n")
  foreach(dependency IN LISTS ${package}_depends)
    list(APPEND patterns "Depends:[^\n]*${dependency}")
  endforeach()
  foreach(pattern IN LISTS patterns)
    if(NOT fields MATCHES "${pattern}")
      message(FATAL_ERROR "${package}: the control fields do not match \"${pattern}\":\n${fields}")
    endif()
  endforeach()

  set(root ${WORK_DIR}/deb/${package})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  run(dpkg-deb --extract ${deb} ${root})
  run(dpkg-deb --extract ${deb} ${unpacked})
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${root}/usr ${root}/*)
  set(expected ${${package}_files} share/doc/${package}/copyright share/doc/${package}/changelog.gz)
  list(SORT present)
  list(SORT expected)
  if(NOT present STREQUAL expected)
    message(FATAL_ERROR "${package} holds\n  ${present}\nnot\n  ${expected}")
  endif()
  check_debian_documents(${root} ${package})

  set(control ${WORK_DIR}/deb/${package}.control)
  file(REMOVE_RECURSE ${control})
  run(dpkg-deb --control ${deb} ${control})
  if(package STREQUAL "libzarvo-ua1")
    file(READ ${control}/shlibs shlibs)
    file(READ ${control}/triggers triggers)
    if(NOT shlibs MATCHES "^libzarvo_ua 1 libzarvo-ua1 \\(>= ${VERSION}\\)"
       OR NOT triggers MATCHES "^activate-noawait ldconfig\n")
      message(FATAL_ERROR "libzarvo-ua1: shlibs \"${shlibs}\", triggers \"${triggers}\"")
    endif()
  elseif(package STREQUAL "zarvo-ua")
    read_gzip(${root}/usr/${manual_file} manual)
    if(NOT manual MATCHES "\n\\.TH ZARVO-UA 1 \"[^\"]+\" \"zarvo_ua ${VERSION}\"")
      message(FATAL_ERROR "zarvo-ua: the manual page does not carry the version ${VERSION}")
    endif()
  endif()
endfunction()

if(MODE STREQUAL "install")
  set(prefix ${WORK_DIR}/stage)
  file(REMOVE_RECURSE ${prefix})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  check_layout(${prefix} ${library_files} ${development_files} ${tool_files} ${standalone_files})
  build_consumer(${prefix})
  if(WINDOWS AND BITS EQUAL 32)
    check_other_bitness_refused(${prefix})
  endif()
elseif(MODE STREQUAL "package")
  set(unpacked ${WORK_DIR}/unpacked)
  file(REMOVE_RECURSE ${unpacked})
  file(MAKE_DIRECTORY ${unpacked})
  make_packages()
  if(WINDOWS)
    set(name zarvo_ua-${VERSION}-win${BITS})
    set(package ${packages}/${name}.zip)
    if(NOT EXISTS ${package})
      message(FATAL_ERROR "cpack made no ${name}.zip")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${unpacked})
    set(prefix ${unpacked}/${name})
    check_layout(${prefix} ${library_files} ${development_files} ${tool_files} ${standalone_files})
  else()
    foreach(package IN LISTS deb_packages)
      check_deb(${package} ${unpacked})
    endforeach()
    # The three together, as installed.
    set(prefix ${unpacked}/usr)
    check_layout(${prefix} ${library_files} ${development_files} ${tool_files})
  endif()
  build_consumer(${prefix})
elseif(MODE STREQUAL "lintian")
  if(NOT LINTIAN)
    message(FATAL_ERROR "lintian is not installed (scripts/install-deps.sh installs it)")
  endif()
  make_packages()
  set(errors "")
  foreach(package IN LISTS deb_packages)
    # Every tag shown, none fatal by itself: the errors are counted here.
    execute_process(COMMAND ${LINTIAN} --no-tag-display-limit --fail-on none ${${package}_deb}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "lintian failed (${result}) on ${package}:\n${out}${err}")
    endif()
    string(REGEX MATCHALL "(^|\n)[EW]: [^\n]+" tags "${out}")
    foreach(tag IN LISTS tags)
      string(STRIP "${tag}" tag)
      message(STATUS "lintian: ${tag}")
      if(tag MATCHES "^E: ")
        string(APPEND errors "  ${tag}\n")
      endif()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "lintian reports errors:\n${errors}")
  endif()
else()
  message(FATAL_ERROR "MODE must be install, package or lintian")
endif()
message(STATUS "OK: ${MODE} ${WORK_DIR}")
