// The player's state: lives recharged on the calendar clock (also across a restart), the
// unlimited-life window, the best score and stars per level, the stored date texts, and the
// stored possessions read back at the next start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/LocalizingStringManager.h"
#include "play/Booster.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupBoosterPack.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;

// Local time is 9 hours ahead, so a local date text differs from the UTC one.
const DateTime kStartUtc(2024, 3, 15, 12, 30, 5, DateTimeKind::Utc);

// Drives the player's state by hand: the clock stands still until a test calls Advance, and
// Restarted plays a new game start, so an absence of hours is tested without waiting.
class PlayerState : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        // The fixed clock goes in before the base SetUp, so whatever start-up reads from the clock
        // already sees 12:30:05 UTC, which is 21:30:05 local.
        clock_ = std::make_shared<engine::FixedClock>(kStartUtc, engine::TimeSpan::FromHours(9));
        engine::Clock::SetSource(clock_);
        HeadlessFixture::SetUp();
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp: the base part still closes under the fixed clock,
        // and the clock source is put back last so that a later test does not inherit it.
        HeadlessFixture::TearDown();
        engine::Clock::ResetSource();
    }

    // The player state once its start has run, as the game sees it on its first frame.
    PlayerDataManager& StartPlayer() {
        // The built-in texts may be missing here; a full count must still read apart from a countdown.
        LocalizingStringManager::Instance()->dicStringByKey.try_emplace("LIFE_FULL", "FULL");
        PlayerDataManager* player = PlayerDataManager::Instance();
        Step();
        return *player;
    }
    // What is stored and the clock carry over the restart. Callers go on with the reference
    // returned here, since one taken earlier belongs to the run that ended.
    PlayerDataManager& Restarted() {
        Restart();
        return StartPlayer();
    }
    void Advance(double seconds) { clock_->Advance(engine::TimeSpan::FromSeconds(seconds)); }
    static std::string Full() { return LocalizingStringManager::Instance()->GetLangValue("LIFE_FULL"); }

    // Shared with engine::Clock, so moving it here moves the time the game reads.
    std::shared_ptr<engine::FixedClock> clock_;
};

// One period is 1200 seconds. 500 seconds after the first life is taken 700 remain, 11:40, and
// taking a second life leaves that running. At 1201 seconds one life is credited, 3 to 4, and 1199
// seconds of the next period remain, 19:59.
TEST_F(PlayerState, TakingALifeStartsTheRechargeAndASecondOneKeepsItsPeriod) {
    PlayerDataManager& player = StartPlayer();
    player.DecreaseLife();
    EXPECT_EQ(player.Life, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("LIFE"), 4);
    // The period start is stored as UTC ticks, so the 9-hour local offset has no part in it.
    EXPECT_EQ(PlayerPrefs::GetLong("LIFE_CHARGE_TIME"), kStartUtc.Ticks());
    EXPECT_EQ(player.GetLifeChargeTime(), "20:00");

    Advance(500);
    player.DecreaseLife();
    EXPECT_EQ(player.GetLifeChargeTime(), "11:40");
    Advance(701);
    // No frame runs after Advance, so the due life is credited by this call itself; Life has to be
    // read after it.
    EXPECT_EQ(player.GetLifeChargeTime(), "19:59");
    EXPECT_EQ(player.Life, 4);
    EXPECT_TRUE(player.AbleLifeShop());
}

TEST_F(PlayerState, LivesComeBackOnePerTwentyMinutesUpToFiveAlsoAcrossARestart) {
    struct Case {
        const char* what;
        int lives;
        double elapsed;
        int livesAfter;
        // Null: lives are full and no recharge runs.
        const char* countdown;
    };
    // The third row: 2500 seconds are two periods and 100 seconds, so 2 lives become 4 and 1100
    // seconds are left, 18:20. From -1, six periods reach exactly 5. With the clock 100 seconds
    // back, the wait grows to 1300 seconds, 21:40, and no life is taken away.
    const Case cases[] = {
        {"short of one period", 3, 1199, 3, "00:01"},
        {"one period", 4, 1200.5, 5, nullptr},
        {"two periods keep the part of the third", 2, 2500, 4, "18:20"},
        {"many periods stop at five", 1, 20 * 1200 + 5, 5, nullptr},
        {"a long absence fills lives spent below zero", -1, 6 * 1200 + 1, 5, nullptr},
        {"a clock set back credits nothing", 3, -100, 3, "21:40"},
    };
    StartPlayer();
    for (bool restart : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (restart ? ", restarted" : ""));
            PlayerDataManager* player = PlayerDataManager::Instance();
            // Filling up first ends the recharge left by the case before, so SetLife starts a
            // fresh period at the present moment.
            player->SetMaxLife();
            player->SetLife(c.lives);
            Advance(c.elapsed);
            // The time passes before the restart, so the new player can work out the credit only
            // from the stored count and period start.
            if (restart) player = &Restarted();
            const std::string countdown = player->GetLifeChargeTime();
            EXPECT_EQ(countdown, c.countdown ? c.countdown : Full());
            // Asking again credits nothing more: the period start moved by whole periods only.
            EXPECT_EQ(player->GetLifeChargeTime(), countdown);
            EXPECT_EQ(player->Life, c.livesAfter);
            EXPECT_EQ(PlayerPrefs::GetInt("LIFE", -99), c.livesAfter);
            // A stored 0 means that no recharge runs. The default of -99 keeps a key that was
            // never written from passing as that 0.
            EXPECT_EQ(PlayerPrefs::GetLong("LIFE_CHARGE_TIME", -99) == 0, c.countdown == nullptr);
        }
    }
}

