/*
 * Answers the analytics' questions about scene, popup and device through one replaceable object.
 * Scene and popup are read from GameFacts at each call, the device texts from uname. Get falls
 * back to a plain instance until Install supplies another.
 */
#include "services/AnalyticsGameFacts.h"

#include <sys/utsname.h>

#include "services/GameFacts.h"

namespace {
std::shared_ptr<AnalyticsGameFacts>& Installed() {
    static std::shared_ptr<AnalyticsGameFacts> facts;
    return facts;
}
}  // namespace

SceneType AnalyticsGameFacts::CurrentSceneType() const {
    return GameFacts::Current().CurrentScene();
}

AnalyticsGameFacts::TopPopup AnalyticsGameFacts::CurrentPopup() const {
    switch (GameFacts::Current().TopPopup()) {
        case PopupType::PopupNone:
            return TopPopup::None;
        case PopupType::PopupShopLife:
            return TopPopup::LifeShop;
        case PopupType::PopupGameClearNew:
            return TopPopup::LevelClear;
        case PopupType::PopupGameOver:
            return TopPopup::GameOver;
        // A popup type without a case above lands here, including one newly added to the enum.
        default:
            return TopPopup::Other;
    }
}

std::string AnalyticsGameFacts::OperatingSystem() const {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

std::string AnalyticsGameFacts::DeviceModel() const {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    // On a 64-bit Intel machine this typically reads "PC x86_64".
    return std::string("PC ") + name.machine;
}

void AnalyticsGameFacts::Install(std::shared_ptr<AnalyticsGameFacts> facts) {
    Installed() = std::move(facts);
}

const AnalyticsGameFacts& AnalyticsGameFacts::Get() {
    static const AnalyticsGameFacts plain;
    const std::shared_ptr<AnalyticsGameFacts>& facts = Installed();
    // The reference does not keep the object alive: a later Install may destroy it, so fetch it
    // anew instead of storing it.
    return facts ? *facts : plain;
}
