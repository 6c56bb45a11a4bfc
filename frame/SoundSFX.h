#pragma once
// The sound-effect table: SFXIndex to clip name, and the play operations.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "frame/DictEnumKeyGenericVal.h"
#include "frame/SFXIndex.h"

namespace engine {
class Component;
}

using SongCallBack = std::function<void()>;

class SoundSFX {
public:
    // Plays the clip of the index; an index without a clip logs "not set sound index" and
    // gives no handle.
    static engine::SoundHandle Play(SFXIndex index, bool loop = false, float delay = 0, SongCallBack endCallBack = {});
    static engine::SoundHandle Play(const std::string& clipName, bool loop = false, float delay = 0,
                                    SongCallBack endCallBack = {});
    static engine::SoundHandle PlayPitch(SFXIndex index, bool loop, float delay, float pitch,
                                         SongCallBack endCallBack = {});
    // A capped effect under cappedId (empty: the clip's group); refused at the cap's limit.
    static engine::SoundHandle PlayCap(SFXIndex index, const std::string& cappedId = {});
    // Waits delay seconds of game time on host, then PlayCap; nothing if the host goes first.
    static void PlayCapDelay(engine::Component* host, float delay, SFXIndex index, const std::string& cappedId = {});
    static void CheckMissingAudioFile() {}

    static const DictEnumKeyGenericVal<std::string>& dicString();
    // Every distinct clip name of the table, in index order.
    static std::vector<std::string> ClipNames();
};
