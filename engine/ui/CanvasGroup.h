#pragma once
// Fades, disables or makes click-through a whole UI subtree: alpha multiplies down the tree,
// and a group that does not block raycasts lets pointer presses through to what lies below.
// ignoreParentGroups starts afresh at this group.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        alpha_ = Mathf::Clamp01(alpha);
        SceneChanges::MarkDrawing();
    }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) {
        if (blocksRaycasts_ == value) return;
        blocksRaycasts_ = value;
        SceneChanges::MarkStructure(transform());
    }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // Over the enabled groups on the object and its ancestors.
    static bool AllowsInteraction(const GameObject* object);
    // Moves whenever what AllowsInteraction answers may have changed: a group's interactable or
    // ignoreParentGroups setting, or the scene's structure.
    static std::uint64_t interactionVersion();

private:
    static std::uint64_t settingsVersion_;
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
