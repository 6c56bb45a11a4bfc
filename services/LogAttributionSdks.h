#pragma once
// The desktop's attribution SDKs: each call is one information line of the log, by the game's
// names; no token, secret or user id is written.
#include "services/IAdjustSdk.h"
#include "services/ISingularSdk.h"

class LogAdjustSdk : public IAdjustSdk {
public:
    void Start(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;
};

class LogSingularSdk : public ISingularSdk {
public:
    void SetCustomUserId(std::string_view) override {}
    void Init() override;
    void Event(std::string_view name, const Attributes& attributes, bool isRevenue) override;
    void InAppPurchase(std::string_view productId, bool restored, const Attributes& attributes) override;
};
