/*
 * Drives the in-game panel: score and move counters, the mask around the board, flying purchase
 * effects and the rewarded-ad booster. Most display calls are passed on to the portrait layout and
 * do nothing when it is absent. SetTargetScore sets up a count that Update then plays frame by
 * frame. A mask can be built ahead by PrepareGameCameraMasking, is stored in UIManager by
 * InitGameCameraMasking, and is shown by EnableGameCameraMasking. The ad booster runs from the
 * button press through the ad callback to RunAdBooster, which holds back turns while the bomb is
 * placed.
 */
#include "play/CPanelGameUI.h"

#include <algorithm>
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GamePools.h"
#include "frame/SceneControlManager.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"
#include "play/InGameUIOrientationPortrait.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "ui/Gradient.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

using engine::Vector3;

CPanelGameUI* CPanelGameUI::Instance() {
    // The cached reference empties when the panel is destroyed, and the scene is then searched.
    // Callers must expect null, which is returned after an error is logged.
    if (CPanelGameUI* cached = instance_.get()) return cached;
    if (CPanelGameUI* found = engine::FindObjectOfType<CPanelGameUI>()) {
        instance_ = found;
        return found;
    }
    engine::Debug::LogError("CPanelGameUI instance is null");
    return nullptr;
}

void CPanelGameUI::Awake() {
    instance_ = this;
    // Looked up once here for SetCurrentMoveCount; without a gradient the number still updates but
    // its colours don't.
    if (InGameUIOrientationPortrait* layout = varPortrait.get(); layout && layout->TextMoveCount)
        portraitMoveCountGradient = layout->TextMoveCount->GetComponent<Gradient>();
}

void CPanelGameUI::Start() {
    if (TestVersionWatermark) TestVersionWatermark->SetActive(false);
    if (ObjTouchToSkipEndBonusTime) ObjTouchToSkipEndBonusTime->SetActive(false);
    SetActiveButtonAdBooster(true);
}

void CPanelGameUI::OnDestroy() {
    // A panel destroyed after another has taken over the role must not clear the newer one.
    if (instance_.get() == this) instance_ = nullptr;
}

void CPanelGameUI::Update() {
    CPanel::Update();
    if (!counting_) return;
    const float t = std::clamp(lerpScoreTimeDuration, 0.0f, 1.0f);
    // Linear between the two ends: from 100 to 300, a progress of 0.5 shows 200.
    SetCurrentScore(static_cast<int>(static_cast<float>(oldScore) + static_cast<float>(targetScore - oldScore) * t));
    // Progress grows by 4 per second, so a count lasts about a quarter of a second whatever the
    // distance. It advances after the score is set, so the first frame still shows the old score.
    lerpScoreTimeDuration += engine::Time::deltaTime() * 4;
    UpdateStarPoint(currentScore_);
    // Once the count holds at its target nothing changes until the next target.
    if (t >= 1) counting_ = false;
}

void CPanelGameUI::SetCurrentScore(int value) {
    currentScore_ = value;
    if (InGameUIOrientationPortrait* layout = varPortrait.get(); layout && layout->TextScore)
        layout->TextScore->SetText(QbUtils::GetCurrencyNumberString(value));
}

void CPanelGameUI::SetCurrentMoveCount(int value) {
    currentMoveCount_ = value;
    InGameUIOrientationPortrait* layout = varPortrait.get();
    engine::Text* text = layout ? layout->TextMoveCount.get() : nullptr;
    if (!text) return;
    text->SetText(std::to_string(value));
    const GameMain* game = GameMain::main.get();
    // 6 moves count as plenty and 5 don't. Bonus time is treated as plenty at any number, so the
    // running down of moves gives no warning.
    const bool plenty = value > 5 || (game && game->isBonusTime);
    Gradient* gradient = portraitMoveCountGradient.get();
    if (plenty) {
        if (gradient) gradient->ChangeColor(yellowColor, orangeColor);
        return;
    }
    if (gradient) gradient->ChangeColor(orangeColor, redColor);
    engine::Transform* t = text->transform();
    // Each update at 5 or fewer makes the number swell to double size and shrink back, 0.4 seconds
    // in all.
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DOScale(t, 2.0f, 0.2f));
    sequence->Append(engine::TransformTweens::DOScale(t, 1.0f, 0.2f));
    sequence->SetTarget(t);
}

