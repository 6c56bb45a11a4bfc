/*
 * Ties three named events of the episode-clear animation to sound effects and music. Awake
 * registers a handler under each name, and these strings must match the names in the animation, or
 * the event finds no handler here.
 */
#include "screens/PopupClearNewAnimationEvent_Episode.h"

#include "engine/audio/SoundManager.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"

void PopupClearNewAnimationEvent_Episode::Awake() {
    RegisterMessage("OnAnimationEvent_SFX", [this] { OnAnimationEvent_SFX(); });
    RegisterMessage("OnAnimationEvent_BGM_On", [this] { OnAnimationEvent_BGM_On(); });
    RegisterMessage("OnAnimationEvent_BGM_Off", [this] { OnAnimationEvent_BGM_Off(); });
}

void PopupClearNewAnimationEvent_Episode::OnAnimationEvent_SFX() {
    SoundSFX::Play(SFXIndex::EpisodeClear);
}
void PopupClearNewAnimationEvent_Episode::OnAnimationEvent_BGM_On() {
    engine::SoundManager::PlayConnection("EpisodeClear");
}
void PopupClearNewAnimationEvent_Episode::OnAnimationEvent_BGM_Off() {
    engine::SoundManager::StopMusic();
}
