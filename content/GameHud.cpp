/*
 * Builds the in-game screen in code: the panel's canvas with its plates, goals row, booster bar
 * and buttons, and the templates of the goal widget, the booster button and the effects.
 * BuildGamePanel puts the tree together and stores the parts in fields of the panel or of its
 * portrait layout, which work with them afterwards. Widgets that are created later are known by
 * template name, so RegisterHudTemplates has to run before one is asked for. The in-game and the
 * pre-level booster buttons share one body and differ in the component and the press added to it.
 * Effects outside the canvas go on the effect camera's layer, canvas parts on the UI layer.
 */
#include "content/GameHud.h"

#include <string>
#include <utility>

#include "content/EffectParts.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingText.h"
#include "play/ButtonBooster.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUIBoosterUsingGuide.h"
#include "play/InGameUICollectBlock.h"
#include "play/InGameUIOrientationPortrait.h"
#include "play/PreBooster.h"
#include "screens/UIOptionButton.h"
#include "ui/Gradient.h"
#include "ui/UIManager.h"

namespace content {
using namespace engine;

namespace {

constexpr int kUiLayer = 5;
const Color kCream(1.0f, 0.97f, 0.88f, 1);
const Color kGold(1.0f, 0.84f, 0.3f, 1);

// A dark plate with a small caption at its top.
RectTransform* Plate(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, anchor, at, size);
    SlicedImage(rt->gameObject(), "panel_dark");
    return rt;
}

Slider* StarGauge(Transform* parent, int i, GameObject*& fullStar) {
    // The gauges stand at -88, -14 and 60 from the middle of the plate: 74 apart at 64 wide, which
    // leaves 10 between them.
    RectTransform* rt = Box("StarGauge" + std::to_string(i + 1), parent, {0.5f, 0}, {-88.0f + 74.0f * i, 30}, {64, 26});
    SlicedImage(rt->gameObject(), "gauge_back");
    RectTransform* area = UiObject("FillArea", rt);
    Stretch(area, 3);
    RectTransform* fill = UiObject("Fill", area);
    Stretch(fill);
    SlicedImage(fill->gameObject(), "gauge_fill");
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    // The slider sizes the fill inside FillArea, which is inset by 3 so that the edge of the back
    // stays visible. The gauge is a display, so input is turned off.
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    ImageAt("Star", rt, "star_empty", {1, 0.5f}, {0, 2}, {40, 40});
    // Drawn after the empty star at the same spot and slightly larger, 46 against 40, so it covers
    // it when shown. It goes back through the reference parameter, since the return value is the
    // slider.
    fullStar = ImageAt("FullStar", rt, "star_filled", {1, 0.5f}, {0, 2}, {46, 46})->gameObject();
    return slider;
}

GameObject* CollectWidget(Transform* parent) {
    RectTransform* root = UiObject("InGameCollectBlock", parent);
    // The rows that hold this widget do not control the size of their children, so the widget has
    // to bring its own.
    root->SetSizeDelta({130, 120});
    auto* widget = root->gameObject()->AddComponent<InGameUICollectBlock>();
    RectTransform* holder = Box("Icon", root, {0.5f, 0.5f}, {0, 12}, {80, 80});
    // The icon is laid out at 128 and the holder shrinks it to 128 x 0.62, about 79 units, which
    // leaves the scale of the image itself at one.
    holder->SetLocalScale({0.62f, 0.62f, 1});
    RectTransform* iconRt = UiObject("Image", holder);
    Place(iconRt, {0.5f, 0.5f}, {0, 0}, {128, 128});
    widget->ImageTarget = iconRt->gameObject()->AddComponent<Image>();
    RectTransform* count = Box("Count", root, {0.5f, 0}, {0, 14}, {120, 56});
    widget->TextTargetCount = Label(count, "0", 34, Color::white());
    widget->TextTargetCount->SetFontStyle(FontStyle::Bold);
    widget->ObjCheck = ImageAt("Check", root, "icon_check", {0.5f, 0}, {0, 20}, {44, 44})->gameObject();
    // Shown only once a count says the goal is met.
    widget->ObjCheck->SetActive(false);
    return root->gameObject();
}

// A row filling its parent (inset) that centres its children at their own sizes.
RectTransform* CentredRow(const std::string& name, Transform* parent, float inset, float spacing) {
    RectTransform* row = UiObject(name, parent);
    Stretch(row, inset);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // Without size control the children keep the size they were built with, and without forced
    // expansion they stay together in the middle instead of being spread over the row's width.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(spacing);
    return row;
}

// A text object of the given size: the badges' counts and prices.
Text* BadgeText(Transform* parent, Vector2 at, Vector2 size, const std::string& text, int fontSize, Color color) {
    RectTransform* rt = Box("Text", parent, {0.5f, 0.5f}, at, size);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A round badge with a small bold label.
RectTransform* Badge(const std::string& name, Transform* parent, const std::string& sprite, Vector2 at,
                     const std::string& text) {
    RectTransform* badge = Box(name, parent, {0.5f, 0.5f}, at, {40, 40});
    ImageAt("ImageYellow", badge, sprite, {0.5f, 0.5f}, {0, 0}, {40, 40});
    BadgeText(badge, {0, 0}, {40, 40}, text, 24, Color(0.25f, 0.14f, 0.05f, 1));
    return badge;
}

// One in-game booster button: the plate, the icon, the count, buy and price badges, the selection
// highlight and the holder of the fail mark; its press goes to the booster it receives.
// The parts the in-game and the pre-level booster buttons share; the press is the caller's.
RectTransform* BoosterButtonBody(const std::string& name, Transform* parent) {
    // The parts are not handed to the booster components, so the child names and the nesting are
    // what is left to tell them apart. Check the booster code before renaming or moving one.
    RectTransform* root = UiObject(name, parent);
    root->SetSizeDelta({88, 88});
    root->gameObject()->SetLayer(kUiLayer);
    Image* plate = SlicedImage(root->gameObject(), "booster_plate");
    root->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(plate);
    RectTransform* glow =
        ImageAt("Eff_Item_use", root, "booster_highlight", {0.5f, 0.5f}, {0, 0}, {150, 150})->rectTransform();
    ImageAt("Check", glow, "icon_check", {0.5f, 0.5f}, {26, -26}, {36, 36});
    // The check is a child of the glow, so hiding the glow hides both marks of the selection at
    // once.
    glow->gameObject()->SetActive(false);
    ImageAt("bg", root, "icon_hammer", {0.5f, 0.5f}, {0, 0}, {70, 70});
    RectTransform* item = UiObject("Item", root);
    Place(item, {0.5f, 0.5f}, {0, 0}, {96, 96});
    Image* icon = item->gameObject()->AddComponent<Image>();
    icon->SetRaycastTarget(false);
    // The icons are drawn at half the bar's resolution: their native size here is twice their texels.
    icon->SetPixelsPerUnitMultiplier(0.5f);
    Badge("Button_number", root, "badge_count", {30, -21}, "0");
    Badge("Button_buy", root, "badge_buy", {30, 24}, "")->gameObject()->SetActive(false);
    // Two price plates with the same look and place are made under different names. Both start
    // hidden, and showing both at once would stack them.
    for (const char* price : {"Button_buy_bg", "PriceSetForPreBooster"}) {
        RectTransform* badge = Box(price, root, {0.5f, 0}, {0, 4}, {84, 30});
        SlicedImage(badge->gameObject(), "panel_dark");
        ImageAt("Coin", badge, "icon_coin", {0, 0.5f}, {14, 0}, {26, 26});
        BadgeText(badge, {10, 0}, {60, 30}, "3", 22, kGold);
        badge->gameObject()->SetActive(false);
    }
    UiObject("Eff_Itemuse_fail", root)->gameObject()->SetActive(false);
    return root;
}

GameObject* BoosterButton(Transform* parent) {
    RectTransform* root = BoosterButtonBody("ButtonBooster", parent);
    Ref<ButtonBooster> self(root->gameObject()->AddComponent<ButtonBooster>());
    root->GetComponent<engine::Button>()->onClick.Subscribe([self] {
        if (self) self->UseBoosterInterface();
    });
    return root->gameObject();
}

// An effect object on the effect camera's layer with a glow that swells and fades.
GameObject* GlowingEffect(const char* name, Transform* parent, Vector3 from, Vector3 to, Color tint, float length) {
    auto* root = GameObject::Create(name, parent);
    root->SetLayer(kEffectCameraLayer);
    auto* glow = GameObject::Create("Glow", root->transform());
    glow->SetLayer(kEffectCameraLayer);
    EffectSprite(glow, "glow", 85);
    Flash(glow, from, to, tint, length);
    return root;
}

std::vector<std::string>& EffectNames() {
    static std::vector<std::string> names;
    return names;
}

void RegisterEffect(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    EffectNames().push_back(name);
}

// The booster bar above the bottom buttons, and the guide over the screen while a booster is aimed.
void BuildBoosterBar(RectTransform* layoutRt, InGameUIOrientationPortrait* layout) {
    // The guide is created before the bar, so the bar is the later sibling and stays above the
    // dimmed screen while a booster is aimed.
    RectTransform* guideRt = UiObject("ItemGuide_top", layoutRt);
    Stretch(guideRt);
    auto* guide = guideRt->gameObject()->AddComponent<InGameUIBoosterUsingGuide>();
    RectTransform* dim = UiObject("BG", guideRt);
    Stretch(dim);
    dim->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("guide_dim"));
    guide->bg = dim->gameObject();
    // The shadow uses the same picture as the icon, made first so that it lies under it, shifted
    // by 6 right and 6 down and tinted black at 0.45.
    guide->boosterIconShadow = ImageAt("IconShadow", guideRt, "icon_hammer", {0.5f, 0}, {6, 374}, {96, 96});
    guide->boosterIconShadow->SetColor(Color(0, 0, 0, 0.45f));
    guide->boosterIcon = ImageAt("Icon", guideRt, "icon_hammer", {0.5f, 0}, {0, 380}, {96, 96});
    RectTransform* plate = Plate("TextPlate", guideRt, {0.5f, 0}, {0, 290}, {600, 76});
    guide->textGuide = Label(plate, "", 30, kCream);
    guide->textGuide->SetFontStyle(FontStyle::Bold);
    RectTransform* ring = ImageAt("Circle", guideRt, "guide_ring", {0.5f, 0.5f}, {0, 0}, {150, 150})->rectTransform();
    ring->gameObject()->SetActive(false);
    guide->circle = ring->gameObject();
    // By booster kind: hammer, candy pack, shuffle, the line bombs, the three pre-level boosters.
    const char* icons[] = {"icon_hammer", "icon_candy_pack", "icon_shuffle",   "icon_hbomb",
                           "icon_vbomb",  "icon_plus_move",  "icon_line_pair", "icon_bomb_pair"};
    // The array's own size drives the loop, so SpriteBoosterIcon must not grow beyond the eight
    // names above without a new one here. The index is the booster kind.
    for (std::size_t i = 0; i < guide->SpriteBoosterIcon.size(); ++i)
        guide->SpriteBoosterIcon[i] = ContentArt::Get(icons[i]);
    // Hiding this object hides the whole guide; the ring has a switch of its own and stays off
    // when the guide comes on.
    guideRt->gameObject()->SetActive(false);

    RectTransform* bar = UiObject("BoosterBar", layoutRt);
    Place(bar, {1, 0}, {-320, 196}, {560, 120});
    layout->TweenValueBoosterButton = bar;
    // The buttons stand at 1.2 times their size: the spacing keeps them apart.
    RectTransform* row = CentredRow("Buttons", bar, 0, 26);
    row->gameObject()->SetLayer(kUiLayer);
    // Booster buttons laid out at 88 with a spacing of 26 have their centres 114 apart. At 1.2
    // times their size they are 105.6 wide, which leaves 8.4 between them.
    layout->boosterRoot = row;
}

}  // namespace

