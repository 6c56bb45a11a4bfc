#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float PI = Mathf::PI;
constexpr float RATE = static_cast<float>(AudioSynth::SAMPLE_RATE);

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Its own generator: making a sound must not move the game's random sequence.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Pick(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }
    float Noise() { return Unit() * 2.0f - 1.0f; }

private:
    std::uint32_t state_;
};

// A quick rise, then a fall to silence at the end.
float Envelope(float t, float duration, float attack) {
    if (t < 0 || t >= duration) return 0;
    if (t < attack) return t / attack;
    const float r = (t - attack) / std::max(duration - attack, 1e-4f);
    return (1 - r) * (1 - r);
}

float Triangle(float phase) {
    const float p = phase - std::floor(phase);
    return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
}

float Semitones(float base, float steps) {
    return base * std::pow(2.0f, steps / 12.0f);
}

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * RATE);
}

void Normalize(std::vector<float>& samples, float peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    for (float& s : samples) s *= peak / top;
}

// A note with a couple of harmonics added onto the buffer. The wave's sine and cosine are turned
// on by one sample's angle at a time (in double, so that they stay on the circle over a note) and
// the harmonics come from them (sin 2w = 2 sin w cos w, sin 3w = sin w (3 - 4 sin² w)), so that a
// sample costs a few products instead of three sines.
void AddTone(std::vector<float>& out, float start, float duration, float frequency, float gain, float brightness) {
    const std::size_t first = static_cast<std::size_t>(start * RATE);
    if (first >= out.size()) return;
    const std::size_t count = std::min(static_cast<std::size_t>(duration * RATE), out.size() - first);
    const double step = 2 * 3.14159265358979323846 * static_cast<double>(frequency) / RATE;
    const double turnCos = std::cos(step), turnSin = std::sin(step);
    const float third = brightness * 0.25f;
    double cosine = 1, sine = 0;
    float* samples = out.data() + first;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float s = static_cast<float>(sine), c = static_cast<float>(cosine);
        const float wave = s * (1 + brightness * c + third * (3 - 4 * s * s));
        samples[i] += gain * Envelope(t, duration, 0.005f) * wave;
        const double turned = cosine * turnCos - sine * turnSin;
        sine = sine * turnCos + cosine * turnSin;
        cosine = turned;
    }
}

// A sound planned but not made: its length, drawn first, and what draws its samples into a
// silent buffer of that length (with the dice where the plan left them).
struct Plan {
    float seconds = 0;
    std::function<void(std::vector<float>&)> draw;
};

Plan Tone(Dice& dice) {
    const float duration = dice.Range(0.12f, 0.35f);
    const float frequency = dice.Range(320, 1100);
    const float brightness = dice.Range(0, 1);
    return {duration, [=](std::vector<float>& out) { AddTone(out, 0, duration, frequency, 1, brightness); }};
}

Plan Chirp(Dice& dice) {
    const float duration = dice.Range(0.1f, 0.3f);
    const float f0 = dice.Range(250, 900);
    const float ratio = dice.Unit() < 0.5f ? dice.Range(1.6f, 3.0f) : 1.0f / dice.Range(1.6f, 3.0f);
    const float edge = dice.Range(0, 0.6f);
    return {duration, [=](std::vector<float>& out) {
                float phase = 0;
                // The frequency glides by the same factor every sample.
                const double glide = std::pow(static_cast<double>(ratio), 1.0 / (static_cast<double>(duration) * RATE));
                double frequency = f0;
                for (std::size_t i = 0; i < out.size(); ++i) {
                    const float t = static_cast<float>(i) / RATE;
                    phase += static_cast<float>(frequency / RATE);
                    frequency *= glide;
                    const float wave = (1 - edge) * std::sin(2 * PI * phase) + edge * Triangle(phase);
                    out[i] = Envelope(t, duration, 0.004f) * wave;
                }
            }};
}

Plan NoiseBurst(Dice& dice) {
    const float duration = dice.Range(0.06f, 0.25f);
    const float smoothing = dice.Range(0.05f, 0.5f);
    const float body = dice.Range(120, 400);
    return {duration, [=](std::vector<float>& out) mutable {
                float filtered = 0;
                // A low thump under the hiss gives bursts a body: a sine dying away, turned and
                // shrunk by one sample's step at a time.
                const double step = 2 * 3.14159265358979323846 * static_cast<double>(body) / RATE;
                const double decay = std::exp(-30.0 / RATE);
                const double turnCos = std::cos(step) * decay, turnSin = std::sin(step) * decay;
                double cosine = 0.5, sine = 0;
                for (std::size_t i = 0; i < out.size(); ++i) {
                    const float t = static_cast<float>(i) / RATE;
                    filtered += smoothing * (dice.Noise() - filtered);
                    out[i] = Envelope(t, duration, 0.002f) * (filtered + static_cast<float>(sine));
                    const double turned = cosine * turnCos - sine * turnSin;
                    sine = sine * turnCos + cosine * turnSin;
                    cosine = turned;
                }
            }};
}

