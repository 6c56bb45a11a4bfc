#pragma once
// The service-kit analytics configuration, a built-in resource ("PelloraAnalyticsConfig"): the
// event endpoint, the API keys, which start events to send and the retry step. Its address and
// keys are empty as shipped, so nothing is sent until a build sets them.
#include <memory>
#include <string>

namespace Pellora::Analytics {

class PelloraAnalyticsConfig {
public:
    // The configuration the text holds; null (with a warning) when it is not one.
    static std::shared_ptr<PelloraAnalyticsConfig> FromResourceText(const std::string& text);

    const std::string& URL() const { return _liveURL; }
    const std::string& APIKey() const { return _liveAndroidAPIKey; }
    bool SendSessionStartEvent() const { return _sendSessionStartEvent; }
    bool SendRegisteredEvent() const { return _sendRegisteredEvent; }
    float RetryDuration() const { return _retryDuration; }
    // An address events may go to (https, or http to this machine) and a key.
    bool IsUsable() const;

    std::string _liveURL, _devURL;
    std::string _liveAndroidAPIKey, _liveIOSAPIKey, _liveAmazonAPIKey;
    std::string _devAndroidAPIKey, _devIOSAPIKey, _devAmazonAPIKey;
    bool _sendSessionStartEvent = true;
    bool _sendRegisteredEvent = true;
    float _retryDuration = 5.0f;
};

}  // namespace Pellora::Analytics
