#pragma once
// A marker of objects that exist only for editing scene data: it removes its object before the
// first frame.
#include "engine/core/Component.h"

class EditorUtils : public engine::Component {
public:
    void Start() override;
};
