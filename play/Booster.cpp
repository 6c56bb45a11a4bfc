/*
 * Carries a booster button from set-up through target choice to the booking of a finished use.
 * ForceStart fills in the parts through Caching before it styles them. A press passes through
 * BeginSelection, which asks CheckEnableBooster and shows the guide; Targeting then sets onSelect
 * and polls once a frame for a slot until an action runs or the flag is cleared.
 * CompleteUseBooster takes one from the stored count and reports the use, while EndSelection
 * undoes a selection without touching the count. The onSelect flag links these steps: it tells a
 * second press from a first and tells a running Targeting to stop.
 */
#include "play/Booster.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/GlobalSetting.h"
#include "frame/LocalizingStringManager.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUIBoosterUsingGuide.h"
#include "player/BoosterPackType.h"
#include "player/IRVManager.h"
#include "player/InGameStoreOffers.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace {

// Null when the root or the path is missing, so a caller can test the result once. A path may go
// deeper than one level, as "Button_number/Text" does.
engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Hammer has no case of its own: it takes the default, and so does any kind not listed here.
ServerItemIndex IconItem(Booster::BoosterType type) {
    switch (type) {
        case Booster::BoosterType::CandyPack:
            return ServerItemIndex::BoosterCandyPack;
        case Booster::BoosterType::Shuffle:
            return ServerItemIndex::BoosterShuffle;
        case Booster::BoosterType::HBomb:
            return ServerItemIndex::BoosterHBomb;
        case Booster::BoosterType::VBomb:
            return ServerItemIndex::BoosterVBomb;
        default:
            return ServerItemIndex::BoosterHammer;
    }
}

// The layer >= 0 test keeps an object from matching when the layer name gives a negative number.
bool OnInGameLayer(const engine::GameObject* object) {
    const int layer = engine::LayerMask::NameToLayer("UIInGame");
    return object && layer >= 0 && object->layer() == layer;
}

}  // namespace

void Booster::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The range check comes before the array access, so a kind outside the stored counts gives 0
// instead of reading past the end. A stored -2 also gives 0, which lets callers test for owned ==
// 0 alone.
int Booster::OwnedCount(BoosterType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= PlayerDataManager::BoosterKinds) return 0;
    return std::max(PlayerDataManager::Instance()->BoosterCount[static_cast<std::size_t>(index)], 0);
}

// Each part is looked up only while its reference is empty, so references set beforehand are kept
// and a repeated call fills just the gaps. A child that isn't found leaves its reference empty,
// which is why later uses test the parts first.
void Booster::Caching() {
    engine::Transform* t = transform();
    if (!bgImage)
        if (engine::GameObject* bg = Child(t, "bg")) bgImage = bg->GetComponent<engine::Image>();
    if (!buttonBuy) buttonBuy = Child(t, "Button_buy");
    if (!buttonNumberObj) buttonNumberObj = Child(t, "Button_number");
    if (!CenterPosition)
        if (engine::GameObject* bg = Child(t, "bg")) CenterPosition = bg->transform();
    if (!itemImage)
        if (engine::GameObject* item = Child(t, "Item")) itemImage = item->GetComponent<engine::Image>();
    if (!selectEffect) selectEffect = Child(t, "Eff_Item_use");
    if (!selectFail) selectFail = Child(t, "Eff_Itemuse_fail");
    if (!TextBoosterCount)
        if (engine::GameObject* text = Child(t, "Button_number/Text"))
            TextBoosterCount = text->GetComponent<engine::Text>();
    // The guide is searched for only under a parent on the in-game layer. The parent's layout
    // tells which bar this is: a horizontal one finds "ItemGuide_top" from three levels above the
    // button, a vertical one finds "ItemGuide" from two levels above.
    engine::Transform* parent = t->parent();
    if (guide || !parent || !OnInGameLayer(parent->gameObject())) return;
    engine::Transform* found = nullptr;
    if (parent->GetComponent<engine::HorizontalLayoutGroup>()) {
        engine::Transform* grand = parent->parent() ? parent->parent()->parent() : nullptr;
        found = grand ? grand->Find("ItemGuide_top") : nullptr;
    } else if (parent->GetComponent<engine::VerticalLayoutGroup>()) {
        engine::Transform* grand = parent->parent();
        found = grand ? grand->Find("ItemGuide") : nullptr;
    }
    if (found) guide = found->GetComponent<InGameUIBoosterUsingGuide>();
}

