// The game-data load: which tables a version answer fetches, when the version record is written,
// the new-level notice rules, and the session-start codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/FrameObjects.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Clock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screenshot.h"
#include "frame/SceneControlManager.h"
#include "player/GameTableJson.h"
#include "player/LocalDataManager.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/GameDataLoadManager.h"
#include "ui/PopupManager.h"

namespace {
using Rows = std::vector<PacketDataTableVersion>;

// Wraps rows in the packet type that serves both as the server's answer and as the local version
// record, so both sides of a comparison are built the same way.
ResPacketCheckTableVersion Versions(const Rows& rows) {
    ResPacketCheckTableVersion res;
    res.m_DATA_VERSION = rows;
    return res;
}

// The common starting point: each table at version 1, in the order the fetch lists are expected to
// keep.
const Rows kAllAtOne{{1, "coin", 1}, {2, "option", 1}, {3, "game", 1}, {4, "map", 1}};

// Runs the manager against a real HTTP server on the loopback. A test stores a local record,
// passes a version answer to the manager, and reads from the recorded requests which tables it
// asked for.
class GameDataLoad : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        server_.Post("/game_data", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            // The handler runs on a server thread while the test may be changing the answer, so
            // both sides take this lock.
            const std::lock_guard lock(mutex_);
            res.set_content(tableAnswer_, "application/json");
        });
        ASSERT_TRUE(server_.Start());
        testing_support::UseGameServer(server_.BaseUrl() + "/");
        // A static that a load can raise to 60, so each test sets it back before it starts.
        ServerDataTable::MAX_LEVEL = 40;
        manager_ = GameDataLoadManager::Instance();
    }
    void TearDown() override {
        // Stopped first: the handler uses the mutex, the answer and the request record, and these
        // members are destroyed before server_, which is declared ahead of them.
        server_.Stop();
        GlobalSetting::GameServerURL.clear();
        HeadlessFixture::TearDown();
    }

    // The local version record and the table files named in it.
    // The local version record, and the built-in tables as the local files.
    static void StoreLocal(const Rows& rows) {
        LocalDataManager::SaveTableVersion(Versions(rows));
        // Files already present are kept. Calling this again in one test therefore replaces the
        // version record but restores only the files that are missing.
        for (const auto& file : {"SpecCoin.txt", "Option.txt", "LevelData.txt", "MapData.txt"})
            if (!engine::DataFolder::Exists(file))
                LocalDataManager::SaveFile(false, file, LocalDataManager::GetFileContents(file, false));
    }
    // The table list of the load a version answer sends; none when it sends no load.
    std::optional<std::string> FetchOf(const ResPacketCheckTableVersion& answer) {
        // The manager does not report whether it sent a load, so the request count before and
        // after tells it. An unchanged count gives nullopt, which stays distinct from a load with
        // some table list.
        const int before = seen_.CountOf("/game_data");
        // The manager takes a pointer to a non-const packet; the copy keeps the caller's answer
        // unchanged for a second check.
        ResPacketCheckTableVersion copy = answer;
        manager_->WaitNetworkCheckTableVersion(&copy);
        // The load is asynchronous. The count may only be read once no request is in flight, or a
        // load still under way would pass for none.
        RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 600);
        if (seen_.CountOf("/game_data") == before) return std::nullopt;
        return seen_.Last("/game_data").fields.at("data_info");
    }
    void AnswerTables(std::string body) {
        const std::lock_guard lock(mutex_);
        tableAnswer_ = std::move(body);
    }
    static std::optional<Rows> StoredRows() {
        const auto stored = LocalDataManager::GetTableVersion();
        // Both a missing record and a record without rows come back as nullopt, so callers
        // dereference only where a record must exist.
        if (!stored || !stored->m_DATA_VERSION) return std::nullopt;
        return stored->m_DATA_VERSION;
    }

    testing_support::TestHttpServer server_;
    testing_support::SeenRequests seen_;
    std::mutex mutex_;
    std::string tableAnswer_ = "";
    GameDataLoadManager* manager_ = nullptr;
};
}  // namespace

