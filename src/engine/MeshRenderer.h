#pragma once

#include "engine/Renderer.h"

namespace engine {

// Draws its object's mesh filter with its materials.
class MeshRenderer : public Renderer {
protected:
    const char* SnapshotKind() const override { return "mesh"; }
};

} // namespace engine
