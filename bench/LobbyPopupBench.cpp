// Headless frames of the lobby with something moving over it: the daily wheel turning, the
// settings popup open, a banner sliding in; and the frames after each of them has closed, which
// should be those of the idle lobby again (a closed popup leaves nothing that runs per frame).
// Under callgrind each measured frame's instructions are written out on their own.
#include <benchmark/benchmark.h>

#include <cstdint>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "content/HeadlessGame.h"
#include "content/StartScenes.h"
#include "content/art/ContentArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/PopupType.h"
#include "frame/SceneControlManager.h"
#include "screens/BannerManager.h"
#include "screens/PopupDailySpinReward.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kLobbyRate = 50;
// The wheel turns for 5 s (250 frames); the banner slides in for 0.5 s (25 frames).
constexpr int kSpinFrames = 200;
constexpr int kSlideFrames = 20;

enum class Over {
    Nothing = 0,
    SpinningWheel = 1,
    WheelClosed = 2,
    SettingsOpen = 3,
    SettingsClosed = 4,
    SlidingBanner = 5,
    BannerGone = 6,
};

[[gnu::noinline]] void MeasuredLobbyFrame(engine::Engine& engine) {
    engine.Step();
}

// The game headless on a fresh data folder, opened on the first scene as the game opens it.
class LobbyGame {
public:
    LobbyGame() : game_(kSeed, kLobbyRate) {
        content::ContentArt::Initialize();
        content::RegisterStartScenes();
        content::OpenFirstScene();
    }

    engine::Engine& engine() { return game_.engine(); }

    bool ReachLobby() {
        const bool there = game_.engine().RunUntil(
            [] {
                const SceneControlManager* s = SceneControlManager::Instance();
                return s->CurrentSceneType == SceneType::Lobby && !s->IsLoadingScene;
            },
            20000);
        if (there) game_.engine().RunFrames(2);
        return there;
    }
    void StepFor(float seconds) {
        const double end = engine::Time::timeAsDouble() + seconds - 1e-6;
        while (engine::Time::timeAsDouble() < end) game_.engine().Step();
    }
    static void CloseTopPopup() {
        if (PopupManager::Instance()->CurrentPopup) PopupManager::Instance()->CurrentPopup->OnEventClose();
    }

private:
    content::HeadlessGame game_;
};

// Brings the lobby to the state measured; false (with the reason) when it did not come.
bool Prepare(LobbyGame& game, Over over, const char*& why) {
    PopupManager* popups = PopupManager::Instance();
    if (over == Over::SpinningWheel || over == Over::WheelClosed) {
        // The lobby opens the wheel on its first showing of the process only.
        if (popups->CurrentPopupType != PopupType::PopupEventDailySpinReward)
            popups->Open(PopupType::PopupEventDailySpinReward);
        auto* wheel = dynamic_cast<PopupDailySpinReward*>(popups->CurrentPopup.get());
        if (!wheel || !PopupDailySpinReward::FreeSpinAvailable()) {
            why = "no daily spin with its free turn";
            return false;
        }
        game.StepFor(0.5f);
        wheel->OnPressSpin();
        game.engine().RunFrames(5);
        if (over == Over::SpinningWheel) return true;
        // The turn to its end, the reward popup and the wheel closed.
        game.StepFor(6.0f);
        for (int i = 0; i < 4 && popups->CurrentPopup; ++i) {
            LobbyGame::CloseTopPopup();
            game.StepFor(1.0f);
        }
        game.StepFor(3.0f);
        return !popups->CurrentPopup || (why = "a popup stayed open", false);
    }
    LobbyGame::CloseTopPopup();
    game.StepFor(1.0f);
    switch (over) {
        case Over::SettingsOpen:
        case Over::SettingsClosed:
            if (!popups->Open(PopupType::PopupSetting)) {
                why = "the settings popup did not open";
                return false;
            }
            game.StepFor(1.0f);
            if (over == Over::SettingsClosed) {
                LobbyGame::CloseTopPopup();
                game.StepFor(3.0f);
            }
            return true;
        case Over::SlidingBanner:
        case Over::BannerGone:
            if (!BannerManager::Instance()->Open(BannerType::BannerUpdate)) {
                why = "the update banner did not open";
                return false;
            }
            game.engine().RunFrames(2);
            if (over == Over::BannerGone) game.StepFor(6.0f);
            return true;
        default:
            game.StepFor(3.0f);
            return true;
    }
}

void BM_LobbyFrameWith(benchmark::State& state) {
    const auto over = static_cast<Over>(state.range(0));
    LobbyGame game;
    if (!game.ReachLobby()) {
        state.SkipWithError("the lobby did not show; build the match3_tables target");
        return;
    }
    const char* why = "";
    if (!Prepare(game, over, why)) {
        state.SkipWithError(why);
        return;
    }
    auto* wheel = dynamic_cast<PopupDailySpinReward*>(PopupManager::Instance()->CurrentPopup.get());
    const float turnedBefore =
        wheel && wheel->rouletteBody ? wheel->rouletteBody->transform()->localEulerAngles().z : 0;
#ifdef CALLGRIND_ZERO_STATS
    if (RUNNING_ON_VALGRIND) CALLGRIND_ZERO_STATS;
#endif
    for (auto _ : state) {
        MeasuredLobbyFrame(game.engine());
#ifdef CALLGRIND_DUMP_STATS
        if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS;
#endif
    }
    if (over == Over::SpinningWheel &&
        (!wheel || wheel->enableButton || wheel->rouletteBody->transform()->localEulerAngles().z == turnedBefore))
        state.SkipWithError("the wheel was not turning");
    if (over == Over::SettingsOpen && PopupManager::Instance()->CurrentPopupType != PopupType::PopupSetting)
        state.SkipWithError("the settings popup closed while measured");
    if (over == Over::BannerGone && BannerManager::Instance()->OpenedBannerCount != 0)
        state.SkipWithError("the banner was still open");
}
// The moving states are measured over frames that fit in their motion; the settled ones over as
// many frames as the library wants.
BENCHMARK(BM_LobbyFrameWith)
    ->ArgName("over")
    ->Arg(static_cast<int>(Over::Nothing))
    ->Arg(static_cast<int>(Over::WheelClosed))
    ->Arg(static_cast<int>(Over::SettingsOpen))
    ->Arg(static_cast<int>(Over::SettingsClosed))
    ->Arg(static_cast<int>(Over::BannerGone))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrameWith)
    ->ArgName("over")
    ->Arg(static_cast<int>(Over::SpinningWheel))
    ->Iterations(kSpinFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyFrameWith)
    ->ArgName("over")
    ->Arg(static_cast<int>(Over::SlidingBanner))
    ->Iterations(kSlideFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
