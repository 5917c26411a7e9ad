#pragma once

#include "battle/StageLayout.h"
#include "engine/Prefab.h"

namespace vyr {

// Builds a stage object from its authored layout: the balance holder, the stage, its board with the
// spots and unlock lists, its paths with their points and lines, and its anchors.
class StageTemplate {
public:
    static engine::Prefab Prefab(StageLayout layout);
};

} // namespace vyr
