/*
 * Keeps one shared map from a transform to the enabled sorting group on it, so On is a single hash
 * lookup. OnEnable fills it; OnDisable and the destructor take entries out.
 */
#include "engine/render/SortingGroup.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {
std::unordered_map<const Transform*, SortingGroup*>& Enabled() {
    static std::unordered_map<const Transform*, SortingGroup*> groups;
    return groups;
}
}  // namespace

SortingGroup::SortingGroup() = default;
SortingGroup::~SortingGroup() {
    // Searches by group rather than by transform(), so destruction does not depend on the
    // transform and leaves no dangling pointer behind.
    for (auto it = Enabled().begin(); it != Enabled().end(); ++it) {
        if (it->second == this) {
            Enabled().erase(it);
            break;
        }
    }
}

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::IDForSetting(name);
    SceneChanges::MarkDrawing();
}

void SortingGroup::OnEnable() {
    Enabled()[transform()] = this;
}

void SortingGroup::OnDisable() {
    auto it = Enabled().find(transform());
    // A group enabled later on the same transform has replaced this entry, which must then stay.
    if (it != Enabled().end() && it->second == this) Enabled().erase(it);
}

SortingGroup* SortingGroup::On(const Transform* transform) {
    auto it = Enabled().find(transform);
    return it == Enabled().end() ? nullptr : it->second;
}

}  // namespace engine
