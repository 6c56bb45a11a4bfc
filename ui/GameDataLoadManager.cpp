/*
 * Marks the start of a session and brings the game's tables up to date. Start sends the daily and
 * session analytics. StartLoadData begins a chain: the version answer selects the outdated tables
 * and requests them, the table answer installs them, stores their versions and decides whether new
 * levels deserve a notice, and WaitLobbyScene shows it once the lobby has settled. The chain ends
 * early without a version answer or with nothing to fetch. waitOpenPopupNewLevel carries the
 * decision from the table answer to the routine.
 */
#include "ui/GameDataLoadManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/BuildInfoSettings.h"
#include "frame/LocalizingStringManager.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/SceneControlManager.h"
#include "level/QbUtils.h"
#include "player/LocalDataManager.h"
#include "player/NetRequestLoadGameTable.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {
constexpr const char* kLastLoginTime = "LastLoginTime";
constexpr const char* kLastVer = "LastVer";

// Whether the table answer holds the table of that server name.
bool Arrived(const ResPacketLoadGameTable& res, const std::string& tableName) {
    if (tableName == "coin") return res.m_SPEC_COIN.has_value();
    if (tableName == "option") return res.m_SPEC_OPTION.has_value();
    if (tableName == "game") return res.m_SPEC_GAME.has_value();
    if (tableName == "map") return res.m_SPEC_MAP.has_value();
    // A name not listed above counts as not arrived, so its version is not stored.
    return false;
}

// Minutes from a stored local time to now.
double MinutesSince(const engine::DateTime& since) {
    return (engine::Clock::Now() - since).TotalMinutes();
}
}  // namespace

void GameDataLoadManager::Start() {
    // The previous login is read before it is overwritten below; 0 means none is stored, and then
    // no daily status is sent.
    if (const std::int64_t last = PlayerPrefs::GetLong(kLastLoginTime, 0); last > 0) {
        const engine::DateTime lastLogin = QbUtils::UnixTimeStampToDateTime(static_cast<double>(last));
        engine::Debug::Log("daily player status : duration day : " +
                           std::to_string(AppEventCommonParameters::GetDurationLocalDays(lastLogin)));
        if (AppEventCommonParameters::IsDifferentDay(lastLogin))
            AppEventManager::Instance()->SendAppEventDailyPlayerStatus();
    }
    PlayerPrefs::SetLong(kLastLoginTime, QbUtils::ConvertToTimestamp(engine::Clock::Now()));
    if (UIManager* ui = UIManager::Instance()) ui->HideLoading();

    if (SceneControlManager::IsCurrentSceneType(SceneType::FirstLoad)) {
        PlayerDataManager* player = PlayerDataManager::Instance();
        const std::optional<int> hours = SessionStartDurationHour(
            player->IsFirstAppInstall, PlayerDataManager::GetSessionEndDateTimeString(),
            PlayerDataManager::GetSessionStartDateTimeString(), ServerDataTable::Instance()->SessionTimeMinute);
        AppEventManager* events = AppEventManager::Instance();
        if (hours)
            events->SendAppEventPlayerSessionStart(*hours, player->IsFirstAppInstall
                                                               ? AppEventManager::SessionStartedAs::First_Launch
                                                               : AppEventManager::SessionStartedAs::Relaunched);
        events->SendAppEventPlayerADSource();
    }
    // Written last, because the duration above may fall back on the previous session's start time.
    PlayerDataManager::SetSessionStartDateTimeString();
}

