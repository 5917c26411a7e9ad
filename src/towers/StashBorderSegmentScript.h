#pragma once

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

namespace vyr {

// One piece of the stash border: its sprites and the part of the stash area it covers.
class StashBorderSegmentScript : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::Collider2D> segmentCollider;

    // Gathers the sprites below the segment.
    void CollectSprites();
    void SetColour(engine::Color colour) const;
    // Whether the collider's box holds the point (in the plane; depth does not count).
    bool IsInsideCollider(engine::Vector3 position) const;
};

} // namespace vyr
