/*
 * Brings up a headless engine on a temporary folder of its own, opens levels through the play
 * scene and runs frames until a swap can be made. The engine has to exist before levels are
 * started, and it is shut down before its folder is deleted.
 */
#include "content/HeadlessGame.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "board/Slot.h"
#include "content/GameScene.h"
#include "content/PlaySceneStart.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "player/ServerDataTable.h"

namespace content {

HeadlessGame::HeadlessGame(std::uint32_t seed, int frameRate) {
    std::string folder = (std::filesystem::temp_directory_path() / "match3-headless-XXXXXX").string();
    // mkdtemp writes the real name over the Xs in place. If it fails, dataDir_ stays empty and the
    // destructor deletes nothing.
    if (::mkdtemp(folder.data())) dataDir_ = folder;
    // Plays in bulk would drown the terminal in the log's lines; errors still show.
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::EngineConfig config;
    config.headless = true;
    config.seed = seed;
    config.dataDir = dataDir_;
    config.targetFrameRate = frameRate;
    engine_ = &engine::Engine::Init(config);
    RegisterGameScenes();
    ServerDataTable::Instance()->LoadTableFromLocalFile();
}

HeadlessGame::~HeadlessGame() {
    engine::Engine::Shutdown();
    // These two are static and outlive the object, so they are put back for the next game in the
    // same process.
    MapData::main.reset();
    Slot::isFirstJellyComplete = true;
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the destructor.
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

bool HeadlessGame::StartLevel(std::shared_ptr<MapData> level, int maxFrames) {
    if (!level) return false;
    OpenPlayScene(std::move(level), SceneType::MapTool);
    return engine_->RunUntil(
        [] {
            AutoPlayer::PutTutorialCardAway();
            return AutoPlayer::ReadyForSwap();
        },
        maxFrames);
}

bool HeadlessGame::StartLevel(int gid, int maxFrames) {
    if (!MapData::dicServerGameData.contains(gid)) return false;
    return StartLevel(std::make_shared<MapData>(gid), maxFrames);
}

}  // namespace content
