#pragma once
// The tracking-consent manager of platforms that never ask: nothing is determined or denied, and
// every callback is called at once.
#include "frame/kit/IAppTrackingTransparencyManager.h"

namespace Pellora {

class MockUpAppTrackingTransparencyManager : public IAppTrackingTransparencyManager, public ITick {
public:
    void Tick() override {}
    void RefreshStatus() override {}
    void Initialize(std::function<void()> callback) override;
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsDenied() const override { return false; }
    bool CountUpToRequest() const override { return true; }
    void Request(std::function<void()> callback) override;
};

}  // namespace Pellora
