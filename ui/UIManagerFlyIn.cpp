// The fly-ins of the UI manager: a glow at the spot of a gain, then items flying along a curve to
// the counter layer, each landing with a burst. Input is off and the layer raised meanwhile; the
// first landing lets the counter catch up (it clears the kind's hold flag).
#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

// Holds what differs between the kinds of fly-in. The routines take it by value because they
// outlive the local it is built from; holdFlag may stay a pointer since it refers to a static
// flag.
struct UIManager::FlyInKind {
    std::string glow, item, burst;
    // Empty: the first active button of the layer.
    const char* targetName;
    // Both are local to the target button, under which the item and the burst are placed.
    engine::Vector3 end, burstAt;
    // Empty means a landing without sound.
    std::optional<SFXIndex> landingSound;
    bool* holdFlag;
};

namespace {
constexpr float kGlowTime = 0.817f;
constexpr float kItemGap = 0.2f;
constexpr float kFlightTime = 1.0f;
constexpr float kBurstTime = 0.5f;
constexpr float kEndWait = 1.0f;
constexpr int kMaxCoinItems = 10;

engine::GameObject* Place(const std::string& templateName, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* go = engine::TemplateRegistry::Instantiate(templateName, parent);
    // The position is local to the parent. A null instance is handed back as it is, so callers
    // test the result.
    if (go) go->transform()->SetLocalPosition(at);
    return go;
}

engine::Button* FindTarget(engine::GameObject* layer, const char* name) {
    if (!layer) return nullptr;
    for (engine::Button* button : layer->GetComponentsInChildren<engine::Button>())
        if (!*name || button->gameObject()->name() == name) return button;
    return nullptr;
}

// A world point through a camera's viewport; overlay canvases (no camera) are in screen pixels.
engine::Vector3 ToViewport(const engine::Camera* camera, engine::Vector3 world) {
    // Without a camera, pixels are divided by the screen size: x = 540 on a screen 1080 wide
    // becomes 0.5.
    if (camera) return camera->WorldToViewportPoint(world);
    return {world.x / static_cast<float>(engine::Screen::width()),
            world.y / static_cast<float>(engine::Screen::height()), 0};
}

// The way back from ToViewport. `overlay` forces the pixel result even when a camera is given,
// because an overlay canvas is not placed in that camera's world.
engine::Vector3 FromViewport(const engine::Camera* camera, engine::Vector3 viewport, bool overlay) {
    if (camera && !overlay) return camera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
    return {viewport.x * static_cast<float>(engine::Screen::width()),
            viewport.y * static_cast<float>(engine::Screen::height()), 0};
}
}  // namespace

int UIManager::CoinItemCount(int getCoin) {
    // One item stands for each full ten coins, up to ten items: 35 coins give 3 and 250 give 10.
    // Amounts below 10 still show one.
    if (getCoin < 10) return 1;
    return std::min(getCoin / 10, kMaxCoinItems);
}

void UIManager::ShowGetCoinEffect(engine::Transform* parentTransform, engine::Vector2 offset, Callback callBack,
                                  int getCoin) {
    // With nothing to fly the callback runs within this call, and input and the layer are left
    // alone.
    if (getCoin == 0) {
        if (callBack) callBack();
        return;
    }
    StartRoutine(WaitShowGetCoinEffect(parentTransform, offset, std::move(callBack), getCoin));
}

void UIManager::ShowGetLifeEffect(engine::Transform* parentTransform, engine::Vector2 offset, Callback callBack) {
    StartRoutine(WaitShowGetLifeEffect(parentTransform, offset, std::move(callBack)));
}

void UIManager::ShowGetInfinityLifeEffect(engine::Transform* parentTransform, engine::Vector2 offset,
                                          Callback callBack) {
    StartRoutine(WaitShowGetInfinityLifeEffect(parentTransform, offset, std::move(callBack)));
}

engine::Routine UIManager::WaitShowGetCoinEffect(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset,
                                                 Callback callBack, int getCoin) {
    // The burst shares the flight's end point in x and y but sits at z -2.
    const FlyInKind kind{PrefabGetCoinEffect1, PrefabGetCoinEffect2, PrefabGetCoinEffect3, "",
                         {-90, 4, 0},          {-90, 4, -2},         SFXIndex::GetCoinEnd, &holdOnUpdateCoin};
    co_await WaitShowEffect(kind, parentTransform, offset, std::move(callBack), CoinItemCount(getCoin));
}

engine::Routine UIManager::WaitShowGetLifeEffect(engine::Ref<engine::Transform> parentTransform, engine::Vector2 offset,
                                                 Callback callBack) {
    // A life flies as a single item and lands without sound; its end point differs from the coins'
    // because it belongs to another button.
    const FlyInKind kind{PrefabGetLifeEffect1, PrefabGetLifeEffect2, PrefabGetLifeEffect3, "ButtonBarlives",
                         {-63, 10, 0},         {-63, 10, -2},        std::nullopt,         &holdOnUpdateLife};
    co_await WaitShowEffect(kind, parentTransform, offset, std::move(callBack), 1);
}

engine::Routine UIManager::WaitShowGetInfinityLifeEffect(engine::Ref<engine::Transform> parentTransform,
                                                         engine::Vector2 offset, Callback callBack) {
    // Differs from the plain life in its templates and its landing sound; both release the same
    // life flag.
    const FlyInKind kind{PrefabGetInfinityLifeEffect1,
                         PrefabGetInfinityLifeEffect2,
                         PrefabGetInfinityLifeEffect3,
                         "ButtonBarlives",
                         {-63, 10, 0},
                         {-63, 10, -2},
                         SFXIndex::GetCoinEnd,
                         &holdOnUpdateLife};
    co_await WaitShowEffect(kind, parentTransform, offset, std::move(callBack), 1);
}

