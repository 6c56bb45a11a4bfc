/*
 * Builds the object trees of the settings popup, the "More Games" window and two quit questions,
 * and registers them by popup type. A builder makes the root, adds the popup component, then the
 * window and its contents, and stores the parts the popup must reach later in its public fields.
 * Presses go the other way: handlers hold a Ref to the popup, test it and call its method, so a
 * press without a live popup does nothing. RegisterSettingsPopups gives the template registry and
 * the popup registry the same name.
 */
#include "content/SettingsPopups.h"

#include <string>

#include "content/FrameObjects.h"
#include "content/PopupBuild.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/PopupAppQuit.h"
#include "screens/PopupAppQuitCrossPromotion.h"
#include "screens/PopupSetting.h"
#include "services/QbCrossPromotionImage.h"

namespace content {
using namespace engine;

namespace {

RectTransform* Window(Transform* parent, Vector2 size) {
    RectTransform* window = Box("Window", parent, {0.5f, 0.5f}, {0, 0}, size);
    SlicedImage(window->gameObject(), "panel");
    return window;
}

// A labelled switch: the knob art shows "muted" while the toggle is on.
Toggle* MuteSwitch(Transform* parent, const std::string& name, const std::string& key, const std::string& text, float y,
                   const std::string& icon) {
    // The offset y runs from the parent's top edge to the row's centre, since the anchor is (0.5,
    // 1): -160 and -270 put two 100-high rows 10 apart.
    RectTransform* row = Box(name, parent, {0.5f, 1}, {0, y}, {460, 100});
    ImageAt("Icon", row, icon, {0, 0.5f}, {50, 0}, {80, 80});
    RectTransform* caption = Box("Text", row, {0.5f, 0.5f}, {-20, 0}, {220, 60});
    KeyLabel(caption, key, text, 34, kPopupInk)->SetAlignment(TextAnchor::MiddleLeft);
    RectTransform* sw = Box("Switch", row, {1, 0.5f}, {-80, 0}, {130, 66});
    sw->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("toggle_back"));
    auto* toggle = sw->gameObject()->AddComponent<Toggle>();
    // Lies exactly over the switch's back, same centre and size, so showing it changes the whole
    // look. As the toggle's graphic it appears when the toggle is on, so on means silent: the
    // handlers receive true for mute.
    Image* muted = ImageAt("Muted", sw, "toggle_off", {0.5f, 0.5f}, {0, 0}, {130, 66});
    toggle->SetGraphic(muted);
    return toggle;
}

GameObject* BuildSetting(Transform* parent) {
    RectTransform* root = PopupRoot("PopupSetting", parent);
    auto* popup = root->gameObject()->AddComponent<PopupSetting>();
    RectTransform* window = Window(root, {600, 860});
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), "POPUP_SETTING_TITLE", "Settings", 50, kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, window));
    Ref<PopupSetting> self(popup);

    // As tall as the window and centred in it, so offsets from the group's top edge equal offsets
    // from the window's. The popup receives the group as one object, holding the options apart
    // from title and close button.
    RectTransform* group = Box("GroupOption", window, {0.5f, 0.5f}, {0, 0}, {560, 860});
    popup->ObjGroupOption = group->gameObject();
    Toggle* music = MuteSwitch(group, "ToggleSoundBGM", "POPUP_SETTING_MUSIC", "Music", -160, "icon_music");
    music->onValueChanged.Subscribe([self](bool on) {
        if (self) self->OnToggleSoundBGMButton(on);
    });
    popup->ToggleSoundBGMButton = music;
    Toggle* effects = MuteSwitch(group, "ToggleSoundEffect", "POPUP_SETTING_SOUND", "Sound", -270, "icon_sound");
    effects->onValueChanged.Subscribe([self](bool on) {
        if (self) self->OnToggleSoundEffectButton(on);
    });
    popup->ToggleSoundEffectButton = effects;

    GameObject* login =
        ButtonAt("ButtonFacebook", group, "button_blue", "", {0.5f, 1}, {-120, -390}, {220, 84}, [self] {
            if (self) self->OnPressButtonFacebook();
        });
    // The popup keeps this label, unlike that of Help, so the login button's words can change
    // after the build.
    popup->TextLoginButton = KeyLabel(login->transform(), "POPUP_SETTING_LOGIN", "Log in", 32, Color::white());
    GameObject* help = ButtonAt("ButtonHelp", group, "button_blue", "", {0.5f, 1}, {120, -390}, {220, 84}, [self] {
        if (self) self->OnPressHelp();
    });
    KeyLabel(help->transform(), "POPUP_SETTING_HELP", "Help", 32, Color::white());

    RectTransform* idRow = Box("DeviceID", group, {0.5f, 1}, {0, -490}, {500, 70});
    Text* id = Label(idRow, "", 24, kPopupInk);
    id->SetAlignment(TextAnchor::MiddleLeft);
    // An id is shown letter for letter; with rich text on, angle brackets in it could be read as
    // markup.
    id->SetSupportRichText(false);
    auto* idRect = static_cast<RectTransform*>(id->transform());
    // The text ends 130 before the row's right edge. The copy button is centred 60 from that edge
    // and 120 wide, so it takes up 120 and leaves a gap of 10.
    idRect->SetOffsetMax({-130, 0});
    popup->deviceID = id;
    GameObject* copy = ButtonAt("ButtonCopy", idRow, "button_green", "", {1, 0.5f}, {-60, 0}, {120, 60}, [self] {
        if (self) self->OnPressCopyToClipboard();
    });
    KeyLabel(copy->transform(), "POPUP_SETTING_COPY", "Copy", 26, Color::white());

    RectTransform* versionRow = Box("Version", group, {0.5f, 1}, {0, -550}, {500, 44});
    // Hidden as built: the text is handed to the popup, but stays out of sight until the row
    // itself is switched on.
    versionRow->gameObject()->SetActive(false);
    Text* version = Label(versionRow, "", 22, kPopupInk);
    version->SetSupportRichText(false);
    popup->DebugBuildVersion = version;

    GameObject* home = ButtonAt("ButtonHome", group, "button_green", "", {0.5f, 1}, {0, -660}, {300, 100}, [self] {
        if (self) self->OnPressTitle();
    });
    KeyLabel(home->transform(), "POPUP_SETTING_HOME", "Home", 40, Color::white())->SetFontStyle(FontStyle::Bold);
    popup->buttonHome = home;
    // Stands on the very spot of the home button, with the same size. It starts inactive so that
    // one of the two shows; the popup holds both, and code that shows one has to hide the other.
    GameObject* quit = ButtonAt("ButtonQuit", group, "button_red", "", {0.5f, 1}, {0, -660}, {300, 100}, [self] {
        if (self) self->OnPressGameQuit();
    });
    KeyLabel(quit->transform(), "POPUP_SETTING_QUIT", "Quit level", 40, Color::white())->SetFontStyle(FontStyle::Bold);
    quit->SetActive(false);
    popup->buttonQuit = quit;
    return root->gameObject();
}

