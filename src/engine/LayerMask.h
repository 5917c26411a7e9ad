#pragma once

#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers. The first few carry the engine's built-in names; a scene names the
// others it uses.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    // A layer out of range is ignored.
    static void SetLayerName(int layer, std::string name);
    // The built-in names only (tests).
    static void Reset();
};

} // namespace engine
