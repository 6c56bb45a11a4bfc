#pragma once
// The advert the test advert service shows: a full-window card that says it is an advert, with
// a count-down and a close button. A rewarded card earns its reward when the count-down runs
// out; closing it before then earns nothing.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TestAdvertCard : public engine::Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 5.0f;

    // Builds the card over everything on screen.
    static TestAdvertCard* Open(bool rewarded, std::function<void()> onReward, std::function<void()> onClose);

    // Runs each frame while the card is up: counts down in unscaled time.
    void Update() override;

    bool rewarded() const { return rewarded_; }
    bool rewardEarned() const { return rewardEarned_; }
    float remaining() const { return remaining_; }
    // Runs the count-down to its end at once.
    void FinishCountdown();
    // The close button: takes the card away and tells the service.
    void Close();
    engine::GameObject* closeButton() const { return closeButton_.get(); }

private:
    void ShowRemaining();

    bool rewarded_ = false;
    bool rewardEarned_ = false;
    bool closed_ = false;
    float remaining_ = COUNTDOWN_SECONDS;
    int shownSeconds_ = -1;
    std::function<void()> onReward_;
    std::function<void()> onClose_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> closeButton_;
};
