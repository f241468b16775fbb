# The core and the library layer as static libraries. The main build and the
# fuzz and sanitizer projects, which compile them with flags of their own,
# all make them here.
#   zarvo_add_libraries(<repository root> <core target> <flat target>)
# Only include/ (the public header) is a usage requirement. A target that
# includes the internal headers of src/ ("core/full_name.h") says so itself:
#   zarvo_use_internal_headers(<target>)
function(zarvo_add_libraries root core flat)
  file(GLOB core_sources CONFIGURE_DEPENDS ${root}/src/core/*.cpp)
  add_library(${core} STATIC ${core_sources})
  target_include_directories(${core} PUBLIC ${root}/include PRIVATE ${root}/src)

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

function(zarvo_use_internal_headers target)
  get_filename_component(root ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. ABSOLUTE)
  target_include_directories(${target} PRIVATE ${root}/src)
endfunction()