TEST_F(PlayerState, FullLivesDoNotRecharge) {
    PlayerDataManager& player = StartPlayer();
    // Nine whole periods pass, yet nothing may be saved up beyond the five lives.
    Advance(3 * 3600);
    EXPECT_EQ(player.GetLifeChargeTime(), Full());
    EXPECT_FALSE(player.AbleLifeShop());
    player.IncreaseLife();
    player.SetLife(7);
    EXPECT_EQ(player.Life, 5);
    EXPECT_EQ(player.LifeChargeTime, 0);

    // Refilled while recharging: the period ends, and the next life taken starts a new one.
    player.DecreaseLife();
    player.SetMaxLife();
    EXPECT_EQ(PlayerPrefs::GetLong("LIFE_CHARGE_TIME", -99), 0);
    // Had the old period start survived the refill, these three periods would be credited at once
    // to the life taken next; the full 20:00 shows that it did not.
    Advance(3600);
    player.DecreaseLife();
    EXPECT_EQ(player.GetLifeChargeTime(), "20:00");
    EXPECT_EQ(player.Life, 4);
}

// Two hours are bought in two calls, the second adding to the first. After 10 seconds 7190 remain,
// 01:59:50; 7189 more leave one second, and at 7200 the window is over, its end not included.
TEST_F(PlayerState, UnlimitedLivesLastTheirWindowAcrossARestart) {
    PlayerDataManager* player = &StartPlayer();
    player->SetLife(0);
    EXPECT_FALSE(player->AbleLife());
    player->IncInifityLifeTime(3600);
    player->IncInifityLifeTime(3600);
    Advance(10);
    EXPECT_EQ(player->GetInfinityLifeTime(), "01:59:50");
    EXPECT_TRUE(player->AbleLife());
    // With no life left the shop would normally be open; the running window closes it.
    EXPECT_FALSE(player->AbleLifeShop());

    player = &Restarted();
    Advance(7189);
    EXPECT_TRUE(player->IsInfinityLife());
    EXPECT_EQ(player->GetInfinityLifeTime(), "00:00:01");
    Advance(1);
    EXPECT_FALSE(player->IsInfinityLife());
    EXPECT_EQ(player->GetInfinityLifeTime(), "--:--");
    // Both stored keys must exist and hold 0, hence the default of -99.
    EXPECT_EQ(PlayerPrefs::GetLong("LIFE_INFINITY_TIME", -99), 0);
    EXPECT_EQ(PlayerPrefs::GetLong("LIFE_INFINITY_START", -99), 0);

    // An ended window starts afresh from now.
    player->IncInifityLifeTime(600);
    EXPECT_EQ(player->GetInfinityLifeTime(), "00:10:00");
}

// Looks the level up without adding it, and gives 0 for a level with no recorded score, which is
// what the row for level 9 expects.
int BestScore(const PlayerDataManager& player, int gid) {
    const auto found = player.dicPlayedLevelScore.find(gid);
    return found == player.dicPlayedLevelScore.end() ? 0 : found->second;
}

TEST_F(PlayerState, TheBestScoreAndStarsOfEachLevelAreKeptApart) {
    struct Result {
        int gid, score, stars;
        int levelAfter, bestScore, bestStars;
    };
    // The rows run in order on one player. Score and stars keep their own best: 4000 points with 2
    // stars raise the score of level 1 but leave its 3 stars. Finishing the open level opens the
    // next one, while replaying level 1 does not.
    const Result results[] = {
        {1, 1000, 1, 2, 1000, 1},
        {1, 3000, 3, 2, 3000, 3},
        {1, 500, 1, 2, 3000, 3},
        {2, 2000, 2, 3, 2000, 2},
        {1, 4000, 2, 3, 4000, 3},
        // Above the open level: not recorded.
        {9, 9000, 3, 3, 0, 0},
    };
    PlayerDataManager* player = &StartPlayer();
    for (const Result& r : results) {
        SCOPED_TRACE(testing::Message() << "level " << r.gid << " score " << r.score << " stars " << r.stars);
        player->UpdateLevelScore(r.gid, r.score, r.stars);
        EXPECT_EQ(player->CurrentLevelNo, r.levelAfter);
        EXPECT_EQ(BestScore(*player, r.gid), r.bestScore);
        EXPECT_EQ(player->GetLevelStarCount(r.gid), r.bestStars);
    }
    // The stored lists are indexed by level number: place 0 belongs to no level, and the last
    // place is level 3, open but not yet played.
    EXPECT_EQ(PlayerPrefs::GetString("LvS"), "[0,4000,2000,0]");
    EXPECT_EQ(PlayerPrefs::GetString("LvP"), "[0,3,2,0]");

    player = &Restarted();
    EXPECT_EQ(player->CurrentLevelNo, 3);
    EXPECT_EQ(BestScore(*player, 1), 4000);
    EXPECT_EQ(BestScore(*player, 2), 2000);
    EXPECT_EQ(player->GetLevelStarCount(1), 3);
    EXPECT_EQ(player->GetLevelStarCount(2), 2);
    // The episode adds up the best stars of its levels, 3 and 2.
    EXPECT_EQ(player->GetEpidoseStarCount(0), 5);
}

