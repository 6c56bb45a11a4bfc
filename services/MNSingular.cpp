/*
 * Passes the start, advert impressions and purchases to whichever SDK ISingularSdk has installed.
 * Each entry point asks the age gate first, so a change of the mark counts from the next call.
 */
#include "services/MNSingular.h"

#include "engine/io/Format.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "services/AnalyticsGameFacts.h"
#include "services/ISingularSdk.h"

namespace {
bool IsChild() {
    return Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}
}  // namespace

void MNSingular::Start() {
    InitSingular();
}

void MNSingular::InitSingular() {
    // For a child the SDK is not started at all; if the mark is lifted later, InitSingular has to
    // be called again.
    if (IsChild()) return;
    ISingularSdk& sdk = ISingularSdk::Installed();
    // The user id is set before Init so that the SDK has it when it starts.
    sdk.SetCustomUserId(AnalyticsGameFacts::Get().DeviceId());
    sdk.Init();
}

void MNSingular::Send_AD_SingularEvent(const std::string& where) {
    if (IsChild()) return;
    ISingularSdk::Installed().Event("sng_ad_impression", {{"sng_ad_type", where}}, false);
}

void MNSingular::Send_IAP_SingulatEvent(const AttributionPurchase& purchase) {
    if (IsChild()) return;
    ISingularSdk::Installed().InAppPurchase(purchase.productId, false,
                                            {{"sng_currency", purchase.isoCurrencyCode},
                                             {"sng_revenue", engine::Format("{0}", purchase.localizedPrice)},
                                             {"sng_quantity", "1"},
                                             {"sng_content_id", purchase.productId},
                                             {"sng_description", purchase.localizedDescription}});
}
