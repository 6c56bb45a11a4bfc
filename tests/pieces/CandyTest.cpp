#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/RockCandy.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/CollectBlockType.h"
#include "pieces/BombMixEffect.h"
#include "pieces/CandyChip.h"
#include "pieces/LargeCandyMixEffect.h"
#include "pieces/SmallCandyMixEffect.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class Candies : public testing_support::BoardFixture {
protected:
    // Rows (top first) of plain pieces in a pattern with no line: (x + 2y) mod 5 differs along
    // rows and columns. Cells given in `codes` take that code instead.
    static std::vector<std::string> Rows(int width, int height,
                                         const std::vector<std::pair<std::pair<int, int>, std::string>>& codes = {}) {
        std::vector<std::string> rows;
        for (int y = height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                std::string code = "N" + std::to_string((x + 2 * y) % 5 + 1);
                for (const auto& [at, text] : codes)
                    if (at.first == x && at.second == y) code = text;
                row += (x ? " " : "") + code;
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Crushed: no piece left, or one on its way out.
    bool Crushed(int x, int y) {
        const Chip* chip = ChipAt(x, y);
        return !chip || chip->destroing;
    }
    // A rolling candy started from cell (x, y) toward side, as a crush starts it.
    SmallCandyMixEffect* Roll(int x, int y, Side side) {
        if (auto* candy = dynamic_cast<CandyChip*>(ChipAt(x, y))) candy->CrushCandyChip();
        engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMixEffect);
        auto* rolling = go ? go->GetComponent<SmallCandyMixEffect>() : nullptr;
        if (!rolling) return nullptr;
        rolling->transform()->SetPosition(SlotAt(x, y)->transform()->position());
        SlotAt(x, y)->SetChip(rolling);
        rolling->Rolling(side);
        return rolling;
    }
    LargeCandyMixEffect* RollLarge(int x, int y, Side side) {
        engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyMixEffect);
        auto* large = go ? go->GetComponent<LargeCandyMixEffect>() : nullptr;
        if (!large) return nullptr;
        // The pair's pieces are gone when the mix puts its effect in their cell.
        if (Chip* piece = ChipAt(x, y)) piece->HideChip(false);
        SlotAt(x, y)->SetChip(large);
        large->transform()->SetPosition(SlotAt(x, y)->transform()->position());
        large->Rolling(side, SlotAt(x, y), SlotAt(x, y));
        return large;
    }
    bool NoCellPaused() {
        for (const auto& [key, slot] : board().slots)
            if (const Slot* s = slot.get(); s && s->isPausingGravity) return false;
        return true;
    }
};

TEST_F(Candies, AVerticalBlastSendsTheCandyAcrossCrushingACellEveryFifthOfASecond) {
    BuildBoard(BoardRecord(Rows(9, 1, {{{2, 0}, "N0L"}})));
    ASSERT_TRUE(Settle());
    ASSERT_NE(dynamic_cast<CandyChip*>(ChipAt(2, 0)), nullptr);
    // A seed whose first draw sends the candy left.
    int seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::value() <= 0.5f) break;
    }
    engine::Random::InitState(seed);
    board().SlotCrush(2, 0, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Top, false, -1);
    EXPECT_EQ(game().rolling, 1);
    StepSeconds(0.1f);
    EXPECT_FALSE(Crushed(1, 0));
    StepSeconds(0.2f);
    EXPECT_TRUE(Crushed(1, 0));
    EXPECT_FALSE(Crushed(0, 0));
    StepSeconds(0.2f);
    EXPECT_TRUE(Crushed(0, 0));
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 30));
    ASSERT_TRUE(Settle());
    StepSeconds(0.3f);
    for (int x = 3; x < 9; ++x) EXPECT_FALSE(Crushed(x, 0)) << x;
    EXPECT_EQ(SoundPlays(SFXIndex::CandyBombRemove), 1);
    EXPECT_TRUE(NoCellPaused());
}

TEST_F(Candies, ARollStopsBeforeAMissingCellWithoutCrushingIt) {
    BuildBoard(BoardRecord({"N1 0 N2 N3 N0L"}));
    ASSERT_TRUE(Settle());
    DragToward(4, 0, Side::Left);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 1; }, 30));
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(0, 0, 4, 0), "0 ...");
    EXPECT_EQ(game().MoveCount(), 29);
}

