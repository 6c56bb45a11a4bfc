#pragma once
// The fixture of the play-session scenarios: the frame objects of a first scene, then a test play
// of a level through the scene switcher (the previous scene type is the level editor's, so no
// goal message is shown and the later result popups never block a scenario). Frames last
// 1 / the frame rate the game sets (30 while the board waits, 50 during a turn).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game/BoardFixture.h"

namespace testing_support {

class SessionFixture : public BoardFixture {
protected:
    // Collect goals by code ("N1") and count.
    using Goals = std::vector<std::pair<std::string, int>>;

    void LoadPlayScenes() override {}

    // Runs after the first frame of a start, once the player's state has been read and before the
    // play scene shows.
    using BeforeShow = std::function<void()>;

    // A one-board level of the record with goals, moves and a first star score, started.
    MapData& StartBoardLevel(const PacketGameMapData& record, const Goals& goals, int moves, int firstStar = 1000,
                             GoalTarget goal = GoalTarget::Score, const BeforeShow& beforeShow = {});
    // A shipped level, started.
    void StartShippedLevel(int gid);
    // The shipped levels of one shard of the set (levels whose number modulo shards is shard), with
    // the built-in tables read: test runners play the shards side by side.
    static std::vector<int> ShippedLevelsOfShard(int shard, int shards);
    // Starts a test play of the level and steps until its level-start routine has ended.
    void StartLevel(std::shared_ptr<MapData> level, const BeforeShow& beforeShow = {});
    // Steps for that many seconds of game time, whatever the frame rate.
    void StepFor(float seconds);
    // Steps until the next swap is accepted: play runs, the turn is settled and the board idle.
    bool WaitReadyForSwap(int maxFrames = 3000);
    // How many log lines so far are exactly text.
    int LogCount(const std::string& text) const;
};

}  // namespace testing_support
