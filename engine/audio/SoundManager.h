#pragma once
// The sound library's facade: effects by clip name (plain, capped, grouped), music connections
// (named playlists) with a crossfade, and the volume settings.
//
// Clips are planned (AudioSynth) when they are added to the library at start, their lengths
// known at once; in a window their samples are made on a thread of its own from then on (a voice
// of a clip not made yet is silent until it is), headless never. A name that is not in the
// library plays nothing and logs nothing. A voice plays from its request (plus
// delay) for the clip's length divided by its pitch, in real time (Time::unscaledTime), unless
// it loops or is stopped. In a window the voices go to the SDL audio device; headless they are
// recorded (Recorder()). The library, its settings and every voice are reset when the engine
// shuts down.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

// Zero is none.
struct SoundHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const SoundHandle&) const = default;
};

class SoundManager {
public:
    // --- the clip library
    static void AddClip(const std::string& name);
    static void AddClips(const std::vector<std::string>& names);
    static void AddMusicClip(const std::string& name);
    static bool HasClip(const std::string& name);
    // Every clip in the library has its samples (in a window, once the clip thread has made them;
    // headless, never while the library holds a clip).
    static bool ClipsMade();
    // Seconds at pitch 1; 0 for a clip not in the library.
    static float GetClipLength(const std::string& name);

    // --- effects. onEnd is called when a voice that does not loop plays to its end (not when
    // it is stopped). A refused or unknown clip gives no handle.
    static SoundHandle PlaySFX(const std::string& clipName, float volume = 1, float pitch = 1, float delay = 0,
                               bool loop = false, std::function<void()> onEnd = {});
    // Refused while the voices playing under capId have reached its limit. An empty capId caps
    // by the clip's group, or by the clip itself when it has none.
    static SoundHandle PlayCappedSFX(const std::string& clipName, const std::string& capId, float volume = 1,
                                     float pitch = 1, float delay = 0, bool loop = false,
                                     std::function<void()> onEnd = {});
    // Voices allowed at once per cap id (1 unless set).
    static void SetCapLimit(const std::string& capId, int limit);
    static int GetCapLimit(const std::string& capId);
    // Puts the clips into the named group; a cap above 0 limits how many of the group's clips
    // play at once, by any play call.
    static void SetGroup(const std::string& groupName, const std::vector<std::string>& clipNames, int cap = 0);
    // Empty when the clip is in no group.
    static std::string GetGroup(const std::string& clipName);

    static bool IsPlaying(SoundHandle handle);
    static void Stop(SoundHandle handle);
    static void StopAllSFX();
    // Effects and music.
    static void StopAll();

    // --- music. A connection is a playlist of clip names (added to the library as music). Its
    // tracks play in turn and the list starts over; a one-track list loops its track.
    static void AddConnection(const std::string& name, const std::vector<std::string>& playlist);
    // Crossfades from the music playing to the connection's first track; nothing when that
    // connection already plays or is unknown.
    static void PlayConnection(const std::string& name);
    // Stops the music at once.
    static void StopMusic();
    static const std::string& currentConnection();
    // Empty when no music plays.
    static std::string currentMusicClip();
    static float crossDuration();
    static void SetCrossDuration(float seconds);

    // --- volume settings (0 to 1)
    static float masterVolume();
    static void SetMasterVolume(float volume);
    static float musicVolume();
    static void SetMusicVolume(float volume);
    static float sfxVolume();
    static void SetSFXVolume(float volume);
    static bool musicMuted();
    static void SetMusicMuted(bool muted);
    static bool sfxMuted();
    static void SetSFXMuted(bool muted);

    // Every play and stop sent to the headless backend (empty in a window).
    static const std::vector<RecordingAudioBackend::Record>& Recorder();

    // Each frame: ends voices that played out, advances playlists, runs fades.
    static void Update();
};

}  // namespace engine