// A cross-promotion picture of the source, centred at the point; a press opens the promoted game.
// It shows only while a promotion runs.
void PromotionPicture(Transform* parent, QbXPMSource source, Vector2 position) {
    RectTransform* picture = Box("PromotionPicture", parent, {0.5f, 0.5f}, position, {10, 10});
    auto* image = picture->gameObject()->AddComponent<QbCrossPromotionImage>();
    image->Source = source;
    // The component gets its own object as the one to switch, so picture and press area come and
    // go together.
    image->ActiveOrDeactiveGameObject = picture->gameObject();
    image->TargetImage = picture->gameObject()->AddComponent<RawImage>();
    Ref<QbCrossPromotionImage> pressed(image);
    picture->gameObject()->AddComponent<Button>()->onClick.Subscribe([pressed] {
        if (pressed) pressed->OnPressDownloadButton();
    });
}

// The lobby's "More Games": the promoted game's banner, or a word that there is none.
GameObject* BuildMoreGames(Transform* parent) {
    RectTransform* root = PopupRoot("PopupOxbriteCrossPromotion", parent);
    auto* popup = root->gameObject()->AddComponent<Popup>();
    RectTransform* window = Window(root, {600, 460});
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), "POPUP_MORE_GAMES_TITLE", "More Games", 46,
             kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    // Sits at the same point as the banner, which is added later and so drawn over it: without a
    // promotion the words remain readable.
    KeyLabel(Box("Message", window, {0.5f, 0.5f}, {0, 20}, {500, 120}), "POPUP_MORE_GAMES_NONE",
             "No other game to show right now.", 30, kPopupInk);
    PromotionPicture(window, QbXPMSource::Banner, {0, 20});
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, window));
    return root->gameObject();
}

