// The analytics' share of a played level: a shipped level started as from the lobby and played to
// its end by the autoplayer, with sinks that record every event, and with the analytics quiet (the
// social network not started and the age gate's child flag set, so that both gates drop their
// events at once). The instructions of the hub's senders against those of the whole play are
// counted with callgrind by scripts/analytics-share.sh (callgrind collecting inside MeasuredPlay
// only, then the inclusive counts of the hub's senders against MeasuredPlay's).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "content/HeadlessGame.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "services/AppAnalyticsSink.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"
#include "services/AppEventTempBox.h"
#include "services/SocialAppEventSink.h"

namespace {

constexpr std::uint32_t kSeed = 7;

// Keeps what a recording sink keeps: the name and the pairs of every event.
struct Recorded {
    std::int64_t events = 0;
    std::int64_t pairs = 0;
    // The level's record has gone out (or, with the analytics quiet, the level is over).
    bool finished = false;
};

class CountingSocialSink : public SocialAppEventSink {
public:
    CountingSocialSink(Recorded& recorded, bool started) : recorded_(recorded), started_(started) {}
    bool IsInitialized() const override { return started_; }
    void LogAppEvent(std::string_view, std::optional<float>, const AppEventParams* params) override {
        ++recorded_.events;
        if (params) recorded_.pairs += static_cast<std::int64_t>(params->size());
    }

private:
    Recorded& recorded_;
    bool started_;
};

class CountingAnalyticsSink : public AppAnalyticsSink {
public:
    explicit CountingAnalyticsSink(Recorded& recorded) : recorded_(recorded) {}
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override {
        if (name == "VX_LV_FINISH") recorded_.finished = true;
        ++recorded_.events;
        recorded_.pairs += static_cast<std::int64_t>(parameters.size());
    }

private:
    Recorded& recorded_;
};

// The play from the lobby's start to the end of the level; callgrind counts inside it.
// Gives the frames it ran.
[[gnu::noinline]] int MeasuredPlay(content::HeadlessGame& game, AutoPlayer& player, Recorded& recorded) {
    SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
    GameMain::CompleteGameStart();
    player.Play(20000);
    // The end's events come when the result shows, after the end-of-level bonus.
    int frames = player.frames();
    auto over = [&recorded] {
        const GameMain* main = GameMain::main.get();
        return recorded.finished || !main || main->outOfGame;
    };
    for (; frames < 30000 && !over(); ++frames) game.engine().Step();
    return frames;
}

void BM_PlayedLevelAnalytics(benchmark::State& state) {
    const int gid = static_cast<int>(state.range(0));
    const bool recording = state.range(1) != 0;
    Recorded recorded;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            content::HeadlessGame game(kSeed);
            if (!game.StartLevel(gid)) {
                state.SkipWithError("the level did not start; build the match3_tables target");
                break;
            }
            AppEventManager::SetSocialSink(std::make_shared<CountingSocialSink>(recorded, recording));
            AppEventManager::SetAnalyticsSink(std::make_shared<CountingAnalyticsSink>(recorded));
            Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = !recording;
            AppEventManager::m_TempBox = AppEventTempBox();
            PlayerDataManager::Instance()->SetLife(5);
            AutoPlayer player;
            state.ResumeTiming();
            recorded.finished = false;
            frames += MeasuredPlay(game, player, recorded);
            state.PauseTiming();
            AppEventManager::SetSocialSink(nullptr);
            AppEventManager::SetAnalyticsSink(nullptr);
            Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        }
        state.ResumeTiming();
    }
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(recorded.events), benchmark::Counter::kAvgIterations);
    state.counters["pairs"] =
        benchmark::Counter(static_cast<double>(recorded.pairs), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayedLevelAnalytics)->Args({3, 0})->Args({3, 1})->Unit(benchmark::kMillisecond);

// One level's worth of events built and recorded, without the play around them.
void BM_LevelEventsAlone(benchmark::State& state) {
    content::HeadlessGame game(kSeed);
    Recorded recorded;
    AppEventManager::SetSocialSink(std::make_shared<CountingSocialSink>(recorded, true));
    AppEventManager::SetAnalyticsSink(std::make_shared<CountingAnalyticsSink>(recorded));
    AppEventManager* hub = AppEventManager::Instance();
    const int goals[] = {4, 0, 7};
    for (auto _ : state) {
        hub->SendAppEventLevelStart(3, 0, 0, 0, 0, 0, false);
        hub->SendFirebaseAppEvent_LvStart(3);
        hub->SendAppEventInGameItemUsed(3, 12, 1, BoosterType::Hammer, 25, 10, goals);
        hub->SendAppEventLevelClear(3, 2, 12000, 4);
        hub->SendAppEventLevelClearScore(3, 2, 12000, 4);
        hub->SendAppEventShuffleOccurred(3, true, 0);
        hub->SendFirebaseAppEvent_LvFinish();
    }
    AppEventManager::SetSocialSink(nullptr);
    AppEventManager::SetAnalyticsSink(nullptr);
    state.counters["events"] = benchmark::Counter(static_cast<double>(recorded.events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelEventsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
