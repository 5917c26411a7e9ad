#pragma once

#include "engine/MeshRenderer.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

// Finds (or adds) its object's mesh renderer, for sorting it with the sprites.
class SpriteLayerMeshRenderer : public engine::MonoBehaviour {
public:
    engine::MeshRenderer* Target() const { return target.get(); }
    void FindReference();

private:
    engine::Ref<engine::MeshRenderer> target;
};

} // namespace vyr
