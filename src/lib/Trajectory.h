#pragma once

#include "engine/Vector3.h"

namespace vyr {

// Launch velocities that make a thrown object under gravity hit a target.
class Trajectory {
public:
    // The part of AtoB along gravity.
    static engine::Vector3 GetVerticalVector(engine::Vector3 AtoB, engine::Vector3 gravityBase);
    // The part of AtoB at right angles to gravity.
    static engine::Vector3 GetHorizontalVector(engine::Vector3 AtoB, engine::Vector3 gravityBase);

    static engine::Vector3 HitTargetAtTime(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                           engine::Vector3 gravityBase, float timeToTarget);
    // Zero when the target lies above the launch line or the angle is straight up or down.
    static engine::Vector3 HitTargetByAngle(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                            engine::Vector3 gravityBase, float limitAngle);
    // The low and the high arc at a launch speed; 45 degrees when the target is out of reach.
    static engine::Vector3 HitTargetBySpeedMin(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                               engine::Vector3 gravityBase, float launchSpeed);
    static engine::Vector3 HitTargetBySpeedMax(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                               engine::Vector3 gravityBase, float launchSpeed);
};

} // namespace vyr
