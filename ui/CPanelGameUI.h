#pragma once
// The in-game panel of the play scene. It comes with the in-game HUD; what the board, the play
// controller and the player's state call of it is declared here. Until the panel exists it shows
// nothing: it keeps the level's goals and star scores, lands goal flights at places along the top
// of the portrait layout and adds bought moves at once.
#include <array>
#include <memory>
#include <vector>

#include "board/SpawnStringEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "level/CollectBlockType.h"
#include "level/MapDataCollectBlock.h"

namespace engine {
class Sprite;
}

class CPanelGameUI : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GameCameraMaskingType, int, Gumtrail = 0, Digging = 1)

    // The panel among the loaded scene objects, kept once found; none (and the error
    // "CPanelGameUI instance is null") when the play scene has none.
    static CPanelGameUI* Instance();

    // Every level start: score, moves, star scores and goals of the level.
    void Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
               const std::array<MapDataCollectBlock, 4>& collectBlocks, int gid);
    void SetMoveCount(int moveCount);
    // The score shown counts up to targetScore; the play controller's stars follow the star scores.
    void SetTargetScore(int targetScore);
    void UpdateStarPoint(int score);
    void UpdateCollect(CollectBlockType type, int count);
    void UpdateTextBoosterCount();
    void ShowUITween();
    void HideUITween();
    void SetActiveButtonAdBooster(bool active);
    // Flies a bought item to its place on the panel; bought moves are added when it lands, and a
    // lost game continued when gameContinue is set.
    void ThrowPurchasedItemEffect(SpawnStringEffectType type, int count, bool gameContinue);
    // The same flight from a place on the board (a digging surprise's cell).
    void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType type, int count, engine::Vector3 startPos,
                                            bool gameContinue);
    bool IsOrientationPortrait() const { return true; }
    // Where the board's centre belongs, in the main camera's world; zero when unknown.
    engine::Vector3 GetBoardPosition() const;
    // The goal icon's position in the effect camera's world.
    engine::Vector3 GetCollectObjectGameCameraPosition(CollectBlockType type) const;
    std::shared_ptr<engine::Sprite> InitGameCameraMasking(GameCameraMaskingType type);
    // The mask over the board camera while the board scrolls; it comes with the panel.
    void EnableGameCameraMasking(GameCameraMaskingType) {}
    void DisableGameCameraMasking() {}

    // The goal kinds of the level, in the level's order.
    std::vector<CollectBlockType> dicCollectObjs;

private:
    static inline engine::Ref<CPanelGameUI> instance_;
    std::array<int, 3> starPosition_{};
};