// Caching must run first, since everything below works on the references it fills. Call this once
// per button: the particle scale is multiplied onto the current one, so a second call would
// enlarge the effect again. The cancel subscription has its own guard against repeats.
void Booster::ForceStart() {
    Caching();
    // The background is switched off only when a sprite was found and there is an image to show
    // it; otherwise the button keeps its existing look.
    if (auto sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(IconItem(boosterType));
        sprite && itemImage) {
        itemImage->SetSprite(std::move(sprite));
        itemImage->SetNativeSize();
        itemImage->transform()->SetLocalScale({0.425f, 0.425f, 0.425f});
        if (bgImage) bgImage->SetEnabled(false);
    }
    SetActive(buttonAdObj, false);
    SetActive(buttonBuy, false);
    if (InGameUIBoosterUsingGuide* g = guide.get()) {
        g->RegistBoosterButton(GetComponent<engine::Button>());
        g->gameObject()->SetActive(false);
    }
    engine::Transform* parent = transform()->parent();
    const bool inGame = parent && OnInGameLayer(parent->gameObject());
    if (engine::GameObject* effect = selectEffect.get()) {
        const int layer = parent ? parent->gameObject()->layer() : effect->layer();
        effect->SetLayer(layer);
        const float shortSide = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
        const float longSide = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
        // Outside the in-game bar the scale follows the screen's shape: 1080 by 1920 gives 3.0 *
        // 0.5625 = 1.6875. Using the short and long sides makes the result the same in portrait
        // and landscape, and the longSide test avoids a division by zero.
        const float scale = inGame ? 1.6f : 3.0f * (longSide > 0 ? shortSide / longSide : 1.0f);
        for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            particles->gameObject()->SetLayer(layer);
            particles->transform()->SetLocalScale(particles->transform()->localScale() * scale);
        }
        if (engine::GameObject* check = Child(effect->transform(), "Check")) check->SetActive(false);
    }
    if (inGame && !subscribed_) {
        // The handler holds a Ref and tests it before the call, so it does nothing once the
        // reference is empty. CancelBooster is virtual, so a derived button runs its own cancel
        // here.
        engine::Ref<Booster> self(this);
        cancelToken_ = UIManager::Instance()->EventCancelBooster.Subscribe([self] {
            if (self) self->CancelBooster();
        });
        subscribed_ = true;
    }
    if (engine::GameObject* badge = buttonNumberObj.get()) {
        if (engine::GameObject* yellow = Child(badge->transform(), "ImageYellow")) yellow->SetActive(true);
        badge->transform()->SetLocalPosition({30, -21, 0});
    }
}

void Booster::OnDestroy() {
    // HasInstance is asked first because the manager may be gone before this button during
    // teardown.
    if (subscribed_ && UIManager::HasInstance()) UIManager::Instance()->EventCancelBooster.Unsubscribe(cancelToken_);
    subscribed_ = false;
}

void Booster::SetLockImage() {
    // The lock sprite marks a locked booster; no booster is locked (IsLocked), so the icon stays.
}

// Clearing onSelect for a tutorial makes BeginSelection treat the press as a first one, even if a
// selection was still marked. CompleteUseBooster later reads mIsTutorial to decide on the extra
// event.
void Booster::UseBooster(bool isTutorial) {
    mIsTutorial = isTutorial;
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->isPlayingBoosterItem = true;
    if (isTutorial) onSelect = false;
}

// Leaves onSelect, the highlight and the guide as they are; EndSelection is what clears those. A
// targeting booster whose cancel stopped at this base version would keep its Targeting loop
// running.
void Booster::CancelBooster() {
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) {
        panel->isPlayingBoosterItem = false;
        panel->UpdateTextBoosterCount();
    }
}

void Booster::UpdateTextBoosterCount() {
    const int owned = OwnedCount();
    SetActive(buttonBuy, owned == 0);
    if (TextBoosterCount) TextBoosterCount->SetText(std::to_string(owned));
}

// Changes the shown text alone; the stored count and the buy badge stay as they were.
void Booster::UpdatTextBoosterCountZero() {
    if (TextBoosterCount) TextBoosterCount->SetText("0");
}

