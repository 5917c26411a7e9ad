#pragma once

#include "engine/Material.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "lib/TypedEvents.h"

#include <memory>
#include <string>

namespace vyr {

// Scrolls a texture of its own copy of a material without end (the offset wraps at 10).
class AnimatedTextureOffset : public engine::MonoBehaviour {
public:
    // Offset change per second.
    engine::Vector2 speed{1.0f, 1.0f};
    // Copied, never changed.
    std::shared_ptr<engine::Material> sourceMaterial;
    std::string textureName = "_MainTex";
    int textureNameID = 0;
    engine::Vector2 value;
    // Hands the copy to whoever renders it.
    MaterialEvent setMaterial;

    void Setup();
    std::shared_ptr<engine::Material> SharedMaterial() const { return material; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> material;
};

} // namespace vyr
