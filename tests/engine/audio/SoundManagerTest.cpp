#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/ClipMaker.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

using Record = RecordingAudioBackend::Record;
using Kind = RecordingAudioBackend::Kind;

class SoundManagerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        SoundManager::AddClips({"click", "pop", "boom"});
    }

    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const Record& r : SoundManager::Recorder())
            if (r.kind == Kind::Play) out.push_back(r.clipName);
        return out;
    }

    // Steps until the clip, played now, has ended.
    void StepPast(const std::string& clip) { StepSeconds(SoundManager::GetClipLength(clip) + 2.0f / FPS); }
};

TEST_F(SoundManagerTest, RecordsEveryPlayAndStop) {
    Step(3);
    const SoundHandle looped = SoundManager::PlaySFX("click", 0.5f, 1.25f, 0.1f, true);
    ASSERT_TRUE(looped);
    SoundManager::Stop(looped);
    const auto& records = SoundManager::Recorder();
    ASSERT_EQ(records.size(), 2u);
    const Record& play = records[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clipName, "click");
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FLOAT_EQ(play.delay, 0.1f);
    EXPECT_TRUE(play.loop);
    EXPECT_FALSE(play.music);
    EXPECT_DOUBLE_EQ(play.time, 3.0 / FPS);
    EXPECT_EQ(records[1].kind, Kind::Stop);
    EXPECT_EQ(records[1].voice, play.voice);
    EXPECT_EQ(records[1].clipName, "click");
    EXPECT_FALSE(SoundManager::IsPlaying(looped));
}

TEST_F(SoundManagerTest, AClipNotInTheLibraryPlaysNothingAndLogsNothing) {
    EXPECT_FALSE(SoundManager::PlaySFX("GT_missing"));
    EXPECT_FALSE(SoundManager::PlayCappedSFX("", "cap"));
    EXPECT_TRUE(SoundManager::Recorder().empty());
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(SoundManagerTest, CappedEffectIsRefusedAtTheCapAndAllowedAfterTheFirstEnds) {
    const SoundHandle first = SoundManager::PlayCappedSFX("pop", "popup");
    ASSERT_TRUE(first);
    EXPECT_FALSE(SoundManager::PlayCappedSFX("pop", "popup"));
    EXPECT_FALSE(SoundManager::PlayCappedSFX("click", "popup"));  // the cap is the id's, not the clip's
    EXPECT_TRUE(SoundManager::PlayCappedSFX("click", "other"));
    EXPECT_TRUE(SoundManager::PlaySFX("pop"));  // plain plays are not capped
    StepPast("pop");
    EXPECT_FALSE(SoundManager::IsPlaying(first));
    EXPECT_TRUE(SoundManager::PlayCappedSFX("pop", "popup"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"pop", "click", "pop", "pop"}));
}

TEST_F(SoundManagerTest, CapLimitsAndGroups) {
    SoundManager::SetCapLimit("combo", 2);
    EXPECT_TRUE(SoundManager::PlayCappedSFX("click", "combo"));
    EXPECT_TRUE(SoundManager::PlayCappedSFX("click", "combo"));
    EXPECT_FALSE(SoundManager::PlayCappedSFX("click", "combo"));

    // An empty cap id caps by the clip's group.
    SoundManager::SetGroup("Blast", {"boom", "pop"});
    EXPECT_EQ(SoundManager::GetGroup("boom"), "Blast");
    EXPECT_EQ(SoundManager::GetGroup("click"), "");
    EXPECT_TRUE(SoundManager::PlayCappedSFX("boom", ""));
    EXPECT_FALSE(SoundManager::PlayCappedSFX("pop", ""));

    // A group cap holds for every play of the group's clips.
    SoundManager::SetGroup("Ui", {"click"}, 1);
    SoundManager::StopAllSFX();
    EXPECT_TRUE(SoundManager::PlaySFX("click"));
    EXPECT_FALSE(SoundManager::PlaySFX("click"));
}