void RegisterHudTemplates() {
    TemplateRegistry::Register("InGameCollectBlock", CollectWidget);
    TemplateRegistry::Register("ButtonBooster", BoosterButton);
    // The booster effects on the board: the fail mark, the hammer's blow and the candy pack's burst.
    // Their icons are UI art (100 texels per unit), scaled up to the board's units.
    TemplateRegistry::Register("Eff_Itemuse_fail", [](Transform* p) {
        auto* root = GameObject::Create("Eff_Itemuse_fail", p);
        root->SetLayer(kEffectCameraLayer);
        auto* body = GameObject::Create("Body", root->transform());
        body->SetLayer(kEffectCameraLayer);
        EffectSprite(body, "booster_fail", 90)->transform()->SetLocalScale({60, 60, 1});
        // The mark starts at 60 and lands at 45. OutBack runs a little past its target, so the
        // mark shrinks below 45 before it settles.
        TransformTweens::DOScale(body->transform(), 45.0f, 0.5f)->SetEase(Ease::OutBack);
        return root;
    });
    TemplateRegistry::Register("Eff_item_hammer", [](Transform* p) {
        auto* root =
            GlowingEffect("Eff_item_hammer", p, {0.4f, 0.4f, 1}, {1.6f, 1.6f, 1}, Color(1, 0.95f, 0.7f, 1), 0.9f);
        auto* body = GameObject::Create("Hammer", root->transform());
        body->SetLayer(kEffectCameraLayer);
        EffectSprite(body, "icon_hammer", 90)->transform()->SetLocalScale({80, 80, 1});
        body->transform()->SetLocalPosition({30, 40, 0});
        body->transform()->SetLocalEulerAngles({0, 0, -35});
        // InBack first pulls the hammer a little further back from -35 degrees, then swings it
        // through 75 degrees to 40. The blow ends at 0.45 seconds, half of the glow's 0.9.
        TransformTweens::DOLocalRotate(body->transform(), 40, 0.45f)->SetEase(Ease::InBack);
        Burst(root, kGold, 12, {120, 260}, {8, 16}, 0.6f);
        return root;
    });
    TemplateRegistry::Register("Eff_item_candypack_bomb", [](Transform* p) {
        auto* root = GlowingEffect("Eff_item_candypack_bomb", p, {0.6f, 0.6f, 1}, {3.5f, 3.5f, 1},
                                   Color(1, 0.8f, 0.9f, 1), 2.3f);
        auto* body = GameObject::Create("Pack", root->transform());
        body->SetLayer(kEffectCameraLayer);
        EffectSprite(body, "icon_candy_pack", 90)->transform()->SetLocalScale({40, 40, 1});
        // The pack swells from 40 to 150 in 2.2 seconds; the glow gets 2.3, so it does not end
        // before the pack has its full size.
        TransformTweens::DOScale(body->transform(), 150.0f, 2.2f)->SetEase(Ease::OutBack);
        Burst(root, Color(1, 0.5f, 0.75f, 1), 24, {120, 360}, {10, 20}, 1.0f);
        return root;
    });
    // This function can run more than once, as HudEffectTemplateNames calls it on each request.
    // RegisterEffect appends to the list, so a second pass would double the names; a filled list
    // means that the effects are registered. The templates above this line are simply registered
    // again.
    if (!EffectNames().empty()) return;
    // The bought moves: the moves icon flying to the panel.
    RegisterEffect("Eff_Success_Buy_Move", [](Transform* p) {
        auto* root = GameObject::Create("Eff_Success_Buy_Move", p);
        root->SetLayer(kEffectCameraLayer);
        auto* body = GameObject::Create("Body", root->transform());
        body->SetLayer(kEffectCameraLayer);
        EffectSprite(body, "icon_moves", 60)->transform()->SetLocalScale({1.4f, 1.4f, 1});
        return root;
    });
    RegisterEffect("Eff_move_booster", [](Transform* p) {
        auto* root = GameObject::Create("Eff_move_booster", p);
        root->SetLayer(kEffectCameraLayer);
        Flash(root, {0.4f, 0.4f, 1}, {2.2f, 2.2f, 1}, Color(1, 0.95f, 0.6f, 1), 0.5f);
        Burst(root, kGold, 14, {80, 220}, {8, 16}, 0.5f);
        return root;
    });
    // The burst on a goal's icon each time its count goes down: a glow that swells and fades behind
    // a ring of light, drawn by the panel's canvas over the icon it is put on.
    RegisterEffect("Eff_Collect_Obastacle", [](Transform* p) {
        RectTransform* root = UiObject("Eff_Collect_Obastacle", p);
        root->SetSizeDelta({160, 160});
        root->gameObject()->SetLayer(kUiLayer);
        const std::pair<const char*, Color> parts[] = {{"gain_glow", Color(1, 0.93f, 0.55f, 1)},
                                                       {"ring", Color(1, 1, 1, 0.9f)}};
        for (const auto& [sprite, tint] : parts) {
            RectTransform* part = UiObject(sprite, root);
            Stretch(part);
            part->gameObject()->SetLayer(kUiLayer);
            auto* image = part->gameObject()->AddComponent<Image>();
            image->SetSprite(ContentArt::Get(sprite));
            image->SetRaycastTarget(false);
            const bool ring = std::string(sprite) == "ring";
            // On the root's 160 units the ring grows from 64 to 240 in 0.45 seconds and the glow
            // from 96 to 288 in 0.7, so the glow is still fading when the ring is done.
            Flash(part->gameObject(), ring ? Vector3{0.4f, 0.4f, 1} : Vector3{0.6f, 0.6f, 1},
                  ring ? Vector3{1.5f, 1.5f, 1} : Vector3{1.8f, 1.8f, 1}, tint, ring ? 0.45f : 0.7f);
        }
        return root->gameObject();
    });
    RegisterEffect("Eff_text_add_stuffs", [](Transform* p) {
        auto* root = GameObject::Create("Eff_text_add_stuffs", p);
        root->SetLayer(kEffectCameraLayer);
        auto* text = GameObject::Create("Text", root->transform());
        text->SetLayer(kEffectCameraLayer);
        auto* label = text->AddComponent<TextMesh>();
        label->SetText("+1");
        label->SetFontSize(56);
        label->SetCharacterSize(10);
        label->SetFontStyle(FontStyle::Bold);
        label->SetAnchor(TextAnchor::MiddleCenter);
        label->SetAlignment(TextAlignment::Center);
        label->SetColor(kGold);
        label->SetSortingLayerName(kEffectSortingLayer);
        label->SetSortingOrder(80);
        return root;
    });
}

