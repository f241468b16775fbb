# Windows test programs run under Wine, every build tree in its own prefix
# (<build>/wineprefix), created once while building and stopped when ctest
# ends.
#
# For other folders' tests:
#   ZARVO_WINE          the wrapper: "${ZARVO_WINE} prog.exe args" runs under Wine;
#                       "${ZARVO_WINE} --system regsvr32 /s ..." (or cscript) runs
#                       the system program of the tree's bitness
#   ZARVO_WINE_BITS     32 or 64
#   ZARVO_WINE_ARCH     the PROCESSOR_ARCHITECTURE its processes see: x86, AMD64
#   zarvo_wine_test(NAME COMMAND...)   add_test in the prefix
#   zarvo_wine_test_properties(TESTS...)  the same properties for other tests
# Executables get the wrapper as their CROSSCOMPILING_EMULATOR, so
# add_test(COMMAND target) and gtest_discover_tests run under Wine as they are;
# give such tests zarvo_wine_test_properties (or PROPERTIES ${ZARVO_WINE_TEST_PROPERTIES}).

# The loader matches the tree: wine64 for 64-bit programs, so that system
# programs run from C:\windows\system32 are the 64-bit ones (a 32-bit process
# sees syswow64 there instead); wine for 32-bit programs.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ZARVO_WINE_BITS 64)
  set(ZARVO_WINE_ARCH AMD64)
  find_program(ZARVO_WINE_LOADER NAMES wine64
               PATHS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
  set(ZARVO_WINE_BITS 32)
  set(ZARVO_WINE_ARCH x86)
  find_program(ZARVO_WINE_LOADER wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()
find_program(ZARVO_WINESERVER_PROGRAM wineserver NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(ZARVO_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(ZARVO_WINE ${CMAKE_BINARY_DIR}/wine-run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZARVO_WINE})

add_custom_command(OUTPUT ${ZARVO_WINEPREFIX}/.zarvo-ready
                   COMMAND ${ZARVO_WINE} --init
                   COMMENT "Creating the Wine prefix ${ZARVO_WINEPREFIX}"
                   VERBATIM)
add_custom_target(wineprefix ALL DEPENDS ${ZARVO_WINEPREFIX}/.zarvo-ready)

add_test(NAME wine_server_stop COMMAND ${ZARVO_WINE} --stop)
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)

set(ZARVO_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)

function(zarvo_wine_test_properties)
  set_tests_properties(${ARGN} PROPERTIES ${ZARVO_WINE_TEST_PROPERTIES})
endfunction()

function(zarvo_wine_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  zarvo_wine_test_properties(${name})
endfunction()
