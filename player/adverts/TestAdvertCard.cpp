/*
 * Builds a stand-alone advert screen in code and runs its count-down and close button. Open
 * creates the card, stores the two callbacks and wires the button to Close. Update lowers the
 * remaining time each frame and hands over to FinishCountdown at zero, which is where a rewarded
 * card pays out. Close can come at any moment, and once it has run, the count-down can no longer
 * earn a reward.
 */
#include "player/adverts/TestAdvertCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ScreenOverlay.h"

using namespace engine;

namespace {
// Over every canvas of the game, the loading overlay included.
constexpr int kCardOrder = 32000;
}  // namespace

TestAdvertCard* TestAdvertCard::Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClose) {
    RectTransform* root = ScreenOverlay::Canvas("TestAdvertCard", kCardOrder);
    auto* card = root->gameObject()->AddComponent<TestAdvertCard>();
    card->rewarded_ = rewarded;
    card->onReward_ = std::move(onReward);
    card->onClose_ = std::move(onClose);

    ScreenOverlay::Panel("Backdrop", root, Vector2::zero(), Vector2::one(), Color(0.08f, 0.1f, 0.16f, 1), true);
    RectTransform* frame =
        ScreenOverlay::Panel("Frame", root, {0.08f, 0.2f}, {0.92f, 0.8f}, Color(0.95f, 0.93f, 0.86f, 1));
    const Color ink(0.15f, 0.15f, 0.2f, 1);
    ScreenOverlay::Label(ScreenOverlay::Panel("Badge", frame, {0.3f, 0.84f}, {0.7f, 0.95f}, Color(0.9f, 0.6f, 0.1f, 1)),
                         "ADVERT", 52, Color::white())
        ->SetFontStyle(FontStyle::Bold);
    ScreenOverlay::Label(ScreenOverlay::Panel("Title", frame, {0.05f, 0.62f}, {0.95f, 0.8f}, Color(0, 0, 0, 0)),
                         rewarded ? "Test rewarded advert" : "Test advert", 46, ink)
        ->SetFontStyle(FontStyle::Bold);
    ScreenOverlay::Label(ScreenOverlay::Panel("Message", frame, {0.05f, 0.42f}, {0.95f, 0.6f}, Color(0, 0, 0, 0)),
                         "The development build's own advert.\nNothing is sold here.", 28, ink);
    card->countdown_ =
        ScreenOverlay::Label(ScreenOverlay::Panel("Countdown", frame, {0.05f, 0.26f}, {0.95f, 0.4f}, Color(0, 0, 0, 0)),
                             "", 40, Color(0.7f, 0.25f, 0.1f, 1));
    RectTransform* close = ScreenOverlay::Panel("ButtonCloseAdvert", frame, {0.3f, 0.06f}, {0.7f, 0.19f},
                                                Color(0.2f, 0.55f, 0.3f, 1), true);
    ScreenOverlay::Label(close, "Close", 40, Color::white())->SetFontStyle(FontStyle::Bold);
    card->closeButton_ = close->gameObject();
    // The button's handler holds a Ref and tests it, so a click that arrives after the card is
    // destroyed does nothing.
    Ref<TestAdvertCard> self(card);
    close->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->Close();
    });
    // Fills the empty label at once, with "Reward in 5" or "Ends in 5", instead of waiting for the
    // first Update.
    card->ShowRemaining();
    return card;
}

// Rounds up, so 4.2 s left shows 5 and the closing text appears only at zero. The label is
// rewritten only when the whole second changes; shownSeconds_ starts at -1 so that the first call
// always writes.
void TestAdvertCard::ShowRemaining() {
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_ || !countdown_) return;
    shownSeconds_ = seconds;
    if (seconds > 0)
        countdown_->SetText((rewarded_ ? "Reward in " : "Ends in ") + std::to_string(seconds));
    else
        countdown_->SetText(rewarded_ ? "Reward earned" : "Advert over");
}

void TestAdvertCard::Update() {
    if (closed_ || remaining_ <= 0) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) FinishCountdown();
    ShowRemaining();
}

// Reached from Update or called directly to skip the wait. A closed card or one that has already
// paid is left alone.
void TestAdvertCard::FinishCountdown() {
    if (closed_ || rewardEarned_) return;
    remaining_ = 0;
    ShowRemaining();
    SleepUpdates();
    if (!rewarded_) return;
    // Set before the callback, so a call back into FinishCountdown from there cannot pay twice.
    rewardEarned_ = true;
    if (onReward_) onReward_();
}

void TestAdvertCard::Close() {
    if (closed_) return;
    // Set first, so a second Close, even one made from the callback, returns at once and onClose
    // runs no more than once.
    closed_ = true;
    // Moved to a local so the callback does not depend on the card, which is handed to Destroy
    // before it runs.
    auto onClose = std::move(onClose_);
    Object::Destroy(gameObject());
    if (onClose) onClose();
}
