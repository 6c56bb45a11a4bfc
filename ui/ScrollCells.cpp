/*
 * Fills a scroll list with copies of a template and gives null-tolerant access to the position of
 * its content. The returned list can be shorter than the count asked for, so callers should go by
 * its size.
 */
#include "ui/ScrollCells.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/ComponentFactory.h"
#include "ui/ScrollItem.h"

namespace Olmo::UIModule {

std::vector<engine::Ref<ScrollItem>> ScrollCells::Create(engine::GameObject* resource, engine::RectTransform* content,
                                                         int count) {
    std::vector<engine::Ref<ScrollItem>> items;
    if (!resource || !content) return items;
    for (int i = 0; i < count; ++i) {
        // The copy is made from the template registered under the resource's name, not from the
        // object itself. If that fails, the cells made so far are returned.
        engine::GameObject* copy = engine::TemplateRegistry::Instantiate(resource->name(), content);
        if (!copy) break;
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
        copy->transform()->SetLocalRotationZ(0);
        copy->SetActive(true);
        // The copies stand as the pattern set the template.
        auto* from = dynamic_cast<engine::RectTransform*>(resource->transform());
        // Anchors are set before the size because sizeDelta is measured relative to them.
        if (auto* to = dynamic_cast<engine::RectTransform*>(copy->transform()); from && to) {
            to->SetAnchors(from->anchorMin(), from->anchorMax());
            to->SetPivot(from->pivot());
            to->SetSizeDelta(from->sizeDelta());
        }
        ScrollItem* item = copy->GetComponent<ScrollItem>();
        if (!item) {
            // A copy without a ScrollItem is of no use as a cell and would otherwise stay under
            // the content.
            engine::Object::Destroy(copy);
            continue;
        }
        // Cells start out not alive.
        item->SetAlive(false);
        item->UpdateOwner();
        items.emplace_back(item);
    }
    return items;
}

engine::Vector2 ScrollCells::ContentPosition(engine::RectTransform* content) {
    return content ? content->anchoredPosition() : engine::Vector2::zero();
}

void ScrollCells::SetContentPosition(engine::RectTransform* content, engine::Vector2 position) {
    if (content) content->SetAnchoredPosition(position);
}

}  // namespace Olmo::UIModule
