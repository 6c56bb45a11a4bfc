#pragma once
// The short effects of the acting obstacles: a pooled effect placed at a point (or on an
// obstacle) and handed back to its pool after a time.
#include "board/SpawnStringEffectType.h"
#include "board/SpawnStringGamePlayingType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObstacleEffect {
public:
    // An effect of the "GameEffect" pool at a point, given back after despawnAfter seconds (kept
    // when not above 0); none when the kind has no object.
    static engine::GameObject* Effect(SpawnStringEffectType kind, engine::Vector3 at, float despawnAfter);
    // The same made a child of parent at the point, with scale 1 and no rotation.
    static engine::GameObject* EffectOn(SpawnStringEffectType kind, engine::GameObject* parent, engine::Vector3 at,
                                        float despawnAfter);
    // An object of the "GamePlaying" pool at a point with a scale, given back after despawnAfter
    // seconds (kept when not above 0).
    static engine::GameObject* Playing(SpawnStringGamePlayingType kind, engine::Vector3 at, engine::Vector3 scale,
                                       float despawnAfter);
    // Gives an effect of the "GameEffect" pool back at once (nothing when it is not out).
    static void Return(engine::GameObject* effect);
    // Gives an effect of the "GameEffect" pool back after seconds (nothing when it is not out).
    static void ReturnAfter(engine::GameObject* effect, float seconds);
    // A thrown drop's flight: a quadratic arc from the thrower (raised by 30 units and brought 1
    // forward) over a point 300 units above the higher end to the target, its parameter advancing
    // by the frame time until it reaches 1.
    static engine::Routine FlyArc(engine::Ref<engine::Transform> item, engine::Vector3 from, engine::Vector3 to);
};