const std::vector<std::string>& HudEffectTemplateNames() {
    // Registering first makes the list complete even when the HUD has not been set up yet. The
    // result refers to the static list, so it stays valid after the call.
    RegisterHudTemplates();
    return EffectNames();
}

GameObject* BuildPreBoosterButton(Transform* parent, Booster::BoosterType type) {
    RectTransform* root = BoosterButtonBody("PreBooster", parent);
    auto* booster = root->gameObject()->AddComponent<PreBooster>();
    booster->boosterType = type;
    const ServerItemIndex item = type == Booster::BoosterType::PreHBomb        ? ServerItemIndex::PreBoosterHBomb
                                 : type == Booster::BoosterType::PreSimpleBomb ? ServerItemIndex::PreBoosterSimpleBomb
                                                                               : ServerItemIndex::PreBoosterPlusMove;
    // Caching has to come first: itemImage and bgImage are read below, and nothing in this
    // function has set them.
    booster->Caching();
    // Without a sprite the button keeps the picture of the shared body. Otherwise the order
    // counts, as SetNativeSize takes its size from the sprite just set. If itemImage is the body's
    // Item, whose multiplier doubles the native size, 100 texels become 200 units and the scale of
    // 0.425 shows them at 85.
    if (auto sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(item); sprite && booster->itemImage) {
        booster->itemImage->SetSprite(std::move(sprite));
        booster->itemImage->SetNativeSize();
        booster->itemImage->transform()->SetLocalScale({0.425f, 0.425f, 0.425f});
        booster->bgImage->SetEnabled(false);
    }
    Ref<PreBooster> self(booster);
    root->GetComponent<engine::Button>()->onClick.Subscribe([self] {
        if (self) self->UseBooster(false);
    });
    return root->gameObject();
}

