/*
 * Keeps one static list of the enabled renderers, in the order they were enabled. OnEnable appends
 * the renderer and stores its index in listed_; leaving puts a null at that index, so the others
 * keep theirs until Pack closes the gaps and renumbers them. OnDisable and the destructor both
 * leave through Unlist, which does nothing the second time.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneChanges.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
// The holes (nulls) the disabled renderers left in the list.
std::size_t& Holes() {
    static std::size_t holes = 0;
    return holes;
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() {
    Unlist();
}

void Renderer::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : 0;
    SceneChanges::MarkDrawing();
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::IDForSetting(name);
    SceneChanges::MarkDrawing();
}

void Renderer::OnEnable() {
    if (listed_ == kNotListed) {
        listed_ = Enabled().size();
        Enabled().push_back(this);
    }
    RenderSystem::Get();
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (listed_ == kNotListed) return;
    std::vector<Renderer*>& list = Enabled();
    list[listed_] = nullptr;
    listed_ = kNotListed;
    // In a list of 4 the third hole packs it (3 * 2 > 4), so the cost of a pack is spread over
    // many removals.
    if (++Holes() * 2 > list.size()) Pack();
}

void Renderer::Pack() {
    std::vector<Renderer*>& list = Enabled();
    std::size_t kept = 0;
    for (Renderer* r : list)
        if (r) {
            r->listed_ = kept;
            list[kept++] = r;
        }
    list.resize(kept);
    Holes() = 0;
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    if (Holes() > 0) Pack();
    return Enabled();
}

}  // namespace engine
