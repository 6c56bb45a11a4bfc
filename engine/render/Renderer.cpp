#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() {
    if (listed_) std::erase(Enabled(), this);
}

void Renderer::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : 0;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::IDForSetting(name);
}

void Renderer::OnEnable() {
    if (!listed_) {
        listed_ = true;
        Enabled().push_back(this);
    }
    RenderSystem::Get();
}

void Renderer::OnDisable() {
    if (!listed_) return;
    listed_ = false;
    std::erase(Enabled(), this);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Enabled();
}

}  // namespace engine
