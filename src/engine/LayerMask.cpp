/*
 * Maps layer numbers to names and back through one process-wide table, filled with the built-in
 * names on first use and changed by SetLayerName.
 */
#include "engine/LayerMask.h"

#include <array>

namespace engine {

namespace {

using Names = std::array<std::string, LayerMask::LayerCount>;

Names BuiltIn() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    // Index 3 is skipped and stays empty, like those after 5, until a scene names it.
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& Table() {
    static Names names = BuiltIn();
    return names;
}

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would find layer 3.
    if (name.empty()) {
        return -1;
    }
    const Names& names = Table();
    // If several layers share a name, the lowest number wins.
    for (int i = 0; i < LayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Table()[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (InRange(layer)) {
        Table()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

void LayerMask::Reset() {
    Table() = BuiltIn();
}

} // namespace engine
