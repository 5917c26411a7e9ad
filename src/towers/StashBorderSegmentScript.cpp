/*
 * Colours the sprites gathered by CollectSprites and tests points against the collider's bounds.
 * Until the sprites are gathered, SetColour has nothing to change.
 */
#include "towers/StashBorderSegmentScript.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace vyr {

void StashBorderSegmentScript::CollectSprites() {
    // Emptied first, so that gathering again does not list a sprite twice.
    spriteRenderers.clear();
    for (engine::SpriteRenderer* sprite :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        spriteRenderers.emplace_back(*sprite);
    }
}

void StashBorderSegmentScript::SetColour(engine::Color colour) const {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite) {
            sprite->color = colour;
        }
    }
}

bool StashBorderSegmentScript::IsInsideCollider(engine::Vector3 position) const {
    // A segment without a collider covers no point.
    if (!segmentCollider) {
        return false;
    }
    const engine::Bounds box = segmentCollider->bounds();
    const engine::Vector3 low = box.min();
    const engine::Vector3 high = box.max();
    // The edges count as inside: a box from (0, 0) to (2, 1) holds the point (2, 1). The bounds
    // decide, not the collider's exact outline.
    return position.x >= low.x && position.x <= high.x && position.y >= low.y && position.y <= high.y;
}

} // namespace vyr
