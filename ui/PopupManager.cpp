/*
 * Creates popups from templates and keeps the open ones as a stack in listOpenedPopupObject.
 * CurrentPopup, CurrentPopupType and backCloseEventEnabled mirror the top entry, so Open and Close
 * change them together with the list. Open adds the new popup on top; Close takes the top off,
 * brings back the one below, and then disposes of the window. When the stack runs empty,
 * ResetToEmpty hides the backdrop. The popups come back here through Close(Popup*) when an outcome
 * is chosen.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"
#include "ui/PopupCommon.h"
#include "ui/PopupList.h"
#include "ui/PopupSeasonSpinEventBase.h"
#include "ui/UIManager.h"
#include "ui/UITweenList.h"

namespace {

// Kinds opened on every level start whose popups do not exist yet: a missing template is expected.
}  // namespace

// Without a template list m_PopupList stays unset, and Open then logs an error and returns null.
void PopupManager::Awake() {
    if (!PrefabPopupList.empty())
        if (engine::GameObject* list = engine::TemplateRegistry::Instantiate(PrefabPopupList, transform()))
            m_PopupList = list->GetComponent<PopupList>();
    MonoSingleton<PopupManager>::Awake();
    // OnDestroy takes this registration back.
    PopupService::Install(this);
}

void PopupManager::OnDestroy() {
    PopupService::Remove(this);
}

void PopupManager::OpenMessage(PopupType type, const std::string& title, const std::string& message) {
    OpenCommonPopup(type, title, message);
}

void PopupManager::Start() {
    ShowBackdrop(false);
    // True for screens at least twice as high as wide: 1080 x 2160 gives 1080 >= 1080, while 1080
    // x 1920 gives 960 and leaves the scaler alone.
    if (popupCanvasScaler && engine::Screen::height() / 2 >= engine::Screen::width())
        popupCanvasScaler->SetMatchWidthOrHeight(0);
}

void PopupManager::RescaleCanvas() {
    if (!popupCanvasScaler) return;
    popupCanvasScaler->SetEnabled(false);
    popupCanvasScaler->SetEnabled(true);
}

void PopupManager::ShowBackdrop(bool show) {
    if (ObjBackBlocking) ObjBackBlocking->SetActive(show);
}

// Returns null when the kind has no template, the template cannot be made or it carries no Popup;
// the stack is unchanged then.
Popup* PopupManager::Open(PopupType type, bool enableBackCloseButton, std::function<void()> actionCloseEvent,
                          std::function<void()> actionEvent, std::function<void()> actionNegativeEvent,
                          bool holdEventOK, bool holdEventNegative, bool enableOverlapPopup, bool disableBackKey,
                          bool enableBlocking) {
    // A second request for the kind on top returns the open popup and drops the new callbacks and
    // flags. The same kind deeper in the stack does not count.
    if (type == CurrentPopupType && CurrentPopup) return CurrentPopup.get();
    const std::string templateName = m_PopupList ? m_PopupList->GetPopup(type) : std::string();
    if (templateName.empty()) {
        engine::Debug::LogError("Popup prefab is null : " + engine::EnumName(type));
        return nullptr;
    }
    engine::GameObject* object = engine::TemplateRegistry::Instantiate(templateName);
    if (!object) return nullptr;
    if (!object->activeSelf()) object->SetActive(true);
    auto* popup = object->GetComponent<Popup>();
    RescaleCanvas();
    if (!popup) {
        // Without a Popup the object could not be tracked or closed, so it must not stay behind.
        engine::Object::Destroy(object);
        return nullptr;
    }
    popup->EnableOverlapPopup = enableOverlapPopup;
    popup->DisableBackKey = disableBackKey;
    if (ParentPopupGroup) object->transform()->SetParent(ParentPopupGroup.get(), false);
    object->transform()->SetLocalPosition({0, 0, 0});
    popup->Open(type, std::move(actionEvent), std::move(actionNegativeEvent), std::move(actionCloseEvent), holdEventOK,
                holdEventNegative);
    IsActive = true;
    // Moves the backdrop just beneath the overlapping popup, so that it covers the popups under
    // it; Close sends it back to the first place.
    if (enableOverlapPopup && ObjBackBlocking)
        ObjBackBlocking->transform()->SetSiblingIndex(object->transform()->GetSiblingIndex() - 1);
    listOpenedPopupObject.push_back(popup);
    popup->enableBackBlockingClose = enableBackCloseButton;
    CurrentPopup = popup;
    CurrentPopupType = popup->m_PopupType;
    // Comes after popup->Open, because the popup chooses its sound by the kind stored there.
    popup->SoundPlayShow();
    backCloseEventEnabled = popup->enableBackBlockingClose;
    // Without blocking the backdrop is left as it is, so one shown for an earlier popup stays.
    if (enableBlocking) ShowBackdrop(true);
    if (auto* tweens = object->GetComponent<UITweenList>()) tweens->PlayTweenListOpen();
    return popup;
}

// Returns null also when the popup opened but is no PopupCommon; it stays open then. If the kind
// was already on top, its texts are replaced while its callbacks stay.
PopupCommon* PopupManager::OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                                           std::function<void()> actionCloseEvent, std::function<void()> actionEvent,
                                           std::function<void()> actionNegativeEvent, bool enableBackCloseButton,
                                           bool disableBackKey, bool /*enableBlocking*/) {
    Popup* popup = Open(type, enableBackCloseButton, std::move(actionCloseEvent), std::move(actionEvent),
                        std::move(actionNegativeEvent), false, false, false, disableBackKey, true);
    auto* common = dynamic_cast<PopupCommon*>(popup);
    if (common) common->SetText(title, message, "");
    return common;
}