void CPanelGameUI::Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
                         const std::array<MapDataCollectBlock, 4>& collectBlocks, int gid) {
    // Both ends are set to the start score and counting is stopped, so a count left from an
    // earlier game can't overwrite it.
    targetScore = oldScore = startScore;
    counting_ = false;
    SetCurrentScore(startScore);
    SetCurrentMoveCount(moveCount);
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->Reset(collectBlocks, starPosition, gid);
}

void CPanelGameUI::SetTargetScore(int value) {
    // A target below the score shown would count down: the display keeps what it shows.
    if (value <= currentScore_) return;
    lerpScoreTimeDuration = 0;
    targetScore = value;
    // The new count starts from the score on screen, not from the former target. If 150 is showing
    // on the way to 300 and 500 comes in, it runs from 150 to 500 without a jump.
    oldScore = currentScore_;
    counting_ = true;
}

void CPanelGameUI::SetMoveCount(int moveCount) {
    SetCurrentMoveCount(moveCount);
}

void CPanelGameUI::UpdateStarPoint(int score) {
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->UpdateStarPoint(score);
}

void CPanelGameUI::UpdateCollect(CollectBlockType type, int count) {
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->UpdateCollect(type, count);
}

Vector3 CPanelGameUI::GetCollectObjectPosition(CollectBlockType type) const {
    const InGameUIOrientationPortrait* layout = varPortrait.get();
    return layout ? layout->GetCollectObjectPosition(type) : Vector3::zero();
}

Vector3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
    const GameMain* game = GameMain::main.get();
    engine::Camera* hud = game ? game->UIGameCamera.get() : nullptr;
    engine::Camera* effect = game ? game->GameEffectCamera.get() : nullptr;
    const Vector3 icon = GetCollectObjectPosition(type);
    if (!hud || !effect) return icon;
    // The icon's place on screen links the two cameras: the HUD camera turns it into viewport
    // coordinates, and the effect camera turns those into its own world. An effect drawn there
    // appears over the icon.
    return effect->ViewportToWorldPoint(hud->WorldToViewportPoint(icon));
}

void CPanelGameUI::UpdateTextBoosterCount() {
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->UpdateTextBoosterCount();
}

void CPanelGameUI::ShowUITween() {
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->ShowUITween();
}

void CPanelGameUI::HideUITween() {
    if (InGameUIOrientationPortrait* layout = varPortrait.get()) layout->HideUITween();
}

std::string CPanelGameUI::GetCollectIconNormalBlockName(const std::string& blockTypeName) {
    return "UI/CollectIcon/" + blockTypeName;
}

Vector3 CPanelGameUI::GetBoardPosition() const {
    const InGameUIOrientationPortrait* layout = varPortrait.get();
    Vector3 at = layout ? layout->GetBoardPosition() : Vector3::zero();
    // The layout's depth is dropped so that the board stays on the plane z = 0.
    at.z = 0;
    return at;
}

// ---- board mask ------------------------------------------------------------------------------

