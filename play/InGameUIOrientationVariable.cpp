/*
 * Runs the parts both layouts share: it builds the booster bar, slides controls in and out, fills
 * gauges and goal widgets from the level's data, and flies bought items to their place. Reset
 * makes the goal widgets that UpdateCollect and GetCollectObjectPosition later look up by kind,
 * and sets the gauge ranges against which UpdateStarPoint tests the score. Update and DoShake work
 * together through UIManager's shakeSelectedBooster flag: the routine pulses while it is set, and
 * Update clears it. BuyEffect waits between its steps, so it tests its objects again after
 * waiting.
 */
#include "play/InGameUIOrientationVariable.h"

#include <algorithm>
#include <string>

#include "board/SpawnStringEffect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "pieces/AnimationController.h"
#include "play/ButtonBooster.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUICollectBlock.h"
#include "player/PlayerDataManager.h"
#include "ui/ResourceSprites.h"
#include "ui/UIManager.h"

using engine::Vector3;

void InGameUIOrientationVariable::Start() {
    IsInit = true;
    const std::vector<Booster::BoosterType>& kinds = PlayerDataManager::Instance()->enableBoosterIndexes;
    boosterUI.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::GameObject* button = engine::TemplateRegistry::Instantiate("ButtonBooster");
        auto* holder = button ? button->GetComponent<ButtonBooster>() : nullptr;
        if (!holder) {
            if (button) engine::Object::Destroy(button);
            continue;
        }
        holder->ForceStart(kinds[i]);
        Booster* booster = holder->booster.get();
        if (boosterRoot) button->transform()->SetParent(boosterRoot.get(), true);
        button->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        button->transform()->SetLocalPosition(Vector3::zero());
        booster->ForceStart();
        // Counted from the buttons made so far, so uiIndex is the booster's own place in boosterUI
        // even when an earlier kind was skipped.
        booster->uiIndex = static_cast<int>(boosterUI.size());
        boosterUI.emplace_back(booster);
    }
    for (auto& booster : boosterUI)
        if (booster) booster->gameObject()->SetActive(true);
    UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::UpdateTextBoosterCount() {
    for (auto& booster : boosterUI)
        if (booster) booster->UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::Update() {
    // Once shaken and stopped, nothing more happens on this layout.
    UIManager* ui = UIManager::Instance();
    if (playedShakeBooster && !ui->shakeSelectedBooster) return;
    const GameMain* game = GameMain::main.get();
    const int moves = game ? game->MoveCount() : 0;
    // The shake belongs to 1 to 5 moves left: it can start at 5, and at 0, or at 8 after buying
    // moves, the branch below ends it.
    if (game && game->isPlaying && moves >= 1 && moves <= 5) {
        if (ui->shakeSelectedBooster || playedShakeBooster) return;
        // The first owned kind in the order of the list wins; the hammer is the fallback, and its
        // count is not looked at.
        Booster::BoosterType kind = Booster::BoosterType::Hammer;
        for (Booster::BoosterType candidate :
             {Booster::BoosterType::CandyPack, Booster::BoosterType::HBomb, Booster::BoosterType::VBomb})
            if (Booster::OwnedCount(candidate) > 0) {
                kind = candidate;
                break;
            }
        StartRoutine(DoShake(kind));
    } else if (ui->shakeSelectedBooster) {
        // Clearing the flag ends DoShake's loop when it is next tested, after a wait of up to 2.8
        // s. playedShakeBooster stays set, so from then on Update returns at its first test.
        ui->shakeSelectedBooster = false;
        if (engine::Image* image = shakeBoosterImage.get()) image->transform()->SetPosition(shakeBoosterOrgPosition);
    }
}

engine::Routine InGameUIOrientationVariable::DoShake(Booster::BoosterType boosterType) {
    playedShakeBooster = true;
    const std::vector<Booster::BoosterType>& kinds = PlayerDataManager::Instance()->enableBoosterIndexes;
    const auto found = std::find(kinds.begin(), kinds.end(), boosterType);
    const std::size_t at = static_cast<std::size_t>(found - kinds.begin());
    if (found == kinds.end() || at >= boosterUI.size() || !boosterUI[at] || !boosterUI[at]->itemImage) co_return;
    UIManager::Instance()->shakeSelectedBooster = true;
    shakeBoosterImage = boosterUI[at]->itemImage;
    engine::Transform* icon = shakeBoosterImage->transform();
    shakeBoosterOrgPosition = icon->position();
    engine::Ref<engine::Transform> parent(icon->parent());
    if (!parent) co_return;
    // Read once before the loop, so each pulse returns to the same size instead of building on a
    // scale caught in mid-tween.
    const float baseScale = parent->localScale().x;
    while (UIManager::Instance()->shakeSelectedBooster && parent) {
        engine::TransformTweens::DOScale(parent.get(), 1.5f, 0.5f);
        // One pulse takes 1.1 s, 0.5 s up and then 0.5 s down from 0.6 s on, so it is over before
        // even the shortest wait of 2 s ends.
        engine::TransformTweens::DOScale(parent.get(), baseScale, 0.5f)->SetDelay(0.6f);
        co_await engine::Seconds{2.0f + engine::EffectRandom::Range(0.0f, 0.8f)};
    }
}

// Called from ShowUITween once its guard has passed. It must not run again after that: the
// option's goal would be read from wherever the button then stands, such as the 73 it was parked
// at. HideUITween slides to the same 73 and 320 that are used here, so the pairs have to be
// changed together.
void InGameUIOrientationVariable::InitUITween() {
    if (engine::RectTransform* option = TweenValueOption.get()) {
        tweenValueOptionStartX = option->anchoredPosition().x;
        option->SetAnchoredPosition({73, option->anchoredPosition().y});
    }
    if (engine::RectTransform* bar = TweenValueBoosterButton.get()) {
        bar->SetAnchoredPosition({320, bar->anchoredPosition().y});
        tweenValueBoosterButtonStartX = -320;
    }
}

void InGameUIOrientationVariable::ShowUITween() {
    if (isShowUITween) return;
    // Virtual, so a derived layout records and parks its own parts in the same call, before its
    // slides begin.
    InitUITween();
    CPanelGameUI* panel = CPanelGameUI::Instance();
    if (engine::RectTransform* option = TweenValueOption.get(); option && panel) {
        // The tweener is kept on the panel, so a slide of the option button that is already
        // playing is left to finish and no second one is started.
        if (!panel->optionButtonTweener || !panel->optionButtonTweener->IsPlaying())
            panel->optionButtonTweener = engine::UiTweens::DOAnchorPosX(option, tweenValueOptionStartX, 0.6f, true)
                                             ->SetEase(engine::Ease::OutBack)
                                             ->SetDelay(2.7f);
    }
    if (engine::RectTransform* bar = TweenValueBoosterButton.get())
        engine::UiTweens::DOAnchorPosX(bar, tweenValueBoosterButtonStartX, 0.6f, true)
            ->SetEase(engine::Ease::OutBack)
            ->SetDelay(0.8f);
    isShowUITween = true;
}

void InGameUIOrientationVariable::HideUITween() {
    if (engine::RectTransform* option = TweenValueOption.get()) engine::UiTweens::DOAnchorPosX(option, 73, 0.4f);
    if (engine::RectTransform* bar = TweenValueBoosterButton.get()) engine::UiTweens::DOAnchorPosX(bar, 320, 0.4f);
}

void InGameUIOrientationVariable::Reset(const std::array<MapDataCollectBlock, 4>& collectBlocks,
                                        const std::array<int, 3>& starPoint, int gid) {
    if (TextLevel) TextLevel->SetText("Lv. " + std::to_string(gid));
    for (std::size_t i = 0; i < starPoint.size(); ++i) {
        // An inactive effect also marks the star as not yet given; UpdateStarPoint reads it that
        // way.
        if (FullStarEffects[i]) FullStarEffects[i]->SetActive(false);
        engine::Slider* gauge = starGauges[i].get();
        if (!gauge) continue;
        // Each gauge covers the stretch from the star before to its own: scores 1000, 2500 and
        // 4000 give 0 to 1000, 1000 to 2500 and 2500 to 4000. If the second score were 1000 as
        // well, its gauge would run from 999 to 1000.
        const float low = i == 0 ? 0.0f : static_cast<float>(starPoint[i - 1]);
        const float high = static_cast<float>(starPoint[i]);
        // Star scores that do not rise make a gauge that fills as soon as its score is reached.
        gauge->SetMinValue(high > low ? low : high - 1);
        gauge->SetMaxValue(high);
        gauge->SetValueWithoutNotify(gauge->minValue());
    }

    for (auto& [kind, widget] : dicCollectObjs)
        if (widget) engine::Object::Destroy(widget->gameObject());
    dicCollectObjs.clear();
    std::vector<CollectBlockType> kinds;
    int made = 0;
    for (const MapDataCollectBlock& goal : collectBlocks) {
        if (goal.blockType.empty() || goal.count <= 0 || PrefabCollect.empty()) continue;
        engine::GameObject* object = engine::TemplateRegistry::Instantiate(
            PrefabCollect, ObjCollectParent ? ObjCollectParent->transform() : transform());
        if (!object) continue;
        auto* widget = object->GetComponent<InGameUICollectBlock>();
        if (!widget) {
            engine::Object::Destroy(object);
            continue;
        }
        // Counted before the icon is looked up, so a widget left empty still counts as a place in
        // the row when the single-goal size is decided below.
        ++made;
        const CollectBlockType kind = goal.GetCollectBlockType();
        auto sprite = kind == CollectBlockType::Null
                          ? nullptr
                          : ResourceSprites::Load(CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType));
        if (!sprite) {
            // The widget keeps its place in the row, empty.
            engine::Debug::LogWarning("goal without icon : " + goal.blockType);
            continue;
        }
        widget->SetData(kind, goal.count, std::move(sprite));
        dicCollectObjs[kind] = widget;
        kinds.push_back(kind);
    }
    if (made == 1 && orientationType == OrientationType::Landscape && ObjCollectParent)
        ObjCollectParent->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    if (AnimationController* controller = AnimationController::Instance()) controller->RegistGoalAnimation(kinds);
}

