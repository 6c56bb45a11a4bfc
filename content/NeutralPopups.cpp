#include "content/NeutralPopups.h"

#include "content/FrameObjects.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Popup.h"

namespace content {
using namespace engine;

void RegisterNeutralPopup(PopupType type, const std::string& title) {
    const std::string name = EnumName(type);
    if (TemplateRegistry::IsRegistered(name)) return;
    TemplateRegistry::Register(name, [name, title](Transform* parent) {
        RectTransform* root = UiObject(name, parent);
        Stretch(root);
        auto* popup = root->gameObject()->AddComponent<Popup>();
        RectTransform* window = UiObject("Window", root);
        Place(window, {0.5f, 0.5f}, {0, 0}, {600, 420});
        SlicedImage(window->gameObject(), "panel");
        RectTransform* head = UiObject("Title", window);
        Place(head, {0.5f, 1}, {0, -64}, {520, 70});
        Label(head, title, 42, Color(0.36f, 0.2f, 0.12f, 1))->SetFontStyle(FontStyle::Bold);
        RectTransform* line = UiObject("Message", window);
        Place(line, {0.5f, 0.5f}, {0, 0}, {520, 120});
        Label(line, "Coming in a later version.", 32, Color(0.3f, 0.22f, 0.18f, 1));
        RectTransform* close = UiObject("ButtonClose", window);
        Place(close, {0.5f, 0}, {0, 80}, {220, 90});
        SlicedImage(close->gameObject(), "button_blue");
        Label(close, "Close", 36, Color::white());
        Ref<Popup> self(popup);
        close->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
            if (self) self->OnEventClose();
        });
        popup->DefaultTweeningButtons.push_back(close->gameObject());
        return root->gameObject();
    });
    RegisterPopupTemplate(type, name);
}

void RegisterLobbyNeutralPopups() {
    RegisterNeutralPopup(PopupType::PopupEventDailySpinReward, "Daily Spin");
    RegisterNeutralPopup(PopupType::PopupOxbriteCrossPromotion, "More Games");
    RegisterNeutralPopup(PopupType::PopupAppQuitCrossPromotion, "Leaving already?");
}

}  // namespace content