// A tutorial skips the checks on play state, busy board and turn, but not the one on ownership:
// with none owned it too ends in a popup and false.
bool Booster::CheckEnableBooster(bool isTutorial) {
    if (!isTutorial) {
        const GameMain* game = GameMain::main.get();
        if (!game || !game->isPlaying || !GameMain::CanIWait() || game->isGameResult ||
            game->CurrentTurn() == GameMain::VSTurn::CPU || game->isConnectedGumtrail)
            return false;
    }
    if (OwnedCount() > 0) return true;
    PopupManager* popups = PopupManager::Instance();
    auto open = [popups](PopupType type) {
        return popups->Open(type, true, {}, {}, {}, false, false, false, false, true);
    };
    // Tested ahead of both shops, so neither the pack nor the store opens in this state.
    if (static_cast<int>(IRVManager::CurrentNetStatus()) == 0) {
        open(PopupType::PopupConnectionLost);
        return false;
    }
    struct Pack {
        BoosterType booster;
        BoosterPackType pack;
        PopupType popup;
    };
    // Shuffle has no entry, so it falls through to the item store. So does a listed kind whose
    // pack was already bought.
    static constexpr Pack packs[] = {
        {BoosterType::CandyPack, BoosterPackType::CandyPack, PopupType::PopupBoosterPackCandyPack},
        {BoosterType::Hammer, BoosterPackType::Hammer, PopupType::PopupBoosterPackHammer},
        {BoosterType::HBomb, BoosterPackType::HBomb, PopupType::PopupBoosterPackHBomb},
        {BoosterType::VBomb, BoosterPackType::VBomb, PopupType::PopupBoosterPackVBomb}};
    for (const Pack& pack : packs) {
        if (pack.booster != boosterType) continue;
        if (!PlayerDataManager::Instance()->IsBuyBoosterPack(pack.pack)) {
            open(pack.popup);
            return false;
        }
    }
    PopupRequest store;
    store.booster = boosterType;
    UIManager::OpenPopup(PopupType::PopupInGameItemStore, store);
    return false;
}

// Call it once per finished use, as each call takes one away and sends the events again. The game,
// panel and level may each be missing; the count is still lowered and saved.
void Booster::CompleteUseBooster() {
    GameMain* game = GameMain::main.get();
    if (game) game->IsGettingItem = true;
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    AppEventManager::m_TempBox.listUsedBoosterOrder.push_back(boosterType);
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->isPlayingBoosterItem = false;
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int index = static_cast<int>(boosterType);
    if (index >= 0 && index < PlayerDataManager::BoosterKinds) {
        int& count = player->BoosterCount[static_cast<std::size_t>(index)];
        // 3 becomes 2, while 0 stays 0 instead of going negative.
        count = std::max(count - 1, 0);
        player->SaveBoosterData();
    }
    if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
        finish->AddUseItem(boosterType);
    // Read after the decrement, so the badge and the events below both get the number left, not
    // the number before the use.
    const int owned = OwnedCount();
    SetActive(buttonBuy, owned == 0 && boosterType != BoosterType::Shuffle);
    if (TextBoosterCount) TextBoosterCount->SetText(std::to_string(owned));
    if (game) game->EventCounter();

    const MapData* level = MapData::main.get();
    const int gid = level ? level->gid : 0;
    const int given = level ? level->moveCount : 0;
    const int left = game ? game->moveCount : 0;
    // Static because the span only points at its data: without a game it still needs a live array,
    // here a single goal of 0.
    static const std::array<int, 1> kNoGoals{0};
    std::span<const int> goals = kNoGoals;
    if (game) goals = game->countOfEachTargetCount;
    AppEventManager* events = AppEventManager::Instance();
    const int price = InGameStoreOffers::PriceOfOne(boosterType);
    events->SendAppEventInGameItemUsed(gid, price, owned, boosterType, given, left, goals);
    // A tutorial use sends this in addition to the ordinary event above, not in its place.
    if (mIsTutorial) events->SendAppEventFreeInGameItemUsed(gid, owned, boosterType, given, left, goals);
}

engine::Routine Booster::EffectSelectFail(engine::Vector3 targetPos) {
    // Each fail shows a fresh copy of the button's fail effect.
    if (!selectFail) co_return;
    // The fail mark is a board effect: it is made in the board's world, not under the button.
    engine::Ref<engine::GameObject> copy(engine::TemplateRegistry::Instantiate(selectFail->name()));
    if (!copy) co_return;
    copy->SetActive(true);
    copy->transform()->SetPosition({targetPos.x, targetPos.y, 0});
    co_await engine::Seconds{0.5f};
    // The copy may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (copy) engine::Object::Destroy(copy.get());
}

