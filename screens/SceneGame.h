#pragma once
// The root of the play scene. Its show step makes the per-game pool and starts the level through
// the play controller (a test play from the level editor plays the editor's level model itself);
// leaving the scene removes the board and gives the pooled objects back.
#include <string>

#include "engine/core/Object.h"
#include "frame/SceneClass.h"

namespace engine {
class GameObject;
}

class SceneGame : public SceneClass {
public:
    // Scene data: the template of the "GamePlaying" pool.
    std::string PrefabGamePlayingPool;
    engine::Ref<engine::GameObject> ObjPoolGamePlaying;
    engine::Ref<engine::GameObject> ObjPoolGameCharacterEffectDozivo;
    engine::Ref<engine::GameObject> ObjPoolGameCharacterEffectWitch;

    engine::Routine OnSceneShow() override;
    void OnSceneHideStart() override;
    void OnSceneHideEnd() override;
};
