# The core and the library layer as static libraries. The main build and the
# fuzz and sanitizer projects, which compile them with flags of their own,
# all make them here.
#   zarvo_add_libraries(<repository root> <core target> <flat target>)
function(zarvo_add_libraries root core flat)
  file(GLOB core_sources CONFIGURE_DEPENDS ${root}/src/core/*.cpp)
  add_library(${core} STATIC ${core_sources})
  target_include_directories(${core} PUBLIC ${root}/src ${root}/include)

  file(GLOB flat_sources CONFIGURE_DEPENDS ${root}/src/flat/*.cpp)
  add_library(${flat} STATIC ${flat_sources})
  target_link_libraries(${flat} PUBLIC ${core})
  target_compile_definitions(${flat} PUBLIC ZARVO_BUILDING_LIBRARY)
  if(NOT WIN32)
    find_package(Threads REQUIRED)
    target_link_libraries(${flat} PUBLIC Threads::Threads)
  endif()
endfunction()