TEST_F(SoundManagerTest, EndCallbackFiresOnceAfterTheClipPlayedOut) {
    int ended = 0;
    SoundManager::PlaySFX("boom", 1, 2, 0, false, [&] { ++ended; });  // twice as fast
    int stoppedEnded = 0;
    SoundManager::Stop(SoundManager::PlaySFX("pop", 1, 1, 0, false, [&] { ++stoppedEnded; }));
    StepSeconds(SoundManager::GetClipLength("boom") / 2 - 2.0f / FPS);
    EXPECT_EQ(ended, 0);
    StepSeconds(4.0f / FPS);
    EXPECT_EQ(ended, 1);
    StepSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stoppedEnded, 0);
}

TEST_F(SoundManagerTest, SoundsRunInRealTime) {
    const SoundHandle h = SoundManager::PlaySFX("click");
    Time::SetTimeScale(0);
    StepPast("click");
    EXPECT_FALSE(SoundManager::IsPlaying(h));
    Time::SetTimeScale(1);
}

TEST_F(SoundManagerTest, VolumeSettingsShapeWhatIsSent) {
    SoundManager::SetMasterVolume(0.5f);
    SoundManager::SetSFXVolume(0.5f);
    SoundManager::PlaySFX("click", 0.8f);
    SoundManager::SetSFXMuted(true);
    // Muted effects still play (silently), so caps and callbacks behave the same.
    EXPECT_TRUE(SoundManager::PlaySFX("pop"));
    const auto& records = SoundManager::Recorder();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(records[1].volume, 0);
}

TEST_F(SoundManagerTest, MusicConnectionsCrossfadeAndPlayTheirLists) {
    SoundManager::AddConnection("Lobby", {"lobby_a", "lobby_b"});
    SoundManager::AddConnection("Game", {"game_loop"});
    SoundManager::SetCrossDuration(0.5f);
    EXPECT_GT(SoundManager::GetClipLength("lobby_a"), 4);

    SoundManager::PlayConnection("Lobby");
    SoundManager::PlayConnection("Lobby");  // already playing: nothing new
    EXPECT_EQ(SoundManager::currentMusicClip(), "lobby_a");
    StepSeconds(SoundManager::GetClipLength("lobby_a") + 2.0f / FPS);
    EXPECT_EQ(SoundManager::currentMusicClip(), "lobby_b");

    SoundManager::PlayConnection("Game");
    EXPECT_EQ(SoundManager::currentConnection(), "Game");
    // The lobby track fades out over the crossfade, then stops.
    auto stops = [] {
        int n = 0;
        for (const Record& r : SoundManager::Recorder())
            if (r.kind == Kind::Stop && r.clipName == "lobby_b") ++n;
        return n;
    };
    StepSeconds(0.25f);
    EXPECT_EQ(stops(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(stops(), 1);

    SoundManager::StopAllSFX();
    EXPECT_EQ(SoundManager::currentMusicClip(), "game_loop");
    SoundManager::StopMusic();
    EXPECT_EQ(SoundManager::currentMusicClip(), "");
    EXPECT_EQ(Played(), (std::vector<std::string>{"lobby_a", "lobby_b", "game_loop"}));
    const auto& records = SoundManager::Recorder();
    EXPECT_TRUE(records[0].music);
    EXPECT_FALSE(records[0].loop);    // a list of two plays each track once in turn
    EXPECT_TRUE(records[2].loop);     // a one-track list loops it
    EXPECT_EQ(records[2].volume, 0);  // and fades in
}

TEST_F(SoundManagerTest, EverythingIsResetWithTheEngine) {
    SoundManager::SetCapLimit("combo", 3);
    SoundManager::PlaySFX("click");
    Engine::Init(config);
    EXPECT_FALSE(SoundManager::HasClip("click"));
    EXPECT_EQ(SoundManager::GetCapLimit("combo"), 1);
    EXPECT_TRUE(SoundManager::Recorder().empty());
}

TEST(AudioSynthTest, EachNameGivesItsOwnRepeatableSound) {
    const auto a = AudioSynth::MakeEffect("GT_ingame_sfx_click");
    const auto again = AudioSynth::MakeEffect("GT_ingame_sfx_click");
    const auto b = AudioSynth::MakeEffect("GT_ingame_sfx_move");
    ASSERT_TRUE(a && again && b);
    EXPECT_EQ(a->samples(), again->samples());
    EXPECT_NE(a->samples(), b->samples());
    EXPECT_EQ(AudioSynth::MakeEffect(""), nullptr);

    for (const std::string name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        SCOPED_TRACE(name);
        const auto clip = AudioSynth::MakeEffect(name);
        EXPECT_EQ(clip->sampleRate(), AudioSynth::SAMPLE_RATE);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LT(clip->length(), 0.6f);
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(clip->samples().back(), 0, 0.05f);  // fades out, no click at the end
    }
    const auto music = AudioSynth::MakeMusic("BGM");
    EXPECT_GT(music->length(), 4);
}

// A clip's length is known before its samples are made (the voices' bookkeeping reads it at
// once); the samples made later must be exactly that long, for every kind of sound.
TEST(AudioSynthTest, SamplesAreMadeWhenFirstReadAndAsLongAsPlanned) {
    std::vector<AudioClipPtr> clips;
    for (const std::string name : {"a", "b", "c", "d", "e", "f", "g", "h", "GT_ingame_sfx_click"})
        clips.push_back(AudioSynth::MakeEffect(name));
    for (const std::string name : {"BGM", "Lobby", "InGame"}) clips.push_back(AudioSynth::MakeMusic(name));
    for (const AudioClipPtr& clip : clips) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->ready());
        const float planned = clip->length();
        const std::size_t count = clip->sampleCount();
        ASSERT_GT(count, 0u);
        EXPECT_EQ(clip->samples().size(), count);
        EXPECT_TRUE(clip->ready());
        EXPECT_EQ(clip->length(), planned);
        // Drawn, not left as the silent buffer of the planned length.
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f);
    }
}

