#pragma once
// Base of every scene root. Its creation makes it the scene switcher's current root; the
// switcher runs its show step to the end and calls its hide steps when the scene is left.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SceneClass : public engine::Component {
public:
    // Set in scene data: leaving the scene only deactivates this root, kept for a return.
    bool DontDestroyAtSceneChange = false;

    void Awake() override;
    void Start() override {}
    // May span frames; the switcher waits for it. The base waits one frame.
    virtual engine::Routine OnSceneShow();
    // The root being left, once the curtain is closed.
    virtual void OnSceneHideStart() {}
    // The root being left, just before it is deactivated or destroyed.
    virtual void OnSceneHideEnd() {}
};
