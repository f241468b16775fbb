# Writes the import libraries of zarvo_ua.dll after it is linked (cmake -P):
#   zarvo_ua.lib     for MSVC linkers (llvm-dlltool)
#   zarvo_ua.dll.a   for MinGW linkers, 32-bit only (the 64-bit tree keeps
#                    the one that ld wrote, which needs no decoration)
#
# The DLL exports undecorated names, but a 32-bit caller compiled against
# zarvo_ua.h refers to stdcall functions by their decorated names
# (_GetSex@4). The import libraries map each decorated name to the
# undecorated export: the argument sizes come from the DLL's own symbol
# table, the names and ordinals from the module-definition file.
#
# Variables: DEF (zarvo_ua.def), DLL, NM, BITS (32/64),
# LLVM_DLLTOOL, MINGW_DLLTOOL (32-bit), OUT_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.25)

foreach(var DEF DLL BITS LLVM_DLLTOOL OUT_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "import_libraries.cmake: ${var} is not set")
  endif()
endforeach()

# The public exports, "Name @N" lines; the private ones (the registration
# functions) have no place in an import library.
file(STRINGS ${DEF} def_lines)
set(exports "")
foreach(line IN LISTS def_lines)
  if(line MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+@([0-9]+)[ \t]*$")
    list(APPEND exports "${CMAKE_MATCH_1}@${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT exports)
  message(FATAL_ERROR "import_libraries.cmake: no exports in ${DEF}")
endif()

if(BITS EQUAL 32)
  execute_process(COMMAND ${NM} ${DLL} OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
  if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "import_libraries.cmake: ${NM} cannot read ${DLL}")
  endif()
endif()

set(def_text "LIBRARY zarvo_ua.dll\nEXPORTS\n")
foreach(entry IN LISTS exports)
  string(REPLACE "@" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 ordinal)
  set(symbol ${name})
  if(BITS EQUAL 32)
    # The stdcall symbol "_Name@N" of the function in the DLL.
    if(NOT symbols MATCHES "[ \t]T _${name}(@[0-9]+)\n")
      message(FATAL_ERROR "import_libraries.cmake: no stdcall symbol _${name}@N in ${DLL}")
    endif()
    set(symbol ${name}${CMAKE_MATCH_1})
  endif()
  string(APPEND def_text "  ${symbol} @${ordinal}\n")
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
set(decorated_def ${WORK_DIR}/zarvo_ua.decorated.def)
file(WRITE ${decorated_def} "${def_text}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "import_libraries.cmake: failed: ${command}")
  endif()
endfunction()

if(BITS EQUAL 32)
  # -k: the import name is the symbol without its "@N".
  run(${LLVM_DLLTOOL} -m i386 -k -d ${decorated_def} -D zarvo_ua.dll -l ${OUT_DIR}/zarvo_ua.lib)
  run(${MINGW_DLLTOOL} -k -d ${decorated_def} -D zarvo_ua.dll -l ${OUT_DIR}/zarvo_ua.dll.a)
else()
  run(${LLVM_DLLTOOL} -m i386:x86-64 -d ${decorated_def} -D zarvo_ua.dll -l ${OUT_DIR}/zarvo_ua.lib)
endif()
