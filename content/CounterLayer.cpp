/*
 * Builds an overlay canvas with a coin box and a life box, each one a button, and hands its
 * camera, canvas, effect names and lock sprite to the manager. The layer is left switched off, so
 * it stays unseen until something activates it. Fly-in effects are passed on by name rather than
 * as objects, so the strings stored in the manager must match those given to
 * RegisterFlyInTemplates, which has to run before the first effect is made.
 */
#include "content/CounterLayer.h"

#include <string>

#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/UpdateCoin.h"
#include "screens/UpdateLife.h"
#include "screens/UpdateLifeChargeTime.h"
#include "ui/UIManager.h"

namespace content {
using namespace engine;

namespace {
// The text starts empty because the component that the caller adds to the same object is what
// fills it.
Text* CounterText(Transform* parent, const std::string& name, Vector2 at, Vector2 size, int fontSize) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, {0.5f, 0.5f}, at, size);
    Text* label = Label(rt, "", fontSize, Color::white());
    label->SetFontStyle(FontStyle::Bold);
    return label;
}

// A box of the bar that is one button; its icon sits iconX from the box's centre.
RectTransform* CounterBox(Transform* parent, const std::string& name, float x, float width) {
    RectTransform* box = UiObject(name, parent);
    // Anchored to the middle of the top edge. With the calls below, the coin box spans x -330 to
    // -50 and the life box 20 to 320, which leaves a gap of 70; keep it when changing a width.
    Place(box, {0.5f, 1}, {x, -56}, {width, 76});
    SlicedImage(box->gameObject(), "counter_bar");
    box->gameObject()->AddComponent<Button>();
    return box;
}

GameObject* FlyInSprite(const std::string& name, Transform* parent, const std::string& sprite, float size) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(ContentArt::Get(sprite));
    // The sprite flies over live buttons, so it must not catch their clicks.
    image->SetRaycastTarget(false);
    return rt->gameObject();
}
}  // namespace

void BuildCounterLayer(UIManager* manager, Transform* parent) {
    RectTransform* layer = OverlayCanvas("CoinCurrencyLayer", 450);
    layer->SetParent(parent, false);
    // Scaled as the popups are, so that the counters the popups raise over themselves keep their
    // place above the popups' controls in every window shape.
    layer->gameObject()->GetComponent<CanvasScaler>()->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // With nothing cleared and an empty culling mask, this camera neither wipes what is already
    // drawn nor draws world objects; its depth is what counts.
    auto* camera = GameObject::Create("CoinCurrencyCamera", layer)->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetCullingMask(0);
    camera->SetDepth(UIManager::kDepthBeneathPopups);
    manager->CoinCurrencyCamera = camera;
    manager->CoinCurrencyCanvas = layer->gameObject()->GetComponent<Canvas>();

    // The coin box first: coin fly-ins land on the layer's first button, 90 left of its centre.
    RectTransform* coins = CounterBox(layer, "ButtonBarCoin", -190, 280);
    ImageAt("IconCoin", coins, "icon_coin", {0.5f, 0.5f}, {-90, 4}, {72, 72});
    CounterText(coins, "TextCoin", {10, 0}, {130, 60}, 34)->gameObject()->AddComponent<UpdateCoin>();
    ImageAt("IconPlus", coins, "icon_plus", {0.5f, 0.5f}, {104, 0}, {58, 58});
    // The handler keeps Refs rather than raw pointers and tests the manager first, so a click
    // after the manager is gone does nothing. The button goes along as the argument of the shop
    // call.
    Ref<Button> addCoin(coins->gameObject()->GetComponent<Button>());
    Ref<UIManager> ui(manager);
    addCoin->onClick.Subscribe([ui, addCoin] {
        if (ui) ui->OnPopupShopCoin(addCoin.get());
    });

    // Lives land 63 left of the life box's centre, on the heart.
    RectTransform* lives = CounterBox(layer, "ButtonBarlives", 170, 300);
    Image* heart = ImageAt("IconHeart", lives, "icon_heart", {0.5f, 0.5f}, {-63, 10}, {84, 84});
    // Shares the heart's place and size, so swapping the two icons moves nothing. It starts
    // hidden, and UpdateLife gets both objects.
    Image* infinity = ImageAt("IconInfinity", lives, "icon_life_infinite", {0.5f, 0.5f}, {-63, 10}, {84, 84});
    infinity->gameObject()->SetActive(false);
    auto* life = CounterText(lives, "TextLife", {-63, 8}, {70, 50}, 32)->gameObject()->AddComponent<UpdateLife>();
    life->objNormal = heart->gameObject();
    life->objInfinity = infinity->gameObject();
    CounterText(lives, "TextLifeTime", {50, 0}, {150, 60}, 30)->gameObject()->AddComponent<UpdateLifeChargeTime>();
    lives->gameObject()->GetComponent<Button>()->onClick.Subscribe([ui] {
        if (ui) ui->OnPopupShopLife();
    });

    // Each gain has three effects: a glow, the flying icon and a burst. Coins, lives and infinite
    // lives share the glow and the burst and differ only in the second.
    manager->PrefabGetCoinEffect1 = manager->PrefabGetLifeEffect1 = manager->PrefabGetInfinityLifeEffect1 = "FlyInGlow";
    manager->PrefabGetCoinEffect2 = "FlyInCoin";
    manager->PrefabGetLifeEffect2 = "FlyInLife";
    manager->PrefabGetInfinityLifeEffect2 = "FlyInInfinityLife";
    manager->PrefabGetCoinEffect3 = manager->PrefabGetLifeEffect3 = manager->PrefabGetInfinityLifeEffect3 =
        "FlyInBurst";
    manager->sprLock = ContentArt::Get("icon_lock");
    layer->gameObject()->SetActive(false);
}

void RegisterFlyInTemplates() {
    // Glow and burst use one sprite at two sizes, 220 and 130. The name is given twice: as the key
    // to look up and as the name of the object made.
    TemplateRegistry::Register("FlyInGlow", [](Transform* p) { return FlyInSprite("FlyInGlow", p, "gain_glow", 220); });
    TemplateRegistry::Register("FlyInBurst",
                               [](Transform* p) { return FlyInSprite("FlyInBurst", p, "gain_glow", 130); });
    TemplateRegistry::Register("FlyInCoin", [](Transform* p) { return FlyInSprite("FlyInCoin", p, "icon_coin", 64); });
    TemplateRegistry::Register("FlyInLife", [](Transform* p) { return FlyInSprite("FlyInLife", p, "icon_heart", 72); });
    TemplateRegistry::Register("FlyInInfinityLife", [](Transform* p) {
        return FlyInSprite("FlyInInfinityLife", p, "icon_life_infinite", 72);
    });
}

}  // namespace content
