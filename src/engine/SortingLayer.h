#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, drawn in list order (later layers over earlier ones). Each has a stable id;
// "Default" (id 0) always exists.
class SortingLayer {
public:
    struct Layer {
        int id;
        std::string name;
    };

    // Replaces the list; "Default" goes first unless the list places it. Names keep their ids across calls.
    static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
    static const std::vector<Layer>& layers();

    // 0 (the default layer) for an unknown name.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the draw order; 0 for an unknown layer.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);

    // Only "Default" (tests).
    static void Reset();
};

} // namespace engine
