/*
 * Sets up the banner layer: two templates go into the registry and a canvas gets the banner
 * manager. The parts are tied by template name, not by pointer: the manager holds the name of the
 * list, and the list holds the name of the update notice. Renaming a template therefore means
 * changing its registration and the place that names it.
 */
#include "content/BannerTemplates.h"

#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/BannerList.h"
#include "screens/BannerManager.h"
#include "screens/BannerUpdateNotification.h"

namespace content {
using namespace engine;

namespace {
// Over the popups and the overlay effects, under the loading overlay.
constexpr int kBannerOrder = 750;

GameObject* BuildBannerList(Transform* parent) {
    auto* go = GameObject::Create("BannerList", parent);
    auto* list = go->AddComponent<BannerList>();
    list->listBannerObject = {"BannerUpdate"};
    list->listBannerType = {BannerType::BannerUpdate};
    // Called by hand after both lists are filled, so it finds the entries in place.
    list->Awake();
    return go;
}

GameObject* BuildUpdateBanner(Transform* parent) {
    RectTransform* root = UiObject("BannerUpdate", parent);
    // Anchored along the parent's whole top edge, so a width delta of 0 means full width, while
    // 150 is the height, hanging down from the top pivot.
    root->SetAnchors({0, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({0, 150});
    auto* banner = root->gameObject()->AddComponent<BannerUpdateNotification>();
    RectTransform* view = UiObject("MainView", root);
    Stretch(view);
    banner->ObjectMainView = view->gameObject();
    RectTransform* back = UiObject("BG", view);
    Stretch(back, 12);
    SlicedImage(back->gameObject(), "panel_dark");
    banner->BGRectTransform = back;
    // Pinned to the left edge and the button to the right, so a wider screen only widens the gap
    // between them.
    RectTransform* caption = Box("Text", back, {0, 0.5f}, {200, 0}, {360, 100});
    KeyLabel(caption, "BANNER_UPDATE_DESC", "A new version is out!", 30, Color::white());
    Ref<BannerUpdateNotification> self(banner);
    GameObject* go = ButtonAt("ButtonUpdate", back, "button_green", "", {1, 0.5f}, {-110, 0}, {180, 80}, [self] {
        if (self) self->PressGoToMarketButton();
    });
    KeyLabel(go->transform(), "BANNER_UPDATE_BUTTON", "Update", 32, Color::white())->SetFontStyle(FontStyle::Bold);
    return root->gameObject();
}
}  // namespace

void BuildBannerLayer(Transform* root) {
    TemplateRegistry::Register("BannerList", BuildBannerList);
    TemplateRegistry::Register("BannerUpdate", BuildUpdateBanner);
    RectTransform* canvas = OverlayCanvas("BannerCanvas", kBannerOrder, root);
    auto* manager = canvas->gameObject()->AddComponent<BannerManager>();
    manager->ParentPopupGroup = canvas;
    manager->PrefabBannerList = "BannerList";
}

}  // namespace content
