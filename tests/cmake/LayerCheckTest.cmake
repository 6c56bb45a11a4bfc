cmake_minimum_required(VERSION 3.25)
# cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P LayerCheckTest.cmake
# Runs the build's layer checks on small trees of one or two files each: an include of a layer
# above, or of a folder that is no layer, must fail the check with a line naming the file and the
# layers; includes downward and inside a layer must pass.

# case name | check (game or engine) | file | its includes (comma separated) | expected failure line or PASS
set(cases
  "level includes play|game|level/Upward.h|play/GameMain.h|level/Upward.h (level) includes play/ (gameplay)"
  "frame includes ui|game|frame/Upward.cpp|frame/SceneType.h,ui/PopupManager.h|frame/Upward.cpp (frame) includes ui/ (ui)"
  "services includes player|game|services/Upward.h|player/PlayerDataManager.h|services/Upward.h (services) includes player/ (player)"
  "ui includes screens|game|ui/Upward.h|screens/PopupGameStart.h|ui/Upward.h (ui) includes screens/ (screens)"
  "a layer includes the tools|game|player/Tool.cpp|tools/gameserver/LocalGameServer.h|player/Tool.cpp (player) includes tools/, which is no layer of the game"
  "screens includes downward|game|screens/Down.cpp|play/GameMain.h,ui/Popup.h,level/MapData.h,engine/core/Object.h|PASS"
  "gameplay folders include each other|game|board/Across.h|pieces/Chip.h,play/GameMain.h|PASS"
  "engine core includes render|engine|core/Upward.h|engine/render/Camera.h|engine/core/Upward.h (core) includes engine/render/"
  "engine tween includes ui|engine|tween/Down.h|engine/ui/Image.h,engine/core/Object.h|PASS")

set(failed "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 check)
  list(GET fields 2 file)
  list(GET fields 3 includes)
  list(GET fields 4 expected)
  math(EXPR index "${index} + 1")
  set(tree "${WORK_DIR}/case${index}")
  file(REMOVE_RECURSE "${tree}")
  string(REPLACE "," ";" include_list "${includes}")
  set(text "#pragma once\n")
  foreach(header IN LISTS include_list)
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  if(check STREQUAL "engine")
    file(WRITE "${tree}/engine/${file}" "${text}")
    set(arguments -DENGINE_DIR=${tree}/engine -P ${SOURCE_DIR}/cmake/CheckEngineLayers.cmake)
  else()
    file(WRITE "${tree}/${file}" "${text}")
    set(arguments -DSOURCE_DIR=${tree} -P ${SOURCE_DIR}/cmake/CheckGameLayers.cmake)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
  if(expected STREQUAL "PASS")
    if(NOT result EQUAL 0)
      list(APPEND failed "${name}: refused: ${said}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failed "${name}: passed, but must fail")
  else()
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND failed "${name}: failed without the line '${expected}': ${said}")
    endif()
  endif()
endforeach()

if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "Layer checks:\n  ${text}")
endif()
message(STATUS "Layer checks: ${index} cases as expected")
