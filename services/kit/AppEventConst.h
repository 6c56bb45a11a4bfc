/*
 * Supplies the strings that analytics events are built from, in three groups: event names,
 * parameter keys and two fixed parameter values. The members are constexpr pointers to literals,
 * so no object is needed to use them. Identifier and text often differ, and some texts are shared
 * by two identifiers, so go by the text when matching events against received data.
 */
#pragma once
// The service kit's event and parameter names.

namespace Pellora::Analytics {

struct AppEventConst {
    // Events.
    static constexpr const char* SessionStart = "session_start";
    // The text is "registered", not "register". PelloraAnalyticsManager::SendRegisteredEvent sends
    // the same text as a literal of its own, so a change here does not reach it.
    static constexpr const char* Register = "registered";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelClear = "level_clear";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* PurchaseInitiated = "purchase_initiated";
    static constexpr const char* OutOfMovesEventName = "out_of_moves";
    static constexpr const char* LevelQuit = "level_quit";
    // The identifier speaks of an item, the text of a booster.
    static constexpr const char* InGameItemUsedEventName = "ingame_booster_used";
    // The three rewarded-ad texts start with "reward_ads", without the "ed" of their identifiers.
    static constexpr const char* RewardedAdImpressionEventName = "reward_ads_impression";
    static constexpr const char* RewardedAdFinishedEventName = "reward_ads_finished";
    static constexpr const char* RewardedAdCanceledEventName = "reward_ads_canceled";
    static constexpr const char* InterstitialAdImpressionEventName = "interstitial_ads_impression";
    static constexpr const char* DailySpinEventName = "daily_spin";
    static constexpr const char* HardCurrencySpentEventName = "hard_currency_spent";
    static constexpr const char* HardCurrencyEarnedEventName = "hard_currency_earned";
    static constexpr const char* SoftCurrencySpentEventName = "soft_currency_spent";
    static constexpr const char* SoftCurrencyEarnedEventName = "soft_currency_earned";
    static constexpr const char* CrossPromotionLandedEventName = "cross_promo_landed";
    static constexpr const char* CrossPromoImpressionEventName = "cross_promo_impression";
    // Parameters.
    static constexpr const char* Level = "level";
    // Same text as Level. A parameter list is written out element by element with no check for
    // repeated keys, so using both in one event gives two entries with the key "level".
    static constexpr const char* LevelIdParamName = "level";
    static constexpr const char* Price = "price";
    // Same text as Price, so use one or the other within an event.
    static constexpr const char* PriceParamName = "price";
    static constexpr const char* ProgressParamName = "progress";
    static constexpr const char* CurrencyParamName = "currency";
    static constexpr const char* SkuParamName = "sku";
    static constexpr const char* InternalSkuParamName = "internal_sku";
    static constexpr const char* SessionIdParamName = "session_id";
    static constexpr const char* WasClearedParamName = "was_cleared";
    // The number is part of the text, so each of the four keys needs a constant of its own.
    static constexpr const char* Booster1UsageParamName = "booster_1_usage";
    static constexpr const char* Booster2UsageParamName = "booster_2_usage";
    static constexpr const char* Booster3UsageParamName = "booster_3_usage";
    static constexpr const char* Booster4UsageParamName = "booster_4_usage";
    static constexpr const char* StarsParamName = "stars";
    static constexpr const char* LeftMovesParamName = "left_moves";
    static constexpr const char* IsFinaleSkippedParamName = "is_finale_skipped";
    static constexpr const char* PurposeParamName = "purpose";
    static constexpr const char* ItemIdParamName = "item_id";
    static constexpr const char* QuantityParamName = "quantity";
    static constexpr const char* SourceCategoryParamName = "source_category";
    static constexpr const char* SourceIdParamName = "source_id";
    static constexpr const char* IsPaidSpinParamName = "is_paid_spin";
    static constexpr const char* SpinSourceParamName = "source";
    // Shares the text "source" with SpinSourceParamName; in the sent data only the event name
    // tells the two uses apart.
    static constexpr const char* SourceParamName = "source";
    static constexpr const char* CrossPromoFromParamName = "from";
    static constexpr const char* CrossPromoDestinationParamName = "destination";
    // Values.
    static constexpr const char* SpinSourceFree = "normal";
    static constexpr const char* SpinSourcePaid = "purchased";
};

}  // namespace Pellora::Analytics
