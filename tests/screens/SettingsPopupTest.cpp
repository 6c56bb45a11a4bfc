// The settings popup and the quit questions, driven through the lobby's and the play scene's
// buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Clipboard.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frame/SceneControlManager.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupAppQuitCrossPromotion.h"
#include "screens/PopupSetting.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"

namespace {

// Drives the settings popup the way a player does: the lobby's option button opens it, and its
// buttons and switches are pressed on the screen. Results are read where they take effect, which
// is the clipboard, the stored preferences, the sound manager, the engine's quit request and the
// popup on top. The popup has a lobby and a play-scene form that differ in whether home or quit is
// shown. Popup pointers hold only until the popup is closed, so a reopened one is fetched anew.
class SettingsPopupTest : public testing_support::LobbyFixture {
protected:
    // Returns null when something other than the settings popup is on top, which every test checks
    // before going on.
    PopupSetting* OpenFromLobby() {
        EXPECT_TRUE(StartToLobby());
        Press(Find("ButtonOption"));
        StepFor(0.5f);
        return dynamic_cast<PopupSetting*>(PopupManager::Instance()->CurrentPopup.get());
    }
};

TEST_F(SettingsPopupTest, LobbyButtonOpensItWithHomeTheDeviceIdAndTheVersion) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(TopPopup(), PopupType::PopupSetting);
    EXPECT_EQ(setting->type, PopupSetting::OptionMenuType::Lobby);
    EXPECT_TRUE(setting->buttonHome->activeSelf());
    EXPECT_FALSE(setting->buttonQuit->activeSelf());
    EXPECT_EQ(setting->deviceID->text(), PlayerDataManager::GetDeviceID());
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(setting->DebugBuildVersion->text().rfind("Ver : ", 0), 0u);
    EXPECT_NE(setting->DebugBuildVersion->text().find('_'), std::string::npos) << "app and bundle versions";
}

TEST_F(SettingsPopupTest, CopyPutsTheDeviceIdOnTheClipboardAndSaysSo) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    // Emptied first, so that text left from an earlier copy cannot make the test pass.
    engine::Clipboard::SetText("");
    Press(Find("ButtonCopy"));
    Step(2);
    EXPECT_EQ(engine::Clipboard::GetText(), "DeviceID : " + PlayerDataManager::GetDeviceID());
    engine::GameObject* toast = engine::GameObject::Find("Toast");
    ASSERT_NE(toast, nullptr);
    const engine::Text* text = toast->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Copied to clipboard.");
}

// The switches mean mute while the stored values mean sound: a switch that is on stores 0, one
// that is off stores 1. The test goes through both directions and a reopening in between.
TEST_F(SettingsPopupTest, MuteSwitchesSilenceAndAreStoredAndShownOnTheNextOpening) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    engine::Toggle* music = setting->ToggleSoundBGMButton.get();
    engine::Toggle* effects = setting->ToggleSoundEffectButton.get();
    EXPECT_FALSE(music->isOn()) << "music plays: the mute switch is off";

    Press(music->gameObject());
    Step(2);
    EXPECT_TRUE(music->isOn());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundBGM", -1), 0);
    // Music is silenced through its volume, effects through a separate mute flag, so the two are
    // checked differently.
    EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.0f);

    Press(effects->gameObject());
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundEffect", -1), 0);
    EXPECT_TRUE(engine::SoundManager::sfxMuted());

    // Reopened with music off, the music switch shows on; switching it off gives full volume.
    setting->OnEventClose();
    StepFor(0.5f);
    Press(Find("ButtonOption"));
    StepFor(0.5f);
    // The pointers taken before belong to the closed popup, so popup and switches are looked up
    // again.
    setting = dynamic_cast<PopupSetting*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_NE(setting, nullptr);
    // The new popup has to take its switches from the stored values; showing the default would
    // hide that the sound is off.
    EXPECT_TRUE(setting->ToggleSoundBGMButton->isOn());
    EXPECT_TRUE(setting->ToggleSoundEffectButton->isOn());
    Press(setting->ToggleSoundBGMButton->gameObject());
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundBGM", -1), 1);
    EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 1.0f);
    Press(setting->ToggleSoundEffectButton->gameObject());
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundEffect", -1), 1);
    EXPECT_FALSE(engine::SoundManager::sfxMuted());
}

// Opens the question twice, since closing it must lead back to the settings without a quit and
// only OK may request one.
TEST_F(SettingsPopupTest, HomeAsksToQuitAndOkEndsTheMainLoop) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    Press(setting->buttonHome.get());
    StepFor(0.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion);

    // The back key closes the question without quitting.
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.5f);
    EXPECT_EQ(TopPopup(), PopupType::PopupSetting);
    EXPECT_FALSE(engine::Engine::Get().quitRequested());

    Press(setting->buttonHome.get());
    StepFor(0.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupAppQuitCrossPromotion);
    // An unrelated key written just before OK, to see that quitting leaves the stored preferences
    // in place.
    engine::PlayerPrefs::SetInt("SettingsPopupTestMark", 7);
    Press(Find("ButtonOK"));
    // One frame is enough: OK only raises the request, which the main loop would act on, so the
    // test itself keeps running.
    Step(1);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SettingsPopupTestMark"));
}

// Calls the handlers directly, because the button for the wrong scene is hidden and cannot be
// pressed.
TEST_F(SettingsPopupTest, HomeAndQuitDoNothingOutsideTheirScene) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    setting->OnPressGameQuit();
    // Leaves time for a wrongly opened question to appear before the top popup is compared.
    StepFor(0.3f);
    EXPECT_EQ(TopPopup(), PopupType::PopupSetting) << "quit belongs to the play scene";
    // The same popup opened for the play scene keeps its home button hidden and does nothing on it.
    setting->SetPopup(PopupSetting::OptionMenuType::Game);
    EXPECT_FALSE(setting->buttonHome->activeSelf());
    EXPECT_TRUE(setting->buttonQuit->activeSelf());
    // Only the scene type is changed and no play scene is loaded. That is enough to see that home
    // is refused there.
    SceneControlManager::Instance()->CurrentSceneType = SceneType::Game;
    setting->OnPressTitle();
    StepFor(0.3f);
    EXPECT_EQ(TopPopup(), PopupType::PopupSetting);
    // Put back because the lobby is still the scene that is running, and the teardown should find
    // it so.
    SceneControlManager::Instance()->CurrentSceneType = SceneType::Lobby;
}

// Writes the settings popup and the lobby's quit question into the working folder, to look at.
TEST_F(SettingsPopupTest, Screenshots) {
    PopupSetting* setting = OpenFromLobby();
    ASSERT_NE(setting, nullptr);
    StepFor(0.5f);
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "settings_popup.png"));
    Press(setting->buttonHome.get());
    // Gives the question time to finish opening, so that it is not captured halfway.
    StepFor(0.8f);
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "quit_popup.png"));
}

}  // namespace
