#pragma once

#include "battle/StageLayout.h"
#include "engine/Prefab.h"

namespace vyr {

// Builds a stage object from its authored layout: the balance holder, the stage, its board with the
// spots (each drawn by a sprite renderer) and unlock lists, its paths with their points and lines (under
// the spots), and its anchors.
class StageTemplate {
public:
    // The sprites the tower spots are drawn with (sizes and colours in content/settings/Sprites.json).
    static constexpr const char* SpotSprite = "TowerSpot";
    static constexpr const char* StashSpotSprite = "StashSpot";
    static constexpr const char* PremiumSpotSprite = "PremiumSpot";

    static engine::Prefab Prefab(StageLayout layout);
};

} // namespace vyr