// Siblings draw in the order they are made: the mask, the plain background, the portrait layout,
// the advert button and, on top, the skip catcher. Moving a block of this function changes what
// covers what.
CPanelGameUI* BuildGamePanel(Transform* parent, Camera* hudCamera) {
    auto* root = GameObject::Create<RectTransform>("CPanelGameUI", parent);
    root->SetLayer(kUiLayer);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(hudCamera);
    // The canvas is drawn by hudCamera, 10 units in front of it, so this distance has to lie
    // between the camera's clipping planes.
    canvas->SetPlaneDistance(10);
    root->AddComponent<CanvasScaler>();
    auto* panel = root->AddComponent<CPanelGameUI>();
    Transform* r = root->transform();

    // The board mask: the background again, drawn only outside the board's opening.
    RectTransform* maskRt = UiObject("BGMask", r);
    Stretch(maskRt);
    panel->ObjBGMask = maskRt->gameObject();
    panel->ImageBGMask = maskRt->gameObject()->AddComponent<Image>();
    // The mask image sets the shape in which GameMaskBG shows, but is not drawn itself.
    maskRt->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform* maskBg = UiObject("GameMaskBG", maskRt);
    Stretch(maskBg);
    panel->ImageGameMaskBG = maskBg->gameObject()->AddComponent<Image>();
    // The masked background starts as an inactive object, while the plain one below stays active
    // with its image disabled. Bringing them in therefore takes different calls: SetActive here,
    // SetEnabled there.
    maskRt->gameObject()->SetActive(false);
    RectTransform* bg = UiObject("GameBG", r);
    Stretch(bg);
    panel->ImageGameBG = bg->gameObject()->AddComponent<Image>();
    panel->ImageGameBG->SetSprite(ContentArt::Get("board_back"));
    panel->ImageGameBG->SetEnabled(false);
    panel->BGCanvasScaler = root->GetComponent<CanvasScaler>();
    // Both backgrounds hang on the one canvas, so the two fields point to the same scaler, and a
    // change through either one rescales the whole panel.
    panel->BGMaskCanvasScaler = panel->BGCanvasScaler;

    RectTransform* layoutRt = UiObject("Portrait", r);
    Stretch(layoutRt);
    auto* layout = layoutRt->gameObject()->AddComponent<InGameUIOrientationPortrait>();
    panel->varPortrait = layout;
    layout->PrefabCollect = "InGameCollectBlock";

    RectTransform* level = Plate("LevelInfo", layoutRt, {0, 1}, {110, -62}, {180, 76});
    layout->TweenValueLevelInfo = level;
    layout->TextLevel = Label(level, "Lv. 1", 38, kCream);
    layout->TextLevel->SetFontStyle(FontStyle::Bold);

    RectTransform* moves = Plate("MoveInfo", layoutRt, {0.5f, 1}, {0, -104}, {190, 180});
    layout->TweenValueMoveInfo = moves;
    KeyLabel(Box("Caption", moves, {0.5f, 1}, {0, -30}, {180, 50}), "INGAME_MOVES", "Moves", 30, kCream);
    RectTransform* moveCount = Box("Count", moves, {0.5f, 0.5f}, {0, -18}, {180, 100});
    layout->TextMoveCount = Label(moveCount, "0", 80, Color::white());
    layout->TextMoveCount->SetFontStyle(FontStyle::Bold);
    layout->TextMoveCount->gameObject()->AddComponent<::Gradient>();
    layout->throwingTarget = moveCount->gameObject();

    RectTransform* score = Plate("ScoreInfo", layoutRt, {1, 1}, {-142, -96}, {260, 164});
    layout->TweenValueScoreInfo = score;
    KeyLabel(Box("Caption", score, {0.5f, 1}, {0, -28}, {240, 50}), "INGAME_SCORE", "Score", 28, kCream);
    layout->TextScore = Label(Box("Score", score, {0.5f, 0.5f}, {0, 8}, {240, 60}), "0", 44, Color::white());
    layout->TextScore->SetFontStyle(FontStyle::Bold);
    for (int i = 0; i < 3; ++i) {
        GameObject* full = nullptr;
        layout->starGauges[static_cast<std::size_t>(i)] = StarGauge(score, i, full);
        layout->FullStarEffects[static_cast<std::size_t>(i)] = full;
    }

    RectTransform* goals = Plate("CollectInfo", layoutRt, {0.5f, 1}, {0, -258}, {560, 112});
    layout->TweenValueCollectInfo = goals;
    RectTransform* row = CentredRow("Goals", goals, 6, 4);
    // The inset of 6 leaves 548 of the plate's 560. Four goal widgets of 130 with a spacing of 4
    // take 532; a fifth would not fit.
    layout->ObjCollectParent = row->gameObject();

    // The board's space, centred on the screen: a 9 by 9 board fits between the goals and the buttons.
    layout->AnchorBoardPositionTop = Box("AnchorBoardTop", layoutRt, {0.5f, 1}, {0, -345}, {10, 10});
    // Equal offsets from top and bottom keep the space centred and make it the canvas height less
    // 690: 590 on a height of 1280, more on a taller one.
    layout->AnchorBoardPositionBottom = Box("AnchorBoardBottom", layoutRt, {0.5f, 0}, {0, 345}, {10, 10});

    // The guide's dim covers the plates made before it; the options button and the advert button
    // come later and stay above it.
    BuildBoosterBar(layoutRt, layout);

    // The handler given here is empty because the real one needs the UIOptionButton, which can be
    // added once the button object exists. It is subscribed below.
    GameObject* option = ButtonAt("ButtonOption", layoutRt, "icon_gear", "", {0, 0}, {70, 66}, {92, 92}, [] {});
    auto* optionButton = option->AddComponent<UIOptionButton>();
    optionButton->optionMenuType = UIOptionButton::OptionMenuType::Game;
    Ref<UIOptionButton> optionRef(optionButton);
    option->GetComponent<Button>()->onClick.Subscribe([optionRef] {
        if (optionRef) optionRef->OnPressMainButton();
    });
    layout->TweenValueOption = option->GetComponent<RectTransform>();

    Ref<CPanelGameUI> self(panel);
    GameObject* advert = ButtonAt("ButtonAdBooster", r, "button_blue", "", {1, 0}, {-84, 76}, {124, 116}, [self] {
        if (self) self->OnPressAdBooster();
    });
    panel->ObjButtonAdBooster = advert;
    panel->ImageAdBoosterIcon = ImageAt("Icon", advert->transform(), "line_h_red", {0.5f, 0.5f}, {0, 10}, {86, 86});
    Label(Box("Tag", advert->transform(), {0.5f, 0}, {0, 12}, {110, 40}), "AD", 24, kGold)
        ->SetFontStyle(FontStyle::Bold);
    // Both lists follow the order of pieceColors, so one index gives the two line bombs of the
    // same colour.
    for (const std::string& colour : ContentArt::pieceColors()) {
        panel->SpriteHBombs.push_back(ContentArt::Get("line_h_" + colour));
        panel->SpriteVBombs.push_back(ContentArt::Get("line_v_" + colour));
    }

    RectTransform* skip = UiObject("TouchToSkipEndBonus", r);
    Stretch(skip);
    auto* catcher = skip->gameObject()->AddComponent<Image>();
    // Alpha zero hides the image, yet it remains the surface that catches a press anywhere on the
    // screen. As the last child of the panel it takes the press before the controls under it.
    catcher->SetColor(Color(0, 0, 0, 0));
    skip->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([self] {
        if (self) self->OnPressTouchToSkipGameEndBonus();
    });
    KeyLabel(Box("Caption", skip, {0.5f, 0}, {0, 90}, {600, 60}), "INGAME_TOUCH_TO_SKIP", "Tap to skip", 40, kCream)
        ->SetFontStyle(FontStyle::Bold);
    // The image, the button and the caption hang on this object, so one switch turns the catcher
    // and its text on or off together.
    panel->ObjTouchToSkipEndBonusTime = skip->gameObject();
    return panel;
}

}  // namespace content
