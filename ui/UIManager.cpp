#include "ui/UIManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupShopLife.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIModalLoading.h"

std::string UIManager::STOREURL_FORMAT() {
    return GlobalSetting::STORE_URL_HOST + "/store/apps/details?id={0}";
}

void UIManager::Update() {
    // Escape is the platform's back key.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKey();
}

void UIManager::OnBackKey() {
    if (IsModalLoading) return;
    PopupManager* popups = PopupManager::Instance();
    if (popups->CurrentPopupType != PopupType::PopupNone && popups->CurrentPopup) {
        if (!popups->CurrentPopup->DisableBackKey) popups->CurrentPopup->OnEventClose();
        return;
    }
    if (!SceneControlManager::HasInstance() || SceneControlManager::Instance()->IsLoadingScene) return;
    if (!SceneControlManager::IsCurrentSceneType(SceneType::Game)) return;
    if (GameMain* game = GameMain::main.get(); game && !game->isBonusTime && !game->outOfGame)
        game->OnPressButtonExit();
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

std::shared_ptr<engine::Sprite> UIManager::GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const {
    const int index = static_cast<int>(itemIndex) - 1;
    if (index < 0 || index >= static_cast<int>(SpriteRewardItemType.size())) return nullptr;
    return SpriteRewardItemType[static_cast<std::size_t>(index)];
}

void UIManager::CancelBooster() {
    if (!EventCancelBooster.empty()) EventCancelBooster.Invoke();
}

void UIManager::OnPopupShopLife(int gid, bool needLife) {
    PopupManager* popups = PopupManager::Instance();
    if (popups->IsOpenPopupNow() && popups->CurrentPopupType != PopupType::PopupGameQuit) return;
    if (!PlayerDataManager::Instance()->AbleLifeShop()) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (auto* shop = dynamic_cast<PopupShopLife*>(popups->Open(PopupType::PopupShopLife, true)))
        shop->SetPopupData(gid, needLife);
}