// Does not set onSelect itself; Targeting does, so a caller that gets true has to start it for the
// next press to count as a deselect.
bool Booster::BeginSelection(bool isTutorial, const char* guideKey, SFXIndex selectSound) {
    if (!CheckEnableBooster(isTutorial)) return false;
    // The qualified call runs the base step even where a derived class overrides UseBooster, so an
    // override can call BeginSelection without calling itself.
    Booster::UseBooster(isTutorial);
    ShowGuide(guideKey);
    // A selection was already running, so this press ends it. The virtual cancel is needed here:
    // it has to clear onSelect and hide the guide that ShowGuide has just put up again, which the
    // base version doesn't do.
    if (onSelect) {
        CancelBooster();
        return false;
    }
    SoundSFX::Play(selectSound);
    return true;
}

// Written to be called from an override of CancelBooster: the qualified base call keeps the two
// from calling each other without end. Clearing onSelect is what makes a waiting Targeting return
// on its next pass.
void Booster::EndSelection() {
    Booster::CancelBooster();
    ReleasePressedChip();
    onSelect = false;
    HideSelection();
}

// The highlight appears even when there is no guide. The key must not be null, because its first
// character is read; an empty key blanks the text instead of looking it up.
void Booster::ShowGuide(const char* textKey) {
    SetActive(selectEffect, true);
    InGameUIBoosterUsingGuide* g = guide.get();
    if (!g) return;
    g->gameObject()->SetActive(true);
    g->TurnOnOnlyOneBoosterUI(uiIndex);
    if (engine::Text* text = g->textGuide.get()) {
        if (textKey[0] == '\0')
            text->SetText("");
        else
            LocalizingStringManager::Instance()->SetLangValue(text, textKey);
    }
    g->SetIconImage(boosterType);
}

void Booster::HideSelection() {
    SetActive(selectEffect, false);
    if (InGameUIBoosterUsingGuide* g = guide.get()) g->gameObject()->SetActive(false);
}

void Booster::ReleasePressedChip() {
    if (ControlAssistant* control = ControlAssistant::main.get()) control->ReleasePressedChip();
}

// Play is switched back on before the turn end runs, and the pressed piece is let go before both.
void Booster::EndAction() {
    ReleasePressedChip();
    if (GameMain* game = GameMain::main.get()) {
        game->isPlaying = true;
        game->TurnEndAfterUsingBooster();
    }
    ReleasePressedChip();
}

// An empty canAct accepts any slot. Each pass that goes round again first waits a frame; without
// that the loop would spin inside one frame and never see new input.
engine::Routine Booster::Targeting(std::function<bool(Slot*)> canAct, std::function<engine::Routine(Slot*)> act) {
    onSelect = true;
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 0.1f);
    while (true) {
        // The way out after a cancel, whether from a second press or from the check below: the
        // cancel clears the flag and this pass ends the routine.
        if (!onSelect) {
            ReleasePressedChip();
            co_return;
        }
        const GameMain* game = GameMain::main.get();
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape) || !GameMain::CanIWait() || !game ||
            game->CurrentTurn() == GameMain::VSTurn::CPU) {
            // Does not return by itself. The derived cancel is expected to clear onSelect, and the
            // next pass then leaves through the test at the top.
            CancelBooster();
            co_await engine::NextFrame{};
            continue;
        }
        Slot* target = nullptr;
        // A mouse counts when the button goes down, a touch when the first finger lifts. A tap
        // that hits no slot leaves target null and the wait goes on.
        const bool tapped =
            engine::Input::GetMouseButtonDown(0) ||
            (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
        if (tapped)
            if (ControlAssistant* control = ControlAssistant::main.get()) target = control->GetSlotFromTouch();
        if (!target) {
            co_await engine::NextFrame{};
            continue;
        }
        if (canAct && !canAct(target)) {
            // Started on its own instead of awaited, so the player can tap another slot while the
            // fail mark still shows.
            StartRoutine(EffectSelectFail(target->transform()->position()));
            ReleasePressedChip();
            co_await engine::NextFrame{};
            continue;
        }
        engine::Ref<Slot> slot(target);
        // Targeting leaves onSelect set after the action, so act has to see to it that the
        // selection is ended; otherwise the next press would be taken for a deselect.
        co_await act(slot.get());
        co_return;
    }
}
