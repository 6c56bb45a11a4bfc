#pragma once
// A component that reshapes or recolours the mesh of the UI graphic on its object before it is
// drawn. Texts ask the first enabled one on their object.
#include "engine/core/Component.h"

namespace engine {

class VertexHelper;

class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
