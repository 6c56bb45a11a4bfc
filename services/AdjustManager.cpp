/*
 * Turns level, advert and purchase moments into events for the installed SDK. Level clears pass
 * through AppEventLog, which finds the token by log type, while revenue carries a token of its
 * own. The child flag is read again at each send, so a change of it takes effect at the next
 * event.
 */
#include "services/AdjustManager.h"

#include <utility>

#include "frame/PrivacyPolicyAdapter.h"
#include "services/AdjustData.h"
#include "services/AnalyticsGameFacts.h"
#include "services/IAdjustSdk.h"

namespace {
bool IsChild() {
    return Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}
}  // namespace

void AdjustManager::Initialize() {
    if (IsChild()) return;
    const AdjustData& settings = AdjustData::Get();
    AdjustConfig config;
    config.appToken = settings.AppToken();
    config.environment = AdjustData::Environment;
    config.logLevel = AdjustData::LogLevel;
    config.launchDeferredDeeplink = true;
    config.eventBufferingEnabled = false;
    config.sendInBackground = false;
    config.secretId = settings.AppSecretID;
    config.info = {settings.Info1, settings.Info2, settings.Info3, settings.Info4};
    // The device id is taken once, here, so the game's facts must be installed before Initialize;
    // the plain facts give an empty id.
    config.sessionCallbackParameters = {{"user_id", AnalyticsGameFacts::Get().DeviceId()}};
    IAdjustSdk::Installed().Start(config);
}

std::string AdjustManager::GetEventToken(AdjustLogType logType) {
    const int index = static_cast<int>(logType);
    // None (0) and values above 17 stop here, which keeps the index below inside the array.
    if (index < 1 || index > 17) return {};
    // Log types count from 1 and the array from 0: LevelClear1 is 5 and reads slot 4.
    return AdjustData::Get().eventTokens[static_cast<std::size_t>(index - 1)];
}

void AdjustManager::AppEventLog(AdjustLogType logType) {
    if (IsChild()) return;
    AdjustEvent event;
    event.token = GetEventToken(logType);
    if (!event.token.empty() || engine::EnumHasName(logType)) event.name = engine::EnumName(logType);
    IAdjustSdk::Installed().TrackEvent(event);
}

void AdjustManager::AppEventLevelClearLog(int level) {
    static constexpr std::pair<int, AdjustLogType> kMilestones[] = {
        {1, AdjustLogType::LevelClear1},     {10, AdjustLogType::LevelClear10},  {20, AdjustLogType::LevelClear20},
        {30, AdjustLogType::LevelClear30},   {40, AdjustLogType::LevelClear40},  {50, AdjustLogType::LevelClear50},
        {60, AdjustLogType::LevelClear60},   {80, AdjustLogType::LevelClear80},  {100, AdjustLogType::LevelClear100},
        {150, AdjustLogType::LevelClear150}, {200, AdjustLogType::LevelClear200}};
    // Only an exact match logs: level 60 sends LevelClear60, level 70 sends nothing.
    for (const auto& [milestone, type] : kMilestones)
        if (milestone == level) AppEventLog(type);
}

void AdjustManager::AppEventRevenueLog(const AttributionPurchase& purchase) {
    if (IsChild()) return;
    AdjustEvent event;
    event.token = AdjustData::Get().revenueToken;
    event.name = "Revenue";
    event.revenue = std::make_pair(purchase.localizedPrice, purchase.isoCurrencyCode);
    IAdjustSdk::Installed().TrackEvent(event);
}
