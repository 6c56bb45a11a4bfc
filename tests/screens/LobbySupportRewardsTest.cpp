// The lobby's support rewards: one reward popup per notice, each opened once no popup is open,
// credited and acknowledged once; bad rows stay on the server; a credited notice seen again is
// only acknowledged; without the reward popup nothing happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/FrameObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerDataManager.h"
#include "screens/LobbySupportRewards.h"
#include "screens/PopupRewardItems.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/net/LoopbackGameServer.h"
#include "ui/PopupList.h"
#include "ui/PopupManager.h"

namespace {

// An empty component that serves as the lobby argument of LobbySupportRewards, so no lobby scene
// has to be loaded.
class LobbyRoot : public engine::Component {};

// Three rows are good: 101 adds 50 coins, 103 adds 2 to BoosterCount[0] and 105 gives 1800 of
// unlimited life. The other three are refused for an unknown item (102), too large a count (104)
// and a count of zero (106), which makes the three warnings counted below.
constexpr const char* kNotices = R"({"m_USER_NOTICE":{"result":"success","user_notice":[
  {"nid":101,"message":"Coins for you","item_idx":1,"item_count":50},
  {"nid":102,"message":"bad item","item_idx":99,"item_count":1},
  {"nid":103,"message":"A hammer","item_idx":7,"item_count":2},
  {"nid":104,"message":"too many","item_idx":1,"item_count":2000000},
  {"nid":105,"message":"Half an hour","item_idx":31,"item_count":1800},
  {"nid":106,"message":"none","item_idx":1,"item_count":0}]}})";

// Runs the reward flow against a local HTTP server: every request is recorded in seen_, so a test
// can compare what the player was credited with and what the server was told.
class SupportRewards : public testing_support::SceneFixture {
protected:
    // The order matters: the popup's template is registered before the Frame scene is loaded, the
    // route is set before the server starts, and the game is given the server's address only once
    // it runs. Coins start at 0, so a later balance is exactly what was credited.
    void SetUp() override {
        SceneFixture::SetUp();
        // A bare popup with none of the shipped one's children, so the crediting is tested apart
        // from the layout.
        engine::TemplateRegistry::Register("TestRewardPopup", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("TestRewardPopup", parent);
            go->AddComponent<PopupRewardItems>();
            return go;
        });
        content::RegisterPopupTemplate(PopupType::PopupRewardItems, "TestRewardPopup");
        engine::SceneRegistry::Register("Frame", [](engine::Scene&) { content::BuildFrameObjects(); });
        engine::SceneRegistry::LoadScene("Frame");
        Step();
        // One pattern catches every POST. Only /get_user_notice is answered with the notices; the
        // other paths, /read_user_notice among them, get a plain success answer.
        server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            res.set_content(req.path == "/get_user_notice" ? kNotices : R"({"crypt_fail":0})", "application/json");
        });
        ASSERT_TRUE(server_.Start());
        testing_support::UseGameServer(server_.BaseUrl() + "/");
        lobby_ = engine::GameObject::Create("Lobby")->AddComponent<LobbyRoot>();
        player_ = PlayerDataManager::Instance();
        player_->SetCoin(0);
    }
    // The server stops first because its handler writes to this fixture's seen_. The address is
    // cleared so that later tests do not call a server that is gone.
    void TearDown() override {
        server_.Stop();
        GlobalSetting::GameServerURL.clear();
        // The later tests of the process open the shipped popup.
        content::RegisterPopupTemplate(PopupType::PopupRewardItems, "PopupRewardItems");
        SceneFixture::TearDown();
    }
    // Waits until no request is in flight. An answer may start a new request a few frames later,
    // so a caller expecting a chain must step and settle again.
    bool Settle() {
        return RunUntil([] { return NetworkManager::Instance()->RequestsInFlight() == 0; }, 3000);
    }
    // The nids in the order the server received them, repeats included, so a double
    // acknowledgement shows up as an extra entry.
    std::vector<std::string> Acknowledged() const {
        std::vector<std::string> nids;
        for (const auto& seen : seen_.All())
            if (seen.path == "/read_user_notice") nids.push_back(seen.fields.at("nid"));
        return nids;
    }
    PopupType Top() const { return PopupManager::Instance()->CurrentPopupType; }

    testing_support::TestHttpServer server_;
    testing_support::SeenRequests seen_;
    LobbyRoot* lobby_ = nullptr;
    PlayerDataManager* player_ = nullptr;
};
}  // namespace

