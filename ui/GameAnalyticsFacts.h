#pragma once
// The game's facts for the analytics: the popup on top of the popup manager's stack (as far as an
// event tells kinds apart), the player's state and the device id.
#include "services/AnalyticsGameFacts.h"

class GameAnalyticsFacts : public AnalyticsGameFacts {
public:
    TopPopup CurrentPopup() const override;
    const AnalyticsPlayer* Player() const override;
    std::optional<engine::DateTime> SessionEnd() const override;
    std::string DeviceId() const override;

private:
    mutable AnalyticsPlayer player_;
};
