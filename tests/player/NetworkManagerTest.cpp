// The request layer on loopback: what a command posts (form fields, multipart, JSON body), how
// answers of any status reach the callback, and how offline, transport errors and time-outs drop
// every request in flight without a callback. No log line shows a secret.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "player/FacebookUserData.h"
#include "player/NetRequestLevelClearRateLog.h"
#include "player/NetRequestLoadGameTable.h"
#include "player/NetRequestSaveUserData.h"
#include "player/NetRequestUserCSReward.h"
#include "player/NetworkManager.h"
#include "player/PlayerDataManager.h"
#include "player/ReqPacketLoadGameTable.h"
#include "player/ServerDataTable.h"
#include "player/WebCommand.h"
#include "services/FacebookManager.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/net/LoopbackGameServer.h"

namespace {
using engine::ReachabilityStatus;
using testing_support::SeenRequest;

// Drives the game's requests against a loopback server that records each post and answers it with
// a settable text and status. A test chooses the answer, pushes a command, steps frames until
// nothing is in flight, and then looks at the recorded request, the callback's result and the log.
// The results are optionals: empty means that the callback never ran, false that it ran with null.
// Statics such as the device ID, the access token and the time-out are put back in TearDown
// because they outlive a test.
constexpr const char* kVersions =
    R"({"m_DATA_VERSION":[{"seq":1,"table_name":"coin","table_version":3}],"is_age_on":true})";

class NetworkLayer : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // One pattern takes every posted path, so a test can use a made-up command name and find
        // it again in the records.
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            std::string body;
            {
                // The answer is copied under the lock and the lock is released before the stall
                // below, so a stalled request holds up neither Answer nor another request.
                const std::lock_guard lock(mutex_);
                body = answer_;
                res.status = status_;
            }
            // Five seconds outlast the 1-second time-out that a test sets, and stopping the server
            // ends the sleep early.
            if (req.path == "/stall") server_.SleepUnlessStopping(std::chrono::seconds(5));
            // The compressed bytes go out as plain binary data, so unpacking them is left to the
            // command and not done by the HTTP client.
            if (req.path == "/gzip")
                res.set_content(engine::Gzip::Compress(body), "application/octet-stream");
            else
                res.set_content(body, "application/json");
        });
        ASSERT_TRUE(server_.Start());
        PlayerDataManager::deviceID = "device-secret-42";
        FacebookManager::fbAccessToken = "token-secret-77";
        testing_support::UseGameServer(server_.BaseUrl() + "/");
    }
    void TearDown() override {
        server_.Stop();
        NetworkManager::HttpTimeout = 15;
        FacebookManager::fbAccessToken.clear();
        PlayerDataManager::deviceID.clear();
        GlobalSetting::GameServerURL.clear();
        HeadlessFixture::TearDown();
    }

    // Text and status change together under the lock, so a handler cannot pair a new body with an
    // old status. Requests that have already copied their answer keep the former one.
    void Answer(std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(body);
        status_ = status;
    }
    // Returns false when the frames run out with a request still open. Reaching zero does not mean
    // that a callback ran, since dropped requests leave the count as well.
    bool Settle(int frames = 3000) {
        return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, frames);
    }
    // A version check whose answer lands in `got` (set to whether a record came).
    void CheckVersions(std::optional<bool>& got) {
        // The callback holds the caller's variable by reference, so that variable must outlive the
        // request.
        NetRequestLoadGameTable::RequestCheckTableVersion(
            [&got](ResPacketCheckTableVersion* res) { got = res != nullptr; });
    }
    // Only builds the command, and the caller pushes it. The zip value goes out as a form field
    // and also decides whether the answer is unpacked.
    template <typename RES>
    static std::shared_ptr<WebCommand<RES>> Command(const std::string& path, std::optional<bool>& got, int zip = 0) {
        auto req = std::make_shared<ReqPacketBase>();
        req->zip = zip;
        return WebCommand<RES>::MakeForm(path, req, [&got](RES* res) { got = res != nullptr; });
    }
    void NoSecretLogged() const {
        // Looks only at lines written since the last Clear, so it has to be called before the log
        // is emptied again.
        for (const auto& line : log->lines()) {
            EXPECT_EQ(line.message.find("device-secret-42"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("token-secret-77"), std::string::npos) << line.message;
        }
    }

    testing_support::TestHttpServer server_;
    testing_support::SeenRequests seen_;
    std::mutex mutex_;
    std::string answer_ = kVersions;
    int status_ = 200;
};
}  // namespace

