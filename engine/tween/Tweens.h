#pragma once
// The tween library's entry point: value tweens, sequences, and control by target or id.
//
// Extension point: a tween of any other value is Tweens::To on that value's getter and setter
// with SetTarget(owner), so that it is found and stopped with its owner, e.g. for a renderer:
//   Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, d)->SetTarget(r);
// (the getter and setter may hold a raw pointer: a tween whose target is gone never calls them).
// Tweens::Create takes a driver of one's own (see Tweener) for values that are not a plain blend.
//
// Tweens advance in the engine's Tweens phase, scaled by Time::timeScale unless SetUpdate(true).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;

class Tweens {
public:
    // The type of the end value picks the tween's type.
    static TweenerPtr To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                         float duration);
    static TweenerPtr To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
    static TweenerPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                         float duration);
    static TweenerPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                         float duration);
    static TweenerPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                         float duration);
    static TweenerPtr Create(Tweener::Driver driver, float duration);
    static SequencePtr Sequence();

    // Each returns how many tweens it affected. Only tweens that are not inside a sequence count.
    static int Kill(Object* target, bool complete = false);
    static int KillById(const TweenId& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(Object* target);
    static bool IsTweening(Object* target);
    static int TotalPlayingTweens();

    // The ease of new tweeners whose ease is not set (OutQuad unless changed).
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);

    // The Tweens phase: advances every tween, in creation order.
    static void Update();
    // Drops every tween without callbacks (engine shutdown).
    static void Clear();
};

}  // namespace engine
