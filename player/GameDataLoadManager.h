#pragma once
// The game-data load at start and resume. It comes with the game server; what the first scene
// and the resume handling call of it is declared here and loads nothing yet.
#include "frame/MonoSingleton.h"

class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
public:
    // Starts the table-version check and the load of outdated tables; nobody waits for it.
    void StartLoadData() {}
};