void PopupManager::DisposePopup(Popup* popup) {
    // The window goes whatever its hide sound does; a failure still reaches the caller.
    struct Remove {
        Popup* popup;
        // At the end of the frame, after the outcome's callback ran.
        ~Remove() {
            // A DontDestroy popup is switched off and its object kept.
            if (popup->DontDestroy)
                popup->gameObject()->SetActive(false);
            else
                engine::Object::Destroy(popup->gameObject());
        }
    } remove{popup};
    popup->SoundPlayHide();
}

void PopupManager::Close() {
    engine::Debug::Log("ClosePopup : " + engine::EnumName(CurrentPopupType));
    // The entry leaves the stack before the window is disposed, so a close that fails never
    // leaves it on top for the next close to act on again.
    engine::Ref<Popup> closing = CurrentPopup;
    if (!listOpenedPopupObject.empty()) listOpenedPopupObject.pop_back();
    // Entries destroyed behind the manager's back are skipped.
    while (!listOpenedPopupObject.empty() && !listOpenedPopupObject.back()) listOpenedPopupObject.pop_back();
    // With A, B and C open and B already destroyed, closing C skips B and makes A the current
    // popup.
    if (!listOpenedPopupObject.empty()) {
        Popup* below = listOpenedPopupObject.back().get();
        below->gameObject()->SetActive(true);
        CurrentPopup = below;
        CurrentPopupType = below->m_PopupType;
        RescaleCanvas();
        backCloseEventEnabled = below->enableBackBlockingClose;
    } else {
        // The backdrop goes with the last popup; while others remain it stays shown.
        ResetToEmpty();
    }
    // The reference is empty if the current window was destroyed already; the stack has been put
    // right by then.
    if (Popup* current = closing.get()) {
        if (current->EnableOverlapPopup && ObjBackBlocking) ObjBackBlocking->transform()->SetAsFirstSibling();
        DisposePopup(current);
    }
}

// A popup below the top is taken out without touching the current one or the backdrop. One that is
// not on the stack is ignored, so closing it twice does no harm.
void PopupManager::Close(Popup* popup) {
    if (!popup) return;
    if (popup == CurrentPopup.get()) {
        Close();
        return;
    }
    auto it = std::find_if(listOpenedPopupObject.begin(), listOpenedPopupObject.end(),
                           [&](const engine::Ref<Popup>& p) { return p.get() == popup; });
    if (it == listOpenedPopupObject.end()) return;
    engine::Debug::Log("ClosePopup : " + engine::EnumName(popup->m_PopupType));
    listOpenedPopupObject.erase(it);
    DisposePopup(popup);
}

void PopupManager::ResetToEmpty() {
    listOpenedPopupObject.clear();
    IsActive = false;
    ShowBackdrop(false);
    CurrentPopupType = PopupType::PopupNone;
    CurrentPopup = nullptr;
}

void PopupManager::CloseAllPopup() {
    // Each close takes its entry off first, so a failing one still lets the rest close.
    while (IsOpenPopupNow()) {
        try {
            Close();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("CloseAllPopup: ") + e.what());
        }
    }
    // Runs even when nothing was open, so the state ends up empty in either case.
    ResetToEmpty();
}

// Searches the whole stack, not just the top, and passes over destroyed entries.
bool PopupManager::IsOpendPopupObject(PopupType type) const {
    return std::any_of(listOpenedPopupObject.begin(), listOpenedPopupObject.end(),
                       [&](const engine::Ref<Popup>& p) { return p && p->m_PopupType == type; });
}

// A tap on the backdrop closes the popup if both the Open call and the template allow it. It goes
// through OnEventClose, so the close sound and callback run as for the button.
void PopupManager::OnPressBlocker() {
    if (!backCloseEventEnabled) return;
    if (Popup* current = CurrentPopup.get(); current && current->UseClosingByBlocker) current->OnEventClose();
}

void PopupManager::OnOffBackBlocker(bool isOn) {
    ShowBackdrop(isOn);
}

engine::Transform* PopupManager::GetBackBlockingTransform() const {
    return ObjBackBlocking ? ObjBackBlocking->transform() : nullptr;
}

void PopupManager::OpenPopupShopCoin() {
    // The package check runs only while the Christmas spin popup is on top; when it returns true,
    // the coin shop is not opened.
    if (CurrentPopupType == PopupType::PopupSeansonSpinEventChristmas &&
        PopupSeasonSpinEventBase::CheckOpenChristmasPackage())
        return;
    StarterPackCloseEventAfterShopCoinButtonPress();
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() {
    // The access source is recorded before the shop opens.
    if (PlayerDataManager::Instance()->EnabledDoubleShopCoin)
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
    Open(PopupType::PopupShopCoin, true, [] { UIManager::Instance()->OffPopupShopCoin(); });
}