TEST_F(PlayerState, StoredDatesAreWrittenInOneInvariantFormAndReadBackAfterARestart) {
    PlayerDataManager* player = &StartPlayer();
    EXPECT_TRUE(player->IsFirstAppInstall);
    player->SetDailyBonusReceived();
    // The clock has not moved since the start, so this is also the moment stored for the login and
    // the bonus.
    const DateTime firstStart = engine::Clock::Now();
    EXPECT_EQ(PlayerPrefs::GetString("LastDailyBonus"), "2024-03-15T21:30:05");
    EXPECT_EQ(PlayerPrefs::GetString("LastLoginDateTime"), "03/15/2024 21:30:05");

    // One hour on it is 22:30:05 local, still 15 March. The two keys use different text forms, and
    // both must read back to the same moment.
    Advance(3600);
    player = &Restarted();
    player->LoadLastDailyBonusDate();
    EXPECT_EQ(player->lastRecvDailyBonusDateTime, firstStart);
    EXPECT_EQ(player->lastRecvDailyBonusDateTime.Kind(), DateTimeKind::Local);
    // Still the same local day, so the daily bonus is not offered again.
    EXPECT_TRUE(DateTime::IsSameCalendarDay(player->lastRecvDailyBonusDateTime, engine::Clock::Now()));
    EXPECT_FALSE(player->IsFirstAppInstall);
    // After the restart this holds the login before the present one, not the time of this start.
    EXPECT_EQ(player->lastLoginDateTime, firstStart);
}

TEST_F(PlayerState, AStoredDateTheRulesRejectCountsAsAbsent) {
    // Besides empty and wordy texts: a day in the month's place, 30 February, hour 25, and a
    // two-digit year without a time.
    const char* texts[] = {"",        "yesterday", "15/03/2024 21:30:05", "02/30/2024 10:00:00", "03/15/2024 25:00:00",
                           "03/15/24"};
    StartPlayer();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Both keys are written anew before each restart, so the start reads this text and not a
        // date stored by the pass before.
        PlayerPrefs::SetString("LastDailyBonus", text);
        PlayerPrefs::SetString("LastLoginDateTime", text);
        PlayerDataManager& player = Restarted();
        player.LoadLastDailyBonusDate();
        // An unreadable bonus date counts as yesterday, so today's bonus is still due; an
        // unreadable login date makes this a first install.
        EXPECT_EQ(player.lastRecvDailyBonusDateTime, engine::Clock::Now().AddDays(-1));
        EXPECT_TRUE(player.IsFirstAppInstall);
        EXPECT_EQ(player.lastLoginDateTime, engine::Clock::Now());
    }
}

TEST_F(PlayerState, ANewPlayersPossessionsAndEveryChangeSurviveARestart) {
    PlayerDataManager* player = &StartPlayer();
    EXPECT_EQ(player->Coin, 0);
    EXPECT_EQ(player->Life, 5);
    EXPECT_EQ(player->CurrentLevelNo, 1);
    EXPECT_EQ(player->BoosterCount, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));

    player->IncreaseCoin(50);
    player->DecreaseCoin(20);
    // The number given replaces the count: HBomb goes from 1 to 4, not 5. For Shuffle, -3 ends at
    // 0, since a count does not go below zero.
    player->UpdateBoosterData(Booster::BoosterType::HBomb, 4);
    player->UpdateBoosterData(Booster::BoosterType::Shuffle, -3);
    // These fields are set directly; SavePayInfo then has to store them before the restart.
    player->PayCount = 2;
    player->PayTotalDollar = 5.98f;
    player->LastPayUnixTimeStamp = 1710000000;
    player->EnabledDoubleShopCoin = true;
    player->SavePayInfo();
    for (int i = 0; i < 5; ++i) player->IncStepPackageIndex();
    player->SetBuyBoosterPack(PopupBoosterPack::BoosterPackType::Hammer);

    player = &Restarted();
    EXPECT_FALSE(player->IsFirstPlayer);
    EXPECT_EQ(player->Coin, 30);
    EXPECT_EQ(player->BoosterCount, (std::array<int, 8>{1, 1, 0, 4, 1, 1, 1, 1}));
    EXPECT_EQ(player->PayCount, 2);
    EXPECT_FLOAT_EQ(player->PayTotalDollar, 5.98f);
    EXPECT_EQ(player->LastPayUnixTimeStamp, 1710000000);
    EXPECT_TRUE(player->EnabledDoubleShopCoin);
    EXPECT_EQ(player->StepPackageIndex, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("BuyBoosterV2Hammer"), 1);
}

}  // namespace