TEST_F(SupportRewards, EachNoticeOpensItsPopupInTurnAndIsCreditedAndAcknowledgedOnce) {
    const int hammers = player_->BoosterCount[0];
    LobbySupportRewards::Request(lobby_);
    ASSERT_TRUE(RunUntil([&] { return Top() == PopupType::PopupRewardItems; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(player_->Coin, 50);
    EXPECT_EQ(Acknowledged(), std::vector<std::string>{"101"});
    // The next one waits for the popup to close.
    Step(20);
    // Twenty frames with the first popup still open must not credit notice 103.
    EXPECT_EQ(player_->BoosterCount[0], hammers);
    PopupManager::Instance()->Close();
    ASSERT_TRUE(RunUntil([&] { return player_->BoosterCount[0] == hammers + 2; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top(), PopupType::PopupRewardItems);
    PopupManager::Instance()->Close();
    ASSERT_TRUE(RunUntil([&] { return player_->IsInfinityLife(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Acknowledged(), (std::vector<std::string>{"101", "103", "105"}));
    EXPECT_EQ(player_->LifeInfinityTime, 1800);
    EXPECT_EQ(log->Count("is left on the server", engine::LogType::Warning), 3);
    // The credited ids are kept in the player prefs; they are what lets a second request tell an
    // already paid notice from a new one.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CreditedNoticeIds"), "[101,103,105]");

    // Seen again, the credited notices are only acknowledged.
    PopupManager::Instance()->Close();
    Step();
    LobbySupportRewards::Request(lobby_);
    // The first Settle covers the notice request, the five frames let its answer be handled, and
    // the second Settle covers the acknowledgements that follow.
    ASSERT_TRUE(Settle());
    Step(5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top(), PopupType::PopupNone);
    EXPECT_EQ(player_->Coin, 50);
    std::vector<std::string> again = Acknowledged();
    ASSERT_EQ(again.size(), 6u);
    // The first three acknowledgements came one popup at a time, so their order is fixed. The
    // repeats are not spaced by popups and may arrive in any order, so only that half is sorted.
    std::sort(again.begin() + 3, again.end());
    EXPECT_EQ(again, (std::vector<std::string>{"101", "103", "105", "101", "103", "105"}));
}

TEST_F(SupportRewards, WithoutTheRewardPopupNothingIsShownCreditedOrAcknowledged) {
    // With its entry gone the popup cannot be opened. The notices must then stay unread on the
    // server, or the player would lose rewards that were never shown.
    PopupManager::Instance()->m_PopupList->dicPopupList.erase(PopupType::PopupRewardItems);
    LobbySupportRewards::Request(lobby_);
    ASSERT_TRUE(Settle());
    Step(10);
    EXPECT_EQ(Top(), PopupType::PopupNone);
    EXPECT_EQ(player_->Coin, 0);
    EXPECT_TRUE(Acknowledged().empty());
}

// Calls the answer handler directly, first with null for a failed request and then with a success
// that has an empty list. No recorded request means nothing was acknowledged either.
TEST_F(SupportRewards, AnErrorOrEmptyAnswerStartsNothing) {
    LobbySupportRewards::OnSupportRewards(lobby_, nullptr);
    ResPacketUserCSReward empty;
    empty.m_USER_NOTICE.emplace();
    empty.m_USER_NOTICE->result = "success";
    LobbySupportRewards::OnSupportRewards(lobby_, &empty);
    Step(5);
    EXPECT_EQ(Top(), PopupType::PopupNone);
    EXPECT_TRUE(seen_.All().empty());
}

TEST_F(SupportRewards, TheShippedPopupShowsTheMessageAsWrittenAndTheItemOfTheNotice) {
    // Puts the shipped template back in the live list, because SetUp registered the bare one
    // before loading the Frame scene.
    PopupManager::Instance()->m_PopupList->dicPopupList[PopupType::PopupRewardItems] = "PopupRewardItems";
    LobbySupportRewards::Request(lobby_);
    ASSERT_TRUE(RunUntil([&] { return Top() == PopupType::PopupRewardItems; }));
    ASSERT_TRUE(Settle());
    auto* popup = dynamic_cast<PopupRewardItems*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ObjUserCSRewardPanel->activeSelf());
    EXPECT_EQ(popup->TextUserCSRewardMessage->text(), "Coins for you");
    // With rich text off, markup characters in a message from the server are drawn as they were
    // typed.
    EXPECT_FALSE(popup->TextUserCSRewardMessage->supportRichText());
    EXPECT_EQ(popup->rewardItemIndex[0], ServerItemIndex::Coin);
    EXPECT_EQ(popup->TextRewardValue[0]->text(), "x 50");
    EXPECT_EQ(player_->Coin, 50);
    EXPECT_EQ(Acknowledged(), std::vector<std::string>{"101"});
    // Claiming gives nothing more; the next notice (a hammer) follows.
    popup->OnPressClaim();
    Step(2);
    EXPECT_EQ(player_->Coin, 50);
}