CPanelGameUI::MaskOpening CPanelGameUI::GetMaskOpening(GameCameraMaskingType maskingType) const {
    const int W = engine::Screen::width(), H = engine::Screen::height();
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    // The opening starts as the full screen in pixels. The digging and portrait cases leave it so
    // when a camera, the board or an anchor is missing, and the mask then covers nothing.
    float L = 0, R = w, B = 0, T = h;
    engine::Camera* main = engine::Camera::main();
    const BoardManager* board = BoardManager::main.get();
    const engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    const GameMain* game = GameMain::main.get();
    if (maskingType == GameCameraMaskingType::Digging) {
        if (main && group) {
            const Vector3 P = group->transform()->position();
            constexpr float off = MaskBoardOffsetValue;
            // The reach is one unit shorter at the top and right. With an offset of 300, say, and
            // the board at 0, the opening runs from -300 to 299.
            T = main->WorldToViewportPoint({P.x, P.y + off - 1, P.z}).y * h;
            B = main->WorldToViewportPoint({P.x, P.y - off, P.z}).y * h;
            L = main->WorldToViewportPoint({P.x - off, P.y, P.z}).x * w;
            R = main->WorldToViewportPoint({P.x + off - 1, P.y, P.z}).x * w;
        }
    } else if (W < H) {
        engine::Camera* hud = game ? game->UIGameCamera.get() : nullptr;
        const InGameUIOrientationPortrait* layout = varPortrait.get();
        if (hud && layout && layout->AnchorBoardPositionTop && layout->AnchorBoardPositionBottom) {
            const float t = hud->WorldToViewportPoint(layout->AnchorBoardPositionTop->position()).y;
            const float b = hud->WorldToViewportPoint(layout->AnchorBoardPositionBottom->position()).y;
            T = t * h;
            // On a screen 2000 high with anchors at 0.8 and 0.3, the top is 1600 and the bottom
            // 1600 - 1000 = 600. Left and right keep the full width.
            B = T - (t - b) * h;
        }
    } else {
        // The board's horizontal centre as a share of the width, or the middle of the screen if it
        // can't be found.
        const float e = main && group ? main->WorldToViewportPoint(group->transform()->position()).x : 0.5f;
        // Gives a strip as wide as the screen is high, centred on the board. At 1600 by 900 with
        // the centre at 0.5, it runs from 350 to 1250; with the centre at 0.6, it starts at 510. A
        // square screen also takes this path.
        L = ((1 - h / w) * 0.5f - (0.5f - e)) * w;
        R = L + (h / w) * w;
    }
    return {W, H, L, R, B, T};
}

std::shared_ptr<engine::Sprite> CPanelGameUI::MakeMask(const MaskOpening& opening) {
    const int W = opening.width, H = opening.height;
    // One alpha byte per pixel, stored row by row: 0 inside the opening, 255 where the mask
    // covers. Both edges belong to the opening, and row 0 is matched against the bottom.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    for (int i = 0; i < H; ++i) {
        const float row = static_cast<float>(i);
        const bool inRows = opening.bottom <= row && row <= opening.top;
        std::uint8_t* line = alpha.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(W);
        for (int j = 0; j < W; ++j) {
            const float col = static_cast<float>(j);
            line[j] = inRows && opening.left <= col && col <= opening.right ? 0 : 255;
        }
    }
    auto texture = engine::Texture::Create(W, H, engine::TextureFormat::Alpha8);
    texture->LoadRawTextureData(alpha.data(), alpha.size());
    auto sprite =
        engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(W), static_cast<float>(H)}, {0, 0}, 1.0f);
    sprite->SetName("BoardMask");
    return sprite;
}

std::shared_ptr<engine::Sprite> CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType maskingType) {
    const MaskOpening opening = GetMaskOpening(maskingType);
    std::shared_ptr<engine::Sprite> sprite;
    // A prepared mask is used if the opening worked out now equals the one it was made for. A
    // changed screen size or a moved board therefore leads to a new mask.
    if (preparedMask_ && preparedOpening_ == opening)
        sprite = std::move(preparedMask_);
    else
        sprite = MakeMask(opening);
    // Dropped in either case, so a mask that no longer fits isn't kept in memory.
    preparedMask_.reset();
    UIManager::Instance()->spriteBGMaskPortrait = sprite;
    return sprite;
}

// Does the pixel-by-pixel work early so that InitGameCameraMasking can skip it. This pays off once
// the screen and board are in their final places; otherwise the mask is built again.
void CPanelGameUI::PrepareGameCameraMasking(GameCameraMaskingType maskingType) {
    preparedOpening_ = GetMaskOpening(maskingType);
    preparedMask_ = MakeMask(preparedOpening_);
}

void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType maskingType) {
    // A stored mask is used whatever maskingType says. To change the type, InitGameCameraMasking
    // has to run first.
    std::shared_ptr<engine::Sprite> sprite = UIManager::Instance()->spriteBGMaskPortrait;
    if (!sprite) sprite = InitGameCameraMasking(maskingType);
    if (ImageBGMask) ImageBGMask->SetSprite(sprite);
    if (ImageGameMaskBG && ImageGameBG) ImageGameMaskBG->SetSprite(ImageGameBG->sprite());
    // Both canvases must scale alike, or the background copy on the mask would not line up with
    // the real one.
    if (BGCanvasScaler && BGMaskCanvasScaler)
        BGMaskCanvasScaler->SetMatchWidthOrHeight(BGCanvasScaler->matchWidthOrHeight());
    if (ObjBGMask) ObjBGMask->SetActive(true);
}

