/*
 * Drives a headless game from its first scene to the lobby, frame by frame, for tests that derive
 * from the fixture. SetUp puts static game flags back to known values, registers the scenes and
 * reads the tables before Start opens the first scene, and TearDown empties the static map data.
 * The waiting helpers poll the game's singletons between frames, so they see just what the last
 * step left behind.
 */
#include "tests/support/game/LobbyFixture.h"

#include "content/GameScene.h"
#include "content/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "player/ServerDataTable.h"
#include "screens/PopupGameMessageStart.h"
#include "screens/SceneLobby.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace testing_support {

LobbyFixture::LobbyFixture() {
    config.targetFrameRate = FPS;
    config.seed = 7;
}

void LobbyFixture::SetUp() {
    HeadlessFixture::SetUp();
    // These flags are static and outlive a test, so a value left by one test would otherwise reach
    // the next.
    SceneLobby::_firstLobby = true;
    UIManager::holdOnUpdateCoin = UIManager::holdOnUpdateLife = false;
    PopupGameMessageStart::GetMoveCountByAD = false;
    content::RegisterGameScenes();
    content::RegisterStartScenes();
    ServerDataTable::Instance()->LoadTableFromLocalFile();
}

void LobbyFixture::TearDown() {
    HeadlessFixture::TearDown();
    MapData::main.reset();
    MapData::dicServerGameData.clear();
    MapData::dicArrayServerMapData.clear();
}

void LobbyFixture::Start() {
    content::OpenFirstScene();
}

bool LobbyFixture::RunUntilScene(SceneType type, int maxFrames) {
    return RunUntil(
        [type] {
            const SceneControlManager* s = SceneControlManager::Instance();
            // The type alone is not enough: a scene counts as reached once its loading flag has
            // dropped too.
            return s->CurrentSceneType == type && !s->IsLoadingScene;
        },
        maxFrames);
}

bool LobbyFixture::StartToLobby() {
    Start();
    if (!RunUntilScene(SceneType::Lobby)) return false;
    Step(2);
    // The spin popup does not open on every start, so its absence is no failure; two more frames
    // follow the close before the test goes on.
    if (TopPopup() == PopupType::PopupEventDailySpinReward) {
        PopupManager::Instance()->CurrentPopup->OnEventClose();
        Step(2);
    }
    return true;
}

void LobbyFixture::StepFor(float seconds) {
    // The small slack absorbs rounding in the summed frame times: 0.1 seconds at 50 frames a
    // second is five steps, and a sum just short of 0.1 would otherwise cost a sixth.
    const double end = engine::Time::timeAsDouble() + seconds - 1e-6;
    while (engine::Time::timeAsDouble() < end) Step();
}

PopupType LobbyFixture::TopPopup() const {
    return PopupManager::Instance()->CurrentPopupType;
}

void LobbyFixture::Press(engine::GameObject* object) {
    PressCentreOf(object);
}

engine::GameObject* LobbyFixture::Find(const std::string& name) {
    return engine::GameObject::Find(name);
}

}  // namespace testing_support
