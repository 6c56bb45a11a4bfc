#pragma once
// The base of the interactive UI elements: an interactable flag (also off under a canvas
// group that is not interactable) and a colour-tint transition of its target graphic for
// the normal, highlighted, pressed, selected and disabled states.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    ENGINE_NESTED_ENUM(Transition, int, None = 0, ColorTint)
    ENGINE_NESTED_ENUM(SelectionState, int, Normal = 0, Highlighted, Pressed, Selected, Disabled)

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) {
        interactable_ = value;
        seenInteraction_ = kUnseen;
    }
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // The graphic the transition tints (the graphic on this object unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A left-button event while active, enabled and interactable: what the controls act on.
    bool TakesPointer(const PointerEventData& eventData) const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }
    void ApplyState(bool instant);
    // Called whenever the shown state changes (and on an instant refresh), before the tint.
    virtual void DoStateTransition(SelectionState /*state*/, bool /*instant*/) {}

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    mutable Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
    // The canvas groups' interaction version the shown state was worked out at.
    static constexpr std::uint64_t kUnseen = ~std::uint64_t{0};
    std::uint64_t seenInteraction_ = kUnseen;
};

}  // namespace engine
