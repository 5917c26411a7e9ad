#pragma once

#include "engine/Color32.h"
#include "engine/Object.h"
#include "engine/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Vertex data of a mesh (positions and 8-bit colours; what the game's scripts touch).
class Mesh : public Object {
public:
    explicit Mesh(std::string name = "Mesh") : Object(std::move(name)) {}
    // A copy for one user, named after the source with " (Instance)".
    static std::shared_ptr<Mesh> InstanceOf(const Mesh& source);

    std::vector<Vector3> vertices;
    std::vector<Color32> colors32;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

} // namespace engine
