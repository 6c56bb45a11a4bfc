# match3_library(<name> <folder>... DEPS <libs...>)
# One static library of the given source folders: every .cpp under them is part of it.
function(match3_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# match3_game_library(<layer> [DEPS <other libs...>])
# The library of a game layer (cmake/GameLayers.cmake): its folders' sources, linked to the layers
# it may use and to the other libraries given; the layer check runs before it is built.
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)
function(match3_game_library layer)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  match3_library(${layer} ${game_layer_${layer}_folders} DEPS ${game_layer_${layer}_uses} ${ARG_DEPS})
  add_dependencies(${layer} check_game_layers)
endfunction()
