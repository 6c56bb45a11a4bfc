/*
 * Switches a set of registered booster buttons between normal use and aiming. Buttons are added
 * through RegistBoosterButton, and until the first one is, enabling and disabling the overlay does
 * nothing. While it is shown, TurnOnOnlyOneBoosterUI locks all buttons but one; OnDisable unlocks
 * them all and restores the badges, so it must run for the bar to be usable again.
 */
#include "play/InGameUIBoosterUsingGuide.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
void SetBadge(engine::Button* button, bool shown) {
    if (!button) return;
    if (engine::Transform* badge = button->transform()->Find("Button_number")) badge->gameObject()->SetActive(shown);
}
}  // namespace

// The order of registration gives the index that TurnOnOnlyOneBoosterUI expects.
void InGameUIBoosterUsingGuide::RegistBoosterButton(engine::Button* _boosterButton) {
    registComplete = true;
    boosterButtons.emplace_back(_boosterButton);
}

void InGameUIBoosterUsingGuide::SetIconImage(Booster::BoosterType boosterType) {
    const int index = static_cast<int>(boosterType);
    // An index outside the sprite array leaves the present icon in place.
    if (index < 0 || index >= static_cast<int>(SpriteBoosterIcon.size())) return;
    const std::shared_ptr<engine::Sprite>& sprite = SpriteBoosterIcon[static_cast<std::size_t>(index)];
    if (!sprite) return;
    for (engine::Image* image : {boosterIcon.get(), boosterIconShadow.get()}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void InGameUIBoosterUsingGuide::SetIconsEnabled(bool enabled) {
    for (engine::Image* image : {boosterIcon.get(), boosterIconShadow.get()})
        if (image) image->SetEnabled(enabled);
}

void InGameUIBoosterUsingGuide::SetBackGroundOn() {
    if (bg) bg->SetActive(true);
}

void InGameUIBoosterUsingGuide::SetBackGroundOff() {
    if (bg) bg->SetActive(false);
}

void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(int uiIndex) {
    if (boosterIcon) boosterIcon->gameObject()->SetActive(true);
    if (engine::Text* text = textGuide.get()) {
        engine::Vector3 at = text->transform()->localPosition();
        // The sign flips on each call, so the text goes from x 10 to 10.001 and back to 10 and
        // does not drift.
        at.x += static_cast<float>(tempDir) * 0.001f;
        text->transform()->SetLocalPosition(at);
        tempDir = -tempDir;
    }
    for (auto& button : boosterButtons)
        if (button) button->SetInteractable(false);
    // All buttons are locked by now, so a bad index leaves none pressable and the ring where it
    // was.
    if (uiIndex < 0 || uiIndex >= static_cast<int>(boosterButtons.size())) return;
    engine::Button* chosen = boosterButtons[static_cast<std::size_t>(uiIndex)].get();
    if (!chosen) return;
    chosen->SetInteractable(true);
    if (engine::GameObject* ring = circle.get()) {
        ring->SetActive(true);
        ring->transform()->SetPosition(chosen->transform()->position());
    }
}

void InGameUIBoosterUsingGuide::OnEnable() {
    if (!registComplete) return;
    for (auto& button : boosterButtons) SetBadge(button.get(), false);
    if (engine::Transform* marker = boardTopLocalPositionAboutGuide.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
            rect->SetSizeDelta({0, std::fabs(marker->localPosition().y)});
}

void InGameUIBoosterUsingGuide::OnDisable() {
    if (!registComplete) return;
    for (auto& button : boosterButtons) {
        engine::Button* b = button.get();
        if (!b) continue;
        b->SetInteractable(true);
        const Booster* booster = b->GetComponent<Booster>();
        // With no shuffles owned its badge stays hidden; other boosters get theirs back whatever
        // their count.
        const bool shuffle = booster && booster->boosterType == Booster::BoosterType::Shuffle;
        SetBadge(b, !shuffle || Booster::OwnedCount(Booster::BoosterType::Shuffle) != 0);
    }
}
