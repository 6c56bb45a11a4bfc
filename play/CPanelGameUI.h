#pragma once
// The in-game panel of the play scene: the score that counts up, the moves left with their colour
// warning, the level number, the star gauges and goal widgets of its layout, the advert booster
// button, the full-screen button that skips the end-of-level bonus, the board mask and the fly-ins
// of bought items. One per play scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/SpawnStringEffectType.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweener.h"
#include "level/CollectBlockType.h"
#include "level/MapDataCollectBlock.h"
#include "services/AppEventManager.h"
#include "ui/CPanel.h"

namespace engine {
class CanvasScaler;
class GameObject;
class Image;
class Sprite;
}  // namespace engine
class Gradient;
class InGameUIOrientationPortrait;

class CPanelGameUI : public CPanel {
public:
    ENGINE_NESTED_ENUM(GameCameraMaskingType, int, Gumtrail = 0, Digging = 1)

    static constexpr float MaskBoardOffsetValue = 312.0f;

    // The panel among the loaded scene objects, kept once found; none (and the error
    // "CPanelGameUI instance is null") when the play scene has none.
    static CPanelGameUI* Instance();

    // Scene data.
    engine::Ref<engine::CanvasScaler> BGCanvasScaler, BGMaskCanvasScaler;
    engine::Ref<engine::Image> ImageBGMask, ImageGameBG, ImageGameMaskBG;
    bool IsOrientationPortrait = true;
    engine::Ref<engine::GameObject> ObjBGMask;
    engine::Ref<engine::GameObject> TestVersionWatermark;
    engine::Ref<InGameUIOrientationPortrait> varPortrait;
    engine::Ref<engine::GameObject> ObjTouchToSkipEndBonusTime;
    engine::Ref<engine::GameObject> ObjButtonAdBooster;
    engine::Ref<engine::Image> ImageAdBoosterIcon;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteHBombs, SpriteVBombs;

    // Set by the boosters while one is being used; the panel does not read it.
    bool isPlayingBoosterItem = false;
    float lerpScoreTimeDuration = 0;
    engine::TweenerPtr optionButtonTweener;
    engine::Color orangeColor = engine::Color::FromBytes(255, 164, 0, 255);
    engine::Color redColor = engine::Color::FromBytes(255, 0, 0, 255);
    engine::Color yellowColor = engine::Color::FromBytes(255, 255, 36, 255);
    engine::Ref<Gradient> portraitMoveCountGradient;
    int targetScore = 0;
    int oldScore = 0;
    bool pressedAdBooster = false;
    bool adBoosterHBomb = false;

    // Publishes the panel and takes the moves text's gradient.
    void Awake() override;
    // Hides the watermark and the skip button, then offers the advert booster.
    void Start() override;
    // The score count-up (0.25 s of game time from the score shown), the gauges following it.
    void Update() override;
    void OnDestroy() override;

    int currentMoveCount() const { return currentMoveCount_; }
    void SetCurrentMoveCount(int value);
    int currentScore() const { return currentScore_; }
    void SetCurrentScore(int value);

    // Every level start: score, moves, star scores and goals of the level.
    void Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
               const std::array<MapDataCollectBlock, 4>& collectBlocks, int gid);
    // A count-up from the score shown; a target below it is ignored.
    void SetTargetScore(int targetScore);
    void SetMoveCount(int moveCount);
    void UpdateStarPoint(int score);
    void UpdateCollect(CollectBlockType collectBlockType, int count);
    engine::Vector3 GetCollectObjectPosition(CollectBlockType collectBlockType) const;
    // The goal icon's position in the effect camera's world.
    engine::Vector3 GetCollectObjectGameCameraPosition(CollectBlockType collectBlockType) const;
    void UpdateTextBoosterCount();
    void ShowUITween();
    void HideUITween();
    // "UI/CollectIcon/" followed by the goal code: the built-in path of a goal icon.
    static std::string GetCollectIconNormalBlockName(const std::string& blockTypeName);

    // Where the board's centre belongs, in the main camera's world; zero when unknown.
    engine::Vector3 GetBoardPosition() const;
    // The mask sprite: opaque outside the board's opening. Kept in the UI manager.
    std::shared_ptr<engine::Sprite> InitGameCameraMasking(GameCameraMaskingType maskingType);
    // Makes the mask ahead (a screen-sized texture: too much work for a frame of play), for the
    // next InitGameCameraMasking to take when its opening is still the same; an opening that
    // moved meanwhile gets a mask made anew.
    void PrepareGameCameraMasking(GameCameraMaskingType maskingType);
    void EnableGameCameraMasking(GameCameraMaskingType maskingType);
    void DisableGameCameraMasking();

    // Flies a bought item to its place on the panel; bought moves are added when it lands, and a
    // lost game continued when gameContinue is set.
    void ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue);
    void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem, engine::Vector3 startPos,
                                            bool gameContinue);

    // Flies a bought booster to its button in the bar (the first button for a kind not in the bar);
    // its buyer has credited it already.
    void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, int boosterTypeToInt, int NumOfItem,
                                         AppEventManager::ItemEarnedBy earnedBy, bool gameContinue);

    void OnPressTouchToSkipGameEndBonus();
    void OnPressAdBooster();
    // Never shown again once an advert booster was earned, nor in a test play from the level editor.
    void SetActiveButtonAdBooster(bool active);
    engine::Routine RunAdBooster();

    // Orientation helpers nothing calls.
    void SetBGCanvasScalar();
    engine::Routine waitChangedOrientation(bool isPortrait);
    engine::Routine delayedSetBoardPositionAndBGScalar(bool isPortrait);

private:
    // The board's opening in the mask, in screen pixels, and the screen's size.
    struct MaskOpening {
        int width = 0, height = 0;
        float left = 0, right = 0, bottom = 0, top = 0;
        bool operator==(const MaskOpening&) const = default;
    };
    MaskOpening GetMaskOpening(GameCameraMaskingType maskingType) const;
    static std::shared_ptr<engine::Sprite> MakeMask(const MaskOpening& opening);

    static inline engine::Ref<CPanelGameUI> instance_;
    std::shared_ptr<engine::Sprite> preparedMask_;
    MaskOpening preparedOpening_;
    int currentMoveCount_ = 0;
    int currentScore_ = 0;
    // A count-up runs; once it holds at its target nothing changes until the next one.
    bool counting_ = false;
};
