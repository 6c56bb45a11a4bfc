/*
 * Builds the three scenes of the start in code and enters them in the scene registry, along with
 * the level cell as a template. Registering only stores the builders: a scene's objects are made
 * when it is loaded, so registration has to run before the first scene is opened. Each builder
 * creates a root object, puts the scene's component on it, hangs an overlay canvas below it and
 * hands the component the objects it works with through its fields. The first scene also builds
 * the frame objects, which the other two builders leave out.
 */
#include "content/StartScenes.h"

#include <memory>
#include <string>

#include "content/AgeGatePopup.h"
#include "content/EpisodeTemplates.h"
#include "content/FrameObjects.h"
#include "content/GameWiring.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/SplashScreen.h"
#include "screens/PlayScrollSound.h"
#include "screens/SceneFirstLoad.h"
#include "screens/SceneLobby.h"
#include "screens/SceneTitle.h"
#include "screens/UIOptionButton.h"
#include "ui/LevelGridItem.h"
#include "ui/LevelGridView.h"
#include "ui/UIModuleButton.h"

namespace content {
using namespace engine;
using Olmo::UIModule::LevelGridItem;
using Olmo::UIModule::LevelGridView;

namespace {

// In a window, draws the art the next scenes show, a sprite a frame, while the first scenes wait
// (headless nothing is drawn, so nothing is drawn ahead either). The scene's own first frames,
// which draw its own art, are left alone.
class DrawsStartArtAhead : public Component {
public:
    // Makes one DrawNextStartArt call per frame, so the drawing is spread out instead of stalling
    // a single frame. The component switches itself off when headless, or as soon as that call
    // returns false.
    void Update() override {
        if (Engine::Get().headless()) {
            SetEnabled(false);
            return;
        }
        if (framesSeen_ < kFirstFramesLeftAlone) {
            ++framesSeen_;
            return;
        }
        if (!ContentArt::DrawNextStartArt()) SetEnabled(false);
    }

private:
    // Counted per component: FirstLoad and Title each add their own, and each skips two updates
    // and starts drawing on the third.
    static constexpr int kFirstFramesLeftAlone = 2;
    int framesSeen_ = 0;
};
constexpr float kSplashTime = 1.5f;
constexpr float kLogoStartScale = 0.3f;
constexpr float kCell = 140;
constexpr float kCellSpacing = 20;

// Takes no raycasts, so a picture of full size does not catch presses. The image is returned
// because Title and Lobby change its anchors afterwards.
Image* Backdrop(Transform* parent, const std::string& sprite) {
    RectTransform* rt = UiObject("BG", parent);
    Stretch(rt);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(ContentArt::Get(sprite));
    image->SetRaycastTarget(false);
    return image;
}

void BuildFirstLoad() {
    BuildFrameObjects();
    auto* root = GameObject::Create("FirstLoad");
    auto* scene = root->AddComponent<SceneFirstLoad>();
    RectTransform* canvas = OverlayCanvas("SplashCanvas", 0, root->transform());
    Backdrop(canvas, "splash_back");
    ImageAt("Logo", canvas, "title_logo", {0.5f, 0.5f}, {0, 80}, {560, 300});
    RectTransform* made = UiObject("TextMaker", canvas);
    Place(made, {0.5f, 0}, {0, 120}, {600, 60});
    Label(made, "An original puzzle game", 30, Color(0.45f, 0.25f, 0.2f, 1));
    root->AddComponent<DrawsStartArtAhead>();
    auto* splash = root->AddComponent<SplashScreen>();
    splash->_animationTime = kSplashTime;
    // The splash gets the object of the whole canvas, so the backdrop, the logo and the text hang
    // together under what it is given.
    splash->_canvas = canvas->gameObject();
    scene->_splashScreen = splash;
}

void BuildTitle() {
    auto* root = GameObject::Create("Title");
    auto* scene = root->AddComponent<SceneTitle>();
    root->AddComponent<DrawsStartArtAhead>();
    RectTransform* canvas = OverlayCanvas("TitleCanvas", 0, root->transform());
    Image* back = Backdrop(canvas, "title_back");
    // A square of the larger screen side, centred.
    auto* backRect = static_cast<RectTransform*>(back->transform());
    // With both anchors at the centre the picture no longer follows the canvas: its size is now
    // its size delta, which Stretch left at zero. The scene therefore gets the rectangle itself in
    // _bgImage.
    backRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    scene->_bgImage = backRect;
    Image* logo = ImageAt("Logo", canvas, "title_logo", {0.5f, 0.5f}, {0, 160}, {560, 300});
    // The logo of 560 by 300 starts at 0.3 of its size, so it first covers 168 by 90.
    logo->transform()->SetLocalScale({kLogoStartScale, kLogoStartScale, 1});
    scene->_imgLogo = logo;
}

// One level cell: the number (its first text), the marks and the stars.
GameObject* BuildLevelCell(Transform* parent) {
    // The images laid over the tile are switched off as raycast targets, so they do not take
    // presses from the Button on the cell itself. Every mark is left active here and reaches the
    // LevelGridItem through one of its fields.
    RectTransform* cell = UiObject("LevelGridItem", parent);
    Place(cell, {0, 1}, {0, 0}, {kCell, kCell});
    cell->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("level_cell"));
    cell->gameObject()->AddComponent<Button>();
    cell->gameObject()->AddComponent<Olmo::UIModule::UIModuleButton>();
    RectTransform* number = UiObject("TextLevel", cell);
    Place(number, {0.5f, 0.5f}, {0, 8}, {kCell, 70});
    Text* label = Label(number, "1", 52, Color::white());
    label->SetFontStyle(FontStyle::Bold);
    auto* item = cell->gameObject()->AddComponent<LevelGridItem>();
    Image* current = ImageAt("Current", cell, "level_cell_current", {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    current->SetRaycastTarget(false);
    item->Current = current->gameObject();
    // A locked tile is shaded in the tile's own rounded shape.
    RectTransform* locked = UiObject("Disable", cell);
    Stretch(locked);
    auto* shade = locked->gameObject()->AddComponent<Image>();
    shade->SetSprite(ContentArt::Get("level_cell_shade"));
    shade->SetColor(Color(0.15f, 0.1f, 0.25f, 0.45f));
    shade->SetRaycastTarget(false);
    ImageAt("Lock", locked, "icon_lock", {0.5f, 0}, {0, 32}, {44, 44})->SetRaycastTarget(false);
    item->Disable = locked->gameObject();
    Image* clear = ImageAt("Clear", cell, "icon_check", {1, 1}, {-24, -24}, {40, 40});
    clear->SetRaycastTarget(false);
    item->Clear = clear->gameObject();
    RectTransform* stars = UiObject("PanelStar", cell);
    Place(stars, {0.5f, 0}, {0, 24}, {120, 40});
    // The stars sit at x = -36, 0 and 36, the middle one 4 higher. Each is 38 wide on a step of
    // 36, so neighbours overlap by 2. They are named Star1 to Star3 but stored at indices 0 to 2.
    for (int i = 0; i < 3; ++i) {
        Image* star = ImageAt("Star" + std::to_string(i + 1), stars, "star_filled", {0.5f, 0.5f},
                              {(i - 1) * 36.0f, i == 1 ? 4.0f : 0.0f}, {38, 38});
        star->SetRaycastTarget(false);
        item->Stars[static_cast<std::size_t>(i)] = star->gameObject();
    }
    item->PanelStar = stars->gameObject();
    // Hangs on the same top right corner as the check mark, so the two overlap when both are
    // shown.
    Image* reward = ImageAt("RewardBox", cell, "level_reward_box", {1, 1}, {-18, -14}, {56, 56});
    reward->SetRaycastTarget(false);
    item->RewardBox = reward->gameObject();
    return cell->gameObject();
}

// Nests the panel, the scroll view, the clipping viewport and the content, then gives the grid
// pointers to them. The "LevelGridItem" template must be registered by then, as the pattern cell
// is made from it.
std::shared_ptr<LevelGridView> BuildLevelGrid(Transform* canvas) {
    RectTransform* panel = UiObject("GridPanel", canvas);
    Place(panel, {0.5f, 1}, {0, -650}, {680, 880});
    SlicedImage(panel->gameObject(), "panel_dark");
    RectTransform* view = UiObject("ScrollView", panel);
    // The insets leave 680 - 2 * 20 = 640 of the panel's width, while a row of four takes 4 * 140
    // + 3 * 20 = 620. Moved right by 10, a row starting at the view's left edge runs from 30 to
    // 650 in the panel, with 30 free on both sides.
    Stretch(view, 20);
    // Four cells and three gaps fill the view but half a gap: the view sits half a gap right.
    view->SetAnchoredPosition({kCellSpacing / 2, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    view->gameObject()->AddComponent<PlayScrollSound>();
    RectTransform* viewport = UiObject("Viewport", view);
    Stretch(viewport);
    viewport->gameObject()->AddComponent<RectMask2D>();
    scroll->SetViewport(viewport);
    RectTransform* content = UiObject("Content", viewport);
    // The anchors span the top edge of the viewport, so the width follows the viewport while the
    // height starts at zero.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->SetContent(content);
    // The pattern cell is a child of the viewport, not of the content, and is inactive, so it
    // neither shows nor counts among the content's children.
    GameObject* element = TemplateRegistry::Instantiate("LevelGridItem", viewport);
    element->SetActive(false);

    auto grid = std::make_shared<LevelGridView>();
    grid->_scrollRect = scroll;
    grid->_element = element->GetComponent<Olmo::UIModule::ScrollItem>();
    grid->Spacing = {kCellSpacing, kCellSpacing};
    grid->Panel = panel->gameObject();
    return grid;
}

// Makes the icon, its caption and the Button but subscribes nothing: the caller attaches the
// action to the returned object.
GameObject* LobbyButton(Transform* parent, const std::string& name, const std::string& icon, const std::string& text,
                        Vector2 anchor, Vector2 at) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, at, {150, 150});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(ContentArt::Get(icon));
    RectTransform* caption = UiObject("Text", rt);
    Place(caption, {0.5f, 0}, {0, -6}, {200, 44});
    Label(caption, text, 28, Color::white())->SetFontStyle(FontStyle::Bold);
    rt->gameObject()->AddComponent<Button>();
    return rt->gameObject();
}

void BuildLobby() {
    auto* root = GameObject::Create("Lobby");
    auto* scene = root->AddComponent<SceneLobby>();
    RectTransform* canvas = OverlayCanvas("LobbyCanvas", 0, root->transform());
    Image* back = Backdrop(canvas, "lobby_back");
    auto* backRect = static_cast<RectTransform*>(back->transform());
    backRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    scene->BGImage = backRect;
    RectTransform* header = UiObject("Header", canvas);
    Place(header, {0.5f, 1}, {0, -150}, {520, 70});
    Label(header, "Choose a level", 46, Color::white())->SetFontStyle(FontStyle::Bold);
    scene->_grid = BuildLevelGrid(canvas);
    // The handlers hold a Ref and test it before use, so a press does nothing once the scene
    // component is gone.
    Ref<SceneLobby> self(scene);
    // The three buttons stand 120 in from the left, at the middle and 120 in from the right. At
    // the reference width of 720 they are 240 apart, which leaves 40 between captions 200 wide.
    LobbyButton(canvas, "ButtonDailySpin", "icon_spin", "Daily Spin", {0, 0}, {120, 120})
        ->GetComponent<Button>()
        ->onClick.Subscribe([self] {
            if (self) self->OnPressDailySpin();
        });
    GameObject* option = LobbyButton(canvas, "ButtonOption", "icon_gear", "Settings", {0.5f, 0}, {0, 120});
    Ref<UIOptionButton> optionRef(option->AddComponent<UIOptionButton>());
    option->GetComponent<Button>()->onClick.Subscribe([optionRef] {
        if (optionRef) optionRef->OnPressMainButton();
    });
    LobbyButton(canvas, "ButtonPromotion", "icon_promo", "More Games", {1, 0}, {-120, 120})
        ->GetComponent<Button>()
        ->onClick.Subscribe([self] {
            if (self) self->OnPressOxbritePromotion();
        });
    BuildAgeGatePopup(root->transform());
}
}  // namespace

// Has to run before OpenFirstScene, which asks for "FirstLoad" by its name.
void RegisterStartScenes() {
    WireGameLayers();
    TemplateRegistry::Register("LevelGridItem", BuildLevelCell);
    RegisterEpisodeTemplates();
    SceneRegistry::Register("FirstLoad", [](Scene&) { BuildFirstLoad(); });
    SceneRegistry::Register("Title", [](Scene&) { BuildTitle(); });
    SceneRegistry::Register("Lobby", [](Scene&) { BuildLobby(); });
    for (const char* clip : {"LobbyBGM_1", "LobbyBGM_2"}) SoundManager::AddMusicClip(clip);
    // The key is the lobby's registered scene name, and the clips are the two added just above; a
    // renamed scene or clip has to change here too.
    SoundManager::AddConnection("Lobby", {"LobbyBGM_1", "LobbyBGM_2"});
}

void OpenFirstScene() {
    SceneRegistry::LoadScene("FirstLoad");
}

}  // namespace content
