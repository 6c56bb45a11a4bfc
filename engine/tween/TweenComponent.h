#pragma once
// The base of components that play one tween set up in scene data: a factor runs from 0 to 1
// over `duration` after `delay` (through `method`, the ease), and the subclass shows its value
// at that factor in OnUpdate. The component plays while it is enabled; Once tweens disable
// themselves at the end and then fire onFinished.
//
//   style Once      plays to the end and stops
//         Loop      starts over at the end
//         PingPong  turns around at each end
//
// Subclasses: TweenPosition, TweenScale, TweenRotation (and those of the drawing layer).
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenComponent : public Component {
public:
    ENGINE_NESTED_ENUM(Style, int, Once, Loop, PingPong)

    Style style = Style::Once;
    Ease method = Ease::Linear;
    float delay = 0;
    float duration = 1;
    bool ignoreTimeScale = true;
    Event<> onFinished;

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor) { factor_ = Mathf::Clamp01(factor); }
    // Factor change per second, negative while playing in reverse.
    float amountPerDelta() const;
    // 1 forward, -1 in reverse.
    int direction() const { return amountPerDelta() < 0 ? -1 : 1; }

    // Shows the value at a factor (eased by `method`).
    void Sample(float factor, bool isFinished);
    // Back to the start of the current direction, shown at once; the delay counts again.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Reuses or adds the tween component T on the object, set to play forward once from its
    // start after delay; onFinished is cleared.
    template <typename T>
    static T* Begin(GameObject* go, float duration, float delay = 0);
    // Begin for a subclass with a `from` / `to` pair and value(): from the current value to
    // `target`; with no duration it shows the target at once and stays disabled.
    template <typename T, typename V>
    static T* BeginTo(GameObject* go, float duration, V target);

    // Advances the factor while enabled.
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // A tween without length: shows its end and disables itself.
    void FinishAtOnce();

private:
    void Restart(float duration, float delay);

    bool started_ = false;
    double startTime_ = 0;
    float factor_ = 0;
    // 1 playing forward, -1 in reverse.
    float sign_ = 1;
};

template <typename T>
T* TweenComponent::Begin(GameObject* go, float duration, float delay) {
    static_assert(std::is_base_of_v<TweenComponent, T>);
    if (!go) return nullptr;
    T* comp = go->GetComponent<T>();
    if (!comp) comp = go->AddComponent<T>();
    comp->Restart(duration, delay);
    return comp;
}

template <typename T, typename V>
T* TweenComponent::BeginTo(GameObject* go, float duration, V target) {
    T* comp = Begin<T>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

}  // namespace engine
