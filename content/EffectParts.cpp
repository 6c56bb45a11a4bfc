/*
 * Helpers that assemble board effects from sprites, keyed clips and particle bursts. Flash, Pop
 * and Beam each build a clip of scale and colour keys and pass it to PlayOnSpawn, which attaches
 * it. Flash and Pop add no renderer, so the object needs its sprite from EffectSprite or Part;
 * Beam makes its own child. Use one clip helper per object, since each adds an Animation driving
 * the same scale and colour.
 */
#include "content/EffectParts.h"

#include <array>

#include "content/art/ContentArt.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/ParticleEffect.h"

namespace content {
using namespace engine;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    // The length is set by hand and does not follow from the keys, so callers must pass one that
    // covers their last key.
    clip->SetLength(length);
    clip->SetLoop(loop);
    return clip;
}

SpriteRenderer* EffectSprite(GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingLayerName(kEffectSortingLayer);
    renderer->SetSortingOrder(order);
    return renderer;
}

ParticleSystem* Burst(GameObject* go, Color tint, int count, ParticleSystem::MinMax speed, ParticleSystem::MinMax size,
                      float lifetime) {
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->SetSprite(ContentArt::Get("spark"));
    particles->SetDuration(0.2f);
    particles->SetLoop(false);
    // Lifetimes vary so the glints don't vanish together: 0.5 gives 0.3 to 0.5 seconds.
    particles->SetStartLifetime({lifetime * 0.6f, lifetime});
    particles->SetStartSpeed(speed);
    particles->SetStartSize(size);
    particles->SetStartRotation({0, 360});
    particles->SetStartColor({tint, Color::white()});
    particles->SetSizeOverLifetime(1, 0.1f);
    particles->SetShapeType(ParticleSystem::ShapeType::Circle);
    particles->SetRadius(6);
    // No steady emission: one burst at time 0 releases exactly count glints.
    particles->SetRateOverTime(0);
    particles->SetBursts({{0, count}});
    auto* sorting = go->AddComponent<ParticleEffect>();
    sorting->killAfterLifetime = false;
    sorting->sortingLayer = kEffectSortingLayer;
    // Above effect sprites of lower order on the same layer.
    sorting->sortingOrder = 20;
    return particles;
}

void Flash(GameObject* go, Vector3 fromScale, Vector3 toScale, Color tint, float length) {
    auto clip = Clip("Flash", length, false);
    // The empty path addresses the animated object itself, not a child.
    clip->AddScaleKey("", 0, fromScale);
    clip->AddScaleKey("", length, toScale);
    clip->AddColorKey("", 0, tint);
    // Fading to the same tint at zero alpha keeps the hue until the sprite is gone.
    clip->AddColorKey("", length, tint.WithAlpha(0));
    PlayOnSpawn(go, clip);
}

void PlayOnSpawn(GameObject* go, std::shared_ptr<AnimationClip> clip) {
    auto* animation = go->AddComponent<Animation>();
    animation->SetClip(std::move(clip));
    animation->SetPlayAutomatically(true);
}

GameObject* Part(const char* name, GameObject* parent, const std::string& sprite, int order) {
    auto* go = GameObject::Create(name, parent->transform());
    EffectSprite(go, sprite, order);
    return go;
}

// A sprite hidden until `at`, then swelling from `from` to `to` and fading out by `end`.
void Pop(GameObject* go, float at, float end, Vector3 from, Vector3 to, Color tint, float length) {
    auto clip = Clip("Pop", length, false);
    clip->AddScaleKey("", 0, from);
    clip->AddScaleKey("", at, from);
    clip->AddScaleKey("", end, to);
    clip->AddColorKey("", 0, tint.WithAlpha(0));
    // Holds the sprite invisible until just before its start; without this key it would fade in
    // slowly from 0. For `at` 0.3 the alpha is 0 up to 0.29 and full at 0.3. Very early starts
    // leave no room for the key.
    if (at > 0.02f) clip->AddColorKey("", at - 0.01f, tint.WithAlpha(0));
    clip->AddColorKey("", at, tint);
    clip->AddColorKey("", end, tint.WithAlpha(0));
    PlayOnSpawn(go, clip);
}

// Glints bursting out at `at` seconds.
ParticleSystem* BurstAt(GameObject* go, float at, Color tint, int count, ParticleSystem::MinMax speed, float lifetime) {
    // The glints get a child of their own, so one root can carry several bursts with different
    // delays.
    ParticleSystem* glints =
        Burst(GameObject::Create("Glints", go->transform()), tint, count, speed, {12, 28}, lifetime);
    glints->SetStartDelay(at);
    return glints;
}
// A beam through the cell, shooting out both ways from `at` to `full`, then thinning and fading.
void Beam(GameObject* root, const char* name, float angle, float at, float full, float thickness, Color tint,
          int order) {
    auto* beam = Part(name, root, "beam", order);
    beam->transform()->SetLocalRotationZ(angle);
    // For `at` 0.1 and `full` 0.3, the beam stretches from 0.6 to 10 in 0.2 seconds, keeps its
    // colour until 0.4 and is gone at 0.9; the clip ends at 1.0, just after the last key.
    auto clip = Clip("Beam", full + 0.7f, false);
    clip->AddScaleKey("", 0, {0.3f, thickness * 0.6f, 1});
    clip->AddScaleKey("", at, {0.6f, thickness, 1});
    clip->AddScaleKey("", full, {10, thickness, 1});
    clip->AddScaleKey("", full + 0.6f, {10, thickness * 0.3f, 1});
    clip->AddColorKey("", 0, tint.WithAlpha(0.5f));
    clip->AddColorKey("", at, tint);
    clip->AddColorKey("", full + 0.1f, tint);
    clip->AddColorKey("", full + 0.6f, tint.WithAlpha(0));
    PlayOnSpawn(beam, clip);
}

Color Vivid(int c) {
    static const std::array<Color, 6> colours{Color::FromBytes(0xF4, 0x43, 0x36), Color::FromBytes(0xFF, 0x98, 0x00),
                                              Color::FromBytes(0xFF, 0xD6, 0x00), Color::FromBytes(0x4C, 0xAF, 0x50),
                                              Color::FromBytes(0x21, 0x96, 0xF3), Color::FromBytes(0x9C, 0x27, 0xB0)};
    // The range is tested before the cast, as a negative index would turn into a huge one.
    // Anything outside 0 to 5 gives white.
    return c >= 0 && c < 6 ? colours[static_cast<std::size_t>(c)] : Color::white();
}

// Keeps the order of Vivid, so one index gives a strong colour and its pale partner; change both
// tables together.
Color Tint(int c) {
    static const std::array<Color, 6> tints{Color::FromBytes(0xFF, 0x8A, 0x80), Color::FromBytes(0xFF, 0xCC, 0x80),
                                            Color::FromBytes(0xFF, 0xF5, 0x9D), Color::FromBytes(0xA5, 0xD6, 0xA7),
                                            Color::FromBytes(0x90, 0xCA, 0xF9), Color::FromBytes(0xCE, 0x93, 0xD8)};
    return c >= 0 && c < 6 ? tints[static_cast<std::size_t>(c)] : Color::white();
}

}  // namespace content