TEST_F(NetworkLayer, AVersionCheckPostsTheCommonFieldsAndReadsTheAnswer) {
    ResPacketCheckTableVersion read;
    bool called = false;
    NetRequestLoadGameTable::RequestCheckTableVersion([&](ResPacketCheckTableVersion* res) {
        called = true;
        ASSERT_NE(res, nullptr);
        // The record is copied because the test does not count on the pointer after the callback
        // returns.
        read = *res;
    });
    // The flag is up as soon as the request is made, before a frame has run.
    EXPECT_TRUE(NetworkManager::Instance()->IsConnecting);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(called);
    const SeenRequest sent = seen_.Last("/game_data");
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    // The whole map is compared, so an extra field fails the test as surely as a missing one.
    const std::map<std::string, std::string> expected{{"device", "android"},
                                                      {"device_id", "device-secret-42"},
                                                      {"userversion", "1.0.0"},
                                                      {"access_token", "token-secret-77"},
                                                      {"ad_id", ""},
                                                      {"order", "0"},
                                                      {"zip", "0"},
                                                      {"patch", "1"},
                                                      {"data_info", ""}};
    EXPECT_EQ(sent.fields, expected);  // no signed_key: a null text is left out
    ASSERT_TRUE(read.m_DATA_VERSION);
    EXPECT_EQ(read.m_DATA_VERSION->at(0).table_version, 3);
    EXPECT_TRUE(read.is_age_on);
    // The raw text of the answer is kept beside the parsed fields, unchanged.
    EXPECT_EQ(read.originalJson, kVersions);
}

TEST_F(NetworkLayer, AFieldOver256CharactersSendsTheWholeFormAsMultipart) {
    // 256 characters still fit the plain form and 257 do not, so the pair pins the limit.
    for (const std::size_t length : {256u, 257u}) {
        NetRequestLoadGameTable::Request({}, std::string(length, 'x'));
        ASSERT_TRUE(Settle());
        const SeenRequest sent = seen_.Last("/game_data");
        EXPECT_EQ(sent.multipart, length > 256) << length;
        EXPECT_EQ(sent.contentType.starts_with("multipart/form-data; boundary="), length > 256) << length;
        EXPECT_EQ(sent.fields.at("data_info"), std::string(length, 'x'));
        // A table fetch sends patch 0 where the version check sends 1, although both post to the
        // same path.
        EXPECT_EQ(sent.fields.at("patch"), "0");
        // These are the same nine fields as in the version check, so the change to multipart loses
        // none of them.
        EXPECT_EQ(sent.fields.size(), 9u);
    }
}

