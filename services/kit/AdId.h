#pragma once
// The kit's advertising-identifier readers. Off Android the Android reader finds no plug-in and
// hands on what the engine's own request gives; the default reader hands on the device's id.
#include <functional>
#include <memory>
#include <string>

namespace Pellora::Analytics {

class IAdvertisementIdentifier {
public:
    using Callback = std::function<void(const std::string& adId, bool flag)>;
    virtual ~IAdvertisementIdentifier() = default;
    virtual void GetAdId(Callback callback) = 0;
};

class AndroidAdvertisementIdentifier : public IAdvertisementIdentifier {
public:
    void GetAdId(Callback callback) override;
    // The plug-in's error path: logs the message and asks the engine's request instead.
    static void OnError(const std::string& errorMessage, Callback callback);
};

class DefaultAdvertisementIdentifier : public IAdvertisementIdentifier {
public:
    // The device's id and true, at once.
    void GetAdId(Callback callback) override;
};

class AdId {
public:
    static void GetAdId(IAdvertisementIdentifier::Callback callback);

private:
    static IAdvertisementIdentifier& Identifier();
};

// A package name and its API key.
struct AppApiKey {
    std::string AppPackageName;
    std::string ApiKey;
    const std::string& GetPlatformApiKey() const { return ApiKey; }
};

}  // namespace Pellora::Analytics
