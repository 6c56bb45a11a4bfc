#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Timing.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/CollectBlockType.h"
#include "level/MapData.h"
#include "pieces/BombMixEffect.h"
#include "pieces/HVBombMixEffect.h"
#include "pieces/LargeCandyMixEffect.h"
#include "pieces/RainbowBombMixEffect.h"
#include "pieces/RainbowChipMixEffect.h"
#include "pieces/RainbowRainbowMixEffect.h"
#include "pieces/SimpleHBombMixEffect.h"
#include "pieces/SimpleSimpleMixEffect.h"
#include "pieces/SimpleVBombMixEffect.h"
#include "pieces/SmallCandyHVBombMixEffect.h"
#include "pieces/SmallCandyRainbowBombMixEffect.h"
#include "pieces/SmallCandySimpleBombMixEffect.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;
using C = ChipType;
using K = SpawnStringBlockType;

class Combinations : public testing_support::BoardFixture {
protected:
    // The board has settled, the turn is over and no cell is left paused.
    void ExpectSettled(const char* what) {
        ASSERT_TRUE(Settle()) << what;
        ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 600)) << what;
        EXPECT_TRUE(GameMain::CanIWait()) << what;
        EXPECT_FALSE(game().isLockDrop) << what;
        for (const auto& [key, slot] : board().slots) {
            if (const Slot* s = slot.get()) {
                EXPECT_FALSE(s->isPausingGravity) << what << " cell " << s->x << "," << s->y;
            }
        }
    }
};

TEST_F(Combinations, TheTableNamesTheEffectOfEveryPairInEitherOrder) {
    struct Entry {
        ChipType a, b;
        SpawnStringBlockType effect;
        // What the template of a combination carries.
        std::function<bool(engine::GameObject*)> carries;
    };
    auto is = [](auto* probe) {
        using T = std::remove_pointer_t<decltype(probe)>;
        return [](engine::GameObject* go) { return go && go->GetComponent<T>(); };
    };
    auto rainbowGiving = [](Powerup power) {
        return [power](engine::GameObject* go) {
            const auto* effect = go ? go->GetComponent<RainbowBombMixEffect>() : nullptr;
            return effect && effect->targetBomb == power;
        };
    };
    const Entry table[] = {
        {C::SimpleBomb, C::SimpleBomb, K::SimpleSimpleMixEffect, is((SimpleSimpleMixEffect*)nullptr)},
        {C::VBomb, C::VBomb, K::HVBombMixEffect, is((HVBombMixEffect*)nullptr)},
        {C::HBomb, C::HBomb, K::HVBombMixEffect, is((HVBombMixEffect*)nullptr)},
        {C::HBomb, C::VBomb, K::HVBombMixEffect, is((HVBombMixEffect*)nullptr)},
        {C::VBomb, C::SimpleBomb, K::SimpleVBombMixEffect, is((SimpleVBombMixEffect*)nullptr)},
        {C::HBomb, C::SimpleBomb, K::SimpleHBombMixEffect, is((SimpleHBombMixEffect*)nullptr)},
        {C::RainbowBomb, C::SimpleChip, K::RainbowChipMixEffect, is((RainbowChipMixEffect*)nullptr)},
        {C::RainbowBomb, C::RainbowBomb, K::RainbowRainbowMixEffect, is((RainbowRainbowMixEffect*)nullptr)},
        {C::RainbowBomb, C::SimpleBomb, K::RainbowSimpleMixEffect, rainbowGiving(Powerup::SimpleBomb)},
        {C::RainbowBomb, C::HBomb, K::RainbowHBombMixEffect, rainbowGiving(Powerup::ColorHBomb)},
        {C::RainbowBomb, C::VBomb, K::RainbowVBombMixEffect, rainbowGiving(Powerup::ColorVBomb)},
        {C::CandyChip, C::CandyChip, K::LargeCandyMixEffect, is((LargeCandyMixEffect*)nullptr)},
        {C::CandyChip, C::HBomb, K::SmallCandyHVBombMixEffect, is((SmallCandyHVBombMixEffect*)nullptr)},
        {C::CandyChip, C::VBomb, K::SmallCandyHVBombMixEffect, is((SmallCandyHVBombMixEffect*)nullptr)},
        {C::CandyChip, C::SimpleBomb, K::SmallCandySimpleBombMixEffect, is((SmallCandySimpleBombMixEffect*)nullptr)},
        {C::CandyChip, C::RainbowBomb, K::SmallCandyRainbowBombMixEffect, is((SmallCandyRainbowBombMixEffect*)nullptr)},
    };
    BombMixEffect::Initialize();
    ASSERT_EQ(BombMixEffect::data.size(), std::size(table));
    for (const Entry& e : table) {
        const std::string what = std::string(engine::EnumName(e.a)) + " + " + std::string(engine::EnumName(e.b));
        EXPECT_TRUE(BombMixEffect::ContainsPair(e.a, e.b)) << what;
        EXPECT_TRUE(BombMixEffect::ContainsPair(e.b, e.a)) << what;
        EXPECT_EQ(BombMixEffect::data.at(BombPair(e.b, e.a)), e.effect) << what;
        if (e.carries) {
            engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(e.effect);
            EXPECT_TRUE(e.carries(go)) << what;
            if (go) GamePools::PoolGameBlocks()->Despawn(go->transform());
        }
    }
    // A plain piece combines only with a rainbow bomb, a candy with no plain piece.
    for (auto [a, b] : {std::pair{C::SimpleChip, C::SimpleChip},
                        {C::CandyChip, C::SimpleChip},
                        {C::SimpleBomb, C::SimpleChip},
                        {C::HBomb, C::SimpleChip},
                        {C::BringDown, C::RainbowBomb}})
        EXPECT_FALSE(BombMixEffect::ContainsPair(a, b)) << engine::EnumName(a) << " + " << engine::EnumName(b);
}

