/*
 * Keeps the ordered list of sorting layers. A layer's position is its sorting value, while its id
 * stays fixed when layers move, so holders can store ids and look up the position. Id 0 belongs to
 * Default and is also the answer for unknown names.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneChanges.h"

namespace engine {
namespace {
struct Layer {
    int id;
    std::string name;
};

std::vector<Layer>& Layers() {
    static std::vector<Layer> layers{{0, "Default"}};
    return layers;
}

// Starts after Default's 0 and only grows, so moving or adding layers never reuses an id.
int g_nextId = 1;

std::vector<Layer>::iterator FindByName(const std::string& name) {
    auto& layers = Layers();
    return std::find_if(layers.begin(), layers.end(), [&](const Layer& l) { return l.name == name; });
}
}  // namespace

int SortingLayer::Add(const std::string& name) {
    auto it = FindByName(name);
    if (it != Layers().end()) return it->id;
    Layers().push_back({g_nextId++, name});
    return Layers().back().id;
}

int SortingLayer::Insert(const std::string& name, int index) {
    SceneChanges::MarkDrawing();
    auto& layers = Layers();
    Layer layer{0, name};
    auto it = FindByName(name);
    if (it != layers.end()) {
        layer = *it;
        layers.erase(it);
    } else {
        layer.id = g_nextId++;
    }
    // Clamped after the erase, so the index counts the remaining layers: with Default, A, B,
    // inserting A at 2 gives Default, B, A.
    index = std::clamp(index, 0, static_cast<int>(layers.size()));
    layers.insert(layers.begin() + index, layer);
    return layer.id;
}

int SortingLayer::NameToID(const std::string& name) {
    auto it = FindByName(name);
    return it != Layers().end() ? it->id : 0;
}

int SortingLayer::IDForSetting(const std::string& name) {
    const int id = NameToID(name);
    // An id of 0 is ambiguous, so the name tells a real Default from a failed lookup.
    if (id == 0 && name != "Default") Debug::LogWarning("Sorting layer '" + name + "' does not exist.");
    return id;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& l : Layers())
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    return std::any_of(Layers().begin(), Layers().end(), [id](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // An unknown id sorts like whichever layer is first; IsValid tells them apart.
    return 0;
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (const auto& l : Layers()) names.push_back(l.name);
    return names;
}

}  // namespace engine
