/*
 * Changes one world or local coordinate by reading the whole vector, replacing one component and
 * writing it back. The six setters only choose the space and the axis; all share the static
 * scratch vector, whose old contents never matter because each call overwrites it first.
 */
#include "frame/TransformExtension.h"

namespace oxbrite {

engine::Vector3 TransformExtension::pos;

namespace {
float& Axis(engine::Vector3& v, int axis) {
    // Any axis other than 0 or 1 means z.
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

void SetWorld(engine::Transform* transform, engine::Vector3& scratch, int axis, float value) {
    scratch = transform->position();
    // With position (1, 2, 3), axis 1 and value 9, the vector written back is (1, 9, 3).
    Axis(scratch, axis) = value;
    transform->SetPosition(scratch);
}

void SetLocal(engine::Transform* transform, engine::Vector3& scratch, int axis, float value) {
    scratch = transform->localPosition();
    Axis(scratch, axis) = value;
    transform->SetLocalPosition(scratch);
}
}  // namespace

void TransformExtension::SetPositionX(engine::Transform* t, float x) {
    SetWorld(t, pos, 0, x);
}
void TransformExtension::SetPositionY(engine::Transform* t, float y) {
    SetWorld(t, pos, 1, y);
}
void TransformExtension::SetPositionZ(engine::Transform* t, float z) {
    SetWorld(t, pos, 2, z);
}
void TransformExtension::SetLocalPositionX(engine::Transform* t, float x) {
    SetLocal(t, pos, 0, x);
}
void TransformExtension::SetLocalPositionY(engine::Transform* t, float y) {
    SetLocal(t, pos, 1, y);
}
void TransformExtension::SetLocalPositionZ(engine::Transform* t, float z) {
    SetLocal(t, pos, 2, z);
}

}  // namespace oxbrite
