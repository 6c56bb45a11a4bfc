#pragma once
// Makes the renderers below its object sort as one unit: the group takes its place among
// the other renderers by its own layer and order, and its members sort among themselves.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"

namespace engine {

class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) {
        sortingLayerID_ = id;
        SceneChanges::MarkDrawing();
    }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        SceneChanges::MarkDrawing();
    }

    void OnEnable() override;
    void OnDisable() override;

    // The enabled group on this transform, if any (renderers look their ancestors up).
    static SortingGroup* On(const Transform* transform);

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