constexpr float PENTATONIC[] = {0, 2, 4, 7, 9, 12, 14, 16};

Plan Notes(Dice& dice) {
    const int count = 2 + dice.Pick(2);
    const float noteLength = dice.Range(0.07f, 0.12f);
    const float base = dice.Range(330, 700);
    const bool rising = dice.Unit() < 0.7f;
    const float brightness = dice.Range(0.2f, 1);
    return {noteLength * count + 0.05f, [=](std::vector<float>& out) mutable {
                int step = dice.Pick(3);
                for (int n = 0; n < count; ++n) {
                    AddTone(out, n * noteLength, noteLength + 0.04f, Semitones(base, PENTATONIC[step]), 1, brightness);
                    step = std::clamp(step + (rising ? 1 : -1) * (1 + dice.Pick(2)), 0, 7);
                }
            }};
}

// The clip of a plan: its samples drawn and brought to the peak when first read.
AudioClipPtr Planned(const std::string& name, Plan plan, float peak) {
    const std::size_t count = SampleCount(plan.seconds);
    return std::make_shared<AudioClip>(name, AudioSynth::SAMPLE_RATE, count,
                                       [count, peak, draw = std::move(plan.draw)] {
                                           std::vector<float> samples(count, 0.0f);
                                           draw(samples);
                                           Normalize(samples, peak);
                                           return samples;
                                       });
}

}  // namespace

AudioClipPtr AudioSynth::MakeEffect(const std::string& name) {
    if (name.empty()) return nullptr;
    Dice dice(Hash(name));
    switch (dice.Pick(4)) {
        case 0:
            return Planned(name, Tone(dice), 0.6f);
        case 1:
            return Planned(name, Chirp(dice), 0.6f);
        case 2:
            return Planned(name, NoiseBurst(dice), 0.6f);
        default:
            return Planned(name, Notes(dice), 0.6f);
    }
}

// Four bars of four beats over I-vi-IV-V (or a shuffle of it): a bass note on every beat, an
// arpeggio of the chord on every half beat, a soft tick between beats. Every note fades out
// within its own length, so the loop joins without a click.
AudioClipPtr AudioSynth::MakeMusic(const std::string& name) {
    if (name.empty()) return nullptr;
    Dice dice(Hash(name) ^ 0x5bd1e995u);
    const float root = dice.Range(110, 196);
    const float beat = 60.0f / dice.Range(84, 128);
    constexpr float MAJOR_DEGREES[] = {0, 9, 5, 7};
    std::array<float, 4> degrees;
    std::copy(std::begin(MAJOR_DEGREES), std::end(MAJOR_DEGREES), degrees.begin());
    if (dice.Unit() < 0.5f) std::swap(degrees[1], degrees[2]);
    const float brightness = dice.Range(0.1f, 0.6f);
    Plan plan{
        16 * beat, [=](std::vector<float>& out) mutable {
            for (int bar = 0; bar < 4; ++bar) {
                const float chordRoot = Semitones(root, degrees[bar]);
                // vi and ii-like degrees get a minor third.
                const float third = (degrees[bar] == 9 || degrees[bar] == 2) ? 3.0f : 4.0f;
                const float chord[3] = {0, third, 7};
                for (int b = 0; b < 4; ++b) {
                    const float at = (bar * 4 + b) * beat;
                    AddTone(out, at, beat * 0.9f, chordRoot / 2, 0.8f, 0.3f);
                    for (int half = 0; half < 2; ++half) {
                        const float note = chord[(b * 2 + half) % 3] + 12;
                        AddTone(out, at + half * beat / 2, beat * 0.45f, Semitones(chordRoot, note), 0.35f, brightness);
                    }
                    const std::size_t tick = static_cast<std::size_t>((at + beat / 2) * RATE);
                    for (std::size_t i = 0; i < static_cast<std::size_t>(0.02f * RATE) && tick + i < out.size(); ++i)
                        out[tick + i] += 0.08f * dice.Noise() * (1 - static_cast<float>(i) / (0.02f * RATE));
                }
            }
        }};
    return Planned(name, std::move(plan), 0.5f);
}

}  // namespace engine
