#pragma once
// The fixture of the start-up and lobby scenarios: a headless engine at the game's 50 frames a
// second with the built-in tables read and every scene registered, started from the first scene
// as the game starts. Presses go through scripted input at the centre of a UI object.
#include <string>

#include "frame/PopupType.h"
#include "frame/SceneType.h"
#include "tests/support/HeadlessFixture.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class LobbyFixture : public HeadlessFixture {
protected:
    static constexpr int FPS = 50;

    LobbyFixture();
    void SetUp() override;
    void TearDown() override;

    // Opens the first scene.
    void Start();
    // Steps until the switcher shows that scene type and no change runs.
    bool RunUntilScene(SceneType type, int maxFrames = 1500);
    // Starts and steps to the lobby; the new day's daily spin is closed when it opened.
    bool StartToLobby();
    PopupType TopPopup() const;
    // Steps for that many seconds of game time, whatever frame rate the game sets meanwhile.
    void StepFor(float seconds);
    // A press and release at the screen centre of the object.
    void Press(engine::GameObject* object);
    // The object of that name (a path under the active ones).
    static engine::GameObject* Find(const std::string& name);
};

}  // namespace testing_support
