#pragma once
// The settings window: music and effect switches (a switch that is on means muted), the social
// login, the help page, the device id with a copy button, the version, and the way out of the
// scene it was opened in: home (the quit question) in the lobby, quit in the play scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/UIOptionButton.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

class PopupSetting : public Popup {
public:
    using OptionMenuType = UIOptionButton::OptionMenuType;

    // The copied line; the toast that follows it.
    static constexpr const char* kCopyFormat = "DeviceID : {0}";
    static constexpr const char* kCopiedToast = "Copied to clipboard.";
    // The login button's text keys.
    static constexpr const char* kLoginKey = "POPUP_SETTING_LOGIN";
    static constexpr const char* kLogoutKey = "POPUP_SETTING_LOGOUT";

    engine::Ref<engine::GameObject> buttonHome, buttonQuit;
    engine::Ref<engine::Text> DebugBuildVersion;
    engine::Ref<engine::GameObject> ObjGroupOption;
    engine::Ref<engine::Toggle> ToggleSoundBGMButton, ToggleSoundEffectButton;
    engine::Ref<engine::Text> deviceID;
    engine::Ref<engine::Text> TextLoginButton;
    OptionMenuType type = OptionMenuType::Lobby;

    void OnEnable() override;
    void OnDisable() override;
    void SetPopup(OptionMenuType menuType);

    void OnToggleSoundBGMButton(bool changed);
    void OnToggleSoundEffectButton(bool changed);
    void OnPressButtonFacebook();
    void OnPressHelp();
    void OnPressTitle();
    void OnPressGameQuit();
    void OnPressCopyToClipboard();
    void OnPressGPGSRanking() {}
    void OnPressGPGSAchievement() {}
    void OnPressGPGSLoginOrLogout() {}
    void OnPressHelpShiftFAQ() {}
    void OnEventClose() override;

private:
    // Shows the switches as the player's settings stand, without running their handlers.
    void RefreshToggles();
    // The login button says what a press does: log in, or log out when logged in.
    void RefreshLoginLabel();

    engine::EventToken loginChanged_ = 0;
};
