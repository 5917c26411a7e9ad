/*
 * Builds an independent copy of a mesh by duplicating both vertex arrays under a new name.
 */
#include "engine/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::InstanceOf(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source.Name() + " (Instance)");
    copy->vertices = source.vertices;
    copy->colors32 = source.colors32;
    return copy;
}

} // namespace engine
