// The senders of adverts: a rewarded advert watched to its end, the steps of an advert offer and an
// interstitial advert shown.
#include "engine/io/Format.h"
#include "engine/io/PlayerPrefs.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"

namespace {

using P = AppEventCommonParam::ParamType;
using Common = AppEventCommonParameters;

// The common keys of every advert event; PLAYER_COIN_BALANCE_BEFORE_EVENT only in the completion.
void AddAdvertContext(AppEventParams& params, bool withCoins) {
    // The call sites differ in what they add afterwards, so a key belongs here only if the simple
    // completion, the funnel, the interstitial and the full completion should all carry it.
    Common::Add(params, {P::DID_PLAYER_EVER_PAY, P::SESSION_COUNT_PLAY, P::PLAYER_DAYS_SINCE_INSTALL, P::TIME_STAMP_DAY,
                         P::TIME_STAMP_TIME_IN_A_DAY, P::PLAYER_LEVEL_HIGHEST_PLAYABLE,
                         P::PLAYER_HOURS_SINCE_LAST_SESSION_END, P::PLAYER_DAYS_SINCE_LAST_SESSION_END, P::WHERE});
    // The funnel and the full completion pass false and set this same key themselves from the
    // balance their caller hands in. The interstitial passes false too and goes without a balance.
    if (withCoins) Common::Add(params, {P::PLAYER_COIN_BALANCE_BEFORE_EVENT});
    Common::Add(params, {P::PLATFORM});
}

// Decides whether SHOWN_TO_WHOM is sent at all. For the other reward types the callers leave the
// key out rather than sending it blank.
bool ShownToSomeone(AdRewardType type) {
    return type == AdRewardType::Package || type == AdRewardType::OneCoin || type == AdRewardType::Help;
}

// AD_REWARD_TYPE and AD_REWARD_TYPE_SPECIFIC of the offer and the dormant completion.
void AddOfferReward(AppEventParams& params, AdRewardType type, int n) {
    const std::string count = std::to_string(n);
    // These starting values hold for a type without a case below, such as PreBooster or DailySpin,
    // so both keys are still set, with "Etc" and an empty text.
    std::string kind = "Etc";
    std::string specific;
    switch (type) {
        case AdRewardType::Life:
        case AdRewardType::MessageLife:
            kind = "Life";
            // A Life reward with n = 3 gives "Life +3".
            specific = "Life +" + count;
            break;
        case AdRewardType::BonusLevelKey:
            kind = "BounsKey";
            specific = "BounsKey +" + count;
            break;
        case AdRewardType::Coin:
            kind = "Coin";
            specific = "Coin +" + count;
            break;
        // From this case on the texts are fixed and n plays no part in them.
        case AdRewardType::ViralTime:
            kind = "Time";
            specific = "Time -10:00 ";
            break;
        case AdRewardType::OneCoin:
            kind = specific = "OneCoinRetry";
            break;
        case AdRewardType::Help:
            kind = specific = "None";
            break;
        case AdRewardType::Star:
            kind = "Star, Cookie";
            specific = "Star +1, Cookie +10";
            break;
        case AdRewardType::SpecificTime:
            kind = "Time";
            specific = "Time +5:00:00";
            break;
        default:
            break;
    }
    params.Set("AD_REWARD_TYPE", kind);
    params.Set("AD_REWARD_TYPE_SPECIFIC", specific);
}

// A flag that was never saved reads as "NO". None of these senders writes it, so whether an advert
// just watched already counts depends on the caller saving the flag before or after sending.
const char* EverWatched() {
    return engine::PlayerPrefs::GetBool("DID_PLAYER_EVER_WATCH_AD", false) ? "YES" : "NO";
}

}  // namespace

