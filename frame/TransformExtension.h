#pragma once
// Setters of single transform coordinates. Not reentrant: one scratch vector serves every call.
#include "engine/core/Transform.h"

namespace oxbrite {

class TransformExtension {
public:
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);
    static void SetLocalPositionX(engine::Transform* transform, float x);
    static void SetLocalPositionY(engine::Transform* transform, float y);
    static void SetLocalPositionZ(engine::Transform* transform, float z);

private:
    static engine::Vector3 pos;
};

}  // namespace oxbrite