void InGameUIOrientationVariable::UpdateStarPoint(int score) {
    for (std::size_t i = 0; i < starGauges.size(); ++i) {
        engine::Slider* gauge = starGauges[i].get();
        if (!gauge) continue;
        gauge->SetValue(static_cast<float>(score));
        engine::GameObject* effect = FullStarEffects[i].get();
        if (effect && effect->activeSelf()) continue;
        // Rising order matters: with maxima of 1000, 2500 and 4000 and no star given yet, one jump
        // to 3000 sets StarPoint to 1 and then to 2, and the third gauge stops here.
        if (static_cast<float>(score) < gauge->maxValue()) continue;
        if (GameMain* game = GameMain::main.get()) game->StarPoint = static_cast<int>(i) + 1;
        if (effect) effect->SetActive(true);
    }
}

void InGameUIOrientationVariable::UpdateCollect(CollectBlockType kind, int count) {
    auto it = dicCollectObjs.find(kind);
    if (it == dicCollectObjs.end() || !it->second) return;
    InGameUICollectBlock* widget = it->second.get();
    widget->UpdateTargetCount(count, 0);
    engine::Image* icon = widget->ImageTarget.get();
    if (icon) {
        engine::Transform* t = icon->transform();
        // A quick second pickup would otherwise start on top of the running pulse. Ending it and
        // going back to 1 makes every pulse the same: up to 2 in 0.2 s and back to 1 by 0.6 s.
        engine::Tweens::Kill(t);
        t->SetLocalScale({1, 1, 1});
        engine::TransformTweens::DOScale(t, 2.0f, 0.2f);
        engine::TransformTweens::DOScale(t, 1.0f, 0.4f)->SetDelay(0.2f);
    }
    if (!gameObject()->activeInHierarchy() || !enableCreateCollectEffect) return;
    // At most one effect per 0.1 s: pickups in between still change the count and pulse the icon,
    // but spawn nothing until the delayed call sets the flag again.
    enableCreateCollectEffect = false;
    Invoke([this] { SetEnableCreateCollectEffect(); }, 0.1f);
    engine::GameObject* effect =
        SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownUIEffectDecrease);
    if (effect && icon) {
        effect->transform()->SetParent(icon->transform(), false);
        effect->transform()->SetLocalPosition({0, 0, -10});
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), 0.9f);
    }
}