void CPanelGameUI::DisableGameCameraMasking() {
    // The stored mask stays in UIManager, so enabling it again needs no new build.
    if (ObjBGMask) ObjBGMask->SetActive(false);
    if (ImageGameMaskBG) ImageGameMaskBG->SetSprite(nullptr);
}

// ---- bought items ----------------------------------------------------------------------------

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType EffectType, int NumOfItem, bool gameContinue) {
    InGameUIOrientationPortrait* layout = varPortrait.get();
    if (!layout) return;
    StartRoutine(layout->BuyEffect(EffectType, layout->throwingTarget, NumOfItem,
                                   AppEventManager::ItemEarnedBy::Other_Reward, gameContinue, Vector3::zero()));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(SpawnStringEffectType EffectType, int boosterTypeToInt,
                                                   int NumOfItem, AppEventManager::ItemEarnedBy earnedBy,
                                                   bool gameContinue) {
    InGameUIOrientationPortrait* layout = varPortrait.get();
    if (!layout) return;
    const int at = PlayerDataManager::Instance()->GetBoosterUiIndexesFromBoosterType(
        static_cast<Booster::BoosterType>(boosterTypeToInt), true);
    engine::Ref<engine::GameObject> target;
    // A booster without a button in the layout gives an index outside the list, and the effect is
    // then started with an empty target.
    if (at >= 0 && at < static_cast<int>(layout->boosterUI.size()))
        if (Booster* booster = layout->boosterUI[static_cast<std::size_t>(at)].get()) target = booster->gameObject();
    StartRoutine(layout->BuyEffect(EffectType, target, NumOfItem, earnedBy, gameContinue, Vector3::zero()));
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType EffectType, int NumOfItem, Vector3 startPos,
                                                      bool gameContinue) {
    InGameUIOrientationPortrait* layout = varPortrait.get();
    if (!layout) return;
    StartRoutine(layout->BuyEffect(EffectType, layout->throwingTarget, NumOfItem,
                                   AppEventManager::ItemEarnedBy::Other_Reward, gameContinue, startPos));
}

// ---- buttons ---------------------------------------------------------------------------------

void CPanelGameUI::OnPressTouchToSkipGameEndBonus() {
    if (ObjTouchToSkipEndBonusTime) ObjTouchToSkipEndBonusTime->SetActive(false);
    if (GameMain* game = GameMain::main.get()) game->SkipGameEndBonus();
}

void CPanelGameUI::SetActiveButtonAdBooster(bool active) {
    // Once the reward has been earned, the button is neither changed nor given a new offer.
    // RunAdBooster depends on this, as it reads adBoosterHBomb after a wait.
    if (pressedAdBooster) return;
    engine::GameObject* button = ObjButtonAdBooster.get();
    // The map tool and test play hide the button whatever was asked for.
    if (SceneControlManager::IsCurrentSceneType(SceneType::MapTool) || GameMain::IsTestPlay()) {
        if (button) button->SetActive(false);
        return;
    }
    if (active) {
        // The offer is drawn from the effects generator, so showing the button never shifts a seeded game.
        adBoosterHBomb = engine::EffectRandom::Range(0, 2) == 0;
        const auto& icons = adBoosterHBomb ? SpriteHBombs : SpriteVBombs;
        // At most the first six icons take part. With an empty list the former picture stays,
        // though the offer has been drawn.
        const int n = std::min(static_cast<int>(icons.size()), 6);
        if (ImageAdBoosterIcon && n > 0)
            ImageAdBoosterIcon->SetSprite(icons[static_cast<std::size_t>(engine::EffectRandom::Range(0, n))]);
    }
    if (!button) return;
    button->SetActive(active);
    if (active) engine::TransformTweens::DOPunchScale(button->transform(), {0.35f, 0.35f, 1}, 0.4f, 4, 0.26f);
}

void CPanelGameUI::OnPressAdBooster() {
    const GameMain* game = GameMain::main.get();
    // The press is ignored unless the board is idle in a running game with no popup open.
    // RunAdBooster clears isTurnResultEnd, so this test also fails while a bomb is being placed.
    if (!game || !game->isPlaying || !GameMain::CanIWait() || game->isConnectedGumtrail || game->isGameResult ||
        !game->isTurnResultEnd || PopupManager::Instance()->CurrentPopup || !Slot::isFirstJellyComplete)
        return;
    // The ad may outlast the panel, so the callback holds a reference it can test instead of a
    // bare this.
    engine::Ref<CPanelGameUI> self = this;
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool watched) {
        UIManager::Instance()->HideLoading();
        CPanelGameUI* panel = self.get();
        // An ad that wasn't watched to the end changes nothing: the button remains and can be
        // pressed again.
        if (!watched || !panel) return;
        AppEventManager::Instance()->SendAppEventAdCompleteSimple(AppEventManager::AdAccessedBy::Game_Start_HV_Booster,
                                                                  AdRewardType::ETC, 1, ServerItemIndex::None);
        AppEventDataManager* captures = AppEventDataManager::Instance();
        if (FBAppEvent_LvFinishData* finish = captures->GetData<FBAppEvent_LvFinishData>()) finish->SetRewardBooster(1);
        SendAdvertEnd(AppEventUtil::eADType::REWARD_BOOSTER);
        // The button must be hidden before pressedAdBooster is set, because
        // SetActiveButtonAdBooster does nothing after that.
        panel->SetActiveButtonAdBooster(false);
        panel->pressedAdBooster = true;
        panel->StartRoutine(panel->RunAdBooster());
    });
}

