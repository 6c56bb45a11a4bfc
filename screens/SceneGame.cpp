/*
 * Brings the play scene up and takes it down again. The show step creates the pool object before
 * GameMain starts the level held in MapData::main. Hiding works in two stages: the start clears
 * the board and the spawned objects, and the end destroys the pool objects themselves.
 */
#include "screens/SceneGame.h"

#include "board/BoardManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/Application.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "services/AppEventManager.h"

engine::Routine SceneGame::OnSceneShow() {
    AppEventManager::Instance()->FirebaseSceneShowEvent(SceneType::Game);
    AdNetworkManager::Instance()->HideBanner();
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    // An empty template name leaves ObjPoolGamePlaying unset, which OnSceneHideEnd tolerates.
    if (!PrefabGamePlayingPool.empty())
        ObjPoolGamePlaying = engine::TemplateRegistry::Instantiate(PrefabGamePlayingPool);
    // Both the play controller and the level must be in place before this scene shows. If either
    // is null, the error is logged and the scene appears with no level started.
    GameMain* game = GameMain::main.get();
    if (!game || !MapData::main) {
        engine::Debug::LogError("SceneGame without a play controller or a level");
    } else if (GameMain::IsTestPlay()) {
        game->StartProto(MapData::main);
    } else {
        game->StartProto(MapData::main->gid);
    }
    co_await engine::NextFrame{};
}

void SceneGame::OnSceneHideStart() {
    // The board goes first, then whatever is still spawned in the two named pools. A missing board
    // or pool is skipped.
    if (BoardManager* board = BoardManager::main.get()) board->RemoveBoard();
    for (const char* name : {GamePools::GameEffectName, GamePools::BlocksName})
        if (engine::SpawnPool* pool = engine::PoolManager::Get(name)) pool->DespawnAll();
    AdNetworkManager::Instance()->HideBanner();
}

// Destroys the pool objects only after OnSceneHideStart has despawned their contents. Refs that
// hold nothing are passed over, so the character effect pools are optional.
void SceneGame::OnSceneHideEnd() {
    for (engine::Ref<engine::GameObject>* kept :
         {&ObjPoolGamePlaying, &ObjPoolGameCharacterEffectDozivo, &ObjPoolGameCharacterEffectWitch})
        if (engine::GameObject* object = kept->get()) engine::Object::Destroy(object);
    AppEventManager::Instance()->FirebaseSceneHideEvent(SceneType::Game);
}
