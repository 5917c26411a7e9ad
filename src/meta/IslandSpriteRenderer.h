#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace vyr {

// A group of an island's sprites that are coloured together (its outline, floor or edge).
class IslandSpriteRenderer : public GameBehaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

    // Every renderer of the group that still exists takes the colour.
    void SetColour(const engine::Color& colour);
    // Collects every sprite renderer below the object (an editing aid).
    void GetRequiredComponents();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
