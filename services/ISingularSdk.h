#pragma once
// The second attribution SDK as the game uses it: the custom user id, the start, named events with
// attributes, and purchases. The installed SDK serves the whole process (the desktop's, which
// writes the log, until another is installed).
#include <map>
#include <memory>
#include <string>
#include <string_view>

class ISingularSdk {
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~ISingularSdk() = default;
    virtual void SetCustomUserId(std::string_view userId) = 0;
    virtual void Init() = 0;
    virtual void Event(std::string_view name, const Attributes& attributes, bool isRevenue) = 0;
    virtual void InAppPurchase(std::string_view productId, bool restored, const Attributes& attributes) = 0;

    static ISingularSdk& Installed();
    // Null restores the desktop's.
    static void Install(std::shared_ptr<ISingularSdk> sdk);
};
