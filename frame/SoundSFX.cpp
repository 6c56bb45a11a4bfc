/*
 * Plays sound effects by index or by clip name. The index calls look their clip up in one fixed
 * table, and each way of playing first sees that the table's clips are in the engine's sound
 * library. An index without a clip is logged and plays nothing, so callers need not check
 * beforehand. The capped calls pass an id along with the clip, by default the clip's group, and
 * the delayed one waits in a routine on its host.
 */
#include "frame/SoundSFX.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"

namespace {

// Fills the table from three sources: the combo run, the single rows and the goal target range. An
// index in none of them has no clip, so a new SFXIndex value stays silent until it is added here.
DictEnumKeyGenericVal<std::string> BuildTable() {
    DictEnumKeyGenericVal<std::string> t;
    static const char* combos[] = {"GT_ingame_sfx_combo_01", "GT_ingame_sfx_combo_02", "GT_ingame_sfx_combo_03",
                                   "GT_ingame_sfx_combo_04", "GT_ingame_sfx_combo_05", "GT_ingame_sfx_combo_06",
                                   "GT_ingame_sfx_combo_07", "GT_ingame_sfx_combo_08", "GT_ingame_sfx_combo_09",
                                   "GT_ingame_sfx_combo_10"};
    // Relies on ten consecutive enum values from Combo_1 on: i = 0 gives the clip ending in 01 and
    // i = 9 the one ending in 10. Another value put among them would take a combo clip and shift
    // the rest.
    for (int i = 0; i < 10; ++i) t.Add(static_cast<int>(SFXIndex::Combo_1) + i, combos[i]);
    using S = SFXIndex;
    // One row for each index with a clip of its own. ClipNames reads the finished table, so a clip
    // named here is also handed to the sound library without a second list.
    const std::pair<S, const char*> rows[] = {
        {S::Shuffle, "GT_ingame_sfx_shuffle"},
        {S::SlidePopupShow, "GT_ingame_sfx_slide_in"},
        {S::SlidePopupHide, "GT_ingame_sfx_slide_out"},
        {S::ZoomPopupShow, "GT_ingame_sfx_zoom_in"},
        {S::ZoomPopupHide, "GT_ingame_sfx_zoom_out"},
        {S::GameClearPopupStar1, "GT_ingame_sfx_Star_1"},
        {S::GameClearPopupStar2, "GT_ingame_sfx_Star_2"},
        {S::GameClearPopupStar3, "GT_ingame_sfx_Star_3"},
        {S::GameClearPopupScoreCountEnd, "GT_ingame_sfx_count_end"},
        {S::GameClearPopupScoreCountLoop, "GT_ingame_sfx_count_loop"},
        {S::BlockRemove, "GT_ingame_sfx_block_clear"},
        {S::BlockDrop, "GT_ingame_sfx_block_move"},
        {S::BlockMismatch, "GT_ingame_sfx_block_missmatch"},
        {S::SweetFestivalFireworks, "GT_ingame_sfx_SF"},
        {S::GameFailPopup, "GT_ingame_bgm_gameover"},
        {S::GameItemButtonClickHammer, "GT_ingame_item_mh"},
        {S::GameItemButtonClickCandyBomb, "GT_ingame_item_cb"},
        {S::GameItemUseHammer, "GT_ingame_item_hammer"},
        {S::GameItemUseCandyBomb, "GT_ingame_item_cb_used"},
        {S::RescueBlockRemove, "GT_ingame_obj_ginger_S"},
        {S::GingerManRemove, "GT_ingame_obj_ginger_L"},
        {S::Fusion, "GT_ingame_sfx_fusion"},
        {S::HVBombRemoveRand1of2, "GT_ingame_sfx_14_1"},
        {S::HVBombRemoveRand2of2, "GT_ingame_sfx_14_2"},
        {S::RainbowBombDamagedBlock, "GT_ingame_sfx_15_boom"},
        {S::RainbowBombThrowEffect, "GT_ingame_sfx_15_firework"},
        {S::RainbowBombEnd, "GT_ingame_sfx_15_end"},
        {S::RainbowBombLoop, "GT_ingame_sfx_15_loop"},
        {S::RainbowBombStart, "GT_ingame_sfx_15_start"},
        {S::CandyBombStart, "GT_ingame_sfx_22_start"},
        {S::CandyBombRemove, "GT_ingame_sfx_22_end"},
        {S::CandyBombRollingLoop, "GT_ingame_sfx_22_loop"},
        {S::CandyBombCandyBombMixRollingEnd, "GT_ingame_sfx_2222_end"},
        {S::CandyBombCandyBombMixRollingLoop, "GT_ingame_sfx_2222_loop"},
        {S::SimpleBombRemove, "GT_ingame_sfx_33"},
        {S::SimpleSimpleBombMix, "GT_ingame_sfx_3333"},
        {S::HVBombSimpleBombMix, "GT_ingame_sfx_4133"},
        {S::HVBombMix, "GT_ingame_sfx_4141"},
        {S::RainbowRainbowBombMix, "GT_ingame_sfx_5151"},
        {S::ClickBlock, "GT_ingame_sfx_click"},
        {S::BlockSwap, "GT_ingame_sfx_move"},
        {S::MakeDailyRewardBuffItem, "GT_ingame_daily_block"},
        {S::Collect, "GT_ingame_sfx_collect"},
        {S::CollectFly, "GT_ingame_obj_mission_fly"},
        {S::CollectGet, "GT_ingame_obj_mission_get"},
        {S::ChocolateJailRemove, "GT_ingame_obj_chocolet"},
        {S::CrackerRemove, "GT_ingame_obj_cracker"},
        {S::JellyMake, "GT_ingame_obj_jelly"},
        {S::DigBlock, "GT_ingame_obj_diggingblock_s"},
        {S::DigLastBlock, "GT_ingame_obj_diggingblock"},
        {S::Dig5Move, "GT_ingame_sfx_5move"},
        {S::DigLine, "GT_ingame_sfx_exblock"},
        {S::SweetFestivalStart, "GT_ingame_bgm_SF"},
        {S::SweetFestivalLoop, "GT_ingame_bgm_SF_loop"},
        {S::SweetFestivalEnd, "GT_ingame_bgm_SF_end"},
        {S::ButtonClick, "GT_lobby_sfx_click"},
        {S::PopupHideAfterClick, "GT_lobby_sfx_popup_close"},
        {S::GetCoinStart, "GT_ingame_buy_coin_start"},
        {S::GetCoinEnd, "GT_ingame_buy_coin_end"},
        {S::BuyBooster, "GT_ingame_buy_item"},
        {S::IncreaseBooster, "GT_ingame_sfx_5move_Fin"},
        {S::PopupOpenEffectHigh, "GT_lobby_sfx_popup_high"},
        {S::PopupOpenEffectMid, "GT_lobby_sfx_popup_mid"},
        {S::PopupOpenEffectLow, "GT_lobby_sfx_popup_low"},
        {S::PopupOpenEffectSlide, "GT_lobby_sfx_popup_slide"},
        {S::DailyBonusGet, "GT_Lobby_sfx_dailybonus_get"},
        {S::SpecificLevelBonus, "GT_Lobby_sfx_goalbox"},
        {S::EpisodeClear, "gg_ingame_sfx_ep_clear"},
        {S::BoosterRocket, "GT_ingame_item_rocket_used"},
        {S::JamFilling, "GT_ingame_obj_jam_fill"},
        {S::JamThrowing, "GT_ingame_obj_jam_throw"},
        {S::JamDrop, "GT_ingame_obj_jam_drop"},
        {S::CrowMove, "GT_ingame_obj_crow_move"},
        {S::CrowBoomBlock, "GT_ingame_obj_crow_boom"},
        {S::CrowFly, "GT_ingame_obj_crow_fly"},
        {S::CrowFlyShort, "GT_ingame_obj_crow_fly_s"},
        {S::CrowHit, "GT_ingame_obj_crow_hit"},
        {S::PastryBagAction, "GT_ingame_obj_pastrybag"},
        {S::PastryBagChocolateJailCreate, "GT_ingame_obj_pastrybag_jail"},
        {S::PastryBagStun, "GT_ingame_obj_pastrybag_stun"},
        {S::GreenSlimeParentHit, "GT_ingame_obj_slime_hit"},
        {S::GreenSlimeMake, "GT_ingame_obj_slime_make"},
        {S::GreenSlimeRemove, "GT_ingame_obj_slime_remove"},
        {S::GreenSlimeParentStun, "GT_ingame_obj_slime_stun"},
        {S::GreenSlimeParentBreed, "GT_ingame_obj_slime_breed"},
        {S::PocketballGoalIn, "GT_ingame_obj_pocketball_in"},
    };
    for (const auto& [index, clip] : rows) t.Add(index, clip);
    // Both ends are included and all share one clip. The range follows the enum's order, so a goal
    // target added between the two ends gets the clip by itself, while one added outside needs its
    // own entry.
    for (int i = static_cast<int>(S::GameStartGoalTargetNormal); i <= static_cast<int>(S::GameStartGoalTargetDigging);
         ++i)
        t.Add(i, "GT_ingame_bgm_mode_FE");
    return t;
}

// The clips must be in the sound library before they can play; the table knows its own.
void EnsureClips() {
    // One clip stands for the whole table, as they are all added together. It has to be a name the
    // table holds (it is the ButtonClick row); otherwise adding the clips would not satisfy the
    // test, and the list could be built and added again at every play.
    if (engine::SoundManager::HasClip("GT_lobby_sfx_click")) return;
    engine::SoundManager::AddClips(SoundSFX::ClipNames());
}

const std::string* ClipOf(SFXIndex index) {
    // The pointer leads into the static table, which does not change after it is built, so callers
    // may keep using it without a copy. It is null for an index without a clip.
    const std::string* clip = SoundSFX::dicString().TryGet(index);
    if (!clip) engine::Debug::Log("not set sound index");
    return clip;
}

}  // namespace

