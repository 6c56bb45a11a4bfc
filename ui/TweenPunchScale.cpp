/*
 * Supplies the punch with the object's local scale.
 */
#include "ui/TweenPunchScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void TweenPunchScale::Awake() {
    mTrans = transform();
}

engine::Vector3 TweenPunchScale::value() {
    // The field is filled in Awake; until then the transform is fetched on each call.
    return (mTrans ? mTrans : transform())->localScale();
}

void TweenPunchScale::SetValue(engine::Vector3 value) {
    (mTrans ? mTrans : transform())->SetLocalScale(value);
}
