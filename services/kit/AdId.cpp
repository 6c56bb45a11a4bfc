/*
 * Hands an advertising id and a flag to a callback. AdId::GetAdId goes through the Android reader,
 * which asks the engine; the default reader calls back before its own call returns.
 */
#include "services/kit/AdId.h"

#include "engine/io/Application.h"
#include "frame/kit/Log.h"
#include "services/AnalyticsGameFacts.h"

namespace Pellora::Analytics {

namespace {
void AskTheEngine(IAdvertisementIdentifier::Callback callback) {
    engine::Application::RequestAdvertisingIdentifierAsync(
        [callback = std::move(callback)](const std::string& adId, bool trackingEnabled, const std::string& message) {
            // A message is logged but does not end the request: the callback still runs, with
            // whatever id and flag the engine gave.
            if (!message.empty()) Log::Error(message);
            if (callback) callback(adId, trackingEnabled);
        });
}
}  // namespace

void AndroidAdvertisementIdentifier::GetAdId(Callback callback) {
    // There is no Android plug-in on this platform to fail: the engine's request answers.
    AskTheEngine(std::move(callback));
}

void AndroidAdvertisementIdentifier::OnError(const std::string& errorMessage, Callback callback) {
    Log::Error(errorMessage);
    AskTheEngine(std::move(callback));
}

void DefaultAdvertisementIdentifier::GetAdId(Callback callback) {
    if (callback) callback(AnalyticsGameFacts::Get().DeviceId(), true);
}

IAdvertisementIdentifier& AdId::Identifier() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static AndroidAdvertisementIdentifier identifier;
    return identifier;
}

void AdId::GetAdId(IAdvertisementIdentifier::Callback callback) {
    Identifier().GetAdId(std::move(callback));
}

}  // namespace Pellora::Analytics