// Has its own switch instead of AddOfferReward, because it names PreBooster, DailySpin and
// BonusBox, leaves types such as ViralTime and Star at "Etc", and puts the detail under a key
// ending in _EARNED. The iid matters only for DailySpin and BonusBox.
void AppEventManager::SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy, AdRewardType adRewardType,
                                                   int rewardCount, ServerItemIndex iid) {
    AppEventParams params;
    AddAdvertContext(params, true);
    params.Set("ACCESSED_BY", Label(adAccessedBy));
    const std::string count = std::to_string(rewardCount);
    std::string kind = "Etc";
    std::string specific;
    switch (adRewardType) {
        case AdRewardType::Life:
        case AdRewardType::MessageLife:
            kind = "Life";
            specific = "Life +" + count;
            break;
        case AdRewardType::Coin:
            kind = "Coin";
            specific = "Coin +" + count;
            break;
        case AdRewardType::PreBooster:
            kind = "PreBooster";
            // The brackets are needed because + binds tighter than the conditional: without them
            // the count would join only the second text. A count of 2 gives "Pre Booster : Move+2"
            // or "PreBooster +2".
            specific = (adAccessedBy == AdAccessedBy::PreMoveBooster ? "Pre Booster : Move+" : "PreBooster +") + count;
            break;
        case AdRewardType::DailySpin:
            kind = "DailySpin";
            specific = engine::EnumName(iid) + " +" + count;
            break;
        case AdRewardType::BonusBox:
            kind = "BonusBox";
            specific = engine::EnumName(iid) + " +" + count;
            break;
        default:
            break;
    }
    params.Set("AD_REWARD_TYPE", kind);
    params.Set("AD_REWARD_TYPE_SPECIFIC_EARNED", specific);
    SendAppEvent("REWARD_AD_WATCHING_COMPLETED_SIMPLE", std::nullopt, &params);
}

// Reports one step of an offer per call. The unnamed third argument is ignored.
void AppEventManager::SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec, int,
                                                   int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                                   AdAccessedBy adAccessedBy) {
    AppEventParams params;
    AddAdvertContext(params, false);
    if (ShownToSomeone(adRewardType)) params.Set("SHOWN_TO_WHOM", "ETC");
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", beforeCoin);
    params.Set("TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec);
    params.Set("DID_PLAYER_EVER_WATCH_AD", EverWatched());
    params.Set("ACCESSED_BY", Label(adAccessedBy));
    AddOfferReward(params, adRewardType, rewardCount);
    // The cast puts the step's number in front of its label, so a step numbered 2 reads "2. "
    // followed by the label. Renumbering the enum therefore changes the text that is sent.
    params.Set("AD_COMPLETED_STEP_REACHED", engine::Format("{0}. {1}", static_cast<int>(step), Label(step)));
    // With 1 for a completed step and 0 for the others, the average of this value is the share of
    // completions among the events: one in four gives 0.25.
    SendAppEvent("REWARD_AD_CONVERSION_RATE_M_7", step == AdCompletedStepReached::Completed ? 1.0f : 0.0f, &params);
}

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy) {
    AppEventParams params;
    AddAdvertContext(params, false);
    params.Set("ACCESSED_BY", Label(adAccessedBy));
    SendAppEvent("INTERSTITIAL_AD_WATCHING_M", std::nullopt, &params);
}

// Uses the same AddOfferReward as the funnel, so both events describe a reward in the same words
// when given the same type and count. The unnamed first argument is ignored.
void AppEventManager::SendAppEventAdCompleted(int, int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                              AdAccessedBy adAccessedBy) {
    AppEventParams params;
    AddAdvertContext(params, false);
    params.Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", beforeCoin);
    if (ShownToSomeone(adRewardType)) params.Set("SHOWN_TO_WHOM", "ETC");
    params.Set("ACCESSED_BY", Label(adAccessedBy));
    params.Set("DID_PLAYER_EVER_WATCH_AD", EverWatched());
    AddOfferReward(params, adRewardType, rewardCount);
    SendAppEvent("REWARD_AD_WATCHING_COMPLETED_M_7", std::nullopt, &params);
}
