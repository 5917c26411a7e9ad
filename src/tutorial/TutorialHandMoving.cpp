/*
 * Moves a hand between two points while the state machine inherited from TutorialHand is in
 * Visible. Show stores the points and puts the hand at the start; from then on LateUpdate measures
 * the distance each frame and lets Advance change the progress, fire the press and release events
 * and place the hand through the curve. Progress is kept as a length along the path, not as a
 * fraction, so speed stays the same for near and far points.
 */
#include "tutorial/TutorialHandMoving.h"

#include "engine/Time.h"

namespace vyr {

void TutorialHandMoving::Show(engine::Transform* from, engine::Transform* to) {
    // The same test as in the base Show, needed here as well because the lines below would
    // otherwise restart a running hand.
    if (currentState == TutorialHandState::BecomingVisible || currentState == TutorialHandState::Visible) {
        return;
    }
    onClear.Invoke();
    TutorialHand::Show();
    gameObject().SetActive(true);
    progressCurrent = 0.0f;
    if (from != nullptr) {
        transform().SetPosition(from->position());
    }
    // A null point keeps the one stored earlier, so the Show without arguments can replay the last
    // path.
    SetStartingPoint(from);
    SetDestinationPoint(to);
    if (startingPoint && destinationPoint) {
        distance = engine::Vector3::Distance(startingPoint->position(), destinationPoint->position());
        PlaceHand(0.0f);
        if (circle && hand) {
            circle->SetPosition(hand->position());
        }
    }
    moveForward = true;
}

// The two points stay stored; the base call comes first, then the root and the hand are put back,
// the hand last so that moving the root cannot shift it.
void TutorialHandMoving::Clear() {
    TutorialHand::Clear();
    if (startingPoint) {
        transform().SetPosition(startingPoint->position());
        if (hand) {
            hand->SetPosition(startingPoint->position());
        }
    }
    progressCurrent = 0.0f;
}

void TutorialHandMoving::SetStartingPoint(engine::Transform* point) {
    if (point != nullptr) {
        startingPoint = *point;
    }
}

void TutorialHandMoving::SetDestinationPoint(engine::Transform* point) {
    if (point != nullptr) {
        destinationPoint = *point;
    }
}

// The curve's result goes into an unclamped blend, so a curve that leaves 0..1 carries the hand
// past a point.
void TutorialHandMoving::PlaceHand(float t) {
    if (hand && startingPoint && destinationPoint) {
        hand->SetPosition(engine::Vector3::LerpUnclamped(
            startingPoint->position(), destinationPoint->position(), progressCurve.Evaluate(t)));
    }
}

void TutorialHandMoving::LateUpdate() {
    pressed = false;
    if (!startingPoint || !destinationPoint || !hand || !circle) {
        return;
    }
    // During the show and hide delays the progress is held at 0, so the travel begins at the start
    // once the hand is Visible.
    if (currentState != TutorialHandState::Visible) {
        progressCurrent = 0.0f;
        return;
    }
    // Measured again each frame because the points may move; a zero distance must stop here, as
    // Advance divides by it.
    distance = engine::Vector3::Distance(startingPoint->position(), destinationPoint->position());
    if (distance <= 0.0f) {
        return;
    }
    Advance();
}

// With distance 4, speed 2 and a frame of 0.5 s the step is 1, so t grows by 0.25. LateUpdate must
// have checked the references and set distance first.
void TutorialHandMoving::Advance() {
    const float step = engine::Time::deltaTime() * speedAnimation;
    progressCurrent += moveForward ? step : -step;
    float t = progressCurrent / distance;
    if (movement == MovementType::SnapToStart) {
        moveForward = true;
        // The hand is still drawn at the destination for this frame (t is 1) and starts over from
        // progress 0 on the next.
        if (t > 1.0f) {
            progressCurrent = 0.0f;
            onRelease.Invoke();
            onPress.Invoke();
            t = 1.0f;
        }
    } else if (moveForward && t > 1.0f) {
        moveForward = false;
        onRelease.Invoke();
        t = 1.0f;
    } else if (!moveForward && progressCurrent < 0.0f) {
        moveForward = true;
        onPress.Invoke();
        pressed = true;
        t = 0.0f;
    }
    PlaceHand(t);
    if (pressed) {
        circle->SetPosition(hand->position());
    }
}

} // namespace vyr
