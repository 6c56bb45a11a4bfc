# match3_library(<name> <folder> DEPS <libs...>)
# One static library per source folder: every .cpp under the folder is part of it.
function(match3_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Game libraries call each other both ways (the frame opens popups, popups use the frame);
  # repeating the cycle on the link line resolves such references between static libraries.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 6)
endfunction()