const DictEnumKeyGenericVal<std::string>& SoundSFX::dicString() {
    // Built at the first call and then shared. Being local to the function, it is also ready for
    // code that runs during static initialisation, whatever the order of the source files.
    static const DictEnumKeyGenericVal<std::string> table = BuildTable();
    return table;
}

std::vector<std::string> SoundSFX::ClipNames() {
    std::vector<std::string> names;
    // Walks the enum, so the names come in its order. Clips shared by several indices, such as the
    // goal target one, are listed once; the linear search is affordable because EnsureClips skips
    // this call once the clips are in.
    for (SFXIndex index : engine::EnumValues<SFXIndex>())
        if (const std::string* clip = dicString().TryGet(index);
            clip && std::find(names.begin(), names.end(), *clip) == names.end())
            names.push_back(*clip);
    return names;
}

engine::SoundHandle SoundSFX::Play(SFXIndex index, bool loop, float delay, SongCallBack endCallBack) {
    const std::string* clip = ClipOf(index);
    // Without a clip the caller gets a default handle and the end callback is dropped without
    // being called, so nothing that must happen may depend on it alone.
    return clip ? Play(*clip, loop, delay, std::move(endCallBack)) : engine::SoundHandle{};
}

// Takes the name as given, without looking in the table, so clips from elsewhere in the library
// can be played too. It passes a fixed 1 where PlayPitch passes its pitch.
engine::SoundHandle SoundSFX::Play(const std::string& clipName, bool loop, float delay, SongCallBack endCallBack) {
    EnsureClips();
    return engine::SoundManager::PlaySFX(clipName, 1, 1, delay, loop, std::move(endCallBack));
}

