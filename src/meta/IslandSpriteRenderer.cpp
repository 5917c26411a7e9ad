/*
 * Applies one colour to a stored list of sprite renderers, which GetRequiredComponents rebuilds
 * from the object's children.
 */
#include "meta/IslandSpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace vyr {

void IslandSpriteRenderer::SetColour(const engine::Color& colour) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : spriteRenderers) {
        if (renderer) {
            renderer->color = colour;
        }
    }
}

void IslandSpriteRenderer::GetRequiredComponents() {
    // Emptied first, so that a second collection does not list the same renderer twice.
    spriteRenderers.clear();
    for (engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        spriteRenderers.emplace_back(renderer);
    }
}

} // namespace vyr
