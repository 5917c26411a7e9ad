#pragma once

#include "engine/Component.h"
#include "engine/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh a mesh renderer draws. `mesh()` hands out the filter's own copy of the shared mesh,
// made on first use, so changes to it touch this object only.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return shared_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Null without a mesh.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> shared_;
    bool copied_ = false;
};

} // namespace engine
