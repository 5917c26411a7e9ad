#pragma once

#include "engine/AnimationCurve.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Rigidbody.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace vyr {

// Slides a body down a slope (kinematic, at a velocity along the curve) until it passes the slope's
// lowest point or something else makes it dynamic, then drops it with gravity.
class SlideAlongCollider : public engine::MonoBehaviour {
public:
    engine::Ref<engine::BoxCollider> boxCollider;
    // Slide velocity in this component's local space.
    engine::Vector3 gravity{0.0f, -3.0f, 0.0f};
    // Factor on the velocity over the slide's seconds.
    engine::AnimationCurve slideSpeedOverTime;

    // Needs a collider with an attached rigid body.
    void Slide(engine::Collider& collider);
    // Stops every slide; the bodies stay kinematic where they are.
    void Restart() { StopAllCoroutines(); }

private:
    engine::Routine SlideRoutine(engine::Ref<engine::Rigidbody> body);
};

} // namespace vyr
