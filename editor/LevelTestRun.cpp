#include "editor/LevelTestRun.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/NetworkManager.h"
#include "ui/UIManager.h"

namespace oxbrite::gt::maptool {

namespace {
// The root of the pools' scene, which the switcher loads before the first play.
constexpr const char* kGamePoolScene = "GamePool";

const char* OutcomeName(const PlayResult& play) {
    return play.won ? "Won" : play.stuck ? "Stuck" : "Lost";
}

double NowUnixTime() {
    return QbUtils::ConvertToTimestampDouble(engine::Clock::UtcNow());
}
}  // namespace

LevelTestRun::LevelTestRun(int startLevel, int endLevel, float timeScale, double startUnixTime)
    : startLevel_(startLevel), endLevel_(endLevel), timeScale_(timeScale), startUnixTime_(startUnixTime) {}

LevelTestRun::~LevelTestRun() {
    if (state_ != State::Idle && state_ != State::Finished) engine::Time::SetTimeScale(timeScaleBefore_);
    Unhook();
}

void LevelTestRun::Unhook() {
    if (frameToken_ && engine::Engine::IsRunning())
        engine::Engine::Get().RemovePhaseHandler(engine::FramePhase::Time, frameToken_);
    frameToken_ = 0;
}

void LevelTestRun::Begin() {
    if (state_ != State::Idle) return;
    gid_ = startLevel_;
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(timeScale_);
    // The level report's plays drag before each frame; so does the run, for the same plays.
    frameToken_ = engine::Engine::Get().AddPhaseHandler(engine::FramePhase::Time, [this] { BeforeFrame(); });
    state_ = State::WaitingForLoad;
}

void LevelTestRun::BeforeFrame() {
    SceneControlManager* switcher = SceneControlManager::Instance();
    switch (state_) {
        case State::WaitingForLoad:
            // The levels play on the tables the start's load leaves, once it is answered or dropped.
            if (NetworkManager::HasInstance() && NetworkManager::Instance()->RequestsInFlight() > 0) return;
            if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
            state_ = State::NextLevel;
            return;
        case State::NextLevel:
            if (!switcher->IsLoadingScene) StartLevel();
            return;
        case State::Starting:
            AutoPlayer::PutTutorialCardAway();
            if (!AutoPlayer::ReadyForSwap()) {
                // Quit before its first swap, or never getting there.
                if (switcher->OldSceneType == SceneType::Game)
                    EndLevel(false);
                else if (++frames_ > kMaxStartFrames)
                    EndLevel(true);
                return;
            }
            player_ = std::make_unique<AutoPlayer>(AutoPlayer::Choice::BestMove);
            frames_ = 0;
            state_ = State::Playing;
            [[fallthrough]];
        case State::Playing: {
            // A play quit from outside the run (the back key) is on its way back to the tool.
            const bool left = switcher->OldSceneType == SceneType::Game;
            const AutoPlayer::Outcome outcome = player_->outcome();
            if (left || outcome != AutoPlayer::Outcome::Playing || frames_ >= PlayResult::kMaxFrames) {
                // A win or a loss takes the play back to the tool by itself; a stuck or too long one is quit.
                EndLevel(!left && outcome != AutoPlayer::Outcome::Won && outcome != AutoPlayer::Outcome::Lost);
                return;
            }
            player_->BeforeFrame();
            ++frames_;
            return;
        }
        case State::Returning:
            if (switcher->CurrentSceneType == SceneType::LevelTestTool && !switcher->IsLoadingScene) {
                ++gid_;
                state_ = State::NextLevel;
            }
            return;
        case State::Idle:
        case State::Finished:
            return;
    }
}

void LevelTestRun::StartLevel() {
    if (gid_ > endLevel_) {
        Finish();
        return;
    }
    const int place = gid_ - startLevel_ + 1;
    EventLevelStarted.Invoke(place, endLevel_ - startLevel_ + 1, gid_);
    if (!MapData::dicServerGameData.contains(gid_)) {
        results_.push_back({gid_, std::nullopt});
        const std::string line = LineOf(results_.back());
        engine::Debug::Log(line);
        EventLine.Invoke(line);
        ++gid_;
        return;
    }
    level_ = std::make_shared<MapData>(gid_);
    MapData::main = level_;
    player_.reset();
    frames_ = 0;
    // Every level starts from the seed of the report's first play of it.
    engine::Random::InitState(PlayResult::Seed(0));
    engine::EffectRandom::InitState(PlayResult::Seed(0));
    // Every level plays on pools as freshly loaded as the report's plays have them: pieces taken
    // back from an earlier level would update in another order, and the play would go otherwise.
    if (engine::GameObject* pools = engine::GameObject::Find(kGamePoolScene)) {
        engine::Object::Destroy(pools);
        SceneControlManager::Instance()->isLoadGamePool = false;
    }
    SceneControlManager::Instance()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
    state_ = State::Starting;
}

void LevelTestRun::EndLevel(bool quit) {
    GameMain* game = GameMain::main.get();
    LevelResult result{gid_, std::nullopt};
    if (player_ && level_) result.play = PlayResult::Of(*level_, player_.get(), game);
    results_.push_back(result);
    player_.reset();
    const std::string line = LineOf(result);
    engine::Debug::Log(line);
    EventLine.Invoke(line);
    state_ = State::Returning;
    if (!quit) return;
    SceneControlManager* switcher = SceneControlManager::Instance();
    if (game)
        game->ProcessGameQuit(false);
    else if (switcher->CurrentSceneType != SceneType::LevelTestTool)
        switcher->LoadScene(SceneType::LevelTestTool, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
}

void LevelTestRun::Finish() {
    state_ = State::Finished;
    Unhook();
    engine::Time::SetTimeScale(timeScaleBefore_);
    const std::string summary = SummaryOf(results_, startLevel_, endLevel_, NowUnixTime() - startUnixTime_);
    engine::Debug::Log(summary);
    EventFinished.Invoke(summary);
}

std::string LevelTestRun::LineOf(const LevelResult& result) {
    if (!result.play) return engine::Format("LevelTest {0} : not played", result.gid);
    const PlayResult& play = *result.play;
    return engine::Format("LevelTest {0} : {1}, moves {2}/{3}, stars {4}", result.gid, OutcomeName(play),
                          play.movesUsed, play.moves, play.stars);
}

std::string LevelTestRun::SummaryOf(const std::vector<LevelResult>& results, int startLevel, int endLevel,
                                    double seconds) {
    int won = 0, lost = 0, stuck = 0, unplayed = 0, stars = 0;
    for (const LevelResult& result : results) {
        if (!result.play) {
            ++unplayed;
            continue;
        }
        stars += result.play->stars;
        (result.play->won ? won : result.play->stuck ? stuck : lost) += 1;
    }
    return engine::Format("LevelTest {0}-{1} : won {2}, lost {3}, stuck {4}, not played {5}, stars {6}, {7:F0} s",
                          startLevel, endLevel, won, lost, stuck, unplayed, stars, seconds < 0 ? 0.0 : seconds);
}

}  // namespace oxbrite::gt::maptool
