#pragma once
// Builds and starts the service kit's analytics uploader when the game starts: loads the
// configuration "PelloraAnalyticsConfig", which sends the backlog and the one-time "registered"
// event, then initialises it with the player's device id ("session_start"). Its typed logging
// operations build the kit's events; the game calls none of them.
#include <memory>
#include <string>

#include "frame/MonoSingleton.h"
#include "level/BoosterType.h"
#include "services/kit/IPelloraAnalyticsManager.h"

namespace Analytics {

// What the purchase events read of a store product.
struct PelloraStoreProduct {
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string storeSpecificId;
    std::string id;
};

class PelloraAnalyticsManagerWrapper : public MonoSingleton<PelloraAnalyticsManagerWrapper> {
public:
    void Awake() override;

    void LogPurchaseEvent(const PelloraStoreProduct& product);
    void LogPurchaseInitiatedEvent(const PelloraStoreProduct& product);
    void LogLevelStart(int level, bool booster1Used, bool booster2Used, bool booster3Used, bool wasCleared);
    void LogLevelClear(int level, int stars, int leftMoves, bool wasSkippedFinale);
    void LogOutOfMoves(float progress, int level);
    void LogLevelFailed(float progress, int level);
    void LogLevelQuit(float progress, int level);
    void LogInGameBoosterUsed(int level, float progress, int leftMoves, BoosterType itemType);
    void LogHardCurrencySpent(const std::string& purpose, const std::string& itemId, int quantity);
    void LogCurrencySpent(const std::string& eventName, const std::string& purpose, const std::string& itemId,
                          int quantity);
    void LogHardCurrencyEarned(const std::string& sourceCategory, const std::string& sourceId, int quantity);
    void LogCurrencyEarned(const std::string& eventName, const std::string& sourceCategory, const std::string& sourceId,
                           int quantity);
    void LogInterstitialAdsImpression(const std::string& sourceCategory);
    void LogRewardAdsImpression(const std::string& purpose, int level);
    void LogRewardAdsCanceled(const std::string& purpose);
    void LogRewardAdsFinished(const std::string& purpose);
    void LogCrossPromoImpression(const std::string& from, const std::string& destination);
    void LogCrossPromoLanded(const std::string& source, const std::string& destination);
    void LogDailySpin(bool spinByCoin, bool spinByAd);

    // The uploader (null before Awake), and the play's session id.
    const std::shared_ptr<Pellora::Analytics::IPelloraAnalyticsManager>& AnalyticsManager() const {
        return _analyticsManager;
    }
    const std::string& SessionId() const { return _sessionId; }
    // The uploader a wrapper builds, on the kit's routine host.
    static std::shared_ptr<Pellora::Analytics::IPelloraAnalyticsManager> MakeAnalyticsManager();

private:
    void Log(const std::string& eventName, std::vector<Pellora::Analytics::EventParam> params);

    std::shared_ptr<Pellora::Analytics::IPelloraAnalyticsManager> _analyticsManager;
    std::string _sessionId;
};

}  // namespace Analytics
