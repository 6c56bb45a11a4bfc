/*
 * Runs the options popup, which serves both the lobby and a running level. SetPopup stores the
 * menu type, which decides between the home and quit buttons and whether a banner is shown;
 * OnEventClose reads the same type to hide that banner. The sound toggles mirror flags in
 * PlayerDataManager, and their handlers write back, apply and save them. The login label follows
 * FacebookManager through a subscription held from OnEnable to OnDisable.
 */
#include "screens/PopupSetting.h"

#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/ReachabilityVerifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/AndroidNativeUtils.h"
#include "frame/GlobalSetting.h"
#include "frame/LocalizingText.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/IRVManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_CrossData.h"
#include "services/FacebookManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
// With no scene manager the answer is false, so the buttons that ask do nothing.
bool InScene(SceneType scene) {
    SceneControlManager* switcher = SceneControlManager::Instance();
    return switcher && switcher->CurrentSceneType == scene;
}
}  // namespace

void PopupSetting::OnEnable() {
    Popup::OnEnable();
    RefreshToggles();
    RefreshLoginLabel();
    // An id of 0 means not subscribed, which keeps a second enable from adding another handler.
    if (FacebookManager* social = FacebookManager::Instance(); social && loginChanged_ == 0)
        loginChanged_ = social->EventLoginChanged.Subscribe([this] { RefreshLoginLabel(); });
}

void PopupSetting::OnDisable() {
    // The handler captures this popup, so it must be removed before the popup can go away.
    if (FacebookManager* social = FacebookManager::Instance()) social->EventLoginChanged.Unsubscribe(loginChanged_);
    loginChanged_ = 0;
    Popup::OnDisable();
}

void PopupSetting::RefreshLoginLabel() {
    engine::Text* label = TextLoginButton.get();
    if (!label) return;
    LocalizingText* key = label->GetComponent<LocalizingText>();
    if (!key) return;
    const FacebookManager* social = FacebookManager::Instance();
    // Without a manager the label offers a login. Only the key is changed here; the localising
    // component turns it into text on Refresh.
    key->StringKey = social && social->IsLogin ? kLogoutKey : kLoginKey;
    key->Refresh();
}

void PopupSetting::RefreshToggles() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    // The toggles are inverted: on means the sound is off. They are set without notifying, because
    // otherwise a refresh would run the handlers, which play a click and save the options.
    if (engine::Toggle* music = ToggleSoundBGMButton.get()) music->SetIsOnWithoutNotify(!player->IsOnSoundBGM);
    if (engine::Toggle* effects = ToggleSoundEffectButton.get())
        effects->SetIsOnWithoutNotify(!player->IsOnSoundEffect);
}

void PopupSetting::SetPopup(OptionMenuType menuType) {
    type = menuType;
    if (engine::Text* id = deviceID.get()) id->SetText(PlayerDataManager::GetDeviceID());
    if (engine::Text* version = DebugBuildVersion.get()) {
        if (engine::Transform* parent = version->transform()->parent()) parent->gameObject()->SetActive(true);
        version->SetText("Ver : " + GlobalSetting::GetFullVersion());
    }
    const bool game = type == OptionMenuType::Game;
    if (buttonHome) buttonHome->SetActive(!game);
    if (buttonQuit) buttonQuit->SetActive(game);
    if (game) {
        // Shown only for the in-game menu; OnEventClose hides it under the same condition.
        if (AdNetworkManager* adverts = AdNetworkManager::Instance()) adverts->ShowBanner();
    }
    if (ObjGroupOption) ObjGroupOption->transform()->SetLocalPosition({0, 0, 0});
    RefreshToggles();
}

void PopupSetting::OnToggleSoundBGMButton(bool changed) {
    SoundSFX::Play(SFXIndex::ButtonClick);
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    // A toggle switched on arrives as true and stores false, which sets the music volume to 0.
    player->IsOnSoundBGM = !changed;
    engine::SoundManager::SetMusicVolume(player->IsOnSoundBGM ? 1.0f : 0.0f);
    player->SaveOptionSound();
}

void PopupSetting::OnToggleSoundEffectButton(bool changed) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player) {
        player->IsOnSoundEffect = !changed;
        engine::SoundManager::SetSFXMuted(changed);
        // Muting is followed by a stop, so effects that are already playing end as well.
        if (changed) engine::SoundManager::StopAllSFX();
        player->SaveOptionSound();
    }
    // Comes last, unlike in the other handlers, so the click falls under the new mute setting and
    // is not cut off by StopAllSFX.
    SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressButtonFacebook() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    FacebookManager* social = FacebookManager::Instance();
    if (!social) return;
    // Logging out is handled before the network check, so it is not refused while offline.
    if (social->IsLogin) {
        social->CallFBLogout();
        OnEventClose();
        return;
    }
    if (IRVManager::CurrentNetStatus() == engine::ReachabilityStatus::Offline) {
        if (PopupManager* popups = PopupManager::Instance()) popups->Open(PopupType::PopupConnectionLost, true);
        return;
    }
    // The loading screen goes up only once a login is really started; both earlier exits leave it
    // alone.
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoading();
    social->CallFBLogin(AppEventManager::FacebookLoginFromWhere::Option_Popup);
}

void PopupSetting::OnPressHelp() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    engine::Application::OpenURL(GlobalSetting::HELP_URL);
}

void PopupSetting::OnPressTitle() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (!InScene(SceneType::Lobby)) return;
    if (PopupManager* popups = PopupManager::Instance()) popups->Open(PopupType::PopupAppQuitCrossPromotion, true);
    // The lobby origin is set before the event below is sent, so that the capture is in place by
    // then.
    if (AppEventDataManager* captures = AppEventDataManager::Instance())
        if (FBAppEvent_CrossData* shown = captures->GetData<FBAppEvent_CrossData>())
            shown->SetCapture(AppEventUtil::eCrossOrigin::LOBBY_POPUP);
    if (AppEventManager* events = AppEventManager::Instance()) events->SendFirebaseAppEvent_Cross();
}

void PopupSetting::OnPressGameQuit() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (!InScene(SceneType::Game)) return;
    GameMain* game = GameMain::main.get();
    // Leaving is refused while the first board is still being set up.
    if (!game || game->isFirstBoardSetting) return;
    game->OnPressButtonExit();
}

void PopupSetting::OnPressCopyToClipboard() {
    // The id is read from its source, not from the label, so copying works in a layout without
    // that label.
    AndroidNativeUtils::SetTextToClipboard(fmt::format(kCopyFormat, PlayerDataManager::GetDeviceID()));
    AndroidNativeUtils::ShowToast(kCopiedToast);
}

void PopupSetting::OnEventClose() {
    // Read before the base closes the popup, so nothing after that call depends on the popup's own
    // members.
    const bool game = type == OptionMenuType::Game;
    Popup::OnEventClose();
    if (game) {
        if (AdNetworkManager* adverts = AdNetworkManager::Instance()) adverts->HideBanner();
    }
}
