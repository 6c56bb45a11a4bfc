/*
 * Builds the objects that outlive scene changes, under one kept root, and holds the table that
 * ties popup kinds to template names. BuildFrameObjects registers the templates first, then makes
 * the event system and the managers, and last the canvases, whose main components are wired into
 * the scene switcher or the UI manager where these need them. The table is shared by the two
 * registration functions and the PopupList template, which reads it when a list is built and not
 * when it is registered, so a kind added in between still gets in. Popup buttons hold a Ref to
 * their popup and do nothing once it is gone.
 */
#include "content/FrameObjects.h"

#include <filesystem>
#include <map>

#include "content/BannerTemplates.h"
#include "content/CounterLayer.h"
#include "content/GameFlowPopups.h"
#include "content/PopupBuild.h"
#include "content/ResultPopups.h"
#include "content/SettingsPopups.h"
#include "content/ShopPopups.h"
#include "content/SpinWheelPopups.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "frame/SceneControlManager.h"
#include "player/AdNetworkManager.h"
#include "player/IAPManager.h"
#include "player/PlayerDataManager.h"
#include "services/FacebookManager.h"
#include "services/FirebaseHandler.h"
#include "services/LogReporterToParse.h"
#include "services/MNSingular.h"
#include "services/QbCrossPromotion.h"
#include "services/kit/PelloraAnalyticsManagerWrapper.h"
#include "ui/PopupCommon.h"
#include "ui/PopupList.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/UIModalLoading.h"
#include "ui/UIOverlayEffectManager.h"
#include "ui/UISceneLoading.h"

