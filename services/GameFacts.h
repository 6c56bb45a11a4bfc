#pragma once
// What the services read of the running game: the level being played, the scene shown, the popup
// on top and the lives the player has. The game installs its own facts at start; with none
// installed every fact is neutral (no level, no scene, no popup, no lives).
#include "frame/PopupType.h"
#include "frame/SceneType.h"

class GameFacts {
public:
    virtual ~GameFacts() = default;

    // The gid of the level being played or about to be; 0 with none.
    virtual int CurrentLevel() const = 0;
    virtual SceneType CurrentScene() const = 0;
    // PopupNone when no popup is open.
    virtual PopupType TopPopup() const = 0;
    virtual int Lives() const = 0;

    // The installed facts, or the neutral ones.
    static const GameFacts& Current();
    static void Install(const GameFacts* facts) { installed_ = facts; }

private:
    class Neutral;
    static inline const GameFacts* installed_ = nullptr;
};

class GameFacts::Neutral : public GameFacts {
public:
    int CurrentLevel() const override { return 0; }
    SceneType CurrentScene() const override { return SceneType::None; }
    PopupType TopPopup() const override { return PopupType::PopupNone; }
    int Lives() const override { return 0; }
};

inline const GameFacts& GameFacts::Current() {
    static const Neutral neutral;
    return installed_ ? *installed_ : neutral;
}