// A known kind whose icon is missing gives zero, while a kind that is not in the map gives the
// place of the whole row.
Vector3 InGameUIOrientationVariable::GetCollectObjectPosition(CollectBlockType kind) const {
    auto it = dicCollectObjs.find(kind);
    if (it != dicCollectObjs.end()) {
        const InGameUICollectBlock* widget = it->second.get();
        if (widget && widget->ImageTarget) return widget->ImageTarget->transform()->position();
        return Vector3::zero();
    }
    return ObjCollectParent ? ObjCollectParent->transform()->position() : Vector3::zero();
}

// The viewport is the common ground of the two cameras: a point in the middle of the HUD camera's
// view comes out in the middle of the other's. Without a game or either camera the point is
// returned unconverted.
Vector3 InGameUIOrientationVariable::FromHud(Vector3 hudWorld, bool toEffectCamera) {
    const GameMain* game = GameMain::main.get();
    engine::Camera* hud = game ? game->UIGameCamera.get() : nullptr;
    engine::Camera* to = !game ? nullptr : toEffectCamera ? game->GameEffectCamera.get() : engine::Camera::main();
    if (!hud || !to) return hudWorld;
    return to->ViewportToWorldPoint(hud->WorldToViewportPoint(hudWorld));
}

Vector3 InGameUIOrientationVariable::GetGameCameraPosition(engine::GameObject* obj) const {
    return obj ? FromHud(obj->transform()->position(), true) : Vector3::zero();
}