namespace content {
using namespace engine;

namespace {

// The table is a static inside the function, so it exists from the first call on, even when a
// registration runs before main. It holds one name per kind and iterates in enum order, so the
// order of registration does not show in the lists built from it.
std::map<PopupType, std::string>& PopupTemplates() {
    static std::map<PopupType, std::string> templates;
    return templates;
}

// Drawing order of the first scene's canvases, over every scene's own canvases.
constexpr int kPopupOrder = 500;
// The numbers give the stacking: effects play over open popups, the loading overlay covers both,
// and the curtain covers those three. A new canvas has to pick its number with that order in mind.
constexpr int kOverlayEffectOrder = 700;
constexpr int kLoadingOrder = 800;
constexpr int kCurtainOrder = 1000;

Image* FullScreenImage(const std::string& name, Transform* parent, Color color) {
    RectTransform* rt = UiObject(name, parent);
    Stretch(rt);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

UISceneLoading* BuildCurtain() {
    RectTransform* canvas = OverlayCanvas("SceneChangeCurtain", kCurtainOrder);
    auto* curtain = canvas->gameObject()->AddComponent<UISceneLoading>();
    RectTransform* panel = UiObject("PanelColor", canvas);
    Stretch(panel);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    curtain->PanelsGroupChangeEffect.push_back(group);
    curtain->ImageColorFade = FullScreenImage("ImageColorFade", panel, Color::black());
    // Active, so that its creation hides the panels; it shows nothing until a fade-in.
    return curtain;
}

PopupManager* BuildPopupLayer() {
    RectTransform* canvas = OverlayCanvas("PopupCanvas", kPopupOrder);
    auto* manager = canvas->gameObject()->AddComponent<PopupManager>();
    // Both are template names, looked up by text: they have to match the names given to
    // TemplateRegistry in RegisterFrameTemplates and RegisterGameFlowPopups. A rename has to be
    // made on both sides.
    manager->PrefabPopupList = "PopupList";
    manager->PrefabCombinationBG = "PopupCombinationBG";
    manager->popupCanvasScaler = canvas->gameObject()->GetComponent<CanvasScaler>();
    // The whole 720 x 1280 reference stays on the screen whatever its shape: a landscape window
    // scales the popups by its height, a tall one by its width.
    manager->popupCanvasScaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    RectTransform* group = UiObject("PopupGroup", canvas);
    Stretch(group);
    manager->ParentPopupGroup = group;
    Image* backdrop = FullScreenImage("BackBlocking", group, Color(0, 0, 0, 0.6f));
    manager->ObjBackBlocking = backdrop->gameObject();
    auto* trigger = backdrop->gameObject()->AddComponent<EventTrigger>();
    Ref<PopupManager> managerRef(manager);
    trigger->AddListener(EventTriggerType::PointerClick, [managerRef](PointerEventData&) {
        if (managerRef) managerRef->OnPressBlocker();
    });
    manager->EventTriggerBackBlocking = trigger;
    return manager;
}

UIModalLoading* BuildLoadingOverlay() {
    RectTransform* canvas = OverlayCanvas("ModalLoading", kLoadingOrder);
    auto* loading = canvas->gameObject()->AddComponent<UIModalLoading>();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    loading->PanelObject = group;
    // Dim comes before Box because later siblings draw on top; the other way round the box would
    // be darkened too.
    FullScreenImage("Dim", canvas, Color(0, 0, 0, 0.55f));
    RectTransform* box = UiObject("Box", canvas);
    Place(box, {0.5f, 0.5f}, {0, 0}, {360, 140});
    SlicedImage(box->gameObject(), "panel_dark");
    Label(box, "Loading...", 40, Color::white());
    // Switched off last, once the parts are in place; the overlay stays out of sight until its
    // object is activated. BuildFrameObjects keeps a direct pointer to it, so it need not be
    // searched for while inactive.
    canvas->gameObject()->SetActive(false);
    return loading;
}

UIOverlayEffectManager* BuildOverlayEffects() {
    RectTransform* canvas = OverlayCanvas("OverlayEffects", kOverlayEffectOrder);
    auto* effects = canvas->gameObject()->AddComponent<UIOverlayEffectManager>();
    effects->posParent = canvas;
    effects->PrefabEffectRibbonFireworks = "EffectRibbonFireworks";
    return effects;
}

// Fonts of the machine that cover Japanese, Chinese and Korean, when it has any.
void FindScriptFonts(LocalizingStringManager* strings) {
    // The order is the preference: for a script, the first font that exists and loads wins, and
    // later ones leave the slot alone.
    const char* candidates[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
        "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf",
    };
    for (const char* path : candidates) {
        // With an error code, exists reports a failed lookup as false instead of throwing, so an
        // unreadable path is skipped like an absent one.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        const std::string name = std::filesystem::path(path).stem().string();
        // The file's stem is the font's registered name. The two Noto paths share the stem
        // NotoSansCJK-Regular, so when both exist the second finds the name taken and is not
        // loaded again.
        if (!Font::IsRegistered(name) && !Font::RegisterFontFile(name, path)) continue;
        auto font = Font::Find(name);
        const bool korean = name.find("Nanum") != std::string::npos || name.find("Un") == 0;
        const bool cjk = name.find("CJK") != std::string::npos;
        // A CJK font fills both slots, a Korean one just FontKorean and the rest just
        // FontJapanese. With ipag.ttf and NanumGothic.ttf present and none of the others, ipag
        // goes to FontJapanese and NanumGothic to FontKorean. If no file is found, both stay as
        // they were.
        if ((!korean || cjk) && !strings->FontJapanese) strings->FontJapanese = font;
        if ((korean || cjk) && !strings->FontKorean) strings->FontKorean = font;
    }
}

// The message window every message popup shares: a panel with a title and a message.
struct MessageWindow {
    RectTransform* window = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
};

// Both texts start empty: the common popups receive them as fields, the connection notice sets
// them itself. The lower part of the window is left free for the buttons, which AddWindowButton
// measures from the bottom edge.
MessageWindow BuildMessageWindow(RectTransform* root) {
    MessageWindow built;
    built.window = UiObject("Window", root);
    Place(built.window, {0.5f, 0.5f}, {0, 0}, {600, 460});
    SlicedImage(built.window->gameObject(), "panel");
    RectTransform* title = UiObject("Title", built.window);
    Place(title, {0.5f, 1}, {0, -60}, {520, 70});
    built.title = Label(title, "", 44, Color(0.36f, 0.2f, 0.12f, 1));
    built.title->SetFontStyle(FontStyle::Bold);
    RectTransform* message = UiObject("Message", built.window);
    Place(message, {0.5f, 0.5f}, {0, 20}, {520, 180});
    built.message = Label(message, "", 32, Color(0.3f, 0.22f, 0.18f, 1));
    return built;
}

// A button of the window that runs an outcome of its popup while the popup lives.
Text* AddWindowButton(Popup* popup, RectTransform* window, const std::string& name, const std::string& sprite,
                      const std::string& text, Vector2 at, std::function<void(Popup*)> action) {
    Ref<Popup> self(popup);
    RectTransform* rt = UiObject(name, window);
    Place(rt, {0.5f, 0}, at, {220, 90});
    SlicedImage(rt->gameObject(), sprite);
    Text* label = Label(rt, text, 36, Color::white());
    // The action is captured by value, as the parameter is gone when the press comes. It receives
    // the popup from the tested Ref, so callers can pass lambdas that capture nothing.
    rt->gameObject()->AddComponent<Button>()->onClick.Subscribe([self, action] {
        if (self) action(self.get());
    });
    popup->DefaultTweeningButtons.push_back(rt->gameObject());
    return label;
}

GameObject* BuildCommonPopup(Transform* parent, PopupType type, bool withNoButton) {
    RectTransform* root = UiObject("PopupCommon", parent);
    Stretch(root);
    GameObject* go = root->gameObject();
    PopupCommon* popup = nullptr;
    // The kind picks the subclass; the window built below is the same for the three. A kind not
    // named here becomes an alarm, so popup is set on each path.
    switch (type) {
        case PopupType::PopupCommonYesNo:
            popup = go->AddComponent<PopupCommonYesNo>();
            break;
        case PopupType::PopupCommonInfo:
            popup = go->AddComponent<PopupCommonInfo>();
            break;
        default:
            popup = go->AddComponent<PopupCommonAlarm>();
            break;
    }
    const MessageWindow built = BuildMessageWindow(root);
    popup->TextTitle = built.title;
    popup->TextMessage = built.message;
    auto ok = [](Popup* p) { p->OnEventOK(); };
    if (withNoButton) {
        // The two buttons stand 250 apart at 220 wide, which leaves 30 between them. TextButton
        // takes the label of the OK button, so a text set through it replaces Yes and leaves No as
        // it is.
        popup->TextButton = AddWindowButton(popup, built.window, "ButtonOK", "button_green", "Yes", {-125, 80}, ok);
        AddWindowButton(popup, built.window, "ButtonNo", "button_red", "No", {125, 80},
                        [](Popup* p) { p->OnEventNegative(); });
    } else {
        popup->TextButton = AddWindowButton(popup, built.window, "ButtonOK", "button_green", "OK", {0, 80}, ok);
    }
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, built.window));
    return go;
}

// The connection-lost notice: a template with no popup class of its own; OK and close both close it.
GameObject* BuildConnectionLostPopup(Transform* parent) {
    RectTransform* root = UiObject("PopupConnectionLost", parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<Popup>();
    const MessageWindow built = BuildMessageWindow(root);
    built.title->SetText("Connection lost");
    built.message->SetText("Check your network connection and try again.");
    AddWindowButton(popup, built.window, "ButtonOK", "button_green", "OK", {0, 80},
                    [](Popup* p) { p->OnEventClose(); });
    popup->CloseTweeningButtons.push_back(PopupCloseButton(popup, built.window));
    return root->gameObject();
}

}  // namespace

void RegisterPopupTemplate(PopupType type, const std::string& templateName) {
    PopupTemplates()[type] = templateName;
}

// try_emplace leaves an existing entry untouched, while RegisterPopupTemplate overwrites it. A
// default therefore yields to a name registered before it and is replaced by one registered after
// it.
void RegisterDefaultPopupTemplate(PopupType type, const std::string& templateName) {
    PopupTemplates().try_emplace(type, templateName);
}

void RegisterFrameTemplates() {
    RegisterShopPopupTemplates();
    RegisterResultPopupTemplates();
    TemplateRegistry::Register("PopupList", [](Transform* parent) {
        auto* go = GameObject::Create("PopupList", parent);
        auto* list = go->AddComponent<PopupList>();
        // The two lists are parallel: the name at an index belongs to the kind at the same index,
        // so they have to grow together.
        for (const auto& [type, name] : PopupTemplates()) {
            list->listPopupType.push_back(type);
            list->listPopupObject.push_back(name);
        }
        return go;
    });
    const std::pair<PopupType, const char*> common[] = {{PopupType::PopupCommonYesNo, "PopupCommonYesNo"},
                                                        {PopupType::PopupCommonInfo, "PopupCommonInfo"},
                                                        {PopupType::PopupCommonAlarm, "PopupCommonAlarm"}};
    for (const auto& [type, name] : common) {
        // Copied to a plain variable because a lambda cannot capture a structured binding before
        // C++20. The builder also runs after this loop is over and needs its own value.
        const PopupType kind = type;
        TemplateRegistry::Register(name, [kind](Transform* parent) {
            return BuildCommonPopup(parent, kind, kind == PopupType::PopupCommonYesNo);
        });
        RegisterPopupTemplate(type, name);
    }
    TemplateRegistry::Register("PopupConnectionLost",
                               [](Transform* parent) { return BuildConnectionLostPopup(parent); });
    RegisterPopupTemplate(PopupType::PopupConnectionLost, "PopupConnectionLost");
    RegisterGameFlowPopups();
    RegisterSettingsPopups();
    RegisterSpinWheelPopups();
    RegisterFlyInTemplates();
    TemplateRegistry::Register("EffectRibbonFireworks", [](Transform* parent) {
        auto* go = GameObject::Create("EffectRibbonFireworks", parent);
        auto* particles = go->AddComponent<ParticleSystem>();
        particles->SetSimulationSpace(ParticleSystem::SimulationSpace::Local);
        particles->SetDuration(3.2f);
        particles->SetLoop(false);
        particles->SetStartLifetime({1.2f, 2.4f});
        particles->SetStartSpeed({300, 700});
        particles->SetStartSize({14, 28});
        particles->SetStartRotation({0, 360});
        particles->SetStartColor({Color(1, 0.3f, 0.45f, 1), Color(0.3f, 0.8f, 1, 1)});
        particles->SetGravityModifier(250);
        particles->SetShapeType(ParticleSystem::ShapeType::Circle);
        // The rate is zero, so the particles come from the bursts alone: 60 at the start, then 40
        // at 0.6 and 40 at 1.2 seconds, 140 in total. The last ones can live until 1.2 + 2.4 = 3.6
        // seconds, beyond the duration of 3.2, so removing the object at 3.2 would cut them off.
        particles->SetRateOverTime(0);
        particles->SetBursts({{0, 60}, {0.6f, 40}, {1.2f, 40}});
        return go;
    });
}

void BuildFrameObjects() {
    RegisterFrameTemplates();
    auto* root = GameObject::Create("AppFrame");
    // One call is enough, since what is made below is created under this root or moved there. An
    // object left outside it would go with its scene.
    Object::DontDestroyOnLoad(root);
    auto* events = GameObject::Create("EventSystem", root->transform());
    events->AddComponent<EventSystem>();

    auto* managers = GameObject::Create("Managers", root->transform());
    auto* strings = managers->AddComponent<LocalizingStringManager>();
    FindScriptFonts(strings);
    auto* switcher = managers->AddComponent<SceneControlManager>();
    auto* ui = managers->AddComponent<UIManager>();
    ui->SpriteRewardItemType = RewardItemSprites();
    managers->AddComponent<PlayerDataManager>();
    managers->AddComponent<IAPManager>();
    managers->AddComponent<AdNetworkManager>();
    managers->AddComponent<FacebookManager>();
    // The promotion is asked at start, so that its pictures are there when a popup shows them.
    managers->AddComponent<QbCrossPromotion>();
    managers->AddComponent<FirebaseHandler>();
    managers->AddComponent<MNSingular>();
    // The crash reporter and the service kit's analytics start with the frame (both stay idle
    // while their settings leave the backend empty).
    managers->AddComponent<LogReporterToParse>();
    managers->AddComponent<Analytics::PelloraAnalyticsManagerWrapper>();

    UISceneLoading* curtain = BuildCurtain();
    // BuildCurtain gives its canvas no parent, so it is moved under the kept root here, as are the
    // other canvases below. The false keeps the local values instead of recalculating them to hold
    // the world position.
    curtain->transform()->SetParent(root->transform(), false);
    switcher->sceneChangeLoading = curtain;
    BuildPopupLayer()->transform()->SetParent(root->transform(), false);
    UIModalLoading* loading = BuildLoadingOverlay();
    loading->transform()->SetParent(root->transform(), false);
    ui->modalLoading = loading;
    BuildOverlayEffects()->transform()->SetParent(root->transform(), false);
    BuildBannerLayer(root->transform());
    BuildCounterLayer(ui, root->transform());
}

}  // namespace content
