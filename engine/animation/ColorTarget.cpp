/*
 * Both functions try the component types in the same order, so a colour read from an object is
 * written back to the component it came from. An object with several of them has only the first
 * one driven.
 */
#include "engine/animation/ColorTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool ColorTarget::Read(const GameObject* go, Color& out) {
    if (!go) return false;
    // The comma expression assigns first and then returns true.
    if (auto* g = go->GetComponent<Graphic>()) return out = g->color(), true;
    if (auto* s = go->GetComponent<SpriteRenderer>()) return out = s->color(), true;
    if (auto* t = go->GetComponent<TextMesh>()) return out = t->color(), true;
    return false;
}

bool ColorTarget::Write(GameObject* go, Color c) {
    if (!go) return false;
    if (auto* g = go->GetComponent<Graphic>()) return g->SetColor(c), true;
    if (auto* s = go->GetComponent<SpriteRenderer>()) return s->SetColor(c), true;
    if (auto* t = go->GetComponent<TextMesh>()) return t->SetColor(c), true;
    return false;
}

}  // namespace engine
