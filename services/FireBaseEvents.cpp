/*
 * Turns each coin movement into a group of analytics events. The public senders only choose an
 * event name and pass it to Consumed or Earned, which log the group in a fixed order. Each event
 * ends in the local Log function, the one place where the child check is made and the SDK is
 * reached.
 */
#include "services/FireBaseEvents.h"

#include <vector>

#include "frame/PrivacyPolicyAdapter.h"
#include "services/IAppAnalyticsSdk.h"

namespace {
// Read anew for each event, so a change of the privacy flag takes effect from the next one.
bool IsChild() {
    return Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}
void Log(std::string_view name, std::vector<AppAnalyticsParameter> parameters) {
    // Leaves before the SDK is fetched, so a child's event does not touch it.
    if (IsChild()) return;
    IAppAnalyticsSdk::Installed().LogEvent(name, parameters);
}
}  // namespace

void FireBaseEvents::FireBase_Coin_Flow(int value, const std::string& type, const std::string& where) {
    // The amount is widened because a parameter holds either a 64-bit integer or a string.
    Log("COIN_FLOW", {{"valueToSum", std::int64_t{value}}, {"CURRENCY_FLOW_TYPE", type}, {"WHERE", where}});
}

void FireBaseEvents::FireBase_Spend_virtual_Currency(int value, const std::string& name) {
    // The standard events carry the amount under the SDK's own "value" key, not under "valueToSum"
    // as the game's events do.
    Log(IAppAnalyticsSdk::kEventSpendVirtualCurrency, {{IAppAnalyticsSdk::kParameterValue, std::int64_t{value}},
                                                       {IAppAnalyticsSdk::kParameterVirtualCurrencyName, name}});
}

void FireBaseEvents::FireBase_Earn_virtual_Currency(int value, const std::string& name) {
    Log(IAppAnalyticsSdk::kEventEarnVirtualCurrency, {{IAppAnalyticsSdk::kParameterValue, std::int64_t{value}},
                                                      {IAppAnalyticsSdk::kParameterVirtualCurrencyName, name}});
}

void FireBaseEvents::Send(const char* eventName, int value) {
    Log(eventName, {{"valueToSum", std::int64_t{value}}});
}

// For example, "COIN_CONSUMED_SPIN" with 50 logs that event with 50, then COIN_FLOW with 50, the
// type and the place, then spend_virtual_currency with 50 and "Coin". The amount keeps its sign,
// so in COIN_FLOW only the type and place given by the caller can tell spending from earning.
void FireBaseEvents::Consumed(const char* eventName, int value, const std::string& flow_type,
                              const std::string& flow_where) {
    Send(eventName, value);
    FireBase_Coin_Flow(value, flow_type, flow_where);
    FireBase_Spend_virtual_Currency(value, "Coin");
}

// Same order as Consumed, but the last event is the standard earn one.
void FireBaseEvents::Earned(const char* eventName, int value, const std::string& flow_type,
                            const std::string& flow_where) {
    Send(eventName, value);
    FireBase_Coin_Flow(value, flow_type, flow_where);
    FireBase_Earn_virtual_Currency(value, "Coin");
}

void FireBaseEvents::FireBase_Coin_Consumed_Itme(int value, const std::string& t, const std::string& w) {
    Consumed("COIN_CONSUMED_ITEM", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Consumed_Continue(int value, const std::string& t, const std::string& w) {
    Consumed("COIN_CONSUMED_CONTINUE", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Consumed_BonusBox(int value, const std::string& t, const std::string& w) {
    Consumed("COIN_CONSUMED_BONUSBOX", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Consumed_Booster(int value, const std::string& t, const std::string& w) {
    Consumed("COIN_CONSUMED_BOOSTER", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Consumed_Spin(int value, const std::string& t, const std::string& w) {
    Consumed("COIN_CONSUMED_SPIN", value, t, w);
}
// The logged name contains SPIN, which the method name leaves out; it is counted apart from
// COIN_EARN_SPIN.
void FireBaseEvents::FireBase_Coin_Earn_Ad_Double(int value, const std::string& t, const std::string& w) {
    Earned("COIN_EARN_SPIN_AD_DOUBLE", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Earn_Spin(int value, const std::string& t, const std::string& w) {
    Earned("COIN_EARN_SPIN", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Earn_Purchase(int value, const std::string& t, const std::string& w) {
    Earned("COIN_EARN_PURCHASE", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Earn_FreeCoin(int value, const std::string& t, const std::string& w) {
    Earned("COIN_EARN_FREECOIN", value, t, w);
}
void FireBaseEvents::FireBase_Coin_Earn_BonusBox(int value, const std::string& t, const std::string& w) {
    Earned("COIN_EARN_BONUSBOX", value, t, w);
}