int Width(const std::vector<std::string>& rows) {
    std::istringstream row(rows.front());
    int n = 0;
    for (std::string cell; row >> cell;) ++n;
    return n;
}

struct Scenario {
    const char* what;
    std::vector<std::string> rows;
    // The dragged piece and the side it is dragged to.
    int x, y;
    Side side;
    // The board once settled, as BoardFixture::Colours gives it for the whole record.
    const char* after;
    int score;
};

// One scenario per effect family: the two special pieces swapped by a drag on a board without
// generators, so the cells an effect clears stay empty at the top of their columns.
TEST_F(Combinations, EachFamilyClearsItsCellsScoresAndSettles) {
    const Scenario scenarios[] = {
        // The three other reds, 60 each; the effect standing in the red's cell is no target.
        {"rainbow with a colour",
         {"N2 N3 N4 N5 N6", "N1 N5 N1 N3 N1", "N3 N4 N2 N6 N2", "N0W N1 N5 N4 N3"},
         0,
         0,
         Side::Right,
         "...4./.2325/14151/23432",
         180},
        // The one green piece turns into a bomb and goes off in its corner: five cells of its area
        // hold pieces.
        {"rainbow with a bomb",
         {"N2 N3 N5 N6 N2 N4", "N3 N2 N6 N5 N3 N1", "N0W N4B N1 N2 N3 N6"},
         0,
         0,
         Side::Right,
         "..4.../1254../21012.",
         300},
        // Every cell but the source cell left empty by the swap, the effect's own included.
        {"two rainbows", {"N2 N3 N4 N5", "N4 N5 N2 N3", "N2 N0W N0W N4"}, 1, 0, Side::Right, "..../..../....", 660},
        // The 5 by 5 square; a piece slides into the source cell before the blast. The cleared
        // columns take pieces from beside by diagonal slides.
        {"two bombs",
         {"N2 N3 N4 N5 N6 N2 N3", "N4 N5 N6 N2 N3 N4 N5", "N2 N3 N4 N1B N6 N2 N3", "N4 N5 N6 N1B N3 N4 N5",
          "N2 N3 N4 N5 N6 N2 N3"},
         3,
         1,
         Side::Top,
         "......./......./......./13...../131.44.",
         1500},
        // The row and the column: four pieces each.
        {"two line bombs",
         {"N2 N3 N4 N5 N6 N2", "N4 N5 N6 N2 N3 N4", "N2 N3 N1H N1V N6 N2", "N4 N5 N6 N2 N3 N4", "N2 N3 N4 N5 N6 N2"},
         2,
         2,
         Side::Right,
         "....../12...1/343.53/345223/123551",
         480},
        // Rows 0 to 2: thirteen pieces and the one that fell into the source cell before the sweep.
        {"a bomb with a line bomb",
         {"N2 N3 N4 N5 N6", "N4 N5 N6 N2 N3", "N2 N3 N1B N5 N6", "N4 N5 N1H N2 N3", "N2 N3 N4 N5 N6"},
         2,
         2,
         Side::Bottom,
         "...../...../...../.1245/34312",
         840},
    };
    for (const Scenario& s : scenarios) {
        // Each case draws from a fresh seed, whatever the cases before it drew.
        engine::Random::InitState(7);
        BuildBoard(BoardRecord(s.rows));
        ASSERT_TRUE(Settle()) << s.what;
        StartMatchResolution();
        const int before = game().Score();
        DragToward(s.x, s.y, s.side);
        StepSeconds(0.5f);
        EXPECT_EQ(game().MoveCount(), 29) << s.what;
        ExpectSettled(s.what);
        EXPECT_EQ(Colours(0, 0, Width(s.rows) - 1, static_cast<int>(s.rows.size()) - 1), s.after) << s.what;
        EXPECT_EQ(game().Score() - before, s.score) << s.what;
        engine::Timing::KillAll();
    }
}