engine::Routine CPanelGameUI::RunAdBooster() {
    GameMain* game = GameMain::main.get();
    if (!game) co_return;
    // Cleared before the wait and set once the bomb stands and the board is idle, so that no swap
    // starts in between.
    game->isTurnResultEnd = false;
    co_await engine::Seconds{0.6f};
    // The game may be gone after any wait, so the pointer is fetched again each time before use.
    if (!(game = GameMain::main.get())) co_return;
    // The argument follows the drawn offer, 3 for horizontal and 4 for vertical, so the bomb
    // matches the icon shown.
    co_await game->PlayWithBuffItems(adBoosterHBomb ? 3 : 4, 1);
    while ((game = GameMain::main.get()) && !GameMain::CanIWait()) co_await engine::NextFrame{};
    if (game) game->isTurnResultEnd = true;
}

// ---- orientation helpers ---------------------------------------------------------------------

void CPanelGameUI::SetBGCanvasScalar() {
    if (!BGCanvasScaler) return;
    // Both sides are converted first; whole-number division would make 900 / 1600 zero.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // From a height of 1.5 times the width upwards the value is 1. A 1600 by 900 screen gives
    // 0.5625 / 1.5 = 0.375.
    BGCanvasScaler->SetMatchWidthOrHeight(std::clamp(ratio / 1.5f, 0.0f, 1.0f));
}

engine::Routine CPanelGameUI::waitChangedOrientation(bool isPortrait) {
    InGameUIOrientationPortrait* layout = varPortrait.get();
    if (!layout) co_return;
    engine::Ref<InGameUIOrientationPortrait> layoutRef = layout;
    layout->gameObject()->SetActive(true);
    // Remembered before the wait, so the opening tween plays when the layout finishes its setup
    // during this call and not on later changes.
    const bool wasInit = layout->IsInit;
    while (layoutRef && !layoutRef->IsInit) co_await engine::NextFrame{};
    if (!layoutRef) co_return;
    if (!wasInit) layoutRef->ShowUITween();
    IsOrientationPortrait = isPortrait;
    UpdateTextBoosterCount();
    // Placing the board is left to a routine of its own, which this one doesn't wait for.
    StartRoutine(delayedSetBoardPositionAndBGScalar(isPortrait));
}

engine::Routine CPanelGameUI::delayedSetBoardPositionAndBGScalar(bool) {
    // The position is read a frame later, giving the layout time to settle after the change.
    co_await engine::NextFrame{};
    if (const BoardManager* board = BoardManager::main.get(); board && board->slotGroup)
        board->slotGroup->transform()->SetPosition(GetBoardPosition());
}
