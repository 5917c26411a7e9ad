/*
 * Takes a body out of physics, moves it by script along this object's own gravity direction until
 * it is below the box, then gives it back with gravity on. Clearing the body's kinematic flag from
 * elsewhere also ends the slide.
 */
#include "lib/SlideAlongCollider.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace vyr {

void SlideAlongCollider::Slide(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    if (body == nullptr) {
        throw engine::MissingReferenceException();
    }
    StartCoroutine(SlideRoutine(body));
}

engine::Routine SlideAlongCollider::SlideRoutine(engine::Ref<engine::Rigidbody> body) {
    body->isKinematic = true;
    engine::Vector3 pos = body->transform().position();
    // Direction and lower edge are read once, so turning this object or moving the box does not
    // affect a slide under way.
    const engine::Vector3 g = transform().TransformDirection(gravity);
    const float lowest = boxCollider->bounds().min().y;
    float t = 0.0f;
    while (body->isKinematic) {
        const float frame = engine::Time::deltaTime();
        // The curve is read at the slide's age before this frame, so the first step uses its value
        // at 0.
        pos += g * (frame * slideSpeedOverTime.Evaluate(t));
        t += frame;
        body->SetPosition(pos);
        if (pos.y < lowest) {
            break;
        }
        co_await engine::NextFrame{};
    }
    body->isKinematic = false;
    body->useGravity = true;
}

} // namespace vyr