engine::Routine InGameUIOrientationVariable::BuyEffect(SpawnStringEffectType EffectType,
                                                       engine::Ref<engine::GameObject> effTargetObject, int NumOfItem,
                                                       AppEventManager::ItemEarnedBy earnedBy, bool gameContinue,
                                                       Vector3 startPos) {
    // Copied once, so the despawn time, the tweens and the wait stay in step even if the field
    // changes meanwhile.
    const float T = throwEffectTime;
    engine::Ref<engine::GameObject> effect = SpawnStringEffect::GetSpawnEffectObject(EffectType);
    if (!effect) engine::Debug::Log("can't road effect");
    // Raised here and lowered in the last line, so the count spans the whole flight; an early exit
    // added between them must lower it too.
    if (GameMain* game = GameMain::main.get()) ++game->throwingMoveEffectCount;

    if (engine::GameObject* object = effect.get()) {
        engine::Transform* t = object->transform();
        const MapData* level = MapData::main.get();
        engine::Camera* main = engine::Camera::main();
        // startPos counts only on digging levels; elsewhere the item starts at the main camera's
        // place, with z set to 0 either way.
        Vector3 at = level && level->target == GoalTarget::Digging ? startPos
                     : main                                        ? main->transform()->position()
                                                                   : Vector3::zero();
        at.z = 0;
        t->SetPosition(at);
        t->SetLocalScale(Vector3::zero());
        const int layer = engine::LayerMask::NameToLayer("GameEffect");
        if (auto* renderer = object->GetComponentInChildren<engine::SpriteRenderer>(); renderer && layer >= 0)
            renderer->gameObject()->SetLayer(layer);
        engine::TransformTweens::DOScale(t, 1.0f, 0.5f);
        // With T at 1.5 the item is despawned after 2 s, the sum of the 0.5 s growth and the
        // flight.
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(t, T + 0.5f);
        SoundSFX::Play(SFXIndex::BuyBooster);
        co_await engine::Seconds{0.5f};
        if (effect) {
            t = effect->transform();
            const Vector3 target = GetGameCameraPosition(effTargetObject.get());
            const CPanelGameUI* panel = CPanelGameUI::Instance();
            const bool portrait = !panel || panel->IsOrientationPortrait;
            // X and Y run as separate tweens with different easing, which bends the path; the
            // overshooting one is X in portrait and Y in landscape.
            engine::TransformTweens::DOMoveX(t, target.x, T)
                ->SetEase(portrait ? engine::Ease::InOutBack : engine::Ease::InOutCubic);
            engine::TransformTweens::DOMoveY(t, target.y, T)
                ->SetEase(portrait ? engine::Ease::InOutCubic : engine::Ease::InOutBack);
            // Read after the growth wait, when the scale has come up from zero. From 1 it swells
            // to 1.18 in the first half of the flight and shrinks to 0.5 in the second.
            const Vector3 scale = t->localScale();
            engine::TransformTweens::DOScale(t, scale * 1.18f, T / 2);
            engine::TransformTweens::DOScale(t, 0.5f, T / 2)->SetDelay(T / 2);
        }
        co_await engine::Seconds{T};
        SoundSFX::Play(SFXIndex::IncreaseBooster);
    }

    // Bought moves are applied whether or not their effect could be shown. A bought booster was
    // credited with its payment, so that leaving the level during the flight loses nothing.
    (void)earnedBy;
    // Fetched again, because the one read at the start may be gone after the waits.
    GameMain* game = GameMain::main.get();
    if (EffectType == SpawnStringEffectType::SuccessBuyMove && game) {
        game->IncreaseMoveCount(NumOfItem);
        if (gameContinue) game->DoGameContinue();
    }
    UpdateTextBoosterCount();

    if (effect && effTargetObject) {
        engine::SpawnPool* pool = GamePools::PoolGameEffect();
        if (engine::GameObject* added =
                SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::UIEffectAddMove)) {
            added->transform()->SetParent(effTargetObject->transform(), true);
            added->transform()->SetLocalPosition({0, 0, -10});
            if (pool) pool->Despawn(added->transform(), 0.8f);
        }
        if (engine::GameObject* text =
                SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::TextEffectAddStuffs)) {
            if (auto* mesh = text->GetComponentInChildren<engine::TextMesh>())
                mesh->SetText("+" + std::to_string(NumOfItem));
            engine::Transform* t = text->transform();
            t->SetParent(effTargetObject->transform(), true);
            // The local values follow SetParent because they are relative to the new parent. The
            // text then rises to y 30 in textTweenTime, the same time after which it is despawned.
            t->SetLocalPosition(Vector3::zero());
            t->SetLocalScale({1, 1, 1});
            if (pool) pool->Despawn(t, textTweenTime);
            engine::TransformTweens::DOLocalMoveY(t, 30, textTweenTime)->SetEase(engine::Ease::OutBack);
        }
    }
    if (game && game->throwingMoveEffectCount > 0) --game->throwingMoveEffectCount;
}
