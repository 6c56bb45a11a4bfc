/*
 * Pure interface in which Initialize and Request take callbacks that carry no result, so a caller
 * reads the outcome from the const state queries.
 */
#pragma once
// The kit's tracking-consent contract.
#include <functional>

#include "frame/kit/IService.h"

namespace Pellora {

class IAppTrackingTransparencyManager : public virtual IService {
public:
    virtual void RefreshStatus() = 0;
    virtual void Initialize(std::function<void()> callback) = 0;
    virtual bool IsDetermined() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsDenied() const = 0;
    virtual bool CountUpToRequest() const = 0;
    virtual void Request(std::function<void()> callback) = 0;
};

}  // namespace Pellora
