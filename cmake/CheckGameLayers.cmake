cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=<tree> -P CheckGameLayers.cmake
# Fails when a file of a game layer includes a header of a folder its layer may not use: a layer
# above it, or a folder that is no layer (the app, the tools, the tests). The table is
# cmake/GameLayers.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)

# The layer each folder belongs to; the engine is the layer below them all.
set(layer_of_engine engine)
foreach(layer IN LISTS MATCH3_GAME_LAYERS)
  foreach(folder IN LISTS game_layer_${layer}_folders)
    set(layer_of_${folder} ${layer})
  endforeach()
endforeach()

set(failures "")
foreach(layer IN LISTS MATCH3_GAME_LAYERS)
  foreach(folder IN LISTS game_layer_${layer}_folders)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
      file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([A-Za-z0-9_]+)/" _ "${line}")
        set(used_folder "${CMAKE_MATCH_1}")
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
        if(NOT DEFINED layer_of_${used_folder})
          list(APPEND failures "${rel} (${layer}) includes ${used_folder}/, which is no layer of the game")
          continue()
        endif()
        set(used "${layer_of_${used_folder}}")
        if(NOT used STREQUAL layer AND NOT used IN_LIST game_layer_${layer}_uses)
          list(APPEND failures "${rel} (${layer}) includes ${used_folder}/ (${used})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Game layers used against their order:\n  ${text}")
endif()