TEST_F(Candies, AJailedCandyDoesNotMergeAFreeOneMakesALargeCandy) {
    struct Case {
        const char* what;
        const char* jailOrFree;
        int largeRolls;
    };
    for (const Case& c : {Case{"jailed", "N0L:O1", 0}, Case{"free", "N0L", 1}}) {
        BuildBoard(BoardRecord({std::string("N1 N2 ") + c.jailOrFree + " N3 N0L"}));
        ASSERT_TRUE(Settle()) << c.what;
        const int before = SoundPlays(SFXIndex::CandyBombCandyBombMixRollingLoop);
        DragToward(4, 0, Side::Left);
        ASSERT_TRUE(RunUntil([&] { return game().rolling == 1; }, 30)) << c.what;
        ASSERT_TRUE(Settle()) << c.what;
        StepSeconds(0.3f);
        EXPECT_EQ(SoundPlays(SFXIndex::CandyBombCandyBombMixRollingLoop) - before, c.largeRolls) << c.what;
        EXPECT_EQ(game().rolling, 0) << c.what;
        EXPECT_TRUE(NoCellPaused()) << c.what;
    }
}

TEST_F(Candies, AReusedEffectLeavesPausedTheCellsOfItsEarlierRollThatAnotherEffectHolds) {
    BuildBoard(BoardRecord(Rows(2, 4)));
    ASSERT_TRUE(Settle());
    // Rolling up against the cells' drop direction pauses each cell it passes until its end.
    SmallCandyMixEffect* first = Roll(0, 0, Side::Top);
    ASSERT_NE(first, nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(SlotAt(0, 1)->isInfinityPauseGravity);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    EXPECT_TRUE(first->listTrampledSlotGravity.empty());
    EXPECT_FALSE(SlotAt(0, 2)->isPausingGravity);
    // Another effect now holds (0, 2); the same pooled object rolls again elsewhere.
    SlotAt(0, 2)->PauseGravity(0);
    Step();
    SmallCandyMixEffect* second = Roll(1, 3, Side::Bottom);
    ASSERT_EQ(second, first);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    EXPECT_TRUE(SlotAt(0, 2)->isPausingGravity);
    SlotAt(0, 2)->ResumeGravity();
    EXPECT_TRUE(Settle());
}

TEST_F(Candies, ACandyRollingLeftIntoAPocketCountsItWithTheRightSideEffect) {
    BuildBoard(BoardRecord({"N1 O12 N2 N3 N0L"}));
    ASSERT_TRUE(Settle());
    auto& goal = game().countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::PocketCandy)];
    auto& pending = game().countOfEachTargetCountPreValue[static_cast<std::size_t>(CollectBlockType::PocketCandy)];
    goal = pending = 2;
    const std::size_t before = GamePools::PoolGameEffect()->spawned().size();
    DragToward(4, 0, Side::Left);
    ASSERT_TRUE(RunUntil([&] { return pending == 1; }, 100));
    bool rightSide = false;
    for (const auto& effect : GamePools::PoolGameEffect()->spawned())
        if (effect && effect->gameObject()->name() == SpawnStringEffect::Get(SpawnStringEffectType::PocketGoalInRight))
            rightSide = true;
    EXPECT_TRUE(rightSide);
    EXPECT_GT(GamePools::PoolGameEffect()->spawned().size(), before);
    EXPECT_EQ(game().rolling, 0);
    ASSERT_TRUE(RunUntil([&] { return goal == 1; }, 200)) << "the candy counts when its flight lands";
    // The candy went in: the pocket's far side was never reached, and the pocket stays.
    EXPECT_FALSE(Crushed(0, 0));
    EXPECT_NE(board().GetBlock(1, 0), nullptr);
    ASSERT_TRUE(Settle());
}

