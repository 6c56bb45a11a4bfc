/*
 * Builds overlay objects in code, without scene data. Canvas makes the root, and its result serves
 * as the parent for Panel and Label, which stretch with their parent through their anchors.
 */
#include "frame/ScreenOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

RectTransform* ScreenOverlay::Canvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    Object::DontDestroyOnLoad(object);
    // The engine:: prefix is needed, since inside this class plain Canvas names the method.
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    object->AddComponent<CanvasScaler>();
    return static_cast<RectTransform*>(object->transform());
}

RectTransform* ScreenOverlay::Panel(const std::string& name, RectTransform* parent, Vector2 anchorMin,
                                    Vector2 anchorMax, Color color, bool blocking) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(anchorMin, anchorMax);
    // With no size delta and no offset the rectangle is exactly its anchors: (0, 0.9) to (1, 1) in
    // a 720 x 1280 parent is a strip of 720 x 128 at the top.
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocking);
    return rt;
}

Text* ScreenOverlay::Label(Transform* parent, const std::string& text, int size, Color color) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Label", parent)->transform());
    rt->SetAnchors(Vector2::zero(), Vector2::one());
    rt->SetSizeDelta(Vector2::zero());
    rt->SetAnchoredPosition(Vector2::zero());
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Presses pass through the text to whatever lies beneath, such as a blocking panel.
    label->SetRaycastTarget(false);
    return label;
}