TEST_F(NetworkLayer, TheProgressCopyIsAJsonBodyWithItsHeaders) {
    // Set before the request, since the progress copy is taken from the player.
    PlayerDataManager::Instance()->Coin = 321;
    Answer(R"({"crypt_fail":0})");
    std::optional<bool> got;
    NetRequestSaveUserData::Request([&](ResPacketBase* res) { got = res != nullptr; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(got, true);
    const SeenRequest sent = seen_.Last("/canvas/save");
    EXPECT_EQ(sent.contentType, "application/json");
    // The length counts bytes of the body, so it would show a body cut short or sized in
    // characters.
    EXPECT_EQ(sent.contentLength, std::to_string(sent.body.size()));
    const auto body = engine::json::Parse(sent.body);
    ASSERT_TRUE(body && body->is_object());
    EXPECT_EQ((*body)["device"], "android");
    EXPECT_EQ((*body)["user_data"]["coin"], 321);
    // A missing text is sent as JSON null here, whereas the form leaves such a field out.
    EXPECT_TRUE((*body)["user_data"]["etc_1"].is_null());
}

TEST_F(NetworkLayer, SendersPostTheirOwnFields) {
    // The three requests go out without waiting for one another, so this also covers several in
    // flight at once.
    NetRequestLevelClearRateLog::RequestLevelStart(7);
    NetRequestLevelClearRateLog::RequestLevelClear(8);
    NetRequestUserCSReward::RequestRewarded(42);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(seen_.Last("/game_start").fields.at("gid"), "7");
    EXPECT_EQ(seen_.Last("/game_end").fields.at("gid"), "8");
    EXPECT_EQ(seen_.Last("/read_user_notice").fields.at("nid"), "42");
    // The level editor's commands carry their own query.
    NetworkManager::Instance()->PushWebCommand(
        WebCommand<ResPacketBase>::MakeFormForMapTool("load_game", std::make_shared<ReqPacketBase>(), {}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(seen_.CountOf("/load_game"), 1);
}

TEST_F(NetworkLayer, AnyStatusIsAnAnswerAndEmptyOrUnreadableBodiesGiveNull) {
    struct Case {
        const char* body;
        int status;
        bool record;
        bool warned;
    };
    // The status does not matter: a 500 with a readable body gives a record. An empty body gives
    // null without a warning. The last body is valid JSON, but an array and not the object a
    // record needs, so it warns like the HTML.
    const Case cases[] = {
        {kVersions, 500, true, false},
        {"", 200, false, false},
        {"<html>not json</html>", 200, false, true},
        {"[1, 2]", 200, false, true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or the warning of one case would count for the next.
        log->Clear();
        Answer(c.body, c.status);
        std::optional<bool> got;
        CheckVersions(got);
        ASSERT_TRUE(Settle());
        // Comparing the optional itself also fails when the callback did not run at all.
        EXPECT_EQ(got, c.record) << c.body;
        EXPECT_EQ(log->Contains("WebCommand.UnPack Exception("), c.warned) << c.body;
    }
}

TEST_F(NetworkLayer, ACompressedAnswerIsReadOnlyWhenTheRequestAskedForIt) {
    std::optional<bool> zipped, plain;
    // The path picks the server's compressed branch, and the last argument sets zip to 1.
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketCheckTableVersion>("gzip", zipped, 1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(zipped, true);
    EXPECT_EQ(seen_.Last("/gzip").fields.at("zip"), "1");
    // Without zip 1 the gzip bytes are read as text, which is no JSON.
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketCheckTableVersion>("gzip", plain));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(plain, false);
    EXPECT_TRUE(log->Contains("WebCommand.UnPack Exception("));
    // With zip 1, a body that is no gzip data gives null with the warning too.
    log->Clear();
    std::optional<bool> broken;
    // This path gets the default answer uncompressed. It would parse as JSON, but with zip 1 it is
    // not tried as plain text.
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketCheckTableVersion>("plain", broken, 1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(broken, false);
    EXPECT_TRUE(log->Contains("WebCommand.UnPack Exception(the answer is not gzip data)"));
}

TEST_F(NetworkLayer, AFailedNoticeAnswerReachesTheCallbackOnlyWithCryptFail) {
    for (const int cryptFail : {0, 1}) {
        log->Clear();
        // The result is "fail" both times and only crypt_fail differs. With 0 the layer logs an
        // error and skips the callback, with 1 it calls back and logs no error.
        Answer(R"({"crypt_fail":)" + std::to_string(cryptFail) +
               R"(,"m_USER_NOTICE":{"result":"fail","user_notice":[]}})");
        std::optional<bool> got;
        NetRequestUserCSReward::Request([&](ResPacketUserCSReward* res) { got = res != nullptr; });
        ASSERT_TRUE(Settle());
        // Tests whether the callback ran, not what it was given.
        EXPECT_EQ(got.has_value(), cryptFail == 1);
        EXPECT_EQ(log->Contains("Net IsError()"), cryptFail == 0);
        EXPECT_EQ(log->Contains("Network Error:get_user_notice : req :"), cryptFail == 0);
        // The refused request is logged with its secrets masked.
        EXPECT_EQ(log->Contains(R"("access_token":"***")"), cryptFail == 0);
        NoSecretLogged();
    }
}

TEST_F(NetworkLayer, OfflineDropsTheCommandAndAbandonsTheOneInFlight) {
    std::optional<bool> first, second;
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketBase>("stall", first));
    // The first request must have reached the server, so that it is truly in flight when the
    // status changes.
    ASSERT_TRUE(RunUntil([&] { return seen_.CountOf("/stall") == 1; }));
    testing_support::HoldNetStatus(ReachabilityStatus::Offline);
    // Pushing while offline is what clears the queue: the count is 0 right after the call, with no
    // frame in between.
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketBase>("second", second));
    EXPECT_EQ(NetworkManager::Instance()->RequestsInFlight(), 0u);
    EXPECT_FALSE(NetworkManager::Instance()->IsConnecting);
    // Sixty frames give a late answer the chance to arrive and wrongly reach a callback.
    Step(60);
    // The optionals are tested for holding anything, so even a callback with null would fail here.
    EXPECT_FALSE(first || second);
    EXPECT_EQ(seen_.CountOf("/second"), 0);
    // Every other status lets a command through.
    for (const auto status : {ReachabilityStatus::PendingVerification, ReachabilityStatus::Error,
                              ReachabilityStatus::Mismatch, ReachabilityStatus::NetVerified}) {
        testing_support::HoldNetStatus(status);
        std::optional<bool> got;
        CheckVersions(got);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(got, true) << engine::EnumName(status);
    }
}

TEST_F(NetworkLayer, OneTimeOutAbandonsBothRequestsInFlight) {
    // One second is shorter than the server's stall of five, so the time-out comes before any
    // answer.
    NetworkManager::HttpTimeout = 1;
    std::optional<bool> first, second;
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketBase>("stall", first));
    NetworkManager::Instance()->PushWebCommand(Command<ResPacketBase>("stall", second));
    // The wait is for real time to pass and frames may run fast, so the frame limit is much higher
    // than usual.
    ASSERT_TRUE(Settle(60000));
    Step(5);
    EXPECT_FALSE(first || second);
    // One line for two requests: the first to time out takes the other with it, before that one
    // can report its own. The five frames above would let a second line appear.
    EXPECT_EQ(log->Count("Http Timeout(" + server_.BaseUrl() + "/stall)"), 1);
    EXPECT_FALSE(NetworkManager::Instance()->IsConnecting);
}

TEST_F(NetworkLayer, ATransportErrorIsLoggedAndCallsNothing) {
    // The test expects no listener on this port, so the connection fails at once and no time-out
    // is involved.
    testing_support::UseGameServer("http://127.0.0.1:1/");
    std::optional<bool> got;
    CheckVersions(got);
    ASSERT_TRUE(Settle());
    Step(5);
    EXPECT_FALSE(got);
    EXPECT_EQ(log->Count("Http Error(http://127.0.0.1:1/game_data): ", engine::LogType::Error), 1);
    NoSecretLogged();
}

TEST_F(NetworkLayer, ACallbackWhoseOwnerIsGoneIsSkipped) {
    auto* owner = engine::GameObject::Create("Asker");
    bool called = false;
    NetRequestLoadGameTable::RequestCheckTableVersion(
        {owner, [&](ResPacketCheckTableVersion*) { called = true; }, "Asker::OnVersions"});
    // Destroyed after the request is made and before a frame runs, so the owner is gone by the
    // time the answer is handled. The request itself still completes, and only the call is
    // skipped.
    engine::Object::DestroyImmediate(owner);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log->Contains("WebCommand.Complete Delegate.Target is Equal Null[Asker::OnVersions]"));
}

TEST_F(NetworkLayer, NothingIsSentWithoutAServer) {
    GlobalSetting::GameServerURL.clear();
    // The verifier is switched on with an empty address, so that Offline is its own finding and
    // not a status set by the test.
    IRVManager::Instance()->verifier->SetEnabled(true);
    IRVManager::Instance()->verifier->SetProbeAddress(GlobalSetting::GameServerURL);
    EXPECT_EQ(IRVManager::Instance()->CurrentNetStatus(), ReachabilityStatus::Offline);
    std::optional<bool> got;
    CheckVersions(got);
    NetRequestLevelClearRateLog::RequestLevelStart(1);
    Step(30);
    EXPECT_FALSE(got);
    // The loopback server is still running, so its empty record shows that nothing was sent and
    // not that nothing could arrive.
    EXPECT_TRUE(seen_.All().empty());
}

TEST_F(NetworkLayer, ALoadedProgressCopyAppliesOnlyWithALevel) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    // The limit is set by hand so that the level in the copy, 500, lies above it.
    ServerDataTable::MAX_LEVEL = 40;
    player->CurrentLevelNo = 5;
    player->Coin = 10;
    FacebookUserData copy;
    copy.coin = 999;
    copy.LoadData();  // gid 0: nothing
    EXPECT_EQ(player->Coin, 10);
    copy.gid = 500;
    copy.booster_3 = 4;
    copy.etc_1 = R"({"a":2})";
    copy.LoadData();
    // The level comes from gid and is held to MAX_LEVEL, so 500 becomes 40.
    EXPECT_EQ(player->CurrentLevelNo, 40);
    EXPECT_EQ(player->Coin, 999);
    // The copy numbers its boosters from 1 and the array counts from 0, so booster_3 lands at
    // index 2.
    EXPECT_EQ(player->BoosterCount[2], 4);
    EXPECT_EQ(player->dicSyncToServerEtc.at("a"), 2);
    // The text in etc_1 is read into a dictionary and written back from it, so a save after a load
    // sends the same text.
    EXPECT_EQ(FacebookUserData::FromPlayer(*player).etc_1, R"({"a":2})");
}

TEST_F(NetworkLayer, GetBytesGivesUtf16CodeUnitsLowByteFirst) {
    const std::vector<std::uint8_t> bytes = WebCommandBase::GetBytes("A\xc3\xa9\xf0\x9f\x98\x80");
    // A gives 41 00 and é gives E9 00. The last character, U+1F600, needs two units, D83D and
    // DE00, which become 3D D8 00 DE. That makes four units and 8 bytes from 7 bytes of UTF-8.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_TRUE(log->Contains("GetBytes size = 8"));
}
