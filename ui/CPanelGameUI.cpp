/*
 * Stands between the play controller and a display that draws nothing, keeping just the state that
 * others depend on. Reset stores the star scores and goal kinds at level start; later score
 * updates turn the star scores into the controller's star count, and goal flights ask for
 * positions worked out from the goal list. Calls that would only change the display have empty
 * bodies.
 */
#include "ui/CPanelGameUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "pieces/AnimationController.h"
#include "play/GameMain.h"

namespace {
// The goal row of the portrait layout: its height over the board's centre and the spacing of its icons.
constexpr float kGoalRowY = 540;
constexpr float kGoalSpacing = 120;
}  // namespace

// Searches the scene only while the cached reference is empty; the error is logged again on each
// call that finds no panel.
CPanelGameUI* CPanelGameUI::Instance() {
    if (CPanelGameUI* cached = instance_.get()) return cached;
    if (CPanelGameUI* found = engine::FindObjectOfType<CPanelGameUI>()) {
        instance_ = found;
        return found;
    }
    engine::Debug::LogError("CPanelGameUI instance is null");
    return nullptr;
}

// Goals with no count, of the Null kind or already listed are dropped, so each kind takes one
// place in the goal row. The animation controller receives the finished list.
void CPanelGameUI::Reset(int, int, const std::array<int, 3>& starPosition,
                         const std::array<MapDataCollectBlock, 4>& collectBlocks, int) {
    starPosition_ = starPosition;
    dicCollectObjs.clear();
    for (const MapDataCollectBlock& goal : collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (goal.count > 0 && kind != CollectBlockType::Null &&
            std::find(dicCollectObjs.begin(), dicCollectObjs.end(), kind) == dicCollectObjs.end())
            dicCollectObjs.push_back(kind);
    }
    if (AnimationController* controller = AnimationController::Instance())
        controller->RegistGoalAnimation(dicCollectObjs);
}

void CPanelGameUI::SetMoveCount(int) {}

// There is no counting up here: the stars are set from the target score at once.
void CPanelGameUI::SetTargetScore(int targetScore) { UpdateStarPoint(targetScore); }

void CPanelGameUI::UpdateStarPoint(int score) {
    GameMain* game = GameMain::main.get();
    if (!game) return;
    int stars = 0;
    // A star score of zero or less never earns a star: with 1000, 2000 and 0, a score of 2500
    // gives two stars.
    for (int threshold : starPosition_)
        if (threshold > 0 && score >= threshold) ++stars;
    game->StarPoint = stars;
}

void CPanelGameUI::UpdateCollect(CollectBlockType, int) {}

void CPanelGameUI::UpdateTextBoosterCount() {}

void CPanelGameUI::ShowUITween() {}

void CPanelGameUI::HideUITween() {}

void CPanelGameUI::SetActiveButtonAdBooster(bool) {}

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType type, int count, bool gameContinue) {
    GameMain* game = GameMain::main.get();
    // Other item types have no effect here. The moves are added before the game continues, so it
    // resumes with them.
    if (type != SpawnStringEffectType::SuccessBuyMove || !game) return;
    game->IncreaseMoveCount(count);
    if (gameContinue) game->DoGameContinue();
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType type, int count, engine::Vector3,
                                                     bool gameContinue) {
    ThrowPurchasedItemEffect(type, count, gameContinue);
}

engine::Vector3 CPanelGameUI::GetBoardPosition() const {
    return engine::Vector3::zero();
}

// Centres the row on x = 0: three goals lie at -120, 0 and 120, two at -60 and 60. A kind that is
// not among the goals gets the middle of the row.
engine::Vector3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
    const auto found = std::find(dicCollectObjs.begin(), dicCollectObjs.end(), type);
    const float n = static_cast<float>(std::max<std::size_t>(dicCollectObjs.size(), 1));
    const float i = found == dicCollectObjs.end() ? (n - 1) / 2 : static_cast<float>(found - dicCollectObjs.begin());
    return {(i - (n - 1) / 2) * kGoalSpacing, kGoalRowY, 0};
}

std::shared_ptr<engine::Sprite> CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType) {
    return nullptr;
}
