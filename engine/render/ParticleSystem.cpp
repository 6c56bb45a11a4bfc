/*
 * Runs a particle effect frame by frame: Update scales the frame time and passes it to Simulate,
 * which ages and moves the live particles before emitting new ones, and DrawParticles turns them
 * into one batch of quads. The control methods and Simulate share state_ and emitting_; playing
 * with emitting_ off means the remaining particles are still running out. Rate, bursts and direct
 * Emit calls all end in EmitOne, where the particle cap holds. Finish runs the stop action, either
 * after the last particle has gone or at once for a clearing stop.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

// Turns v counter-clockwise (y up) about z: (0, 1) by 90 degrees becomes (-1, 0).
Vector3 Rotate(Vector3 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}
}  // namespace

float ParticleSystem::MinMax::Draw() const {
    // A fixed value takes no random number, so it does not advance the sequence for later draws.
    return min == max ? min : EffectRandom::Range(min, max);
}

Color ParticleSystem::MinMaxColor::Draw() const {
    // One random number blends all channels together, so the result lies on the line between the
    // two colours.
    return min == max ? min : Color::Lerp(min, max, EffectRandom::value());
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

const std::shared_ptr<Sprite>& ParticleSystem::DefaultSprite() {
    // Built on the first call and shared by all systems that have no sprite of their own.
    static const std::shared_ptr<Sprite> sprite = [] {
        constexpr int kSize = 64;
        auto tex = Texture::Create(kSize, kSize);
        tex->SetName("soft circle");
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples pixel centres, mapped to -1..1 across the texture.
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                const float r2 = dx * dx + dy * dy;
                // Fades from 1 at the centre to 0 at the rim and flattens out there, so no edge
                // shows; at r2 = 0.5 alpha is 0.25.
                const float a = r2 < 1 ? (1 - r2) * (1 - r2) : 0.0f;
                tex->SetPixel(x, y, Color(1, 1, 1, a));
            }
        }
        tex->Apply();
        auto s = Sprite::Create(tex, float(kSize));
        s->SetName("soft circle");
        return s;
    }();
    return sprite;
}

template <typename F>
void ParticleSystem::ForEachSystem(bool withChildren, F f) {
    if (!withChildren) {
        f(this);
        return;
    }
    for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) f(ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) {
        // Resuming keeps the cycle time, the delay left and emitting_, so a system paused while
        // running out does not start emitting again.
        if (ps->state_ == State::Paused) {
            ps->state_ = State::Playing;
            return;
        }
        if (ps->state_ == State::Playing) return;
        ps->state_ = State::Playing;
        ps->emitting_ = true;
        ps->time_ = 0;
        ps->delayLeft_ = ps->startDelay_;
        ps->emitCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem* ps) {
        // Leaving stopped systems alone keeps their stop action from running a second time.
        if (ps->state_ == State::Stopped) return;
        ps->emitting_ = false;
        // Simulate does nothing while paused, so the system must play again for its remaining
        // particles to die and Finish to be reached.
        if (ps->state_ == State::Paused) ps->state_ = State::Playing;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
            ps->Finish();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) {
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) { ps->particles_.clear(); });
    SceneChanges::MarkDrawing();
}

// On a stopped system the particles still move and die in Simulate, but no stop action follows,
// since state_ stays Stopped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ == State::Playing || state_ == State::Paused || !particles_.empty()) return true;
    if (!withChildren) return false;
    // Asks each system about itself only, as the list already covers the whole subtree.
    for (const ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && ps->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake_) {
        particles_.clear();
        // Play would return early on a playing system and merely resume a paused one; from Stopped
        // it restarts the cycle.
        state_ = State::Stopped;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // A disabled system stops; its particles vanish with it.
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::EmitOne() {
    // At the cap a new particle is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    Vector3 pos, dir;
    switch (shapeType_) {
        case ShapeType::Point: {
            const float a = EffectRandom::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            dir = {std::cos(a), std::sin(a), 0};
            break;
        }
        case ShapeType::Circle: {
            const float a = EffectRandom::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius, and that inner disc holds a quarter of the area.
            const float r = radius_ * std::sqrt(EffectRandom::value());
            dir = {std::cos(a), std::sin(a), 0};
            pos = dir * r;
            break;
        }
        case ShapeType::Cone: {
            pos = {EffectRandom::Range(-radius_, radius_), 0, 0};
            dir = Rotate({0, 1, 0}, EffectRandom::Range(-angle_, angle_));
            break;
        }
    }
    Particle p;
    // DrawParticles divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(startLifetime_.Draw(), 0.0001f);
    p.remaining = p.lifetime;
    const float speed = startSpeed_.Draw();
    p.size = startSize_.Draw();
    p.rotation = startRotation_.Draw();
    p.color = startColor_.Draw();
    // World particles take the emitter's placement once, here, and no longer follow it; local ones
    // get it anew at each draw.
    if (simulationSpace_ == SimulationSpace::World && transform()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = transform()->TransformDirection(dir) * speed;
        p.rotation += transform()->rotationZ();
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
    SceneChanges::MarkDrawing();
}

void ParticleSystem::Update() {
    const float dt = (useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed_;
    if (dt > 0) Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) return;
    // Marked before the dead are removed, so the frame in which the last particle vanishes is
    // redrawn too.
    if (!particles_.empty()) SceneChanges::MarkDrawing();
    // Applied in the simulation's own space: for a local system, down is the object's down.
    const Vector3 gravity(0, -kGravity * gravityModifier_, 0);
    for (Particle& p : particles_) {
        p.remaining -= dt;
        // Velocity changes first, so the position step already uses the new speed.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0; });

    if (state_ == State::Playing && emitting_) {
        float left = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            // Time beyond the delay still emits: 0.1 s left and a dt of 0.25 leave 0.15 s for
            // emission.
            left = delayLeft_ < 0 ? -delayLeft_ : 0.0f;
            if (delayLeft_ < 0) delayLeft_ = 0;
        }
        while (left > 0 && emitting_) {
            // Cuts the frame at the end of the cycle, so a long dt can span several loops, each
            // with its own bursts.
            const float step = std::min(left, duration_ - time_);
            if (emissionEnabled_) {
                // The fraction carries over: at 10 per second and 0.016 s a step, the seventh step
                // reaches 1.12, emits one and keeps 0.12.
                emitCarry_ += rateOverTime_ * step;
                const int n = static_cast<int>(emitCarry_);
                emitCarry_ -= float(n);
                Emit(n);
                // The window includes its start but not its end, so a burst on the seam between
                // two steps fires once.
                for (const Burst& b : bursts_)
                    if (b.time >= time_ && b.time < time_ + step) Emit(b.count);
            }
            time_ += step;
            left -= step;
            // The tolerance absorbs rounding in the summed steps, which could otherwise leave a
            // sliver of the cycle.
            if (time_ >= duration_ - 1e-6f) {
                if (loop_) {
                    time_ = 0;
                } else {
                    time_ = duration_;
                    emitting_ = false;
                }
            }
        }
    }
    if (state_ == State::Playing && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Settled before the action, so code run by it finds the system already stopped.
    state_ = State::Stopped;
    emitting_ = false;
    switch (stopAction_) {
        case StopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case StopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case StopAction::Callback:
            gameObject()->SendMessage("OnParticleSystemStopped");
            break;
        default:
            break;
    }
}

void ParticleSystem::Render(DrawContext& ctx) {
    if (!drawnByCanvas_) DrawParticles(ctx);
}

void ParticleSystem::DrawParticles(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* sprite = sprite_ ? sprite_.get() : DefaultSprite().get();
    const Affine2D m = simulationSpace_ == SimulationSpace::World ? ctx.worldToPixel : ctx.LocalToPixel(*transform());
    const float aspect = sprite->rect().width > 0 ? sprite->rect().height / sprite->rect().width : 1.0f;
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    const Rect uv = sprite->uvRect();
    for (const Particle& p : particles_) {
        // Runs from 0 at birth towards 1 at death: lifetime 5 with 4 remaining is 0.2, and a size
        // going from 1 to 0 is then at 0.8.
        const float age = 1 - p.remaining / p.lifetime;
        Color color = p.color;
        if (colorOverLifetimeEnabled_) color = color * colorOverLifetime_.Evaluate(age);
        float size = p.size;
        if (sizeOverLifetimeEnabled_) size *= Mathf::Lerp(sizeStart_, sizeEnd_, age);
        if (color.a <= 0 || size <= 0) continue;
        const float r = p.rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        Affine2D local;  // the particle's own frame
        local.a = c;
        local.b = s;
        local.c = -s;
        local.d = c;
        local.tx = p.position.x;
        local.ty = p.position.y;
        // Centred on the particle; size is the width, and the height follows the sprite: a 32 by
        // 64 sprite at size 1 is 1 by 2.
        SpriteMesh::AppendQuad(vertices, m * local, Rect(-size / 2, -size * aspect / 2, size, size * aspect), uv,
                               color);
    }
    SpriteMesh::Draw(ctx, vertices, SpriteMesh::StateFor(sprite, ctx));
}

}  // namespace engine
