/*
 * Builds a plain popup window in code and registers it as the template of a popup kind.
 * RegisterNeutralPopup names the template after the enum value and makes it the kind's default;
 * the builder it stores runs BuildStandIn through StandIn<Popup>, which puts the popup component
 * on the stretched root before the window is laid out.
 */
#include "content/NeutralPopups.h"

#include "content/FrameObjects.h"
#include "content/UiBuild.h"
#include "engine/core/EnumNames.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Popup.h"

namespace content {
using namespace engine;

GameObject* BuildStandIn(Transform* parent, const std::string& name, const std::string& titleKey,
                         const std::string& title, const std::function<Popup*(GameObject*)>& addPopup) {
    const Color brown(0.36f, 0.2f, 0.12f, 1);
    const Color ink(0.3f, 0.22f, 0.18f, 1);
    RectTransform* root = UiObject(name, parent);
    Stretch(root);
    Popup* popup = addPopup(root->gameObject());
    RectTransform* window = Box("Window", root, {0.5f, 0.5f}, {0, 0}, {580, 420});
    SlicedImage(window->gameObject(), "panel");
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), titleKey, title, 46, brown)
        ->SetFontStyle(FontStyle::Bold);
    KeyLabel(Box("Message", window, {0.5f, 0.5f}, {0, 10}, {500, 120}), "POPUP_LATER_VERSION",
             "This comes in a later version.", 32, ink);
    // The click handler outlives this call, so it holds a Ref and tests it instead of keeping the
    // raw popup pointer.
    Ref<Popup> self(popup);
    GameObject* button = ButtonAt("ButtonClose", window, "button_green", "", {0.5f, 0}, {0, 80}, {240, 90}, [self] {
        if (self) self->OnEventClose();
    });
    KeyLabel(button->transform(), "POPUP_CLOSE", "Close", 36, Color::white())->SetFontStyle(FontStyle::Bold);
    popup->DefaultTweeningButtons.push_back(button);
    return root->gameObject();
}

void RegisterNeutralPopup(PopupType type, const std::string& titleKey, const std::string& title) {
    const std::string name = EnumName(type);
    // A name that is already registered keeps its builder, and this call then leaves the kind's
    // default template alone too.
    if (TemplateRegistry::IsRegistered(name)) return;
    TemplateRegistry::Register(
        name, [name, titleKey, title](Transform* parent) { return StandIn<Popup>(parent, name, titleKey, title); });
    RegisterDefaultPopupTemplate(type, name);
}

}  // namespace content