TEST_F(GameDataLoad, EqualVersionsWithAllFilesLoadAndWriteNothing) {
    StoreLocal(kAllAtOne);
    // The write time is compared rather than the contents, because writing the same rows again
    // would leave the contents equal.
    const auto written = std::filesystem::last_write_time(engine::DataFolder::Path() / "TableVersion.txt");
    EXPECT_EQ(FetchOf(Versions(kAllAtOne)), std::nullopt);
    EXPECT_EQ(std::filesystem::last_write_time(engine::DataFolder::Path() / "TableVersion.txt"), written);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastVer"), 1000);
}

TEST_F(GameDataLoad, TheFetchListHoldsTheOutdatedTablesInTheServersOrder) {
    struct Case {
        const char* what;
        Rows local;
        Rows server;
        std::optional<std::string> fetch;
    };
    // A table is fetched when its local version is lower or absent. Coin at 5 against the server's
    // 2 is left alone, while coin 1 against 2 and map 1 against 3 give "coin,map", joined in the
    // order of the server's rows.
    const Case cases[] = {
        {"a table missing locally", {{1, "coin", 1}, {2, "option", 1}, {3, "game", 1}}, kAllAtOne, "map"},
        {"a higher local version",
         {{1, "coin", 5}, {2, "option", 1}, {3, "game", 1}, {4, "map", 1}},
         {{1, "coin", 2}, {2, "option", 1}, {3, "game", 1}, {4, "map", 1}},
         std::nullopt},
        {"coin and map outdated",
         kAllAtOne,
         {{1, "coin", 2}, {2, "option", 1}, {3, "game", 1}, {4, "map", 3}},
         "coin,map"},
        {"a row without a name", kAllAtOne, {{1, "", 9}, {2, "option", 2}}, "option"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the version record, so no case depends on the one before it.
        StoreLocal(c.local);
        EXPECT_EQ(FetchOf(Versions(c.server)), c.fetch) << c.what;
    }
    // A missing file makes its table outdated whatever the versions.
    StoreLocal(kAllAtOne);
    // Deleted after StoreLocal, which would otherwise put the file back. The versions are equal
    // here, so only the missing file can cause the fetch.
    engine::DataFolder::Delete("Option.txt");
    EXPECT_EQ(FetchOf(Versions(kAllAtOne)), "option");
}

TEST_F(GameDataLoad, VersionsAreStoredOnlyForTheTablesThatArrived) {
    StoreLocal(kAllAtOne);
    const auto server = Versions({{1, "coin", 2}, {2, "option", 1}, {3, "game", 1}, {4, "map", 3}});
    // A lost answer writes nothing, so the next check fetches the same tables again.
    AnswerTables("");
    EXPECT_EQ(FetchOf(server), "coin,map");
    // Row 0 is coin. It still reads 1 although the server offered 2, which is why the next check
    // asks for both tables again.
    EXPECT_EQ(StoredRows()->at(0).table_version, 1);
    EXPECT_EQ(FetchOf(server), "coin,map");
    // Only the coin table comes: its version is stored, the map's is not.
    AnswerTables(R"({"m_SPEC_COIN":[{"lid":1,"coin":10,"price":"0.99"}]})");
    // The list is fixed before the answer comes, so it still names both tables; the effect of the
    // partial answer shows in the record and in the next check.
    EXPECT_EQ(FetchOf(server), "coin,map");
    const Rows stored = *StoredRows();
    // Checked before indexing, and also shows that the rows of tables that were not fetched
    // survive the update.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].table_version, 2);
    EXPECT_EQ(stored[3].table_version, 1);
    // Coin is now 2 on both sides and drops out; map is still 1 against 3.
    EXPECT_EQ(FetchOf(server), "map");
}

TEST_F(GameDataLoad, NewLevelsOpenTheNoticeByTheCurrentLevel) {
    struct Case {
        int current;
        bool allCleared;
        int currentAfter;
        bool notice;
    };
    // With the old maximum at 40, level 19 is 21 levels from the end and gets no notice, while
    // level 20 is exactly 20 away and does. A player who had cleared all 40 is moved on to 41, the
    // first new level. The case without a notice runs first, before any case has set the flag.
    const Case cases[] = {{19, false, 19, false}, {20, false, 20, true}, {40, true, 41, true}};
    for (const Case& c : cases) {
        // The previous case left the maximum at 60, and the distance is measured from the value
        // before the load.
        ServerDataTable::MAX_LEVEL = 40;
        PlayerDataManager* player = PlayerDataManager::Instance();
        player->CurrentLevelNo = c.current;
        player->AllLevelCleared = c.allCleared;
        ResPacketLoadGameTable tables;
        tables.m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "60"}};
        manager_->WaitNetworkLoadSpecCommonTable(&tables, Versions({{2, "option", 2}}));
        EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
        EXPECT_EQ(manager_->waitOpenPopupNewLevel, c.notice) << c.current;
        EXPECT_EQ(player->CurrentLevelNo, c.currentAfter) << c.current;
        EXPECT_FALSE(player->AllLevelCleared);
    }
    // Left by the last case, where the current level moved from 40 to 41.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalGid"), 41);
}

