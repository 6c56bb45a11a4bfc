/*
 * Keeps the clips, the voices now playing and the music playlists in one static state, and sends
 * plays, stops and volumes to an audio backend. Effects pass the group and cap checks before Start
 * gives them a voice; music goes through StartTrack and its fades. Whether a voice has ended is
 * worked out here from unscaled time, not asked of the backend. Update, run in the engine's Update
 * phase, moves the fades, drops ended voices, goes on to the next track and then runs the end
 * callbacks. The backend is made on attaching to a running engine; without one nothing plays.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double INFINITE_END = std::numeric_limits<double>::infinity();

// One sound the manager counts as current; id links it to the backend's voice.
struct Voice {
    int id = 0;
    std::string clip;
    std::string capId;
    std::string group;
    bool music = false;
    bool loop = false;
    // In unscaled seconds, set by Start with delay and pitch already counted in.
    double end = 0;
    // Asked volume for an effect; the fade level for music.
    float volume = 1;
    std::function<void()> onEnd;
    // Music fades: from fadeFrom at fadeStart to fadeTo at fadeEnd.
    bool fading = false;
    float fadeFrom = 1, fadeTo = 1;
    double fadeStart = 0, fadeEnd = 0;
    bool stopAfterFade = false;
};

// Multiplied into a voice's level by OutputVolume. Muting leaves the volume it hides unchanged, so
// unmuting brings it back.
struct Settings {
    float master = 1, music = 1, sfx = 1;
    bool musicMuted = false, sfxMuted = false;
    float crossDuration = 1;
};

struct SoundState {
    std::map<std::string, AudioClipPtr> clips;
    // A clip has one group at most: putting it in a second one moves it.
    std::map<std::string, std::string> groupOf;
    std::map<std::string, int> groupCaps;
    std::map<std::string, int> capLimits;
    std::map<std::string, std::vector<std::string>> connections;
    std::vector<Voice> voices;
    std::string connection;
    std::size_t track = 0;
    // The voice of the current track, 0 when there is none. In a crossfade the old voice is still
    // in voices but is no longer this one.
    int musicVoice = 0;
    Settings settings;
    // Raised before use, so the first id is 1 and 0 can mean no voice.
    int nextVoice = 0;

    std::unique_ptr<AudioBackend> backend;
    // In a window, makes every clip's samples as soon as it is added, off the main thread; headless
    // nothing reads samples, so none are made.
    std::unique_ptr<ClipMaker> maker;
    // Not owned: points into backend when headless, null in a window.
    RecordingAudioBackend* recorder = nullptr;
    // Lives in the engine's phase handler: expired once that engine is gone.
    std::weak_ptr<int> attachment;
    bool attached = false;
};

SoundState& S() {
    static SoundState state;
    return state;
}

double Now() {
    return Time::unscaledTimeAsDouble();
}

// Clears the library, playlists and settings along with the voices. End callbacks still waiting
// are dropped without being called.
void ResetState() {
    SoundState& s = S();
    // The device goes before the clips it may still be reading, the maker before the clips too.
    s.backend.reset();
    s.maker.reset();
    s = SoundState{};
}

// Does its work once per engine and returns at once when none is running. Clips and settings given
// before the first engine are kept, because attached is still false then.
void EnsureAttached() {
    SoundState& s = S();
    if (!Engine::IsRunning() || !s.attachment.expired()) return;
    // State left from an engine that is gone.
    if (s.attached) ResetState();
    auto sentinel = std::make_shared<int>(0);
    s.attachment = sentinel;
    s.attached = true;
    Engine& engine = Engine::Get();
    if (engine.headless()) {
        auto recorder = std::make_unique<RecordingAudioBackend>();
        s.recorder = recorder.get();
        s.backend = std::move(recorder);
    } else {
        s.backend = std::make_unique<SdlAudioBackend>();
        s.maker = std::make_unique<ClipMaker>();
        // Clips added before the engine ran have not been given to a maker yet.
        for (const auto& [name, clip] : s.clips) s.maker->Make(clip);
    }
    // The capture keeps the sentinel alive. Without it the weak pointer would expire on return,
    // and the next call would take the state for an old engine's and wipe it.
    engine.AddPhaseHandler(FramePhase::Update, [sentinel] { SoundManager::Update(); });
    // The static state outlives the engine, so the device and the maker's thread are let go at
    // shutdown.
    engine.shuttingDown.Subscribe([] { ResetState(); });
}

// The end includes the delay, so a sound still waiting to start counts as playing.
bool Playing(const Voice& v, double now) {
    return v.loop || now < v.end;
}

// The level the backend gets. Music is held to 0..1, while an effect may be asked for above 1. An
// effect at 0.5 with sfx 0.8 and master 0.5 goes out at 0.2.
float OutputVolume(const Voice& v) {
    const Settings& st = S().settings;
    if (v.music) return st.musicMuted ? 0 : Mathf::Clamp01(v.volume) * st.music * st.master;
    return st.sfxMuted ? 0 : std::max(0.0f, v.volume) * st.sfx * st.master;
}

void RefreshVolumes() {
    SoundState& s = S();
    if (!s.backend) return;
    for (const Voice& v : s.voices) s.backend->SetVolume(v.id, OutputVolume(v));
}

// The volume and mute setters go through here, so a change reaches voices that are already
// sounding.
template <typename T>
void ChangeSetting(T Settings::*field, T value) {
    S().settings.*field = value;
    RefreshVolumes();
}

AudioClipPtr Find(const std::string& name) {
    const auto& clips = S().clips;
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

// The member pointer chooses what to match, group or capId. Voices past their end that Update has
// not removed yet are left out, so a slot is free as soon as a sound ends.
int CountPlaying(const std::string Voice::*field, const std::string& value) {
    const double now = Now();
    int count = 0;
    for (const Voice& v : S().voices)
        if (!v.music && v.*field == value && Playing(v, now)) ++count;
    return count;
}

std::string GroupOf(const std::string& clipName) {
    const auto& groups = S().groupOf;
    auto it = groups.find(clipName);
    return it == groups.end() ? std::string() : it->second;
}

bool GroupFull(const std::string& group) {
    if (group.empty()) return false;
    const auto& caps = S().groupCaps;
    auto it = caps.find(group);
    // A group cap of 0 means no limit, unlike a cap limit of 0, which refuses every sound under
    // its id.
    return it != caps.end() && it->second > 0 && CountPlaying(&Voice::group, group) >= it->second;
}

// Uses the backend without a test, so callers must have checked it.
SoundHandle Start(Voice voice, const AudioClipPtr& clip, float pitch, float delay) {
    SoundState& s = S();
    const double now = Now();
    // The SDL backend has the same floor, so the end worked out here fits what is heard; it also
    // keeps the division below from meeting zero.
    pitch = std::max(pitch, 0.01f);
    delay = std::max(delay, 0.0f);
    voice.id = ++s.nextVoice;
    // A 0.3 s clip at pitch 1.5 with a delay of 0.1 ends at now + 0.1 + 0.2.
    voice.end = voice.loop ? INFINITE_END : now + delay + clip->length() / pitch;
    AudioPlayRequest request;
    request.voice = voice.id;
    request.clipName = voice.clip;
    request.clip = clip;
    request.volume = OutputVolume(voice);
    request.pitch = pitch;
    request.delay = delay;
    request.loop = voice.loop;
    request.music = voice.music;
    request.time = now;
    s.backend->Play(request);
    s.voices.push_back(std::move(voice));
    return {s.voices.back().id};
}

// A refused sound gives an empty handle, and its onEnd is never called. The group and the cap id
// must both have room.
SoundHandle PlayEffect(const std::string& clipName, const std::string& capId, float volume, float pitch, float delay,
                       bool loop, std::function<void()> onEnd) {
    EnsureAttached();
    SoundState& s = S();
    const AudioClipPtr clip = Find(clipName);
    if (!s.backend || !clip) return {};
    const std::string group = GroupOf(clipName);
    if (GroupFull(group)) return {};
    if (!capId.empty() && CountPlaying(&Voice::capId, capId) >= SoundManager::GetCapLimit(capId)) return {};
    Voice v;
    v.clip = clipName;
    v.capId = capId;
    v.group = group;
    v.loop = loop;
    v.volume = volume;
    v.onEnd = std::move(onEnd);
    return Start(std::move(v), clip, pitch, delay);
}

// Ends a voice early. Its onEnd is dropped, since only Update calls those.
void StopVoice(int id) {
    SoundState& s = S();
    auto it = std::find_if(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return v.id == id; });
    if (it == s.voices.end()) return;
    // A voice past its end needs no stop, so a recorded stop means that a sound was cut short.
    if (s.backend && Playing(*it, Now())) s.backend->Stop(id);
    if (s.musicVoice == id) s.musicVoice = 0;
    s.voices.erase(it);
}

template <typename F>
void StopWhere(F&& pick) {
    // The ids are gathered first because StopVoice erases from the list being walked.
    std::vector<int> ids;
    for (const Voice& v : S().voices)
        if (pick(v)) ids.push_back(v.id);
    for (int id : ids) StopVoice(id);
}

// The pointer holds only until the list changes: a Start or a stop can move the voices.
Voice* FindVoice(int id) {
    for (Voice& v : S().voices)
        if (v.id == id) return &v;
    return nullptr;
}

void FadeMusic(Voice& v, float to, bool stopAfter) {
    const float seconds = S().settings.crossDuration;
    v.fading = true;
    // Starting from the present level lets a fade interrupt another without a jump.
    v.fadeFrom = v.volume;
    v.fadeTo = to;
    v.fadeStart = Now();
    v.fadeEnd = Now() + std::max(0.0f, seconds);
    v.stopAfterFade = stopAfter;
}

// Plays the current track of the current connection, skipping names that are not in the library.
void StartTrack(bool fadeIn) {
    SoundState& s = S();
    auto it = s.connections.find(s.connection);
    if (it == s.connections.end() || !s.backend) return;
    const std::vector<std::string>& playlist = it->second;
    // One pass at most, so a playlist with no known clip ends in silence instead of an endless
    // search.
    for (std::size_t tried = 0; tried < playlist.size(); ++tried) {
        const std::string& name = playlist[s.track % playlist.size()];
        if (AudioClipPtr clip = Find(name)) {
            Voice v;
            v.clip = name;
            v.music = true;
            // A single track loops in the backend; a longer playlist needs each voice to end, so
            // that Update can move on.
            v.loop = playlist.size() == 1;
            const bool fade = fadeIn && s.settings.crossDuration > 0;
            // Start sends this level with the play, so a track fading in begins silent.
            v.volume = fade ? 0.0f : 1.0f;
            const SoundHandle h = Start(std::move(v), clip, 1, 0);
            s.musicVoice = h.id;
            if (fade) FadeMusic(*FindVoice(h.id), 1, false);
            return;
        }
        s.track = (s.track + 1) % playlist.size();
    }
}

void RunFades(double now) {
    SoundState& s = S();
    std::vector<int> finished;
    for (Voice& v : s.voices) {
        if (!v.fading) continue;
        const double span = v.fadeEnd - v.fadeStart;
        // How far the fade is, from 0 to 1. A quarter of a second into a one second fade from 1 to
        // 0, k is 0.25 and the volume 0.75. A fade with no span goes straight to its target.
        const float k = span > 0 ? static_cast<float>(std::min(1.0, (now - v.fadeStart) / span)) : 1.0f;
        v.volume = v.fadeFrom + (v.fadeTo - v.fadeFrom) * k;
        if (k >= 1) {
            v.fading = false;
            if (v.stopAfterFade) finished.push_back(v.id);
        }
        if (s.backend) s.backend->SetVolume(v.id, OutputVolume(v));
    }
    // Stopped after the loop, as StopVoice erases from the list.
    for (int id : finished) StopVoice(id);
}

void Keep(AudioClipPtr clip) {
    if (!clip) return;
    // Comes before the clip is stored: attaching may wipe the state of an earlier engine, and the
    // clip would go with it.
    EnsureAttached();
    SoundState& s = S();
    if (s.maker) s.maker->Make(clip);
    s.clips[clip->name()] = std::move(clip);
}

}  // namespace

// Effects and music share one set of names, and the first clip added under a name stays.
void SoundManager::AddClip(const std::string& name) {
    if (!Find(name)) Keep(AudioSynth::MakeEffect(name));
}

void SoundManager::AddClips(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddClip(name);
}

void SoundManager::AddMusicClip(const std::string& name) {
    if (!Find(name)) Keep(AudioSynth::MakeMusic(name));
}

bool SoundManager::HasClip(const std::string& name) {
    return Find(name) != nullptr;
}

// An empty library counts as made. Headless, no maker runs to make the clips ready.
bool SoundManager::ClipsMade() {
    const auto& clips = S().clips;
    return std::all_of(clips.begin(), clips.end(), [](const auto& entry) { return entry.second->ready(); });
}

float SoundManager::GetClipLength(const std::string& name) {
    const AudioClipPtr clip = Find(name);
    return clip ? clip->length() : 0.0f;
}

SoundHandle SoundManager::PlaySFX(const std::string& clipName, float volume, float pitch, float delay, bool loop,
                                  std::function<void()> onEnd) {
    return PlayEffect(clipName, {}, volume, pitch, delay, loop, std::move(onEnd));
}

SoundHandle SoundManager::PlayCappedSFX(const std::string& clipName, const std::string& capId, float volume,
                                        float pitch, float delay, bool loop, std::function<void()> onEnd) {
    std::string cap = capId;
    // Without an id, the clip's group is used, then its own name, so that a clip in no group is
    // capped against itself.
    if (cap.empty()) cap = GroupOf(clipName);
    if (cap.empty()) cap = clipName;
    return PlayEffect(clipName, cap, volume, pitch, delay, loop, std::move(onEnd));
}

void SoundManager::SetCapLimit(const std::string& capId, int limit) {
    S().capLimits[capId] = std::max(0, limit);
}

int SoundManager::GetCapLimit(const std::string& capId) {
    const auto& limits = S().capLimits;
    auto it = limits.find(capId);
    // An id with no limit set allows one sound at a time.
    return it == limits.end() ? 1 : it->second;
}

// Clips already in the group stay in it and the cap is replaced. Voices now playing keep the group
// they started with.
void SoundManager::SetGroup(const std::string& groupName, const std::vector<std::string>& clipNames, int cap) {
    SoundState& s = S();
    for (const std::string& clip : clipNames) s.groupOf[clip] = groupName;
    s.groupCaps[groupName] = std::max(0, cap);
}

std::string SoundManager::GetGroup(const std::string& clipName) {
    return GroupOf(clipName);
}

bool SoundManager::IsPlaying(SoundHandle handle) {
    const Voice* v = handle ? FindVoice(handle.id) : nullptr;
    return v && Playing(*v, Now());
}

void SoundManager::Stop(SoundHandle handle) {
    if (handle) StopVoice(handle.id);
}

void SoundManager::StopAllSFX() {
    StopWhere([](const Voice& v) { return !v.music; });
}

void SoundManager::StopAll() {
    StopAllSFX();
    StopMusic();
}

void SoundManager::AddConnection(const std::string& name, const std::vector<std::string>& playlist) {
    // The clips go first, since adding one may clear an earlier engine's state, and the connection
    // with it.
    for (const std::string& clip : playlist) AddMusicClip(clip);
    S().connections[name] = playlist;
}

void SoundManager::PlayConnection(const std::string& name) {
    EnsureAttached();
    SoundState& s = S();
    if (!s.backend || !s.connections.count(name)) return;
    // Asking again for the connection that is playing leaves its music alone.
    if (name == s.connection && FindVoice(s.musicVoice)) return;
    for (Voice& v : s.voices)
        if (v.music && !v.stopAfterFade) {
            if (s.settings.crossDuration > 0)
                FadeMusic(v, 0, true);
            else
                v.stopAfterFade = true;
        }
    // Without a crossfade the old music stops at once.
    StopWhere([](const Voice& v) { return v.music && v.stopAfterFade && !v.fading; });
    s.connection = name;
    s.track = 0;
    // Matters when StartTrack finds no clip: the old voice would still count as current, and its
    // end would move the new playlist on.
    s.musicVoice = 0;
    StartTrack(true);
}

// Cuts without a fade, and takes both voices of a running crossfade.
void SoundManager::StopMusic() {
    StopWhere([](const Voice& v) { return v.music; });
    S().connection.clear();
    S().musicVoice = 0;
}

const std::string& SoundManager::currentConnection() {
    return S().connection;
}

std::string SoundManager::currentMusicClip() {
    const Voice* v = FindVoice(S().musicVoice);
    return v ? v->clip : std::string();
}

float SoundManager::crossDuration() {
    return S().settings.crossDuration;
}
// Applies to later fades, as one under way keeps its end time; 0 turns crossfades off.
void SoundManager::SetCrossDuration(float seconds) {
    S().settings.crossDuration = std::max(0.0f, seconds);
}

float SoundManager::masterVolume() {
    return S().settings.master;
}
void SoundManager::SetMasterVolume(float volume) {
    ChangeSetting(&Settings::master, Mathf::Clamp01(volume));
}
float SoundManager::musicVolume() {
    return S().settings.music;
}
void SoundManager::SetMusicVolume(float volume) {
    ChangeSetting(&Settings::music, Mathf::Clamp01(volume));
}
float SoundManager::sfxVolume() {
    return S().settings.sfx;
}
void SoundManager::SetSFXVolume(float volume) {
    ChangeSetting(&Settings::sfx, Mathf::Clamp01(volume));
}
bool SoundManager::musicMuted() {
    return S().settings.musicMuted;
}
void SoundManager::SetMusicMuted(bool muted) {
    ChangeSetting(&Settings::musicMuted, muted);
}
bool SoundManager::sfxMuted() {
    return S().settings.sfxMuted;
}
void SoundManager::SetSFXMuted(bool muted) {
    ChangeSetting(&Settings::sfxMuted, muted);
}

// Attaches first, so the recorder is there even before any sound is played. In a window, or with
// no engine, the list is empty.
const std::vector<RecordingAudioBackend::Record>& SoundManager::Recorder() {
    static const std::vector<RecordingAudioBackend::Record> none;
    EnsureAttached();
    return S().recorder ? S().recorder->records() : none;
}

void SoundManager::Update() {
    SoundState& s = S();
    const double now = Now();
    RunFades(now);
    // Callbacks are moved out and run last, because one may play or stop sounds and so change the
    // list during the sweep.
    std::vector<std::function<void()>> ended;
    bool musicEnded = false;
    std::erase_if(s.voices, [&](Voice& v) {
        if (Playing(v, now)) return false;
        if (v.onEnd) ended.push_back(std::move(v.onEnd));
        if (v.id == s.musicVoice) musicEnded = true;
        return true;
    });
    if (musicEnded) {
        s.musicVoice = 0;
        auto it = s.connections.find(s.connection);
        if (it != s.connections.end() && !it->second.empty()) {
            // The playlist wraps: after track 2 of three comes (2 + 1) % 3 = 0.
            s.track = (s.track + 1) % it->second.size();
            // The previous track has already ended, so there is nothing to cross with and the next
            // starts at full level.
            StartTrack(false);
        }
    }
    for (const auto& call : ended) RunGuarded(call, "A sound's end callback");
}

}  // namespace engine
