# The game's layers over the engine, lowest first: one library per layer, the source folders it
# is built from, and the libraries it may use. A library links exactly the ones it may use, and
# check_game_layers (cmake/CheckGameLayers.cmake) fails the build when a source of a layer
# includes a header of a folder it may not use. docs/ARCHITECTURE.md explains each border.
# Read both by the build and by the check script, so it holds plain settings only.
set(MATCH3_GAME_LAYERS frame level services player ui gameplay screens editor content)

set(game_layer_frame_folders frame)
set(game_layer_frame_uses engine)
set(game_layer_level_folders level)
set(game_layer_level_uses engine frame)
set(game_layer_services_folders services)
set(game_layer_services_uses engine frame level)
set(game_layer_player_folders player)
set(game_layer_player_uses engine frame level services)
set(game_layer_ui_folders ui)
set(game_layer_ui_uses engine frame level services player)
# The board, its pieces and the play rules are one design: they may include each other.
set(game_layer_gameplay_folders board pieces play)
set(game_layer_gameplay_uses engine frame level services player ui)
set(game_layer_screens_folders screens)
set(game_layer_screens_uses engine frame level services player ui gameplay)
set(game_layer_editor_folders editor)
set(game_layer_editor_uses engine frame level services player ui gameplay screens)
set(game_layer_content_folders content)
set(game_layer_content_uses engine frame level services player ui gameplay screens editor)
