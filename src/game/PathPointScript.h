#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/PathPointType.h"

namespace vyr {

class PathTeleporterScript;

// One point of a creep path; its settings hold for the segment that starts here.
class PathPointScript : public engine::MonoBehaviour {
public:
    // Without one the segment that starts here is straight, with one it is a quadratic curve.
    engine::Ref<engine::Transform> controlPoint;
    // Towers ignore creeps on the segment that starts here.
    bool protectedPath = false;
    // The sorting layer of creeps on the segment that starts here.
    int enemyLayer = 0;
    // A teleporter point's own teleporter component, found at authoring time.
    engine::Ref<PathTeleporterScript> teleporter;

    engine::Vector3 Position() const { return transform().position(); }
    virtual PathPointType Type() const { return PathPointType::None; }
    // Editor drawing; a plain point draws nothing.
    virtual void DrawDebug() const {}
};

} // namespace vyr
