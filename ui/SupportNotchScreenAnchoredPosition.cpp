/*
 * Records the starting anchored position of its object and, where UIManager reports a notch, puts
 * the object at yPosition.
 */
#include "ui/SupportNotchScreenAnchoredPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

void SupportNotchScreenAnchoredPosition::Start() {
    auto* rt = GetComponent<engine::RectTransform>();
    // Read before SetPosition overwrites y, so the original place stays known.
    if (rt) orgAnchoredPosition = rt->anchoredPosition();
    if (UIManager::IsNotchScreen()) {
        isNotchScreen = true;
        isPortraitView = true;
        SetPosition();
    }
}

void SupportNotchScreenAnchoredPosition::SetPosition() {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({p.x, yPosition});
}
