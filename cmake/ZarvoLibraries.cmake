# The core and the library layer as static libraries. The main build and the
# fuzz and sanitizer projects, which compile them with flags of their own,
# all make them here.
#   zarvo_add_libraries(<repository root> <core target> <flat target>)
# Only include/ (the public header) is a usage requirement. A target that
# includes the internal headers of src/ ("core/full_name.h") says so itself:
#   zarvo_use_internal_headers(<target>)
function(zarvo_add_libraries root core flat)
  file(GLOB core_sources CONFIGURE_DEPENDS ${root}/src/core/*.cpp)
  zarvo_generate_norm_lists(${root} ${core}_generated norm_lists)
  add_library(${core} STATIC ${core_sources} ${norm_lists})
  target_include_directories(${core} PUBLIC ${root}/include PRIVATE ${root}/src
                             ${CMAKE_CURRENT_BINARY_DIR}/${core}_generated)

  file(GLOB flat_sources CONFIGURE_DEPENDS ${root}/src/flat/*.cpp)
  add_library(${flat} STATIC ${flat_sources})
  target_include_directories(${flat} PRIVATE ${root}/src)
  target_link_libraries(${flat} PUBLIC ${core})
  target_compile_definitions(${flat} PUBLIC ZARVO_BUILDING_LIBRARY)
  if(NOT WIN32)
    find_package(Threads REQUIRED)
    target_link_libraries(${flat} PUBLIC Threads::Threads)
  endif()
endfunction()

# The UTF-8 functions (src/utf8) as a static library on a core target, for
# the projects that compile them with flags of their own (the main build
# lists their sources in src/utf8/CMakeLists.txt).
#   zarvo_add_utf8_library(<repository root> <target> <core target> <version text>)
function(zarvo_add_utf8_library root target core version)
  file(GLOB sources CONFIGURE_DEPENDS ${root}/src/utf8/*.cpp)
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${core})
  zarvo_use_internal_headers(${target})
  target_compile_definitions(${target} PRIVATE ZARVO_BUILDING_LIBRARY
                             ZARVO_VERSION_TEXT="${version}")
endfunction()

# Norm's word lists, data/norm/*.dic, as the include core/norm_lists.inc
# under <build folder>/<folder>, written by cmake/NormLists.cmake (CMake
# alone, so every tree builds it alike). Editing a list rebuilds it; a list
# added or removed reconfigures. Sets <output variable> to the include.
function(zarvo_generate_norm_lists root folder output_variable)
  file(GLOB lists CONFIGURE_DEPENDS ${root}/data/norm/*.dic)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${folder}/core/norm_lists.inc)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DZARVO_ROOT=${root} -DZARVO_OUTPUT=${output}
            -P ${root}/cmake/NormLists.cmake
    DEPENDS ${lists} ${root}/cmake/NormLists.cmake ${root}/src/core/section.cpp
    COMMENT "Compiling norm's word lists (data/norm/*.dic)"
    VERBATIM)
  set(${output_variable} ${output} PARENT_SCOPE)
endfunction()

function(zarvo_use_internal_headers target)
  get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  target_include_directories(${target} PRIVATE ${root}/src)
endfunction()