// The maker thread makes what it is given, in order, while the main thread goes on; one being
// destroyed stops with clips it has not reached still unmade and readable.
TEST(ClipMakerTest, MakesClipsOffTheMainThread) {
    std::vector<AudioClipPtr> clips;
    for (const std::string name : {"one", "two", "three"}) clips.push_back(AudioSynth::MakeEffect(name));
    {
        ClipMaker maker;
        for (const AudioClipPtr& clip : clips) maker.Make(clip);
        for (int i = 0; i < 1000 && !clips.back()->ready(); ++i) SDL_Delay(10);
        for (const AudioClipPtr& clip : clips) EXPECT_TRUE(clip->ready()) << clip->name();
        maker.Make(nullptr);
        maker.Make(clips.front());  // made already: nothing to do
    }
    const AudioClipPtr late = AudioSynth::MakeMusic("late");
    { ClipMaker maker; }
    EXPECT_FALSE(late->ready());
    EXPECT_EQ(late->samples().size(), late->sampleCount());
}

}  // namespace

namespace {

// The mixer runs in SDL's audio thread; the dummy driver runs it without a sound card.
TEST(SdlAudioBackendTest, MixesVoicesOnTheAudioThread) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudioBackend backend;
    if (!backend.ok()) GTEST_SKIP() << "no audio device";
    AudioPlayRequest request;
    request.voice = 1;
    request.clipName = "tick";
    request.clip = AudioSynth::MakeEffect("tick");
    request.pitch = 1.5f;
    request.loop = true;
    backend.Play(request);
    request.voice = 2;
    request.loop = false;
    request.delay = 0.01f;
    backend.Play(request);
    SDL_Delay(60);
    backend.SetVolume(1, 0.5f);
    SDL_Delay(20);
    backend.Stop(1);
    backend.Stop(3);  // unknown voices are ignored
}

}  // namespace
