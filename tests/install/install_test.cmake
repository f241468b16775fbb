# The installed tree and the package as a user gets them (cmake -P):
#   MODE=install   cmake --install into a fresh folder
#   MODE=package   cpack, then the ZIP or .deb unpacked into a fresh folder
# Either way the files of the layout are checked (and nothing else is in
# bin/, lib/, include/), then tests/install/consumer is configured and built
# against the tree, through find_package and pkg-config, and both programs
# run (under Wine for Windows trees).
#
# Variables: MODE, BUILD_DIR, SOURCE_DIR, WORK_DIR, VERSION, WINDOWS (ON/OFF),
# MAKE_PROGRAM (ninja); for Windows trees BITS, TOOLCHAIN_FILE and WINE (the
# tree's wine-run.sh).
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
set(common_files
  include/zarvo_ua.h
  lib/pkgconfig/zarvo_ua.pc
  lib/cmake/zarvo_ua/zarvo_uaConfig.cmake
  lib/cmake/zarvo_ua/zarvo_uaConfigVersion.cmake
  share/zarvo_ua/README.md
  share/zarvo_ua/LICENSE
  share/zarvo_ua/NOTICE
  share/zarvo_ua/zarvo_ua.dic
  share/zarvo_ua/bindings/zarvo_ua.bas
  share/zarvo_ua/bindings/ZarvoUa.cs
  share/zarvo_ua/bindings/zarvo_ua.pas
)
if(WINDOWS)
  set(platform_files bin/zarvo_ua.dll lib/zarvo_ua.lib lib/zarvo_ua.dll.a)
else()
  set(platform_files bin/zarvo-ua lib/libzarvo_ua.so lib/libzarvo_ua.so.1
                     lib/libzarvo_ua.so.${VERSION})
endif()

# check_layout(PREFIX): the files above, the legacy dictionary byte for byte,
# and no stray file (test programs, GoogleTest) in bin/, lib/ or include/.
function(check_layout prefix)
  foreach(file IN LISTS common_files platform_files)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "missing from the tree: ${file}")
    endif()
  endforeach()
  file(SHA256 ${prefix}/share/zarvo_ua/zarvo_ua.dic sha)
  if(NOT sha STREQUAL dictionary_sha256)
    message(FATAL_ERROR "share/zarvo_ua/zarvo_ua.dic is not the legacy dictionary")
  endif()
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${prefix}
       ${prefix}/bin/* ${prefix}/lib/* ${prefix}/include/*)
  set(expected ${common_files} ${platform_files})
  list(REMOVE_ITEM present ${expected})
  if(present)
    message(FATAL_ERROR "not expected in the tree: ${present}")
  endif()
  file(READ ${prefix}/lib/pkgconfig/zarvo_ua.pc pc)
  if(NOT pc MATCHES "\nVersion: ${VERSION}\n")
    message(FATAL_ERROR "zarvo_ua.pc does not carry the version ${VERSION}")
  endif()
endfunction()

# build_consumer(PREFIX): configure, build and run the consumer project.
function(build_consumer prefix)
  set(dir ${WORK_DIR}/consumer)
  file(REMOVE_RECURSE ${dir})
  # Only this tree's .pc file; pkg-config finds the rest relative to it.
  set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/lib/pkgconfig)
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

if(MODE STREQUAL "install")
  set(prefix ${WORK_DIR}/stage)
  file(REMOVE_RECURSE ${prefix})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  check_layout(${prefix})
  build_consumer(${prefix})
  if(WINDOWS AND BITS EQUAL 32)
    check_other_bitness_refused(${prefix})
  endif()
elseif(MODE STREQUAL "package")
  set(packages ${WORK_DIR}/packages)
  set(unpacked ${WORK_DIR}/unpacked)
  file(REMOVE_RECURSE ${packages} ${unpacked})
  file(MAKE_DIRECTORY ${unpacked})
  run(${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${packages})
  if(WINDOWS)
    set(name zarvo_ua-${VERSION}-win${BITS})
    set(package ${packages}/${name}.zip)
    if(NOT EXISTS ${package})
      message(FATAL_ERROR "cpack made no ${name}.zip")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${package} DESTINATION ${unpacked})
    set(prefix ${unpacked}/${name})
  else()
    file(GLOB package ${packages}/zarvo-ua_${VERSION}_*.deb)
    if(NOT package)
      message(FATAL_ERROR "cpack made no zarvo-ua_${VERSION}_*.deb")
    endif()
    run(dpkg-deb --field ${package} Package Version Depends)
    if(NOT run_output MATCHES "Package: zarvo-ua\n" OR NOT run_output MATCHES "Version: ${VERSION}\n"
       OR NOT run_output MATCHES "Depends:[^\n]*libc6" OR NOT run_output MATCHES "Depends:[^\n]*libstdc\\+\\+6")
      message(FATAL_ERROR "unexpected control fields:\n${run_output}")
    endif()
    run(dpkg-deb --extract ${package} ${unpacked})
    set(prefix ${unpacked}/usr)
  endif()
  check_layout(${prefix})
  build_consumer(${prefix})
else()
  message(FATAL_ERROR "MODE must be install or package")
endif()
message(STATUS "OK: ${MODE} tree ${prefix}")
