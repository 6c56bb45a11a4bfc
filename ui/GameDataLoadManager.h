#pragma once
// Keeps the game's tables current with the game server and marks the start of a play session.
// A load asks the server for the table versions and fetches only the tables whose local copy is
// older or missing; new levels are told to the player with a notice in the lobby. Nothing waits
// for a load: the game runs on the local or built-in tables until the answers arrive.
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "frame/MonoSingleton.h"
#include "player/ResPacketCheckTableVersion.h"
#include "player/ResPacketLoadGameTable.h"

class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
public:
    // New levels arrived; the lobby tells the player.
    bool waitOpenPopupNewLevel = false;
    // Fetch every table the server lists, whatever the versions (scene data).
    bool isAllTableReload = false;
    // The number of level buttons the lobby built (scene data).
    int LobbyLoadedLevelBallCount = 0;

    // The session start: "LastLoginTime", the session-start analytics, "SessionStartDateTime".
    void Start() override;

    // Sends the table-version check; every call starts a new exchange.
    void StartLoadData();
    // The version answer: fetches the outdated tables.
    void WaitNetworkCheckTableVersion(ResPacketCheckTableVersion* res);
    // The table answer: puts the tables in place, then stores the versions of those that arrived.
    void WaitNetworkLoadSpecCommonTable(ResPacketLoadGameTable* res, const ResPacketCheckTableVersion& serverVersions);
    // Close and OK of the new-level notice: rebuilds the lobby so its grid shows the new levels.
    void OnEventCloseNewLevelPopup();

    // The hours of the session-start record, or none when no session starts: -1 on the first run
    // after installation, -101 when the stored session end lies in the future, -100 when neither
    // stored session time reads; else the whole hours since the session end (or start), once at
    // least sessionMinutes have passed.
    static std::optional<int> SessionStartDurationHour(bool firstAppInstall, const std::string& sessionEnd,
                                                       const std::string& sessionStart, int sessionMinutes);

private:
    engine::Routine WaitLobbyScene();
    static void ReloadLobby();
};
