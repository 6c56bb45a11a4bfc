#pragma once
// The analytics' facts of the player: the player's state, the session's end and the device id.
#include "services/AnalyticsGameFacts.h"

class GameAnalyticsFacts : public AnalyticsGameFacts {
public:
    const AnalyticsPlayer* Player() const override;
    std::optional<engine::DateTime> SessionEnd() const override;
    std::string DeviceId() const override;

private:
    mutable AnalyticsPlayer player_;
};