std::optional<int> GameDataLoadManager::SessionStartDurationHour(bool firstAppInstall, const std::string& sessionEnd,
                                                                 const std::string& sessionStart, int sessionMinutes) {
    if (firstAppInstall) return -1;
    engine::DateTime stored;
    if (PlayerDataManager::ParseStoredDate(sessionEnd, stored)) {
        // With sessionMinutes at 30, an end 20 minutes ago gives none, 45 minutes gives 0 and 150
        // gives 2. The cast drops fractions, so an end less than a minute ahead counts as 0
        // minutes, not as the future.
        const auto minutes = static_cast<long long>(MinutesSince(stored));
        if (minutes < 0) return -101;
        if (minutes < sessionMinutes) return std::nullopt;
        return static_cast<int>(minutes / 60);
    }
    // Reached only when the session end does not parse.
    if (PlayerDataManager::ParseStoredDate(sessionStart, stored)) {
        const auto minutes = static_cast<long long>(MinutesSince(stored));
        if (minutes < sessionMinutes) return std::nullopt;
        return static_cast<int>(minutes / 60);
    }
    return -100;
}

void GameDataLoadManager::StartLoadData() {
    NetRequestLoadGameTable::RequestCheckTableVersion(
        {this, [this](ResPacketCheckTableVersion* res) { WaitNetworkCheckTableVersion(res); },
         "WaitNetworkCheckTableVersion"});
}

void GameDataLoadManager::WaitNetworkCheckTableVersion(ResPacketCheckTableVersion* res) {
    const ResPacketCheckTableVersion local = LocalDataManager::GetTableVersion().value_or(ResPacketCheckTableVersion{});
    // This and the stored bundle version come before the answer is tested, so they also happen
    // when the request brings none.
    ServerDataTable::Instance()->InitTable();
    PlayerPrefs::SetInt(kLastVer, BuildInfoSettings::Instance()->BundleVersion());
    if (!res || !res->m_DATA_VERSION) return;

    const auto& localRows = local.m_DATA_VERSION;
    std::string fetch;
    for (const PacketDataTableVersion& row : *res->m_DATA_VERSION) {
        if (row.table_name.empty()) continue;
        bool current = false;
        // With no local rows, or with a full reload asked for, each named table stays outdated and
        // is fetched.
        if (!isAllTableReload && localRows && !localRows->empty()) {
            const auto found = std::find_if(localRows->begin(), localRows->end(), [&](const PacketDataTableVersion& l) {
                return l.table_name == row.table_name;
            });
            // The version alone is not enough: local 5 against server 5 is current only if the
            // table's file exists, and 5 against 6 is outdated.
            current = found != localRows->end() && found->table_version >= row.table_version &&
                      LocalDataManager::ExistLocalTableFile(row.table_name);
        }
        if (current) continue;
        if (!fetch.empty()) fetch += ',';
        fetch += row.table_name;
    }
    // Comes before the early return, so the age setting is applied even when no table needs
    // fetching.
    Olmo::PrivacyPolicyAdapter::Instance().Init(res->is_age_on);
    if (fetch.empty()) return;

    // The versions are stored once the tables are in place, so a lost answer fetches them again.
    ResPacketCheckTableVersion serverVersions = *res;
    // The lambda keeps its own copy of the versions, since the locals here are gone once this
    // method returns.
    NetRequestLoadGameTable::Request({this,
                                      [this, serverVersions](ResPacketLoadGameTable* tables) {
                                          WaitNetworkLoadSpecCommonTable(tables, serverVersions);
                                      },
                                      "WaitNetworkLoadSpecCommonTable"},
                                     fetch);
}

