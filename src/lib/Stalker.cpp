/*
 * Moves the object toward its target's position plus the offset, one step per LateUpdate.
 * UpdateMovement reads position() and targetPosition(), lets Filter hold back the ignored axes and
 * writes the result with SetPosition. Those three accessors are virtual, so a subclass can change
 * where positions come from and go to while the movement stays the same.
 */
#include "lib/Stalker.h"

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Time.h"

#include <limits>

namespace vyr {

engine::Vector3 Stalker::position() const {
    return transform().position();
}

void Stalker::SetPosition(engine::Vector3 value) {
    transform().SetPosition(value);
}

engine::Vector3 Stalker::targetPosition() const {
    return target->position() + offset;
}

void Stalker::LateUpdate() {
    UpdateMovement();
}

engine::Vector3 Stalker::Filter(engine::Vector3 current, engine::Vector3 destination) const {
    engine::Vector3 d = destination;
    if ((ignore & X) != 0) {
        d.x = current.x;
    }
    // One y rule applies at most: Y wins over BelowY0, which wins over LowerY. With BelowY0 and
    // LowerY both set, a current y of 5 and a destination y of -2 give 0.
    if ((ignore & Y) != 0) {
        d.y = current.y;
    } else if ((ignore & BelowY0) != 0) {
        d.y = destination.y < 0.0f ? 0.0f : destination.y;
    } else if ((ignore & LowerY) != 0 && destination.y < current.y) {
        d.y = current.y;
    }
    if ((ignore & Z) != 0) {
        d.z = current.z;
    }
    return d;
}

void Stalker::UpdateMovement() {
    if (!target) {
        return;
    }
    const engine::Vector3 p = position();
    const engine::Vector3 d = Filter(p, targetPosition());
    // Instant returns before the precision test, so it does not fire onDone.
    if (movementType == MovementType::Instant) {
        SetPosition(d);
        return;
    }
    // The distance runs to the filtered destination, so an axis that is kept cannot hold up the
    // arrival.
    if (engine::Vector3::Distance(p, d) <= precision) {
        onDone.Invoke();
        return;
    }
    const float frame = engine::Time::deltaTime();
    switch (movementType) {
    case MovementType::MoveTowards:
        SetPosition(engine::Vector3::MoveTowards(p, d, speed * frame));
        break;
    case MovementType::SmoothDamp:
        SetPosition(engine::Vector3::SmoothDamp(p, d, velocity, 1.0f / speed,
                                                std::numeric_limits<float>::infinity(), frame));
        break;
    case MovementType::Instant:
        break;
    }
}

void Stalker::StalkAtOnce(engine::Transform& followed) {
    Stalk(followed);
    Once();
}

void Stalker::Once() {
    const MovementType kept = movementType;
    // SetPosition may depend on the movement type, as in StalkerRigidbody, so the type is switched
    // to Instant for this one call and then put back.
    movementType = MovementType::Instant;
    SetPosition(Filter(position(), targetPosition()));
    movementType = kept;
}

void Stalker::Destroy(engine::Transform* transformToDestroy) {
    if (transformToDestroy != nullptr) {
        engine::Object::Destroy(&transformToDestroy->gameObject());
    }
}

void Stalker::SendMessageToTarget(std::string_view message) {
    engine::Messages::Send(target->gameObject(), message, engine::SendMessageOptions::RequireReceiver);
}

} // namespace vyr
