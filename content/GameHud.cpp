#include "content/GameHud.h"

#include "content/EffectParts.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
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
#include "play/GameMain.h"
#include "ui/CPanelGameUI.h"
#include "ui/Gradient.h"
#include "ui/InGameUICollectBlock.h"
#include "ui/InGameUIOrientationPortrait.h"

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
    RectTransform* rt = Box("StarGauge" + std::to_string(i + 1), parent, {0.5f, 0}, {-88.0f + 74.0f * i, 30}, {64, 26});
    SlicedImage(rt->gameObject(), "gauge_back");
    RectTransform* area = UiObject("FillArea", rt);
    Stretch(area, 3);
    RectTransform* fill = UiObject("Fill", area);
    Stretch(fill);
    SlicedImage(fill->gameObject(), "gauge_fill");
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    ImageAt("Star", rt, "star_empty", {1, 0.5f}, {0, 2}, {40, 40});
    fullStar = ImageAt("FullStar", rt, "star_filled", {1, 0.5f}, {0, 2}, {46, 46})->gameObject();
    return slider;
}

GameObject* CollectWidget(Transform* parent) {
    RectTransform* root = UiObject("InGameCollectBlock", parent);
    root->SetSizeDelta({130, 120});
    auto* widget = root->gameObject()->AddComponent<InGameUICollectBlock>();
    RectTransform* holder = Box("Icon", root, {0.5f, 0.5f}, {0, 12}, {80, 80});
    holder->SetLocalScale({0.62f, 0.62f, 1});
    RectTransform* iconRt = UiObject("Image", holder);
    Place(iconRt, {0.5f, 0.5f}, {0, 0}, {128, 128});
    widget->ImageTarget = iconRt->gameObject()->AddComponent<Image>();
    RectTransform* count = Box("Count", root, {0.5f, 0}, {0, 14}, {120, 56});
    widget->TextTargetCount = Label(count, "0", 34, Color::white());
    widget->TextTargetCount->SetFontStyle(FontStyle::Bold);
    widget->ObjCheck = ImageAt("Check", root, "icon_check", {0.5f, 0}, {0, 20}, {44, 44})->gameObject();
    return root->gameObject();
}

std::vector<std::string>& EffectNames() {
    static std::vector<std::string> names;
    return names;
}

void RegisterEffect(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    EffectNames().push_back(name);
}

}  // namespace

void RegisterHudTemplates() {
    TemplateRegistry::Register("InGameCollectBlock", CollectWidget);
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
    RegisterHudTemplates();
    return EffectNames();
}

CPanelGameUI* BuildGamePanel(Transform* parent, Camera* hudCamera) {
    auto* root = GameObject::Create<RectTransform>("CPanelGameUI", parent);
    root->SetLayer(kUiLayer);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(hudCamera);
    canvas->SetPlaneDistance(10);
    root->AddComponent<CanvasScaler>();
    auto* panel = root->AddComponent<CPanelGameUI>();
    Transform* r = root->transform();

    // The board mask: the background again, drawn only outside the board's opening.
    RectTransform* maskRt = UiObject("BGMask", r);
    Stretch(maskRt);
    panel->ObjBGMask = maskRt->gameObject();
    panel->ImageBGMask = maskRt->gameObject()->AddComponent<Image>();
    maskRt->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform* maskBg = UiObject("GameMaskBG", maskRt);
    Stretch(maskBg);
    panel->ImageGameMaskBG = maskBg->gameObject()->AddComponent<Image>();
    maskRt->gameObject()->SetActive(false);
    RectTransform* bg = UiObject("GameBG", r);
    Stretch(bg);
    panel->ImageGameBG = bg->gameObject()->AddComponent<Image>();
    panel->ImageGameBG->SetSprite(ContentArt::Get("board_back"));
    panel->ImageGameBG->SetEnabled(false);
    panel->BGCanvasScaler = root->GetComponent<CanvasScaler>();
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
    RectTransform* row = UiObject("Goals", goals);
    Stretch(row, 6);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    layout->ObjCollectParent = row->gameObject();

    // The board's space, centred on the screen: a 9 by 9 board fits between the goals and the buttons.
    layout->AnchorBoardPositionTop = Box("AnchorBoardTop", layoutRt, {0.5f, 1}, {0, -345}, {10, 10});
    layout->AnchorBoardPositionBottom = Box("AnchorBoardBottom", layoutRt, {0.5f, 0}, {0, 345}, {10, 10});

    layout->TweenValueOption = ButtonAt("ButtonOption", layoutRt, "icon_gear", "", {0, 0}, {70, 66}, {92, 92}, [] {
                                   if (GameMain* game = GameMain::main.get()) game->OnPressButtonExit();
                               })->GetComponent<RectTransform>();

    Ref<CPanelGameUI> self(panel);
    GameObject* advert = ButtonAt("ButtonAdBooster", r, "button_blue", "", {1, 0}, {-84, 76}, {124, 116}, [self] {
        if (self) self->OnPressAdBooster();
    });
    panel->ObjButtonAdBooster = advert;
    panel->ImageAdBoosterIcon = ImageAt("Icon", advert->transform(), "line_h_red", {0.5f, 0.5f}, {0, 10}, {86, 86});
    Label(Box("Tag", advert->transform(), {0.5f, 0}, {0, 12}, {110, 40}), "AD", 24, kGold)
        ->SetFontStyle(FontStyle::Bold);
    for (const std::string& colour : ContentArt::pieceColors()) {
        panel->SpriteHBombs.push_back(ContentArt::Get("line_h_" + colour));
        panel->SpriteVBombs.push_back(ContentArt::Get("line_v_" + colour));
    }

    RectTransform* skip = UiObject("TouchToSkipEndBonus", r);
    Stretch(skip);
    auto* catcher = skip->gameObject()->AddComponent<Image>();
    catcher->SetColor(Color(0, 0, 0, 0));
    skip->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe([self] {
        if (self) self->OnPressTouchToSkipGameEndBonus();
    });
    KeyLabel(Box("Caption", skip, {0.5f, 0}, {0, 90}, {600, 60}), "INGAME_TOUCH_TO_SKIP", "Tap to skip", 40, kCream)
        ->SetFontStyle(FontStyle::Bold);
    panel->ObjTouchToSkipEndBonusTime = skip->gameObject();
    return panel;
}

}  // namespace content