void GameDataLoadManager::WaitNetworkLoadSpecCommonTable(ResPacketLoadGameTable* res,
                                                         const ResPacketCheckTableVersion& serverVersions) {
    ServerDataTable* tables = ServerDataTable::Instance();
    // Read before the new tables go in, to be compared with the maximum afterwards.
    const int oldMax = ServerDataTable::MAX_LEVEL;
    // A refused answer leaves the held tables, and the versions, as they were.
    const bool taken = res && tables->SetTable(*res);
    tables->LoadTableFromLocalFile();

    if (taken && serverVersions.m_DATA_VERSION) {
        // Starts from the stored versions and replaces only the rows of tables that arrived. A
        // table that was requested but did not come keeps its old row, so the next check asks for
        // it again.
        ResPacketCheckTableVersion stored = LocalDataManager::GetTableVersion().value_or(ResPacketCheckTableVersion{});
        if (!stored.m_DATA_VERSION) stored.m_DATA_VERSION.emplace();
        bool changed = false;
        for (const PacketDataTableVersion& row : *serverVersions.m_DATA_VERSION) {
            if (row.table_name.empty() || !Arrived(*res, row.table_name)) continue;
            auto& rows = *stored.m_DATA_VERSION;
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const PacketDataTableVersion& l) {
                return l.table_name == row.table_name;
            });
            if (found != rows.end())
                *found = row;
            else
                rows.push_back(row);
            changed = true;
        }
        stored.is_age_on = serverVersions.is_age_on;
        if (changed) LocalDataManager::SaveTableVersion(stored);
    }

    waitOpenPopupNewLevel = false;
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int newMax = ServerDataTable::MAX_LEVEL;
    // A player who had cleared everything moves on to the first new level: at level 100 with the
    // maximum raised from 100 to 120, they continue at 101.
    if (player->AllLevelCleared && player->CurrentLevelNo < newMax) {
        player->AllLevelCleared = false;
        ++player->CurrentLevelNo;
        player->SaveCurrentLevel();
        waitOpenPopupNewLevel = true;
    } else if (oldMax < newMax && player->CurrentLevelNo >= oldMax - 20) {
        // Otherwise the notice is only for players close to the old maximum or past it: with 100
        // raised to 120, from level 80 on.
        waitOpenPopupNewLevel = true;
    }
    StartRoutine(WaitLobbyScene());
}

engine::Routine GameDataLoadManager::WaitLobbyScene() {
    // The lobby is the current scene as soon as it is built, while its change still runs (the
    // curtain's fade-out): the notice waits for the change to end rather than being dropped.
    for (;;) {
        while (!SceneControlManager::IsCurrentSceneType(SceneType::Lobby)) co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        // If a change was still running, the loop starts over after it, because the current scene
        // may no longer be the lobby.
        if (!SceneControlManager::Instance()->IsLoadingScene) break;
        while (SceneControlManager::Instance()->IsLoadingScene) co_await engine::NextFrame{};
    }
    if (!waitOpenPopupNewLevel) co_return;
    // Cleared before the notice opens, so another routine waiting from a second load does not show
    // it again.
    waitOpenPopupNewLevel = false;
    if (UIManager* ui = UIManager::Instance(); ui && ui->refreshLobby) {
        // The reload has to come before the notice, since ReloadLobby closes all popups.
        ui->refreshLobby = false;
        ReloadLobby();
    }
    const LocalizingStringManager* strings = LocalizingStringManager::Instance();
    // The popup may outlive this object, so the callback holds a reference and tests it.
    auto close = [self = engine::Ref<GameDataLoadManager>(this)] {
        if (self) self->OnEventCloseNewLevelPopup();
    };
    PopupManager::Instance()->OpenCommonPopup(
        PopupType::PopupCommonInfo, strings->GetLangValue("POPUP_UPDATED_LEVEL_TITLE"),
        strings->GetLangValue("POPUP_UPDATED_LEVEL_DESC"), close, close, {}, true, false);
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
    // A lobby whose grid already has a button for each level is left as it is.
    if (SceneControlManager::IsCurrentSceneType(SceneType::Lobby) &&
        LobbyLoadedLevelBallCount < ServerDataTable::MAX_LEVEL)
        ReloadLobby();
}

// Removes whatever scene is current, so call it only while that is the lobby.
void GameDataLoadManager::ReloadLobby() {
    PopupManager::Instance()->CloseAllPopup();
    SceneControlManager* scenes = SceneControlManager::Instance();
    scenes->RemoveCurrentScene();
    scenes->LoadScene(SceneType::Lobby, SceneChangeEffect::None, engine::Color(0, 0, 0, 0));
}
