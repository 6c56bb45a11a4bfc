#pragma once
// The named sorting layers of the world renderers and canvases. "Default" (id 0) exists from
// the start; later layers are added by name and drawn above the earlier ones unless moved.
// The list is process-wide, like the scene registry.
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Adds a layer at the top (or at index) of the draw order; an existing name keeps its id
    // and is only moved when an index is given. Returns the layer's id.
    static int Add(const std::string& name);
    static int Insert(const std::string& name, int index);
    // 0 ("Default") for an unknown name.
    static int NameToID(const std::string& name);
    // NameToID for a renderer or canvas being set up: an unknown name also logs a warning.
    static int IDForSetting(const std::string& name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The draw position of a layer: higher values draw later. 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name) { return GetLayerValueFromID(NameToID(name)); }
    // Layer names in draw order.
    static std::vector<std::string> layerNames();
};

}  // namespace engine