TEST_F(Candies, EachPairCarriesItsEffectToWhereTheCandyStops) {
    // Colour ids on the 5 by 3 board, top row first: 4 0 1 2 3 / 2 C P 0 1 / 0 1 2 3 4, with the
    // candy C at (1, 1) dragged onto its partner P at (2, 1); the candy rolls right from (2, 1),
    // crushing (3, 1) and (4, 1), and stops at the edge on (4, 1).
    auto count = [](const std::string& cells, char c) { return std::count(cells.begin(), cells.end(), c); };
    struct Case {
        const char* what;
        const char* partner;
        SFXIndex sound;
        std::function<void(const std::string&)> check;
    };
    const Case cases[] = {
        // Row 1 and column 4 swept from (4, 1); row 0 keeps all but its last cell.
        {"line bomb", "N3H", SFXIndex::HVBombMix,
         [&](const std::string& cells) {
             EXPECT_EQ(cells.substr(12), "0123.");
             for (int row = 0; row < 3; ++row) EXPECT_EQ(cells[static_cast<std::size_t>(row * 6 + 4)], '.') << row;
         }},
        // The bomb's area round (4, 1) reaches (3, 0) and (4, 0) but not (2, 0).
        {"bomb", "N3B", SFXIndex::SimpleBombRemove,
         [&](const std::string& cells) { EXPECT_EQ(cells.substr(12), "012.."); }},
        // Once the roll took a red and an orange, yellow (2) is the most numerous colour: all gone,
        // and the reds stay.
        {"rainbow", "N0W", SFXIndex::RainbowBombStart,
         [&](const std::string& cells) {
             EXPECT_EQ(count(cells, '2'), 0) << cells;
             EXPECT_GT(count(cells, '0'), 0) << cells;
             EXPECT_GT(count(cells, '1'), 0) << cells;
         }},
        // The large candy's footprint rolls from column 2 to 3: only column 0's three pieces stay.
        {"candy", "N0L", SFXIndex::CandyBombCandyBombMixRollingLoop,
         [&](const std::string& cells) { EXPECT_EQ(count(cells, '.'), 12) << cells; }},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(7);
        BuildBoard(BoardRecord(Rows(5, 3, {{{1, 1}, "N0L"}, {{2, 1}, c.partner}})));
        ASSERT_TRUE(Settle()) << c.what;
        // A pooled rainbow that last aimed at red: the candy's rainbow must not keep that aim.
        if (engine::GameObject* go =
                SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect)) {
            go->GetComponent<BombMixEffect>()->targetId = 0;
            GamePools::PoolGameBlocks()->Despawn(go->transform());
        }
        const int before = SoundPlays(c.sound);
        DragToward(1, 1, Side::Right);
        StepSeconds(0.5f);
        ASSERT_TRUE(Settle()) << c.what;
        ASSERT_TRUE(RunUntil([&] { return GameMain::CanIWait(); }, 300)) << c.what;
        StepSeconds(0.3f);
        EXPECT_EQ(SoundPlays(c.sound) - before, 1) << c.what;
        SCOPED_TRACE(c.what);
        c.check(Colours(0, 0, 4, 2));
        EXPECT_TRUE(NoCellPaused()) << c.what;
        EXPECT_EQ(game().rolling, 0) << c.what;
        EXPECT_EQ(game().MoveCount(), 29) << c.what;
    }
}

TEST_F(Candies, ALargeCandyCrushesItsFootprintTheLeadingColumnsAndTheFootprintWhereItStops) {
    // Rock candy counts the crushes of a cell: one level in columns 2 and 3, two in 5 to 8.
    std::vector<std::pair<std::pair<int, int>, std::string>> codes;
    for (int y = 0; y < 3; ++y) {
        for (int x : {2, 3}) codes.push_back({{x, y}, "N" + std::to_string((x + 2 * y) % 5 + 1) + ":B1"});
        for (int x : {5, 6, 7, 8}) codes.push_back({{x, y}, "N" + std::to_string((x + 2 * y) % 5 + 1) + ":B2"});
    }
    BuildBoard(BoardRecord(Rows(9, 3, codes)));
    ASSERT_TRUE(Settle());
    ASSERT_NE(RollLarge(4, 1, Side::Right), nullptr);
    StepSeconds(0.4f);
    for (int y = 0; y < 3; ++y) {
        for (int x = 3; x <= 5; ++x) EXPECT_TRUE(Crushed(x, y)) << x << "," << y;
        EXPECT_FALSE(Crushed(2, y));
        EXPECT_FALSE(Crushed(6, y));
    }
    // The roller sets off after 0.5 s and takes 0.2 s a cell.
    StepSeconds(0.4f);
    EXPECT_TRUE(Crushed(6, 1));
    EXPECT_FALSE(Crushed(7, 1));
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    for (int y = 0; y < 3; ++y) {
        EXPECT_TRUE(SlotAt(2, y)->IsExistRockCandy()) << y;
        EXPECT_FALSE(SlotAt(3, y)->IsExistRockCandy()) << y;
        // Column 5 only in the start footprint, 6 to 8 as leading edges and in the last one.
        EXPECT_TRUE(SlotAt(5, y)->IsExistRockCandy()) << y;
        for (int x = 6; x <= 8; ++x) EXPECT_FALSE(SlotAt(x, y)->IsExistRockCandy()) << x << "," << y;
    }
    EXPECT_TRUE(NoCellPaused());
    EXPECT_TRUE(Settle());
}

