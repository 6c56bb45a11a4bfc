#pragma once
// The base of everything drawn in the world by cameras: sprites, lines, trails, particles and
// text meshes. Within a camera, renderers draw in order of sorting layer, order in layer,
// distance from the camera (farther first), then hierarchy order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"

namespace engine {

struct DrawContext;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name logs a warning and keeps "Default".
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        SceneChanges::MarkDrawing();
    }

    // Draws into the camera being rendered.
    virtual void Render(DrawContext& ctx) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

private:
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
    // Leaves the enabled list: its place becomes a hole, closed up (in order) once holes are half
    // the list or the list is read, so that enabling and disabling cost the same on a full scene.
    void Unlist();
    static void Pack();

    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    // Its place in the enabled list, or kNotListed.
    std::size_t listed_ = kNotListed;
};

}  // namespace engine
