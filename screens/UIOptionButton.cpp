/*
 * Asks listeners to drop a booster choice when a game is running and idle, then opens the settings
 * popup in the variant that optionMenuType picks.
 */
#include "screens/UIOptionButton.h"

#include "play/GameMain.h"
#include "screens/PopupSetting.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

void UIOptionButton::OnPressMainButton() {
    if (GameMain::main && GameMain::CanIWait()) {
        if (UIManager* ui = UIManager::Instance()) ui->EventCancelBooster.Invoke();
    }
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    if (auto* setting = dynamic_cast<PopupSetting*>(popups->Open(PopupType::PopupSetting, true)))
        setting->SetPopup(optionMenuType);
}