engine::Routine UIManager::WaitShowGetCoinEffect2(engine::Ref<engine::Transform> parentTransform,
                                                  engine::Vector2 offset) {
    // A lone flight without the glow, the input lock, the raised layer or a callback. These values
    // repeat those of WaitShowGetCoinEffect, so a change to one belongs in the other.
    const FlyInKind kind{PrefabGetCoinEffect1, PrefabGetCoinEffect2, PrefabGetCoinEffect3, "",
                         {-90, 4, 0},          {-90, 4, -2},         SFXIndex::GetCoinEnd, &holdOnUpdateCoin};
    co_await WaitShowEffect2(kind, parentTransform, offset);
}

engine::Routine UIManager::WaitShowGetLifeEffect2(engine::Ref<engine::Transform> parentTransform,
                                                  engine::Vector2 offset) {
    const FlyInKind kind{PrefabGetLifeEffect1, PrefabGetLifeEffect2, PrefabGetLifeEffect3, "ButtonBarlives",
                         {-63, 10, 0},         {-63, 10, -2},        std::nullopt,         &holdOnUpdateLife};
    co_await WaitShowEffect2(kind, parentTransform, offset);
}

engine::Routine UIManager::WaitShowGetInfinityLifeEffect2(engine::Ref<engine::Transform> parentTransform,
                                                          engine::Vector2 offset) {
    const FlyInKind kind{PrefabGetInfinityLifeEffect1,
                         PrefabGetInfinityLifeEffect2,
                         PrefabGetInfinityLifeEffect3,
                         "ButtonBarlives",
                         {-63, 10, 0},
                         {-63, 10, -2},
                         SFXIndex::GetCoinEnd,
                         &holdOnUpdateLife};
    co_await WaitShowEffect2(kind, parentTransform, offset);
}

engine::Routine UIManager::WaitShowEffect(FlyInKind kind, engine::Ref<engine::Transform> parentTransform,
                                          engine::Vector2 offset, Callback callBack, int items) {
    // Kept in the routine itself, so the system enabled at the end is the one disabled here, even
    // if another has become current.
    engine::Ref<engine::EventSystem> input = engine::EventSystem::current();
    if (input) input->SetEnabled(false);
    // Must come before the first flight: it also switches on a hidden layer, and the target search
    // looks for an active button there.
    SetCoinCurrencyMenuLayer(true);
    isWaitingToUpdateForEffect = true;
    engine::Ref<engine::GameObject> glow = Place(kind.glow, parentTransform.get(), {offset.x, offset.y, 0});
    co_await engine::Seconds{kGlowTime};
    for (int i = 0; i < items; ++i) {
        // Started without being awaited, so flights overlap: items leave 0.2 s apart while each
        // stays in the air for a second.
        StartRoutine(WaitShowEffect2(kind, parentTransform, offset));
        co_await engine::Seconds{kItemGap};
    }
    if (glow) engine::Object::Destroy(glow.get());
    // The last item left one gap before this wait, so it lands about 0.2 s before the wait ends,
    // while its burst still plays on afterwards. For 30 coins the whole run takes about 0.817 + 3
    // * 0.2 + 1 = 2.417 s.
    co_await engine::Seconds{kEndWait};
    if (input) input->SetEnabled(true);
    SetCoinCurrencyMenuLayer(false);
    isWaitingToUpdateForEffect = false;
    // Runs last, when input and layer are restored, so the callback may change either without
    // being overruled by this routine.
    if (callBack) callBack();
}

engine::Routine UIManager::WaitShowEffect2(FlyInKind kind, engine::Ref<engine::Transform> parentTransform,
                                           engine::Vector2 offset) {
    engine::Ref<engine::Button> target = FindTarget(CoinCurrencyMenuLayer(), kind.targetName);
    engine::Ref<engine::GameObject> item = Place(kind.item, parentTransform.get(), {offset.x, offset.y, 0});
    if (item && target) {
        // The spot is read before the parent changes and set again afterwards, so the item keeps
        // its place on the screen while its coordinates become local to the button.
        const engine::Vector3 viewport =
            ToViewport(PopupManager::Instance()->PopupCamera.get(), item->transform()->position());
        item->transform()->SetParent(target->transform(), false);
        item->transform()->SetPosition(FromViewport(CoinCurrencyCamera.get(), viewport, true));
    }
    SoundSFX::Play(SFXIndex::GetCoinStart);
    // Read after the change of parent, because the curve's end is given in the button's space.
    const engine::Vector3 start = item ? item->transform()->localPosition() : engine::Vector3::zero();
    // The control point lies 50 below the start: a start at y = 200 gives (-90, 150, 0). The same
    // x serves all kinds.
    const engine::Vector3 control{-90, start.y - 50, 0};
    // The time runs even without an item, so the landing sound and the release of the counter keep
    // their moment.
    for (float elapsed = 0; elapsed < kFlightTime; elapsed += engine::Time::deltaTime()) {
        if (item) item->transform()->SetLocalPosition(QbUtils::Bezier(elapsed / kFlightTime, start, control, kind.end));
        co_await engine::NextFrame{};
    }
    // The steps from here on do not depend on the item. The hold flag in particular is cleared
    // even when item or button is missing, or the counter would stay held.
    if (item) engine::Object::Destroy(item.get());
    if (kind.landingSound) SoundSFX::Play(*kind.landingSound);
    engine::Ref<engine::GameObject> burst = target ? Place(kind.burst, target->transform(), kind.burstAt) : nullptr;
    *kind.holdFlag = false;
    co_await engine::Seconds{kBurstTime};
    if (burst) engine::Object::Destroy(burst.get());
}
