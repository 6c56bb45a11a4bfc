/*
 * Holds the installed SDK of both attribution services and provides the desktop versions that log
 * their calls. The two interfaces' static Installed and Install are defined here over one
 * template, so both follow the same rule: a null pointer means the desktop's object. The desktop
 * classes build their text from the arguments and keep no state.
 */
#include "services/LogAttributionSdks.h"

#include "engine/core/Debug.h"
#include "engine/io/Format.h"

namespace {
// Each pair of types gets its own statics, so installing one service's SDK never touches the
// other's.
template <typename Sdk, typename Desktop>
struct Holder {
    static std::shared_ptr<Sdk>& Installed() {
        static std::shared_ptr<Sdk> sdk;
        return sdk;
    }
    // The desktop object lives until the process ends, but an installed one may go at the next
    // Install, so the reference should not be kept.
    static Sdk& Get() {
        static Desktop desktop;
        const std::shared_ptr<Sdk>& sdk = Installed();
        return sdk ? *sdk : desktop;
    }
};
using AdjustHolder = Holder<IAdjustSdk, LogAdjustSdk>;
using SingularHolder = Holder<ISingularSdk, LogSingularSdk>;

// The map is walked in key order, not in the order the caller wrote: "sng_content_id" comes before
// "sng_currency".
std::string Pairs(const ISingularSdk::Attributes& attributes) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : attributes) {
        text += (first ? " " : ", ") + key + ": " + value;
        first = false;
    }
    return text + " }";
}
}  // namespace

IAdjustSdk& IAdjustSdk::Installed() {
    return AdjustHolder::Get();
}
void IAdjustSdk::Install(std::shared_ptr<IAdjustSdk> sdk) {
    AdjustHolder::Installed() = std::move(sdk);
}
ISingularSdk& ISingularSdk::Installed() {
    return SingularHolder::Get();
}
void ISingularSdk::Install(std::shared_ptr<ISingularSdk> sdk) {
    SingularHolder::Installed() = std::move(sdk);
}

void LogAdjustSdk::Start(const AdjustConfig& config) {
    engine::Debug::Log(
        engine::Format("attribution started (environment {0}, log level {1})", config.environment, config.logLevel));
}

void LogAdjustSdk::TrackEvent(const AdjustEvent& event) {
    // An event without a name is still logged, as "(none)".
    std::string line = "attribution event " + (event.name.empty() ? std::string("(none)") : event.name);
    if (event.revenue) line += engine::Format(" revenue {0} {1}", event.revenue->first, event.revenue->second);
    engine::Debug::Log(line);
}

void LogSingularSdk::Init() {
    engine::Debug::Log("second attribution started");
}

// The revenue flag is left out of the line, so revenue and other events look alike in the log.
void LogSingularSdk::Event(std::string_view name, const Attributes& attributes, bool) {
    engine::Debug::Log("second attribution event " + std::string(name) + " " + Pairs(attributes));
}

void LogSingularSdk::InAppPurchase(std::string_view productId, bool, const Attributes& attributes) {
    engine::Debug::Log("second attribution purchase " + std::string(productId) + " " + Pairs(attributes));
}
