/*
 * Keeps the layers in one registry with two lists: the current layers in draw order, and the names
 * defined since the last reset with their ids. SetLayers takes ids from the second list, so a
 * layer that is dropped and later restored gets its old id back. Lookups search only the current
 * list, where a layer's index is its draw value.
 */
#include "engine/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view defaultName = "Default";

struct Registry {
    std::vector<SortingLayer::Layer> layers{{0, std::string(defaultName)}};
    std::vector<SortingLayer::Layer> known{{0, std::string(defaultName)}}; // every name ever defined
    int nextId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

int IdFor(std::string_view name) {
    Registry& registry = State();
    for (const auto& layer : registry.known) {
        if (layer.name == name) {
            return layer.id;
        }
    }
    registry.known.push_back({registry.nextId, std::string(name)});
    return registry.nextId++;
}

// The pointer goes into the current list, so it must not be kept across SetLayers or Reset.
const SortingLayer::Layer* Find(int id) {
    for (const auto& layer : State().layers) {
        if (layer.id == id) {
            return &layer;
        }
    }
    return nullptr;
}

} // namespace

// After a reset, the list Back, Default gives Back id 1 but draw value 0, and Default id 0 but
// value 1. A repeated name keeps its first place.
void SortingLayer::SetLayers(const std::vector<std::string>& namesInDrawOrder) {
    std::vector<Layer> layers;
    if (std::find(namesInDrawOrder.begin(), namesInDrawOrder.end(), defaultName) == namesInDrawOrder.end()) {
        layers.push_back({0, std::string(defaultName)});
    }
    for (const std::string& name : namesInDrawOrder) {
        const bool repeated =
            std::any_of(layers.begin(), layers.end(), [&](const Layer& layer) { return layer.name == name; });
        if (!repeated) {
            layers.push_back({IdFor(name), name});
        }
    }
    State().layers = std::move(layers);
}

const std::vector<SortingLayer::Layer>& SortingLayer::layers() {
    return State().layers;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : State().layers) {
        if (layer.name == name) {
            return layer.id;
        }
    }
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    const Layer* layer = Find(id);
    return layer != nullptr ? layer->name : std::string();
}

bool SortingLayer::IsValid(int id) {
    return Find(id) != nullptr;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = State().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) {
            return static_cast<int>(i);
        }
    }
    // This is also the value of whichever layer comes first; IsValid tells the two cases apart.
    return 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromID(NameToID(name));
}

void SortingLayer::Reset() {
    State() = Registry{};
}

} // namespace engine
