/*
 * Turns typed game moments (purchases, level plays, currency, adverts, cross-promotion, daily
 * spin) into named events with parameters and hands them to the kit's uploader. Awake must come
 * first: it builds the uploader that the private Log step forwards to, and until then Log drops
 * what it is given. LogLevelStart opens a play by drawing a new session id, which the later level
 * events repeat, so the events of one play can be grouped. The other events carry no session id
 * and depend on no earlier call except Awake.
 */
#include "services/kit/PelloraAnalyticsManagerWrapper.h"

#include "frame/RandomStringGenerator.h"
#include "frame/kit/CoroutineManager.h"
#include "frame/kit/MockUpAppTrackingTransparencyManager.h"
#include "frame/kit/ResourcesAssetManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/kit/AppEventConst.h"
#include "services/kit/PelloraAnalyticsEventConst.h"
#include "services/kit/PelloraAnalyticsLocalBackUp.h"
#include "services/kit/PelloraAnalyticsManager.h"

namespace Analytics {
namespace {
using Pellora::Analytics::AppEventConst;
using Pellora::Analytics::EventParam;

// These 62 letters and digits need no escaping in JSON, so an id reads the same in the event body
// as in _sessionId.
constexpr const char* kSessionIdCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kSessionIdLength = 30;

// Passes a boolean as a number parameter: wasCleared = true goes out as 1, false as 0. Each yes/no
// value in this code goes through here, which keeps their form the same across events.
int Flag(bool value) {
    return value ? 1 : 0;
}

}  // namespace

// Each call builds a new uploader and stores it nowhere, so the caller must keep the result alive.
// The asset manager and the uploader get the same routine host.
std::shared_ptr<Pellora::Analytics::IPelloraAnalyticsManager> PelloraAnalyticsManagerWrapper::MakeAnalyticsManager() {
    auto host = Pellora::CoroutineManager::Shared();
    // The uploader derives from enable_shared_from_this, so it has to be owned by a shared_ptr
    // from the start; as a plain object it could not hand out pointers to itself.
    return std::make_shared<Pellora::Analytics::PelloraAnalyticsManager>(
        std::make_shared<Pellora::ResourcesAssetManager>(host),
        std::make_shared<Pellora::Analytics::PelloraAnalyticsLocalBackUp>(),
        std::make_shared<Pellora::MockUpAppTrackingTransparencyManager>(), host);
}

// The uploader is stored before its load begins, so events logged while the configuration is still
// loading already reach it.
void PelloraAnalyticsManagerWrapper::Awake() {
    MonoSingleton::Awake();
    _analyticsManager = MakeAnalyticsManager();
    // The callback holds the uploader weakly. A shared_ptr captured here would keep the uploader
    // alive for as long as anything still holds the callback, even after the wrapper let go of it.
    std::weak_ptr<Pellora::Analytics::IPelloraAnalyticsManager> manager = _analyticsManager;
    _analyticsManager->LoadConfig("PelloraAnalyticsConfig", [manager] {
        // The device id is read when the load calls back, not when Awake runs, and the same id
        // serves as both user ids.
        const std::string id = AnalyticsGameFacts::Get().DeviceId();
        // If the uploader is gone by the time the load ends, lock gives null and the
        // initialisation is skipped.
        if (const auto uploader = manager.lock()) uploader->Initialize(id, id);
    });
}

// The one way from the typed operations to the uploader. An event logged before Awake is lost, not
// kept for later. The list always arrives as a present optional, even when it is empty.
void PelloraAnalyticsManagerWrapper::Log(const std::string& eventName, std::vector<EventParam> params) {
    if (_analyticsManager) _analyticsManager->LogEvent(eventName, std::move(params));
}

// The price goes out as a bare number, so it means something only together with the currency code
// beside it. The store's own id and the game's id travel as separate parameters.
void PelloraAnalyticsManagerWrapper::LogPurchaseEvent(const PelloraStoreProduct& product) {
    Log(AppEventConst::Purchase, {EventParam(AppEventConst::PriceParamName, product.localizedPrice),
                                  EventParam(AppEventConst::CurrencyParamName, product.isoCurrencyCode),
                                  EventParam(AppEventConst::SkuParamName, product.storeSpecificId),
                                  EventParam(AppEventConst::InternalSkuParamName, product.id)});
}

// Carries the same four parameters as LogPurchaseEvent, so a started purchase can be compared with
// a completed one; keep the two lists in step.
void PelloraAnalyticsManagerWrapper::LogPurchaseInitiatedEvent(const PelloraStoreProduct& product) {
    Log(AppEventConst::PurchaseInitiated, {EventParam(AppEventConst::PriceParamName, product.localizedPrice),
                                           EventParam(AppEventConst::CurrencyParamName, product.isoCurrencyCode),
                                           EventParam(AppEventConst::SkuParamName, product.storeSpecificId),
                                           EventParam(AppEventConst::InternalSkuParamName, product.id)});
}

void PelloraAnalyticsManagerWrapper::LogLevelStart(int level, bool booster1Used, bool booster2Used, bool booster3Used,
                                                   bool wasCleared) {
    // Replaces the id of the previous play. If the generator returns no value, the id becomes
    // empty, so the new play is never counted under the old id.
    _sessionId = RandomStringGenerator::RandomString(kSessionIdLength, kSessionIdCharacters).value_or("");
    Log(AppEventConst::LevelStart, {EventParam(AppEventConst::LevelIdParamName, level),
                                    EventParam(AppEventConst::WasClearedParamName, Flag(wasCleared)),
                                    EventParam(AppEventConst::Booster1UsageParamName, Flag(booster1Used)),
                                    EventParam(AppEventConst::Booster2UsageParamName, Flag(booster2Used)),
                                    EventParam(AppEventConst::Booster3UsageParamName, Flag(booster3Used)),
                                    EventParam(AppEventConst::SessionIdParamName, _sessionId)});
}

// Logging the end of a play does not reset the session id: it stays until the next LogLevelStart.
// Without any LogLevelStart before it, the id sent is empty.
void PelloraAnalyticsManagerWrapper::LogLevelClear(int level, int stars, int leftMoves, bool wasSkippedFinale) {
    Log(AppEventConst::LevelClear,
        {EventParam(AppEventConst::LevelIdParamName, level), EventParam(AppEventConst::SessionIdParamName, _sessionId),
         EventParam(AppEventConst::StarsParamName, stars), EventParam(AppEventConst::LeftMovesParamName, leftMoves),
         EventParam(AppEventConst::IsFinaleSkippedParamName, Flag(wasSkippedFinale))});
}

// The progress is sent as given, without clamping or rounding. The session id is left alone, so a
// play that goes on after this event keeps its id through to its clear, fail or quit.
void PelloraAnalyticsManagerWrapper::LogOutOfMoves(float progress, int level) {
    Log(AppEventConst::OutOfMovesEventName,
        {EventParam(AppEventConst::LevelIdParamName, level), EventParam(AppEventConst::ProgressParamName, progress),
         EventParam(AppEventConst::SessionIdParamName, _sessionId)});
}

// Same parameters as LogOutOfMoves; only the event name tells a failed play from one that ran out
// of moves.
void PelloraAnalyticsManagerWrapper::LogLevelFailed(float progress, int level) {
    Log(AppEventConst::LevelFail,
        {EventParam(AppEventConst::LevelIdParamName, level), EventParam(AppEventConst::ProgressParamName, progress),
         EventParam(AppEventConst::SessionIdParamName, _sessionId)});
}

void PelloraAnalyticsManagerWrapper::LogLevelQuit(float progress, int level) {
    Log(AppEventConst::LevelQuit,
        {EventParam(AppEventConst::LevelIdParamName, level), EventParam(AppEventConst::ProgressParamName, progress),
         EventParam(AppEventConst::SessionIdParamName, _sessionId)});
}

void PelloraAnalyticsManagerWrapper::LogInGameBoosterUsed(int level, float progress, int leftMoves,
                                                          BoosterType itemType) {
    const auto& names = PelloraAnalyticsEventConst::BoosterNames();
    // A booster missing from the table does not stop the event: it is still logged, with an empty
    // item id, so the use is counted even though the item is not named.
    const auto name = names.find(itemType);
    Log(AppEventConst::InGameItemUsedEventName,
        {EventParam(AppEventConst::LevelIdParamName, level), EventParam(AppEventConst::ProgressParamName, progress),
         EventParam(AppEventConst::SessionIdParamName, _sessionId),
         EventParam(AppEventConst::LeftMovesParamName, leftMoves),
         EventParam(AppEventConst::ItemIdParamName, name == names.end() ? std::string() : name->second)});
}

void PelloraAnalyticsManagerWrapper::LogHardCurrencySpent(const std::string& purpose, const std::string& itemId,
                                                          int quantity) {
    LogCurrencySpent(AppEventConst::HardCurrencySpentEventName, purpose, itemId, quantity);
}

// The caller chooses the event name, which lets other currencies share this parameter list. The
// quantity is passed on unchanged; spending is told from earning by the event name, not by a minus
// sign.
void PelloraAnalyticsManagerWrapper::LogCurrencySpent(const std::string& eventName, const std::string& purpose,
                                                      const std::string& itemId, int quantity) {
    Log(eventName,
        {EventParam(AppEventConst::PurposeParamName, purpose), EventParam(AppEventConst::ItemIdParamName, itemId),
         EventParam(AppEventConst::QuantityParamName, quantity)});
}

void PelloraAnalyticsManagerWrapper::LogHardCurrencyEarned(const std::string& sourceCategory,
                                                           const std::string& sourceId, int quantity) {
    LogCurrencyEarned(AppEventConst::HardCurrencyEarnedEventName, sourceCategory, sourceId, quantity);
}

// The counterpart of LogCurrencySpent, with a source category and source id in place of the
// purpose and item id.
void PelloraAnalyticsManagerWrapper::LogCurrencyEarned(const std::string& eventName, const std::string& sourceCategory,
                                                       const std::string& sourceId, int quantity) {
    Log(eventName, {EventParam(AppEventConst::SourceCategoryParamName, sourceCategory),
                    EventParam(AppEventConst::SourceIdParamName, sourceId),
                    EventParam(AppEventConst::QuantityParamName, quantity)});
}

void PelloraAnalyticsManagerWrapper::LogInterstitialAdsImpression(const std::string& sourceCategory) {
    Log(AppEventConst::InterstitialAdImpressionEventName,
        {EventParam(AppEventConst::SourceCategoryParamName, sourceCategory)});
}

void PelloraAnalyticsManagerWrapper::LogRewardAdsImpression(const std::string& purpose, int level) {
    std::vector<EventParam> params{EventParam(AppEventConst::PurposeParamName, purpose)};
    // A negative level means the advert was not shown for a level, and the parameter is left out
    // altogether. Level -1 sends the purpose alone; level 12 sends the purpose and 12; level 0
    // still counts as a level.
    if (level >= 0) params.emplace_back(AppEventConst::LevelIdParamName, level);
    Log(AppEventConst::RewardedAdImpressionEventName, std::move(params));
}

// Takes no level, unlike LogRewardAdsImpression, so a cancelled or finished advert can be matched
// to its impression only by purpose.
void PelloraAnalyticsManagerWrapper::LogRewardAdsCanceled(const std::string& purpose) {
    Log(AppEventConst::RewardedAdCanceledEventName, {EventParam(AppEventConst::PurposeParamName, purpose)});
}

void PelloraAnalyticsManagerWrapper::LogRewardAdsFinished(const std::string& purpose) {
    Log(AppEventConst::RewardedAdFinishedEventName, {EventParam(AppEventConst::PurposeParamName, purpose)});
}

void PelloraAnalyticsManagerWrapper::LogCrossPromoImpression(const std::string& from, const std::string& destination) {
    Log(AppEventConst::CrossPromoImpressionEventName,
        {EventParam(AppEventConst::CrossPromoFromParamName, from),
         EventParam(AppEventConst::CrossPromoDestinationParamName, destination)});
}

// The origin goes under the source parameter here but under the from parameter in
// LogCrossPromoImpression; the destination uses the same parameter in both.
void PelloraAnalyticsManagerWrapper::LogCrossPromoLanded(const std::string& source, const std::string& destination) {
    Log(AppEventConst::CrossPromotionLandedEventName,
        {EventParam(AppEventConst::SourceParamName, source),
         EventParam(AppEventConst::CrossPromoDestinationParamName, destination)});
}

void PelloraAnalyticsManagerWrapper::LogDailySpin(bool spinByCoin, bool spinByAd) {
    // The advert is tested first, so it wins when both flags are set: (true, true) gives
    // "reward_ads", (true, false) the paid source and (false, false) the free one.
    const char* source = spinByAd     ? "reward_ads"
                         : spinByCoin ? AppEventConst::SpinSourcePaid
                                      : AppEventConst::SpinSourceFree;
    Log(AppEventConst::DailySpinEventName, {EventParam(AppEventConst::SpinSourceParamName, source)});
}

}  // namespace Analytics
