/*
 * Checks the table from sound index to clip name, and the calls that play a sound by index at
 * once, under a cap or after a delay. The playing tests count how often a clip was started and
 * move time on by hand with Step. The last test covers the lookup of object pools instead of
 * sound.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "tests/support/SceneFixture.h"

namespace {
class SoundSFXTest : public testing_support::SceneFixture {};
}  // namespace

// The table's 87 entries over 80 clips, and the 17 board sounds given a clip each since.
TEST(SoundSFXTableTest, HoldsEightySevenEntriesOverEightyClipsAndTheBoardSounds) {
    EXPECT_EQ(engine::EnumValues<SFXIndex>().size(), 183u);
    // That is 104 entries for 183 indices, so an index without a clip is a normal case. The 97
    // clip names are fewer than the entries because some indices share a clip.
    EXPECT_EQ(SoundSFX::dicString().Count(), 87u + 17u);
    EXPECT_EQ(SoundSFX::ClipNames().size(), 80u + 17u);
    for (SFXIndex board : {SFXIndex::CrowHit, SFXIndex::GreenSlimeParentHit, SFXIndex::PastryBagAction,
                           SFXIndex::JamDrop, SFXIndex::PocketballGoalIn})
        EXPECT_TRUE(SoundSFX::dicString().TryGet(board)) << engine::EnumName(board);
    EXPECT_EQ(SoundSFX::dicString().Get(SFXIndex::Combo_10), "GT_ingame_sfx_combo_10");
    EXPECT_EQ(SoundSFX::dicString().Get(SFXIndex::DailyBonusGet), "GT_Lobby_sfx_dailybonus_get");
}

TEST_F(SoundSFXTest, PlaysByIndexAndLogsIndicesWithoutClips) {
    // Both indices lead to the same clip, which is why its count reaches 2.
    EXPECT_TRUE(SoundSFX::Play(SFXIndex::GameStartGoalTargetJelly));
    EXPECT_TRUE(SoundSFX::Play(SFXIndex::GameStartGoalTargetDigging));
    EXPECT_EQ(PlaysOf("GT_ingame_bgm_mode_FE"), 2);
    EXPECT_FALSE(SoundSFX::Play(SFXIndex::TextDepth));
    EXPECT_EQ(log->Count("not set sound index", engine::LogType::Log), 1);
}

TEST_F(SoundSFXTest, CappedEffectsCapByTheClipsGroupWhenNoIdIsGiven) {
    SoundSFX::Play(SFXIndex::ButtonClick);  // fills the library
    // With both clips in one group, the group serves as the cap id for calls that give none.
    engine::SoundManager::SetGroup("popup", {"GT_lobby_sfx_popup_low", "GT_lobby_sfx_popup_mid"});
    EXPECT_TRUE(SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow));
    // Same group, cap id empty: refused while the first plays.
    EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::PopupOpenEffectMid));
    // An explicit id is capped on its own, so this plays although the group is still busy.
    EXPECT_TRUE(SoundSFX::PlayCap(SFXIndex::PopupOpenEffectMid, "other"));
}

TEST_F(SoundSFXTest, DelayedCapPlaysOnALaterStepAndNotAfterTheHostIsGone) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Component>();
    // Even a delay of zero does not play within the call; the sound starts on the next step.
    SoundSFX::PlayCapDelay(host, 0, SFXIndex::Shuffle);
    EXPECT_EQ(PlaysOf("GT_ingame_sfx_shuffle"), 0);
    Step();
    EXPECT_EQ(PlaysOf("GT_ingame_sfx_shuffle"), 1);
    SoundSFX::PlayCapDelay(host, 0.5f, SFXIndex::Shuffle, "late");
    // The delayed play depends on its host: once the host is destroyed the sound never starts, and
    // the count stays at 1.
    engine::Object::Destroy(host->gameObject());
    Step(60);
    EXPECT_EQ(PlaysOf("GT_ingame_sfx_shuffle"), 1);
}

TEST_F(SoundSFXTest, PoolAccessorsWarnForUnregisteredPools) {
    EXPECT_FALSE(GamePools::IsEnablePoolGameBlocks());
    // The accessor answers null for an absent pool and does not create one.
    EXPECT_EQ(GamePools::PoolGameBlocks(), nullptr);
    EXPECT_EQ(log->Count("pool is not registered : Blocks", engine::LogType::Warning), 1);
    // The pool is found under the name of its object, with no separate registration call.
    auto* pool = engine::GameObject::Create("Blocks")->AddComponent<engine::SpawnPool>();
    EXPECT_TRUE(GamePools::IsEnablePoolGameBlocks());
    EXPECT_EQ(GamePools::PoolGameBlocks(), pool);
}
