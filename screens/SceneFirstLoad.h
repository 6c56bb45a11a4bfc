#pragma once
// The root of the first scene: sets the frame rate, starts the game-data load (not awaited) and,
// when the splash has run out, moves on to the title.
#include "engine/core/Object.h"
#include "frame/SceneClass.h"

class SplashScreen;

class SceneFirstLoad : public SceneClass {
public:
    engine::Ref<SplashScreen> _splashScreen;

    void Start() override;
    void MoveLobbyScene();
};
