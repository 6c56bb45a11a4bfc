/*
 * Fills the parameters common to the app-analytics records and supplies the helpers their SetData
 * methods use. The constructor sets the five common pairs first, so they precede whatever a
 * derived record adds. Player data is read through AppEventCommonParameters and may be absent, in
 * which case defaults are used.
 */
#include "services/FBAppEvent.h"

#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "frame/BuildInfoSettings.h"
#include "services/AppEventCommonParameters.h"

namespace {
// Pads each part with zeros: 5 March 2024, 07:08:09 becomes "2024/03/05 07:08:09".
std::string RecordTime(const engine::DateTime& value) {
    return engine::Format("{0:0000}/{1:00}/{2:00} {3:00}:{4:00}:{5:00}", value.Year(), value.Month(), value.Day(),
                          value.Hour(), value.Minute(), value.Second());
}
}  // namespace

FBAppEvent::FBAppEvent() {
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    _params.Set("APP_VERSION", BuildInfoSettings::Instance()->BuildVersion());
    _params.Set("DEVICE_ID", AnalyticsGameFacts::Get().DeviceId());
    // With no player, a default-constructed DateTime is formatted, so the key is still present.
    _params.Set("INSTALL_DATE", RecordTime(player ? player->InstallDateTime : engine::DateTime()));
    // Taken when the record is constructed, not when it is sent.
    _params.Set("PLAYER_TIME_UTC", RecordTime(engine::Clock::UtcNow()));
    _params.Set("PLATFORM", GetPlatform());
}

const char* FBAppEvent::GetPlatform() {
    // The desktop players are neither an iPhone nor a web player, so they count as the Android one.
    (void)engine::Application::platform();
    return "AOS";
}

// Gives 0 when there is no player.
int FBAppEvent::CurrentLevel() {
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    return player ? player->CurrentLevelNo : 0;
}

int FBAppEvent::IsTest() {
    return BuildInfoSettings::Instance()->IsTestServer() ? 1 : 0;
}
