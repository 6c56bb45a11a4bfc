#pragma once
// The parts the board's effect templates are built of: clips, sprites on the effect layer, bursts
// of glints, swell-and-fade flashes and the effect colours of the pieces.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class AnimationClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace content {

// The drawing layer of the board's effects, over the pieces.
inline constexpr const char* kEffectSortingLayer = "GameEffect";
// The object layer only the effect camera draws (the board camera leaves it out).
inline constexpr int kEffectCameraLayer = 8;

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop);
// A sprite of the catalogue on the effect layer.
engine::SpriteRenderer* EffectSprite(engine::GameObject* go, const std::string& sprite, int order);
// A burst of glints in a colour: played each time the pooled effect is handed out.
engine::ParticleSystem* Burst(engine::GameObject* go, engine::Color tint, int count,
                              engine::ParticleSystem::MinMax speed, engine::ParticleSystem::MinMax size,
                              float lifetime);
// A sprite that swells (or stretches) and fades over length seconds, each time it is handed out.
void Flash(engine::GameObject* go, engine::Vector3 fromScale, engine::Vector3 toScale, engine::Color tint,
           float length);
// Plays the clip each time the object is handed out.
void PlayOnSpawn(engine::GameObject* go, std::shared_ptr<engine::AnimationClip> clip);
// A child of parent showing a sprite of the catalogue on the effect layer.
engine::GameObject* Part(const char* name, engine::GameObject* parent, const std::string& sprite, int order);
// A sprite hidden until `at`, then swelling from `from` to `to` and fading out by `end`.
void Pop(engine::GameObject* go, float at, float end, engine::Vector3 from, engine::Vector3 to, engine::Color tint,
         float length);
// Glints bursting out of a child of go at `at` seconds.
engine::ParticleSystem* BurstAt(engine::GameObject* go, float at, engine::Color tint, int count,
                                engine::ParticleSystem::MinMax speed, float lifetime);
// A beam through the cell, shooting out both ways from `at` to `full`, then thinning and fading.
void Beam(engine::GameObject* root, const char* name, float angle, float at, float full, float thickness,
          engine::Color tint, int order);
// The pieces' own colours, for effects that must stand out on the pale tiles.
engine::Color Vivid(int c);
// The pale tints of the pieces' colours.
engine::Color Tint(int c);

}  // namespace content