engine::SoundHandle SoundSFX::PlayPitch(SFXIndex index, bool loop, float delay, float pitch, SongCallBack endCallBack) {
    const std::string* clip = ClipOf(index);
    if (!clip) return {};
    // Needed here as well, because this method calls the sound manager directly instead of going
    // through Play.
    EnsureClips();
    return engine::SoundManager::PlaySFX(*clip, 1, pitch, delay, loop, std::move(endCallBack));
}

engine::SoundHandle SoundSFX::PlayCap(SFXIndex index, const std::string& cappedId) {
    const std::string* clip = ClipOf(index);
    if (!clip) return {};
    EnsureClips();
    // An empty id falls back to the clip's group, so clips of one group are capped under the same
    // id. EnsureClips comes first because the group is asked of the library.
    const std::string capId = cappedId.empty() ? engine::SoundManager::GetGroup(*clip) : cappedId;
    return engine::SoundManager::PlayCappedSFX(*clip, capId);
}

void SoundSFX::PlayCapDelay(engine::Component* host, float delay, SFXIndex index, const std::string& cappedId) {
    if (!host) return;
    // The id is taken by value: cappedId is only a reference and may be gone when the wait ends,
    // whereas the parameter lives in the coroutine's frame. The index is looked up after the wait,
    // so a missing clip is logged only then. The caller gets no handle to the sound.
    host->StartRoutine([](float wait, SFXIndex i, std::string cap) -> engine::Routine {
        co_await engine::Seconds{wait};
        PlayCap(i, cap);
    }(delay, index, cappedId));
}
