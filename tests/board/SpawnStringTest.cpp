/*
 * Pins the tables that turn a kind of piece or effect into the name of the object to spawn, and
 * the functions that fetch an object by such a kind. The table checks read static lookups and need
 * no board, so they run as plain tests. The spawning checks use the board fixture, whose log shows
 * when a kind had no name.
 */
#include <gtest/gtest.h>

#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "board/SpawnStringGamePlaying.h"
#include "engine/core/GameObject.h"
#include "tests/support/game/BoardFixture.h"

namespace {

TEST(SpawnStringTables, NameTheKindsTheTablesList) {
    // The counts are exact, so a kind added to a table or dropped from it must change the number
    // here too.
    EXPECT_EQ(SpawnStringBlock::dicSpawnStringType().Count(), 70u);
    // The kinds of the table, the candy's and the rescued friend's two effects, so a rescue always
    // counts.
    EXPECT_EQ(SpawnStringEffect::dicSpawnStringType().Count(), 158u);
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::RescueFriendCrush), "Eff_Rescue_friend_remove");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::RescueFriendCollect), "Eff_Rescue_friend_collect");
    EXPECT_EQ(SpawnStringGamePlaying::dicSpawnStringType().Count(), 17u);
    // Names have to be looked up, not assembled from the kind: green is shortened to G here, while
    // CandyCollectTailBlockYellow spells its colour out.
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::BombGreen), "EffBombG");
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::VBombMakePurple), "EffVBombMakeP");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::HBombCrushBlue), "EffHBombRemoveB");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::CandyCollectTailBlockYellow), "Eff_Collect_block_Yellow");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::JamShootPurple), "Eff_jam_yellow_attack");
    EXPECT_EQ(SpawnStringGamePlaying::Get(SpawnStringGamePlayingType::PocketCollect), "Obstacle_Pocket_collect_02");
    // The candy's own kinds.
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::SmallCandy), "EffSmallCandy");
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::CandyAfterMixEffectHVBomb), "CandyAfterMixEffectHVBomb");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::SmallCandyBombMixLinePurple), "EffSmallCandyBombMixLineP");
    // The effects of the jam bottles, the pastry bags and the slimes.
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::JamShootRed), "Eff_jam_red_attack");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::JamSpreadBlue), "Eff_jam_blue_damage");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::ThrowingChocolateDrop), "Eff_chocolate_drop");
    // Names in the effect table do not share one prefix: this one starts with Obstacle_, where its
    // neighbours start with Eff_.
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::PastryBagStunEnd), "Obstacle_pastrybag_stun_end");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::GreenSlimeBreedingStartL), "Eff_slime_breed_start_L");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::GreenSlimeParentStunEnd), "Obstacle_Slime_stun_end");
    // The ribbon, knot, cloth button and yarn effects.
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::RemoveRibbonHV), "Eff_ribbon_remove_hv");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::RemoveClothButtonHP3Finish),
              "Eff_cloth_button_remove_hp3_finish");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::RemoveYarn), "Eff_yarn_remove");
    // The milk cracker, the number chocolate piece and the pocket's effects.
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::OreoCracker), "EffOreoCracker");
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::NumberChocolate), "EffNumberChocolate");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::PocketGoalInLeft), "Eff_Pocket_goalin_left");
    EXPECT_EQ(SpawnStringEffect::Get(SpawnStringEffectType::PocketCollectFinish), "Eff_Pocket_collect_finish");
}

class SpawnStrings : public testing_support::BoardFixture {};

TEST_F(SpawnStrings, AKindWithoutANameSpawnsNothing) {
    // A missing name gives an empty string and one log line, not a failure. The log count adds up
    // over the test: one from this lookup and one from each of the two spawn attempts below, which
    // makes three.
    EXPECT_EQ(SpawnStringBlock::Get(SpawnStringBlockType::PlusMoveChipRed), "");
    EXPECT_EQ(log->Count("not set string type", engine::LogType::Log), 1);
    EXPECT_EQ(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::PlusMoveChipRed), nullptr);
    EXPECT_EQ(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::SuccessBuyCandyCrane), nullptr);
    EXPECT_EQ(log->Count("not set string type", engine::LogType::Log), 3);
}

TEST_F(SpawnStrings, ANamedKindComesFromItsPool) {
    engine::GameObject* piece = SpawnStringBlock::GetSpawnBlockObjectHBomb(4);
    // This has to be an ASSERT, since the next lines dereference the piece and a null one would
    // crash the test instead of failing it.
    ASSERT_NE(piece, nullptr);
    // Colours count from 0, so 4 is blue and gives the ending B.
    EXPECT_EQ(piece->name(), "EffHBombB");
    EXPECT_TRUE(piece->activeSelf());
    // A colour outside 0-5 names no piece.
    EXPECT_EQ(SpawnStringBlock::GetSpawnBlockObjectSimpleChip(6), nullptr);
}

}  // namespace
