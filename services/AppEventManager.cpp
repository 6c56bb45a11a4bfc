/*
 * Passes game happenings to two replaceable sinks and turns enumeration names into readable
 * labels. For the app-analytics service a sender fills a short-lived record, SendRecord hands its
 * name and parameters to FirebaseAppEvent, and the installed sink, or a log sink without one,
 * receives them as text. Start stamps the beginning of the session and loads the stored counters
 * into the shared scratch record. The sinks and that scratch record are static, so they do not
 * belong to one hub object.
 */
#include "services/AppEventManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/BuildInfoSettings.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "level/QbUtils.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppAnalyticsSink.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventParams.h"
#include "services/FBAppEvent.h"
#include "services/FBAppEvent_ADEnd.h"
#include "services/FBAppEvent_AppOpen.h"
#include "services/FBAppEvent_Consume.h"
#include "services/FBAppEvent_Cross.h"
#include "services/FBAppEvent_CrossClick.h"
#include "services/FBAppEvent_Get.h"
#include "services/FBAppEvent_LvFinish.h"
#include "services/FBAppEvent_LvStart.h"
#include "services/FBAppEvent_Pay.h"
#include "services/LogAppAnalyticsSink.h"
#include "services/LogSocialAppEventSink.h"
#include "services/SceneChangeEvent.h"
#include "services/SceneHideEvent.h"
#include "services/SceneShowEvent.h"

AppEventTempBox AppEventManager::m_TempBox;

namespace {

// Keeping the pointer inside the function means it is built on first use, so a sink can be
// installed even while other static objects are still being set up.
std::shared_ptr<SocialAppEventSink>& InstalledSocialSink() {
    static std::shared_ptr<SocialAppEventSink> sink;
    return sink;
}

std::shared_ptr<AppAnalyticsSink>& InstalledAnalyticsSink() {
    static std::shared_ptr<AppAnalyticsSink> sink;
    return sink;
}

// The flag is read again at each gate call, so a changed age answer counts from the next event on.
bool IsChild() {
    return Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy;
}

// Every ordinal occurrence of from, left to right, replaced by to.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The search resumes behind the match in the source text, so inserted text is not searched
    // again. from must not be empty, because at would then never advance and the loop would not
    // end.
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, at)) {
        out.append(text.substr(at, found - at));
        out.append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace

void AppEventManager::SetSocialSink(std::shared_ptr<SocialAppEventSink> sink) {
    InstalledSocialSink() = std::move(sink);
}

void AppEventManager::SetAnalyticsSink(std::shared_ptr<AppAnalyticsSink> sink) {
    InstalledAnalyticsSink() = std::move(sink);
}

SocialAppEventSink& AppEventManager::SocialSink() {
    static LogSocialAppEventSink desktop;
    const std::shared_ptr<SocialAppEventSink>& sink = InstalledSocialSink();
    // The reference does not share ownership. Installing another sink may destroy this one, so
    // take it afresh for each event.
    return sink ? *sink : desktop;
}

AppAnalyticsSink& AppEventManager::AnalyticsSink() {
    static LogAppAnalyticsSink desktop;
    const std::shared_ptr<AppAnalyticsSink>& sink = InstalledAnalyticsSink();
    return sink ? *sink : desktop;
}

void AppEventManager::Start() {
    timeLastStep = engine::Clock::Now();
    startTimeAfterLogin = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow());
    m_TempBox.StampTimes();
    using engine::PlayerPrefs;
    // A stored value that is not a number reads as the default.
    m_TempBox.IsFirstLevelFail = PlayerPrefs::GetInt("FirstLevelFail", 0) == 1;
    m_TempBox.IsFirstLifeZero = PlayerPrefs::GetInt("FirstLifeZero", 0) == 1;
    m_TempBox.countFailStreak = PlayerPrefs::GetInt("CountFailStreak", 0);
    m_TempBox.DungeonOpenCount = PlayerPrefs::GetInt("OCC_DungeonOpenCount", 0);
    m_TempBox.FirstGetTokenTime = PlayerPrefs::GetInt("OCC_FirstGetTokenTime", 0);
    m_TempBox.TokenCountSwitch = PlayerPrefs::GetInt("OCC_TokenCountSwitch", 0) == 1;
    // Unlike the other counters, this one begins at 1 when nothing is stored.
    m_TempBox.LevelCountForTokenTime = PlayerPrefs::GetInt("OCC_LevelCountForTokenTime", 1);
    m_TempBox.DungeonLevelPlayCount = PlayerPrefs::GetInt("OCC_DungeonLevelPlayCount", 0);
    m_TempBox.DungeonLevelFailCount = PlayerPrefs::GetInt("OCC_DungeonLevelFailCount", 0);
    m_TempBox.MidRewardCountInDungeon = PlayerPrefs::GetInt("OCC_MidRewardCountInDungeon", 0);
    m_TempBox.MidRewardCountInEvent = PlayerPrefs::GetInt("OCC_MidRewardCountInEvent", 0);
    m_TempBox.MidRewardFailedCount = PlayerPrefs::GetInt("OCC_MidRewardFailedCount", 0);
    // The capture records are there to take the first happenings and the window's focus.
    AppEventDataManager::Instance();
}

