/*
 * Moves a hand back and forth between two transforms, with an event at each turn. Setup stores the
 * ends and their distance; Update then advances progressCurrent in units of length and turns it
 * into a position through the curve.
 */
#include "tutorial/DirectedPlacementScript.h"

#include "engine/Time.h"
#include "engine/Vector3.h"

#include <algorithm>

namespace vyr {

void DirectedPlacementScript::Setup(engine::Transform& from, engine::Transform& to) {
    gameObject().SetActive(true);
    onReset.Invoke();
    progressCurrent = 0.0f;
    transform().SetPosition(from.position());
    start = from;
    end = to;
    // Measured only here: if the ends move later, the hand follows them but a trip still takes the
    // time of this length.
    distance = engine::Vector3::Distance(from.position(), to.position());
    moveForward = true;
}

void DirectedPlacementScript::Update() {
    if (!start || !end || !hand) {
        return;
    }
    // Pulls back last frame's overshoot: with a distance of 4, a progress of 4.1 restarts from 4.
    progressCurrent = std::clamp(progressCurrent, 0.0f, std::max(0.0f, distance));
    const float step = engine::Time::deltaTime() * speedAnimation;
    progressCurrent += moveForward ? step : -step;
    // Two ends in one place give no length: the hand turns every frame without moving.
    float t = distance > 0.0f ? progressCurrent / distance : (moveForward ? 2.0f : -1.0f);
    if (moveForward && t > 1.0f) {
        moveForward = false;
        onStartPlayingBackward.Invoke();
        t = 1.0f;
    } else if (!moveForward && t < 0.0f) {
        moveForward = true;
        onStartPlayingForward.Invoke();
        t = 0.0f;
    }
    hand->SetPosition(
        engine::Vector3::LerpUnclamped(start->position(), end->position(), progressCurve.Evaluate(t)));
    if (circle) {
        circle->SetPosition(start->position());
    }
}

} // namespace vyr
