#pragma once
// Base of the capture records of the app-analytics service.
class FBAppEventData {
public:
    virtual ~FBAppEventData() = default;
    virtual void Dispose() {}
    virtual void Initlize() {}
};