TEST_F(GameDataLoad, TheNoticeOpensOnceTheLobbyShows) {
    engine::SceneRegistry::Register("Frame", [](engine::Scene&) { content::BuildFrameObjects(); });
    engine::SceneRegistry::LoadScene("Frame");
    Step();
    // The level set before the load ends at 40, so level 30 is within 20 of its end.
    ServerDataTable::MAX_LEVEL = 40;
    PlayerDataManager::Instance()->CurrentLevelNo = 30;
    ResPacketLoadGameTable tables;
    tables.m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "60"}};
    // The version list is empty here: the notice depends on the raised maximum and the current
    // level, not on the table versions.
    manager_->WaitNetworkLoadSpecCommonTable(&tables, Versions({}));
    // Outside the lobby the notice has to wait, however many frames pass. Opening it later also
    // clears the waiting flag, so it is not due again.
    Step(10);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupNone);
    SceneControlManager::Instance()->CurrentSceneType = SceneType::Lobby;
    Step(3);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonInfo);
    EXPECT_FALSE(manager_->waitOpenPopupNewLevel);
    Step(30);
    // Only the success of the capture is checked; the picture is not compared with another.
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::temp_directory_path() / "match3-new-level-notice.png"));
}

TEST_F(GameDataLoad, TheSessionStartCodeFollowsTheStoredSessionTimes) {
    // With the clock fixed at noon, the time strings and the code under test share one "now", so
    // no case can drift over an hour boundary.
    engine::Clock::SetSource(
        std::make_shared<engine::FixedClock>(engine::DateTime(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc)));
    const engine::DateTime now = engine::Clock::Now();
    auto ago = [&](double minutes) { return (now - engine::TimeSpan::FromMinutes(minutes)).ToString(); };
    struct Case {
        const char* what;
        bool firstInstall;
        std::string end;
        std::string start;
        // Zero or more is the whole hours since the session, negative values are codes, and
        // nullopt means no session start is reported.
        std::optional<int> hours;
    };
    // A readable end time comes before the start: an end 5 minutes ago gives nullopt even though
    // the start lies 500 minutes back. Hours are cut, not rounded, so 190 minutes give 3 and 125
    // give 2. A first installation gives -1 whatever the stored end says.
    const Case cases[] = {
        {"first run after installation", true, ago(600), "", -1},
        {"5 minutes after the session end", false, ago(5), ago(500), std::nullopt},
        {"3 hours after the session end", false, ago(190), "", 3},
        {"a session end in the future", false, ago(-30), "", -101},
        {"only a session start, 2 hours ago", false, "", ago(125), 2},
        {"an unreadable end, a recent start", false, "yesterday", ago(3), std::nullopt},
        {"neither reads", false, "", "garbage", -100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameDataLoadManager::SessionStartDurationHour(c.firstInstall, c.end, c.start, 10), c.hours) << c.what;
    // The clock source is shared by the whole program, so the fixed one must not outlive the test.
    engine::Clock::ResetSource();
}
