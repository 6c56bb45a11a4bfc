/*
 * Runs both full-screen advert kinds through one path: Load marks a unit as loading and answers
 * through Later, FinishLoad or FailLoad settles its flags before raising the event, and Show uses
 * the loaded flag up and opens a card. Both kinds share card_, so one advert is on screen at a
 * time. The banner stands apart and must be created before showing or hiding it has an effect.
 * Pending calls hold a weak pointer to alive_ and do nothing once this object has gone.
 */
#include "player/adverts/TestAdvertSdk.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "frame/ScreenOverlay.h"
#include "player/adverts/TestAdvertCard.h"

using namespace engine;

namespace {
// Under the card, over the game's canvases.
constexpr int kBannerOrder = 31000;
}  // namespace

TestAdvertSdk::~TestAdvertSdk() {
    if (!Engine::IsRunning()) return;
    if (card_) Object::Destroy(card_->gameObject());
    if (banner_) Object::Destroy(banner_.get());
}

void TestAdvertSdk::Later(std::function<void()> call) {
    // Held weakly so that a waiting call does not keep the flag alive: it expires with this
    // object, and the call, which captures a bare this, is then dropped.
    std::weak_ptr<bool> alive = alive_;
    auto guarded = [alive, call = std::move(call)] {
        if (!alive.expired()) call();
    };
    // Without a host, or with a delay of 0 or less, the call runs before Later returns, so a load
    // can raise its event inside the request.
    if (Component* host = host_.get(); host && answerDelay > 0)
        host->Invoke(std::move(guarded), answerDelay);
    else
        guarded();
}

void TestAdvertSdk::Initialize(const std::string& sdkKey, Component* host) {
    sdkKey_ = sdkKey;
    host_ = host;
    Later([this] { events().initialised.Invoke(); });
}

void TestAdvertSdk::CreateBanner(const std::string&) {
    RectTransform* root = ScreenOverlay::Canvas("TestAdvertBanner", kBannerOrder);
    RectTransform* strip = ScreenOverlay::Panel("Strip", root, {0, 0}, {1, 0}, Color(0, 0, 0, 1), true);
    strip->SetSizeDelta({0, 100});
    // With a centred pivot, a height of 100 placed at y 50 covers 0 to 100 from the bottom edge.
    strip->SetAnchoredPosition({0, 50});
    ScreenOverlay::Label(strip, "Test advert banner", 30, Color(0.9f, 0.9f, 0.9f, 1));
    root->gameObject()->SetActive(false);
    banner_ = root->gameObject();
}

void TestAdvertSdk::ShowBanner(const std::string&) {
    if (banner_) banner_->SetActive(true);
}

void TestAdvertSdk::HideBanner(const std::string&) {
    if (banner_) banner_->SetActive(false);
}

bool TestAdvertSdk::DestroyBanner(const std::string&) {
    if (banner_) Object::Destroy(banner_.get());
    banner_ = nullptr;
    return true;
}

void TestAdvertSdk::Load(Kind kind) {
    Unit& u = unit(kind);
    // Noted before the early return, so requests made while loading or loaded are recorded too.
    u.requests.push_back(Time::time());
    if (u.loaded || u.loading) return;
    // Set before Later, which may run FinishLoad at once and clear it again.
    u.loading = true;
    if (autoLoad) Later([this, kind] { FinishLoad(kind); });
}

void TestAdvertSdk::LoadInterstitial(const std::string&) {
    Load(Kind::Interstitial);
}

void TestAdvertSdk::LoadRewardedAd(const std::string&) {
    Load(Kind::Rewarded);
}

void TestAdvertSdk::FinishLoad(Kind kind) {
    Unit& u = unit(kind);
    // A load finished by hand before its delayed answer raises one event: the late answer finds
    // the unit loaded and stops.
    if (u.loaded) return;
    u.loading = false;
    u.loaded = true;
    if (kind == Kind::Interstitial)
        events().interstitialLoaded.Invoke();
    else
        events().rewardedLoaded.Invoke();
}

void TestAdvertSdk::FailLoad(Kind kind, int errorCode) {
    Unit& u = unit(kind);
    u.loading = false;
    u.loaded = false;
    if (kind == Kind::Interstitial)
        events().interstitialLoadFailed.Invoke(errorCode);
    else
        events().rewardedLoadFailed.Invoke(errorCode);
}

void TestAdvertSdk::Show(Kind kind) {
    Unit& u = unit(kind);
    const bool rewarded = kind == Kind::Rewarded;
    if (!u.loaded || card_) return;
    // Spent even if the display fails below, so another load is needed before the next show.
    u.loaded = false;
    if (const auto failure = u.displayFailure) {
        // Cleared before the event, so a handler that loads and shows again does not meet the same
        // failure.
        u.displayFailure.reset();
        if (rewarded)
            events().rewardedDisplayFailed.Invoke(*failure);
        else
            events().interstitialDisplayFailed.Invoke(*failure);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto onReward = [this, alive] {
        if (!alive.expired()) events().rewardedReceivedReward.Invoke("Test", 1);
    };
    auto onClose = [this, alive, rewarded] {
        if (alive.expired()) return;
        // Cleared before the hidden event because Show refuses while a card is set; a handler can
        // open the next advert at once.
        card_ = nullptr;
        if (rewarded)
            events().rewardedHidden.Invoke();
        else
            events().interstitialHidden.Invoke();
    };
    card_ = TestAdvertCard::Open(rewarded, std::move(onReward), std::move(onClose));
    if (rewarded)
        events().rewardedDisplayed.Invoke();
    else
        events().interstitialDisplayed.Invoke();
}

void TestAdvertSdk::ShowInterstitial(const std::string&) {
    Show(Kind::Interstitial);
}

void TestAdvertSdk::ShowRewardedAd(const std::string&) {
    Show(Kind::Rewarded);
}
