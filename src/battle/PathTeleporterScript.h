#pragma once

#include "game/PathPointScript.h"

#include <vector>

namespace vyr {

class PathListScript;

// The last point of a path that sends an arriving creep on to one of several other paths.
class PathTeleporterScript : public PathPointScript {
public:
    // Editor drawing of the lines to each destination's start.
    bool showTeleportDirections = false;
    std::vector<engine::Ref<PathListScript>> destinations;

    PathPointType Type() const override { return PathPointType::Teleporter; }
    // A destination chosen uniformly at random; none when there is none to choose.
    PathListScript* GetRandomDestination() const;
    void DrawDebug() const override;
};

} // namespace vyr
