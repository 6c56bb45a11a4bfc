/*
 * Reads and writes the object's position for the punch, in the space `worldSpace` selects at the
 * time of each call, through a transform fetched on first use.
 */
#include "ui/TweenPunchPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::Transform* TweenPunchPosition::cachedTransform() {
    if (!mTrans) mTrans = transform();
    return mTrans;
}

engine::Vector3 TweenPunchPosition::value() {
    engine::Transform* t = cachedTransform();
    return worldSpace ? t->position() : t->localPosition();
}

void TweenPunchPosition::SetValue(engine::Vector3 value) {
    engine::Transform* t = cachedTransform();
    if (worldSpace)
        t->SetPosition(value);
    else
        t->SetLocalPosition(value);
}
