#include "ui/UIManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIModalLoading.h"

void UIManager::Update() {
    // Escape is the platform's back key.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKey();
}

void UIManager::OnBackKey() {
    if (IsModalLoading) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->CurrentPopupType != PopupType::PopupNone && popups->CurrentPopup) {
        if (!popups->CurrentPopup->DisableBackKey) popups->CurrentPopup->OnEventClose();
    }
}

void UIManager::ShowLoading() {
    if (IsModalLoading) return;
    IsModalLoading = true;
    if (modalLoading) modalLoading->FadeIn(nullptr);
}

void UIManager::HideLoading() {
    if (!IsModalLoading) return;
    IsModalLoading = false;
    if (modalLoading) modalLoading->FadeOut(nullptr);
}

void UIManager::OffPopupShopCoin() {
    if (ButtonAddCoin) ButtonAddCoin->SetInteractable(true);
}
