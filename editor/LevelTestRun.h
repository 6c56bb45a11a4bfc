#pragma once
// The level-test tool's automatic run: every level of a range played in turn through the play
// scene, as a designer watches it, by the best-move player at a chosen time scale and from the
// seed of the level report's first play. It waits for the game-data load of its start to end,
// then opens the play scene on each level; the play returns to the tool at its end (or is quit
// when stuck or too long), and the run writes a line per level and, after the last, a summary.
// It works before each frame, as the level report's plays do, and only while it runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "play/PlayResult.h"

class AutoPlayer;
class MapData;

namespace oxbrite::gt::maptool {

class LevelTestRun {
public:
    // Frames a level may take to reach its first swap.
    static constexpr int kMaxStartFrames = 3000;

    struct LevelResult {
        int gid = 0;
        // Nothing for a level the tables do not hold or that never reached its first swap.
        std::optional<PlayResult> play;
    };

    // startUnixTime: when the test was started, for the summary's time taken.
    LevelTestRun(int startLevel, int endLevel, float timeScale, double startUnixTime);
    ~LevelTestRun();
    LevelTestRun(const LevelTestRun&) = delete;
    LevelTestRun& operator=(const LevelTestRun&) = delete;

    // Starts the run: from the next frame on it waits for the requests in flight, then plays.
    void Begin();
    bool Finished() const { return state_ == State::Finished; }
    const std::vector<LevelResult>& Results() const { return results_; }

    // A level's play begins: its place in the run (from 1), the number of levels, the level.
    engine::Event<int, int, int> EventLevelStarted;
    // A level's line once its play has ended; then the summary once the run has ended.
    engine::Event<const std::string&> EventLine;
    engine::Event<const std::string&> EventFinished;

    static std::string LineOf(const LevelResult& result);
    // The summary of the results over the levels from startLevel to endLevel.
    static std::string SummaryOf(const std::vector<LevelResult>& results, int startLevel, int endLevel, double seconds);

private:
    enum class State { Idle, WaitingForLoad, NextLevel, Starting, Playing, Returning, Finished };

    void BeforeFrame();
    void StartLevel();
    // Ends the level's play with its result; a play that does not end by itself is quit.
    void EndLevel(bool quit);
    void Finish();
    void Unhook();

    int startLevel_;
    int endLevel_;
    float timeScale_;
    double startUnixTime_;
    float timeScaleBefore_ = 1;
    State state_ = State::Idle;
    engine::EventToken frameToken_ = 0;
    int gid_ = 0;
    int frames_ = 0;
    std::shared_ptr<MapData> level_;
    std::unique_ptr<AutoPlayer> player_;
    std::vector<LevelResult> results_;
};

}  // namespace oxbrite::gt::maptool
