/*
 * Builds or loads a level, opens it in the play scene and steps frames until the board can be
 * played. Both start methods end in StartLevel, which waits first for the session's log line and
 * then for the game's own state to settle. Later waits poll the same running game, so a level must
 * be started before they mean anything.
 */
#include "tests/support/game/SessionFixture.h"

#include "content/PlaySceneStart.h"
#include "engine/core/Time.h"
#include "frame/SceneControlManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"

namespace testing_support {

// Star scores are multiples of the first: 1000 gives 1000, 2000 and 3000. Goals beyond the level's
// collect slots are dropped. The fixture keeps no owner of the level, so the returned reference is
// good only while the game holds it.
MapData& SessionFixture::StartBoardLevel(const PacketGameMapData& record, const Goals& goals, int moves, int firstStar,
                                         GoalTarget goal, const BeforeShow& beforeShow) {
    auto level = std::make_shared<MapData>();
    level->target = goal;
    level->moveCount = level->orgMoveCount = moves;
    level->scorePoint = {firstStar, firstStar * 2, firstStar * 3};
    for (std::size_t i = 0; i < goals.size() && i < level->collectBlocks.size(); ++i)
        level->collectBlocks[i] = MapDataCollectBlock(goals[i].first, goals[i].second);
    level->listBoardData = {MapBoardData(record)};
    StartLevel(level, beforeShow);
    return *level;
}

void SessionFixture::StartShippedLevel(int gid) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    StartLevel(std::make_shared<MapData>(gid));
}

std::vector<int> SessionFixture::ShippedLevelsOfShard(int shard, int shards) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    std::vector<int> levels;
    // Each level falls into exactly one shard when shard runs from 0 to shards - 1: with 3 shards,
    // level 7 goes to shard 1. A shard count of zero would divide by zero.
    for (const auto& [gid, record] : MapData::dicServerGameData)
        if (gid % shards == shard) levels.push_back(gid);
    return levels;
}

void SessionFixture::StartLevel(std::shared_ptr<MapData> level, const BeforeShow& beforeShow) {
    content::OpenPlayScene(std::move(level), SceneType::MapTool);
    Step();
    if (beforeShow) beforeShow();
    // A failed ASSERT leaves only this method, so the caller carries on; each wait is capped at
    // 600 frames.
    ASSERT_TRUE(RunUntil([&] { return LogCount("StartSession") > 0; }, 600));
    ASSERT_TRUE(RunUntil(
        [] {
            const GameMain* game = GameMain::main.get();
            // The game object may not exist yet, so it is tested before its flags.
            return game && !game->isFirstBoardSetting && game->isTurnResultEnd &&
                   !SceneControlManager::Instance()->IsLoadingScene;
        },
        600));
}

void SessionFixture::StepFor(float seconds) {
    const float end = engine::Time::time() + seconds;
    // The slack forgives float rounding that would cost an extra frame, and the frame cap ends the
    // wait if game time stands still.
    RunUntil([end] { return engine::Time::time() >= end - 1e-4f; }, 100000);
}

bool SessionFixture::WaitReadyForSwap(int maxFrames) {
    return RunUntil([] { return AutoPlayer::ReadyForSwap(); }, maxFrames);
}

int SessionFixture::LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : log->lines())
        if (line.message == text) ++n;
    return n;
}

}  // namespace testing_support
