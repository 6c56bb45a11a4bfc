#pragma once
// Layer names and masks. A GameObject sits on one layer (0 to 31); a mask has one bit per layer.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int LAYER_COUNT = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);

    // Whether the mask has the layer's bit (never for a layer out of range).
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < LAYER_COUNT && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