TEST_F(Combinations, TwoCombinationsAtOnceResumeOnlyTheirOwnCells) {
    // A colour pattern with no line: (x + 2y) mod 5 differs along rows and columns.
    std::vector<std::string> rows;
    for (int y = 8; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < 9; ++x) row += (x ? " N" : "N") + std::to_string((x + 2 * y) % 5 + 1);
        rows.push_back(row);
    }
    rows[8 - 1] = "N1 N2 N3 N1B N5 N1 N2 N3 N4";
    rows[8 - 0] = "N1 N2 N3 N1H N5 N1 N2 N3 N4";
    rows[8 - 7] = "N1 N2 N3 N4 N1B N1 N2 N3 N4";
    rows[8 - 6] = "N1 N2 N3 N4 N1B N1 N2 N3 N4";
    BuildBoard(BoardRecord(rows));
    ASSERT_TRUE(Settle());
    // A bomb with a line bomb at the bottom (done after about 0.75 s), then two bombs at the top
    // (done after 1.45 s): the first to end must leave the second's cell paused.
    MixCells(3, 1, 3, 0);
    MixCells(4, 7, 4, 6);
    engine::Ref<Chip> band = ChipAt(3, 0);
    engine::Ref<Chip> square = ChipAt(4, 6);
    ASSERT_TRUE(band && square);
    for (auto [x, y] : {std::pair{3, 0}, {3, 1}, {4, 6}, {4, 7}}) EXPECT_TRUE(SlotAt(x, y)->isPausingGravity);
    ASSERT_TRUE(RunUntil([&] { return !band->gameObject()->activeSelf(); }, 100));
    EXPECT_FALSE(SlotAt(3, 0)->isPausingGravity);
    EXPECT_TRUE(SlotAt(4, 6)->isPausingGravity);
    EXPECT_TRUE(square->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !square->gameObject()->activeSelf(); }, 100));
    EXPECT_FALSE(SlotAt(4, 6)->isPausingGravity);
    ASSERT_TRUE(Settle());
}

