#pragma once
// Tween shortcuts on a Transform. Each tween has the transform as its target, so
// Tweens::Kill(transform) stops it and destroying the object ends it silently. Start values are
// taken when the tween starts (after its delay), not when it is made.
//
// Punch and shake: `vibrato` is the number of swings per second, `elasticity` (0 to 1) how far
// a punch swings back past the start, `randomness` (0 to 180 degrees) how far a shake's direction
// may turn from the opposite of the previous one. Both end where they started. Shake directions
// are drawn from engine::Random when the tween is made, so seeded runs repeat.
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

// Linear runs straight from point to point; CatmullRom runs a smooth curve through the points.
ENGINE_ENUM(PathType, int, Linear, CatmullRom)

namespace TransformTweens {

TweenerPtr DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
TweenerPtr DOMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerPtr DOMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerPtr DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping = false);
TweenerPtr DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerPtr DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);

// Local scale.
TweenerPtr DOScale(Transform* transform, Vector3 endValue, float duration);
TweenerPtr DOScale(Transform* transform, float endValue, float duration);
TweenerPtr DOScaleX(Transform* transform, float endValue, float duration);
TweenerPtr DOScaleY(Transform* transform, float endValue, float duration);

// Degrees about z, the shortest way round.
TweenerPtr DORotate(Transform* transform, float endZ, float duration);
TweenerPtr DOLocalRotate(Transform* transform, float endZ, float duration);

// Local position, local scale and local z rotation.
TweenerPtr DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                           bool snapping = false);
TweenerPtr DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenerPtr DOPunchRotation(Transform* transform, float punchZ, float duration, int vibrato = 10, float elasticity = 1);

// A float strength shakes x and y alike; a vector strength per axis.
TweenerPtr DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenerPtr DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenerPtr DOShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
TweenerPtr DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                        bool fadeOut = true);
TweenerPtr DOShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);

// World position: moves to endValue while making numJumps hops of jumpPower height.
TweenerPtr DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

// From the current position through every point of the path, at an even speed.
TweenerPtr DOPath(Transform* transform, std::vector<Vector3> path, float duration,
                  PathType pathType = PathType::Linear);
TweenerPtr DOLocalPath(Transform* transform, std::vector<Vector3> path, float duration,
                       PathType pathType = PathType::Linear);

}  // namespace TransformTweens
}  // namespace engine
