#pragma once
// An advert service of our own for development and tests. Loads arrive a moment after they
// are asked for; a shown advert is a full-window card (TestAdvertCard) with a count-down and a
// close button, and the banner a strip at the bottom of the screen. Tests drive every event by
// hand: loads that finish or fail, displays that fail, and the card's count-down and close.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "player/adverts/IAdvertSdk.h"
#include "player/adverts/TestAdvertCard.h"

namespace engine {
class GameObject;
}

class TestAdvertSdk : public IAdvertSdk {
public:
    enum class Kind { Interstitial, Rewarded };

    ~TestAdvertSdk() override;

    // Seconds before the initialisation and each load are answered; loads only finish by hand
    // when autoLoad is off.
    float answerDelay = 0.5f;
    bool autoLoad = true;

    void Initialize(const std::string& sdkKey, engine::Component* host) override;
    void CreateBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool DestroyBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) override { return unit(Kind::Interstitial).loaded; }
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string&) override { return unit(Kind::Rewarded).loaded; }
    void ShowRewardedAd(const std::string& adUnitId) override;

    // By hand.
    void FinishLoad(Kind kind);
    void FailLoad(Kind kind, int errorCode);
    // The next show of that kind fails to display with the code.
    void FailNextDisplay(Kind kind, int errorCode) { unit(kind).displayFailure = errorCode; }
    // The card on screen, or null.
    TestAdvertCard* card() const { return card_.get(); }
    engine::GameObject* banner() const { return banner_.get(); }
    // The game times at which loads of that kind were asked for.
    const std::vector<float>& loadRequests(Kind kind) const { return unit(kind).requests; }
    const std::string& sdkKey() const { return sdkKey_; }

private:
    struct Unit {
        bool loading = false;
        bool loaded = false;
        std::optional<int> displayFailure;
        std::vector<float> requests;
    };
    Unit& unit(Kind kind) { return kind == Kind::Interstitial ? interstitial_ : rewarded_; }
    const Unit& unit(Kind kind) const { return kind == Kind::Interstitial ? interstitial_ : rewarded_; }
    void Load(Kind kind);
    void Show(Kind kind);
    void Later(std::function<void()> call);

    engine::Ref<engine::Component> host_;
    std::string sdkKey_;
    Unit interstitial_;
    Unit rewarded_;
    engine::Ref<TestAdvertCard> card_;
    engine::Ref<engine::GameObject> banner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
