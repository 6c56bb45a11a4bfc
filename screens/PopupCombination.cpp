/*
 * Builds its window at run time from the popup manager's background template and fills in the
 * texts. Start creates the background, sets up or hides its close button, then writes title and
 * description, and starts the opening animation last. Without a background the description is
 * still written.
 */
#include "screens/PopupCombination.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ServerDataTable.h"
#include "ui/PopupManager.h"

void PopupCombination::Awake() {
    gameObject()->SetActive(true);
}

void PopupCombination::Start() {
    // The base delays as they stand before this popup's own opening animation.
    const float buttonDelay = tweeningMaxDelay + totalListDelay + 0.1f + (ShowOpenCloseTweenEffect ? 0.2f : 0.0f);
    PopupManager* manager = PopupManager::Instance();
    engine::GameObject* background = nullptr;
    if (!manager->PrefabCombinationBG.empty()) {
        background = engine::TemplateRegistry::Instantiate(manager->PrefabCombinationBG, transform());
        if (background) {
            background->transform()->SetLocalPosition(engine::Vector3::zero());
            // First among the siblings, so that the background lies behind the popup's own
            // content.
            background->transform()->SetAsFirstSibling();
        }
    }
    if (background) {
        if (auto* button = background->GetComponentInChildren<engine::Button>()) {
            if (showCloseButton) {
                engine::Ref<PopupCombination> self(this);
                button->onClick.Subscribe([self] {
                    if (self) self->OnEventClose();
                });
            } else {
                // Without a close button the back key must not close the popup either.
                button->gameObject()->SetActive(false);
                manager->DisableBackCloseEvent();
            }
            engine::Transform* t = button->transform();
            // Read before it is set to zero, so that the button grows back to the template's own
            // scale.
            const engine::Vector3 scale = t->localScale();
            t->SetLocalScale(engine::Vector3::zero());
            engine::TransformTweens::DOScale(t, scale, 0.3f)->SetEase(engine::Ease::OutBack)->SetDelay(buttonDelay);
        }
        if (auto* title = background->GetComponentInChildren<engine::Text>()) {
            // A text key wins over a fixed string; if both are empty, the template's text stays.
            if (!keyTextTitle.empty())
                title->SetText(ServerDataTable::Instance()->GetLangValue(keyTextTitle));
            else if (!strTitle.empty())
                title->SetText(strTitle);
        }
    }
    if (TextDesc) {
        if (!keyTextDesc.empty())
            TextDesc->SetText(ServerDataTable::Instance()->GetLangValue(keyTextDesc));
        else if (!strDesc.empty())
            TextDesc->SetText(strDesc);
    }
    if (!DontDestroy) StartPopupTween();
}