TEST_F(Candies, ALargeCandyOnTheBottomRowRollingDownStopsAtOnce) {
    std::vector<std::pair<std::pair<int, int>, std::string>> codes;
    for (int x = 3; x <= 5; ++x) codes.push_back({{x, 1}, "N" + std::to_string((x + 2) % 5 + 1) + ":B2"});
    BuildBoard(BoardRecord(Rows(9, 3, codes)));
    ASSERT_TRUE(Settle());
    ASSERT_NE(RollLarge(4, 0, Side::Bottom), nullptr);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    // Only the start footprint's crush: the rock candy above keeps a level.
    for (int x = 3; x <= 5; ++x) {
        EXPECT_TRUE(SlotAt(x, 1)->IsExistRockCandy()) << x;
        EXPECT_TRUE(Crushed(x, 0)) << x;
    }
    EXPECT_FALSE(Crushed(2, 0));
    EXPECT_FALSE(Crushed(6, 0));
    EXPECT_TRUE(NoCellPaused());
    EXPECT_TRUE(Settle());
}

TEST_F(Candies, ARollGivenNoStraightSideEndsAtOnceAndLeavesNothingBehind) {
    BuildBoard(BoardRecord(Rows(5, 3, {{{2, 1}, "N0L"}})));
    ASSERT_TRUE(Settle());
    engine::Ref<SmallCandyMixEffect> small = Roll(2, 1, Side::TopLeft);
    ASSERT_TRUE(small);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 30));
    EXPECT_FALSE(small->gameObject()->activeSelf());
    EXPECT_FALSE(small->objRollingCandy);
    EXPECT_FALSE(small->rollingSound);
    engine::Ref<LargeCandyMixEffect> large = RollLarge(2, 1, Side::BottomRight);
    ASSERT_TRUE(large);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 100));
    EXPECT_FALSE(large->gameObject()->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(NoCellPaused());
    EXPECT_TRUE(Settle());
}

TEST_F(Candies, ALargeCandyOnTheBottomRowRollingRightStaysOnItsRow) {
    std::vector<std::pair<std::pair<int, int>, std::string>> codes;
    for (int x = 0; x < 9; ++x) codes.push_back({{x, 0}, "N" + std::to_string(x % 5 + 1) + ":B1"});
    BuildBoard(BoardRecord(Rows(9, 3, codes)));
    ASSERT_TRUE(Settle());
    ASSERT_NE(RollLarge(1, 0, Side::Right), nullptr);
    ASSERT_TRUE(RunUntil([&] { return game().rolling == 0; }, 150));
    // The footprint reaches rows 0 and 1 only, all the way to the right edge.
    for (int x = 0; x < 9; ++x) EXPECT_FALSE(SlotAt(x, 0)->IsExistRockCandy()) << x;
    EXPECT_TRUE(NoCellPaused());
    EXPECT_TRUE(Settle());
}

TEST_F(Candies, ACellADropListAndASpecialDropRowEachGiveACandy) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* drop;
        // Candies in the column once it has filled.
        int candies;
    };
    const Case cases[] = {
        {"board cell", {"N0L", "N1", "N2"}, "", 1},
        // The list's first entry: the piece that falls to the bottom.
        {"drop list", {"E:G", "E", "E"}, "02=N0L", 1},
        // The only row with weight: every piece.
        {"special-drop row", {"E:GS", "E", "E"}, "GS|02=N0L-1", 3},
    };
    for (const Case& c : cases) {
        BuildBoard(BoardRecord(c.rows, c.drop));
        ASSERT_TRUE(Settle()) << c.what;
        int candies = 0;
        for (int y = 0; y < 3; ++y) candies += dynamic_cast<CandyChip*>(ChipAt(0, y)) ? 1 : 0;
        EXPECT_EQ(candies, c.candies) << c.what;
    }
}

}  // namespace
