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
// The pieces' own colours, for effects that must stand out on the pale tiles.
engine::Color Vivid(int c);
// The pale tints of the pieces' colours.
engine::Color Tint(int c);

}  // namespace content
