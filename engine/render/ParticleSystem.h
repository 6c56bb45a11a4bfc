#pragma once
// Emits, moves and draws particles: a soft circle (or a sprite) each, with a lifetime, speed,
// size, rotation and colour drawn at emission (fixed or random between two values through
// engine::Random, so seeded runs repeat), gravity, and colour and size over the lifetime.
// Emission is a rate per second plus bursts at times within `duration`; a looping system
// starts over after `duration`, any other one stops emitting then and stops once its last
// particle is gone, when its stop action runs (disable or destroy the object, or send
// "OnParticleSystemStopped" to it). Shapes: a point (all directions), a circle (out from the
// centre) or a cone (around the local up direction). It is its own renderer.
#include <memory>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    ENGINE_NESTED_ENUM(SimulationSpace, int, Local = 0, World)
    ENGINE_NESTED_ENUM(StopAction, int, None = 0, Disable, Destroy, Callback)
    ENGINE_NESTED_ENUM(StopBehavior, int, StopEmittingAndClear = 0, StopEmitting)
    ENGINE_NESTED_ENUM(ShapeType, int, Point = 0, Circle, Cone)

    // A value fixed or drawn uniformly between two bounds.
    struct MinMax {
        float min = 0, max = 0;
        MinMax() = default;
        MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant converts
        MinMax(float lo, float hi) : min(lo), max(hi) {}
        float Draw() const;
    };
    struct MinMaxColor {
        Color min = Color::white(), max = Color::white();
        MinMaxColor() = default;
        MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT: a colour converts
        MinMaxColor(Color a, Color b) : min(a), max(b) {}
        Color Draw() const;
    };
    struct Burst {
        float time = 0;
        int count = 1;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // --- main
    float duration() const { return duration_; }
    void SetDuration(float d) {
        duration_ = d > 0.05f ? d : 0.05f;
        SceneChanges::MarkDrawing();
    }
    bool loop() const { return loop_; }
    void SetLoop(bool l) {
        loop_ = l;
        SceneChanges::MarkDrawing();
    }
    float startDelay() const { return startDelay_; }
    void SetStartDelay(float d) {
        startDelay_ = d;
        SceneChanges::MarkDrawing();
    }
    const MinMax& startLifetime() const { return startLifetime_; }
    void SetStartLifetime(MinMax v) {
        startLifetime_ = v;
        SceneChanges::MarkDrawing();
    }
    const MinMax& startSpeed() const { return startSpeed_; }
    void SetStartSpeed(MinMax v) {
        startSpeed_ = v;
        SceneChanges::MarkDrawing();
    }
    const MinMax& startSize() const { return startSize_; }
    void SetStartSize(MinMax v) {
        startSize_ = v;
        SceneChanges::MarkDrawing();
    }
    // Degrees.
    const MinMax& startRotation() const { return startRotation_; }
    void SetStartRotation(MinMax v) {
        startRotation_ = v;
        SceneChanges::MarkDrawing();
    }
    const MinMaxColor& startColor() const { return startColor_; }
    void SetStartColor(MinMaxColor c) {
        startColor_ = c;
        SceneChanges::MarkDrawing();
    }
    // Times the 9.81 units/s² of gravity, downwards.
    float gravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float g) {
        gravityModifier_ = g;
        SceneChanges::MarkDrawing();
    }
    SimulationSpace simulationSpace() const { return simulationSpace_; }
    void SetSimulationSpace(SimulationSpace s) {
        simulationSpace_ = s;
        SceneChanges::MarkDrawing();
    }
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float s) {
        simulationSpeed_ = s;
        SceneChanges::MarkDrawing();
    }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool u) {
        useUnscaledTime_ = u;
        SceneChanges::MarkDrawing();
    }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool p) {
        playOnAwake_ = p;
        SceneChanges::MarkDrawing();
    }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) {
        maxParticles_ = n < 0 ? 0 : n;
        SceneChanges::MarkDrawing();
    }
    StopAction stopAction() const { return stopAction_; }
    void SetStopAction(StopAction a) {
        stopAction_ = a;
        SceneChanges::MarkDrawing();
    }

    // --- emission
    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool e) {
        emissionEnabled_ = e;
        SceneChanges::MarkDrawing();
    }
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float r) {
        rateOverTime_ = r < 0 ? 0 : r;
        SceneChanges::MarkDrawing();
    }
    const std::vector<Burst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<Burst> bursts) {
        bursts_ = std::move(bursts);
        SceneChanges::MarkDrawing();
    }

    // --- shape
    ShapeType shapeType() const { return shapeType_; }
    void SetShapeType(ShapeType t) {
        shapeType_ = t;
        SceneChanges::MarkDrawing();
    }
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        SceneChanges::MarkDrawing();
    }
    // Half the opening of the cone, degrees.
    float angle() const { return angle_; }
    void SetAngle(float a) {
        angle_ = a;
        SceneChanges::MarkDrawing();
    }

    // --- over the lifetime (off by default)
    bool colorOverLifetimeEnabled() const { return colorOverLifetimeEnabled_; }
    const Gradient& colorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(Gradient g) {
        colorOverLifetime_ = std::move(g);
        colorOverLifetimeEnabled_ = true;
    }
    void SetColorOverLifetimeEnabled(bool e) {
        colorOverLifetimeEnabled_ = e;
        SceneChanges::MarkDrawing();
    }
    bool sizeOverLifetimeEnabled() const { return sizeOverLifetimeEnabled_; }
    // Size multipliers at birth and at death, blended linearly.
    void SetSizeOverLifetime(float start, float end) {
        sizeStart_ = start;
        sizeEnd_ = end;
        sizeOverLifetimeEnabled_ = true;
    }
    void SetSizeOverLifetimeEnabled(bool e) {
        sizeOverLifetimeEnabled_ = e;
        SceneChanges::MarkDrawing();
    }

    // --- look
    // Null draws the soft circle.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        sprite_ = std::move(s);
        SceneChanges::MarkDrawing();
    }
    static const std::shared_ptr<Sprite>& DefaultSprite();
    Renderer* renderer() { return this; }
    // A system drawn by a canvas element is left out of the cameras' passes; the element draws it
    // in the canvas's order with DrawParticles.
    bool drawnByCanvas() const { return drawnByCanvas_; }
    void SetDrawnByCanvas(bool byCanvas) {
        drawnByCanvas_ = byCanvas;
        SceneChanges::MarkDrawing();
    }
    void DrawParticles(DrawContext& ctx);

    // --- control (withChildren: the systems below this object too)
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing, or particles left (in the children too when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Render(DrawContext& ctx) override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float lifetime;
        float remaining;
        float size;
        float rotation;
        Color color;
    };
    template <typename F>
    void ForEachSystem(bool withChildren, F f);
    void EmitOne();
    void Simulate(float dt);
    void Finish();

    float duration_ = 5, startDelay_ = 0;
    bool loop_ = true;
    MinMax startLifetime_{5}, startSpeed_{5}, startSize_{1}, startRotation_{0};
    MinMaxColor startColor_;
    float gravityModifier_ = 0;
    SimulationSpace simulationSpace_ = SimulationSpace::Local;
    float simulationSpeed_ = 1;
    bool useUnscaledTime_ = false;
    bool playOnAwake_ = true;
    int maxParticles_ = 1000;
    StopAction stopAction_ = StopAction::None;
    bool emissionEnabled_ = true;
    float rateOverTime_ = 10;
    std::vector<Burst> bursts_;
    ShapeType shapeType_ = ShapeType::Cone;
    float radius_ = 1;
    float angle_ = 25;
    bool colorOverLifetimeEnabled_ = false;
    Gradient colorOverLifetime_;
    bool sizeOverLifetimeEnabled_ = false;
    float sizeStart_ = 1, sizeEnd_ = 1;
    std::shared_ptr<Sprite> sprite_;
    bool drawnByCanvas_ = false;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0;  // within the cycle
    float delayLeft_ = 0;
    float emitCarry_ = 0;  // fractional particles owed by the rate
    std::vector<Particle> particles_;
};

}  // namespace engine
