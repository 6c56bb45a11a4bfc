/*
 * Reads the uploader's configuration from JSON text and judges whether events can be sent with it.
 */
#include "services/kit/PelloraAnalyticsConfig.h"

#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "frame/GlobalSetting.h"

namespace Pellora::Analytics {

ENGINE_JSON_RECORD(PelloraAnalyticsConfig, _liveURL, _devURL, _liveAndroidAPIKey, _liveIOSAPIKey, _liveAmazonAPIKey,
                   _devAndroidAPIKey, _devIOSAPIKey, _devAmazonAPIKey, _sendSessionStartEvent, _sendRegisteredEvent,
                   _retryDuration)

std::shared_ptr<PelloraAnalyticsConfig> PelloraAnalyticsConfig::FromResourceText(const std::string& text) {
    auto record = engine::json::ReadRecord<PelloraAnalyticsConfig>(text);
    // The null result reaches the manager as a missing configuration, which it reports as an
    // error.
    if (!record) {
        engine::Debug::LogWarning("PelloraAnalyticsConfig is unreadable");
        return nullptr;
    }
    return std::make_shared<PelloraAnalyticsConfig>(std::move(*record));
}

// Looks at the same address and key that URL() and APIKey() return; the other addresses and keys
// have no say in the result.
bool PelloraAnalyticsConfig::IsUsable() const {
    return !_liveURL.empty() && !_liveAndroidAPIKey.empty() && GlobalSetting::IsAllowedServerAddress(_liveURL);
}

}  // namespace Pellora::Analytics