// The quit question; with a promotion it shows the other game and a download button.
template <typename P>
GameObject* BuildQuit(Transform* parent, const std::string& name, bool promotion) {
    // The flag sets only the window's height, 760 or 460; the class P decides whether the
    // promotion block is built. Both have to agree, or the window gets an empty middle or is too
    // low for its contents.
    RectTransform* root = PopupRoot(name, parent);
    auto* popup = root->gameObject()->AddComponent<P>();
    RectTransform* window = Window(root, {600, promotion ? 760.0f : 460.0f});
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), "POPUP_APP_QUIT_TITLE", "Leaving already?", 46,
             kPopupBrown)
        ->SetFontStyle(FontStyle::Bold);
    KeyLabel(Box("Message", window, {0.5f, 1}, {0, -150}, {500, 70}), "POPUP_APP_QUIT_DESC",
             "Do you want to quit the game?", 30, kPopupInk);
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, window));
    Ref<P> self(popup);
    // Compiled only for the promotion class, so the plain quit popup needs no OnPressDownload.
    if constexpr (std::is_same_v<P, PopupAppQuitCrossPromotion>) {
        RectTransform* promo = Box("CrossPromotion", window, {0.5f, 0.5f}, {0, 10}, {480, 300});
        SlicedImage(promo->gameObject(), "panel_dark");
        // The layout's own art, covered by the promoted game's picture once it is there.
        ImageAt("Icon", promo, "icon_promo", {0, 0.5f}, {110, 40}, {150, 150});
        KeyLabel(Box("Text", promo, {1, 0.5f}, {-130, 40}, {240, 110}), "POPUP_APP_QUIT_PROMOTION",
                 "Try our other puzzle game!", 28, Color::white());
        // Added after the icon and text, so it covers them, and before the download button, which
        // stays on top.
        PromotionPicture(promo, QbXPMSource::Popup, {0, 40});
        GameObject* download =
            ButtonAt("ButtonDownload", promo, "button_blue", "", {0.5f, 0}, {0, 48}, {220, 70}, [self] {
                if (self) self->OnPressDownload();
            });
        KeyLabel(download->transform(), "POPUP_APP_QUIT_DOWNLOAD", "Download", 30, Color::white());
    }
    GameObject* ok = ButtonAt("ButtonOK", window, "button_red", "", {0.5f, 0}, {0, 90}, {280, 100}, [self] {
        if (self) self->OnEventOK();
    });
    KeyLabel(ok->transform(), "POPUP_APP_QUIT_OK", "Quit", 40, Color::white())->SetFontStyle(FontStyle::Bold);
    popup->DefaultTweeningButtons.push_back(ok);
    return root->gameObject();
}
}  // namespace

void RegisterSettingsPopups() {
    const std::pair<PopupType, GameObject* (*)(Transform*)> popups[] = {
        {PopupType::PopupSetting, BuildSetting},
        {PopupType::PopupAppQuitCrossPromotion,
         [](Transform* p) { return BuildQuit<PopupAppQuitCrossPromotion>(p, "PopupAppQuitCrossPromotion", true); }},
        {PopupType::PopupAppQuit, [](Transform* p) { return BuildQuit<PopupAppQuit>(p, "PopupAppQuit", false); }},
        {PopupType::PopupOxbriteCrossPromotion, BuildMoreGames},
    };
    // The enum's name serves as the key in both calls. The builders write the root's name as a
    // literal, so renaming an enumerator calls for a change there too if the two are to match.
    for (const auto& [type, build] : popups) {
        const std::string name = EnumName(type);
        TemplateRegistry::Register(name, build);
        RegisterPopupTemplate(type, name);
    }
}

}  // namespace content