void AppEventManager::SendAppEvent(std::string_view appEventName, std::optional<float> valueToSum,
                                   AppEventParams* parameters) {
    if (AnalyticsGameFacts::Get().IsMapTool()) return;
    SocialAppEventSink& sink = SocialSink();
    if (!sink.IsInitialized()) return;
    // This writes into the caller's dictionary and comes before the child check, so the key can be
    // there even when the event is stopped.
    if (parameters) parameters->Set("VERSION_MOBILE_CLIENT", BuildInfoSettings::Instance()->BuildVersion());
    if (IsChild()) return;
    sink.LogAppEvent(appEventName, valueToSum, parameters);
}

void AppEventManager::FirebaseAppEvent(std::string_view eventName, const AppEventParams& eventValue) {
    if (IsChild()) return;
    std::vector<AppAnalyticsSink::Parameter> parameters;
    parameters.reserve(eventValue.size());
    // Each value becomes text, numbers included, and the entries keep the dictionary's order.
    for (const AppEventParams::Entry& entry : eventValue) parameters.emplace_back(entry.key, entry.value.ToText());
    AnalyticsSink().LogEvent(eventName, parameters);
}

void AppEventManager::AppsFlyerAppEvent(std::string_view eventName,
                                        std::span<const std::pair<std::string, std::string>> eventValue) {
    // Past the child check this gate only writes a line to the debug log; neither sink is
    // involved.
    if (IsChild()) return;
    std::string line = "********AppEvent : ";
    line.append(eventName);
    line += " { ";
    for (const auto& [key, value] : eventValue) line += key + ":" + value + ", ";
    engine::Debug::Log(line);
}

std::string AppEventManager::GetLogTypeString(std::string_view enumString) {
    // The test uses the raw name and respects case: "NULL" gives "N/A", while "Null" passes
    // through as it is.
    if (enumString == "NULL") return "N/A";
    // Underscores must go first, since the patterns below contain blanks.
    // "Push__x__1_Regular_Coin_Pack" becomes "Push  x  1 Regular Coin Pack" and then "Push : 1
    // Regular Coin Pack", one blank being left on each side.
    std::string label = ReplaceAll(enumString, "_", " ");
    label = ReplaceAll(label, " x ", ":");
    label = ReplaceAll(label, " y ", "-");
    label = ReplaceAll(label, " z ", "+");
    // The name ends in an underscore, so the label already ends in a blank for the number. At
    // current level 12 it ends in "Cleared Level 11"; without a player it ends in 0.
    if (enumString == "Auto_Popup__x__Cleared_Level_") {
        const AnalyticsPlayer* player = AppEventCommonParameters::Player();
        label += std::to_string((player ? player->CurrentLevelNo : 1) - 1);
    }
    return label;
}

std::string AppEventManager::GetLevelPlayType(int gid) {
    return Label(gid <= 0 ? LevelPlayType::NULL_ : LevelPlayType::Normal);
}

std::string AppEventManager::GetLevelPlayTypeWithoutMapDataMain(int gid) {
    return GetLevelPlayType(gid);
}

// ---- the app-analytics records -------------------------------------------------------------

void AppEventManager::SendRecord(FBAppEvent& record) {
    // The gate reads the parameters during this call, so Dispose has to come after it.
    FirebaseAppEvent(record.LogName(), record.Params());
    record.Dispose();
}

template <typename Record>
void AppEventManager::SendCaptured() {
    // A new record for each event keeps values of an earlier one from leaking in. Record needs a
    // SetData without arguments, which is why level start and the scene events build theirs by
    // hand.
    Record record;
    record.SetData();
    SendRecord(record);
}

void AppEventManager::SendFirebaseAppEvent_AppOpen() {
    SendCaptured<FBAppEvent_AppOpen>();
}

void AppEventManager::SendFirebaseAppEvent_LvStart(int level) {
    FBAppEvent_LvStart record;
    record.SetData(level);
    SendRecord(record);
}

void AppEventManager::SendFirebaseAppEvent_LvFinish() {
    SendCaptured<FBAppEvent_LvFinish>();
}

void AppEventManager::SendFirebaseAppEvent_Consume() {
    SendCaptured<FBAppEvent_Consume>();
}

void AppEventManager::SendFirebaseAppEvent_Get() {
    SendCaptured<FBAppEvent_Get>();
}

void AppEventManager::SendFirebaseAppEvent_Pay() {
    SendCaptured<FBAppEvent_Pay>();
}

void AppEventManager::SendFirebaseAppEvent_ADEnd() {
    SendCaptured<FBAppEvent_ADEnd>();
}

void AppEventManager::SendFirebaseAppEvent_Cross() {
    SendCaptured<FBAppEvent_Cross>();
}

void AppEventManager::SendFirebaseAppEvent_CrossClick() {
    SendCaptured<FBAppEvent_CrossClick>();
}

void AppEventManager::FirebaseSceneShowEvent(SceneType currentScene) {
    SceneShowEvent record;
    record.SetData(currentScene);
    SendRecord(record);
}

void AppEventManager::FirebaseSceneHideEvent(SceneType currentScene) {
    SceneHideEvent record;
    record.SetData(currentScene);
    SendRecord(record);
}

void AppEventManager::FirebaseSceneChangeEvent(SceneType currentScene, SceneType newScene) {
    SceneChangeEvent record;
    record.SetData(currentScene, newScene);
    SendRecord(record);
}
