#include "frame/TransformExtension.h"

namespace oxbrite {

engine::Vector3 TransformExtension::pos;

void TransformExtension::SetPositionX(engine::Transform* transform, float x) {
    pos = transform->position();
    pos.x = x;
    transform->SetPosition(pos);
}
void TransformExtension::SetPositionY(engine::Transform* transform, float y) {
    pos = transform->position();
    pos.y = y;
    transform->SetPosition(pos);
}
void TransformExtension::SetPositionZ(engine::Transform* transform, float z) {
    pos = transform->position();
    pos.z = z;
    transform->SetPosition(pos);
}
void TransformExtension::SetLocalPositionX(engine::Transform* transform, float x) {
    pos = transform->localPosition();
    pos.x = x;
    transform->SetLocalPosition(pos);
}
void TransformExtension::SetLocalPositionY(engine::Transform* transform, float y) {
    pos = transform->localPosition();
    pos.y = y;
    transform->SetLocalPosition(pos);
}
void TransformExtension::SetLocalPositionZ(engine::Transform* transform, float z) {
    pos = transform->localPosition();
    pos.z = z;
    transform->SetLocalPosition(pos);
}

}  // namespace oxbrite