TEST_F(Combinations, AColourGoalCountsExactlyThePiecesRemoved) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int x, y;
        Side side;
    };
    // Red (colour 0) everywhere the effects reach; the effect of each pair is aimed at red.
    const Case cases[] = {
        {"rainbow with red", {"N1 N2 N1 N3", "N2 N1 N3 N1", "N0W N1 N2 N3"}, 0, 0, Side::Right},
        {"two red bombs", {"N1 N2 N1 N3 N1", "N2 N1 N1B N1 N2", "N1 N3 N1B N3 N1"}, 2, 0, Side::Top},
        {"rainbow with a red bomb", {"N1 N2 N1 N3", "N2 N1 N3 N1", "N0W N1B N2 N3"}, 0, 0, Side::Right},
    };
    auto reds = [&] {
        int n = 0;
        for (const auto& [key, slot] : board().slots)
            if (const Chip* chip = slot ? slot->GetChip() : nullptr; chip && chip->id == 0) ++n;
        return n;
    };
    for (const Case& c : cases) {
        BuildBoard(BoardRecord(c.rows));
        ASSERT_TRUE(Settle()) << c.what;
        auto& pending = game().countOfEachTargetCountPreValue[static_cast<std::size_t>(CollectBlockType::NormalRed)];
        pending = 50;
        const int before = reds();
        DragToward(c.x, c.y, c.side);
        StepSeconds(0.5f);
        ExpectSettled(c.what);
        EXPECT_GT(before - reds(), 2) << c.what;
        EXPECT_EQ(50 - pending, before - reds()) << c.what;
        engine::Timing::KillAll();
    }
}

TEST_F(Combinations, ABlastOnARunningEffectWaitsForItsEnd) {
    BuildBoard(BoardRecord({"N2 N3 N4 N5 N6", "N4 N5 N1B N2 N3", "N2 N3 N1B N5 N6"}));
    ASSERT_TRUE(Settle());
    MixCells(2, 0, 2, 1);
    engine::Ref<Chip> effect = ChipAt(2, 1);
    ASSERT_TRUE(effect);
    Step(5);
    board().SlotCrush(2, 1, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
    EXPECT_TRUE(effect->destroing);
    StepSeconds(0.6f);
    // The square still goes off at 0.45 s, and the effect stays until its own end: it is all that
    // is left on the board.
    const std::string left = Colours(0, 0, 4, 2);
    EXPECT_EQ(std::count(left.begin(), left.end(), '.'), 14) << left;
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(SlotAt(2, 1)->isPausingGravity);
    StepSeconds(0.8f);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(SlotAt(2, 1)->isPausingGravity);
    EXPECT_TRUE(Settle());
}

TEST_F(Combinations, AnEffectsEndLeavesAPauseLaterPutOnItsSourceCell) {
    BuildBoard(BoardRecord({"N2 N3 N4 N5 N6", "N4 N5 N1B N2 N3", "N2 N3 N1B N5 N6"}));
    ASSERT_TRUE(Settle());
    MixCells(2, 0, 2, 1);
    engine::Ref<Chip> effect = ChipAt(2, 1);
    ASSERT_TRUE(effect);
    // The source cell's own pause runs out; then another effect pauses the cell for itself.
    StepSeconds(0.3f);
    EXPECT_FALSE(SlotAt(2, 0)->isPausingGravity);
    SlotAt(2, 0)->PauseGravity(0);
    ASSERT_TRUE(RunUntil([&] { return !effect->gameObject()->activeSelf(); }, 200));
    EXPECT_FALSE(SlotAt(2, 1)->isPausingGravity);
    EXPECT_TRUE(SlotAt(2, 0)->isPausingGravity);
    SlotAt(2, 0)->ResumeGravity();
    EXPECT_TRUE(Settle());
}

TEST_F(Combinations, OnAJellyLevelAPaintedSourcePaintsTheDestinationAndTheBlast) {
    BuildBoard(BoardRecord({"N2 N3 N4 N5 N6 N2", "N4 N5 N1B N2 N3 N4", "N2 N3 N1B N5 N6 N2"}), GoalTarget::Jelly);
    ASSERT_TRUE(Settle());
    SlotAt(2, 0)->IsPaintedJelly = true;
    MixCells(2, 0, 2, 1);
    EXPECT_TRUE(SlotAt(2, 1)->IsPaintedJelly);
    EXPECT_FALSE(SlotAt(5, 0)->IsPaintedJelly);
    ASSERT_TRUE(Settle());
    // The square round (2, 1) reaches columns 0 to 4; column 5 stays unpainted.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_EQ(SlotAt(x, y)->IsPaintedJelly, x < 5) << x << "," << y;
}

}  // namespace
