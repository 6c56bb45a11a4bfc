/*
 * Builds two parts that popups share: the root that fills its parent and a corner close button
 * wired to the popup.
 */
#include "content/PopupBuild.h"

#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popup.h"

namespace content {
using namespace engine;

RectTransform* PopupRoot(const std::string& name, Transform* parent) {
    RectTransform* root = UiObject(name, parent);
    Stretch(root);
    return root;
}

GameObject* PopupCloseButton(Popup* popup, Transform* window) {
    RectTransform* close = Box("ButtonClose", window, {1, 1}, {-30, -30}, {72, 72});
    close->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("icon_close"));
    // The handler keeps a checked reference, not the raw pointer, so a press after the popup is
    // gone does nothing.
    Ref<Popup> self(popup);
    close->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnEventClose();
    });
    return close->gameObject();
}

}  // namespace content
