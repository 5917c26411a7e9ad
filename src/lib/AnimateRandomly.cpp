/*
 * Plays one randomised animation per run as a coroutine. Animate takes the start pose from the
 * object as it stands, Init takes it from the caller and also sets the manager, and both then
 * start Run. Run draws its targets once, steps the pose each frame, then reports to the manager
 * and hides if configured. The pose must be stored before Run starts, since Run builds its targets
 * from it.
 */
#include "lib/AnimateRandomly.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lib/TimedObjectsManager.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

AnimateRandomly::AnimateRandomly() {
    RegisterInvokable("Animate", &AnimateRandomly::Animate);
}

void AnimateRandomly::Animate() {
    if (!isActiveAndEnabled()) {
        UtilityExtensions::Show(&gameObject());
        SetEnabled(true);
    }
    spawnPosition = CurrentPosition();
    spawnRotation = transform().localEulerAngles();
    spawnScale = transform().localScale();
    StartCoroutine(Run());
}

void AnimateRandomly::Init(TimedObjectsManager* TOM, engine::Vector3 pos, engine::Vector3 rot,
                           engine::Vector3 scale) {
    spawnPosition = pos;
    spawnRotation = rot;
    spawnScale = scale;
    myManager = TOM;
    StartCoroutine(Run());
}

void AnimateRandomly::OnEnable() {
    if (autoStart) {
        Animate();
    }
}

void AnimateRandomly::OnDisable() {
    // The activeSelf test skips the call when the object itself is already hidden, as after Run
    // has hidden it.
    if (hideWhenDone && gameObject().activeSelf()) {
        UtilityExtensions::Hide(&gameObject());
    }
}

// Must read the same space that SetCurrentPosition writes, or the lerp would mix local and world
// positions. Rotation and scale are local in either case.
engine::Vector3 AnimateRandomly::CurrentPosition() const {
    return useLocalPosition ? transform().localPosition() : transform().position();
}

void AnimateRandomly::SetCurrentPosition(engine::Vector3 position) {
    if (useLocalPosition) {
        transform().SetLocalPosition(position);
    } else {
        transform().SetPosition(position);
    }
}

engine::Routine AnimateRandomly::Run() {
    float t = 0.0f;
    // The draws keep this order, so a seeded run repeats.
    const float s = scaling.GetRandom();
    // The scale target is absolute, while rotation and position draws are added to the start pose:
    // a draw of 2 aims at scale 2 whatever spawnScale is.
    const engine::Vector3 targetScale{s, s, s};
    engine::Vector3 targetRotation = spawnRotation;
    if (doRotations) {
        targetRotation += engine::Vector3(rotation.GetRandom(), rotation.GetRandom(), rotation.GetRandom());
    }
    engine::Vector3 targetPosition = spawnPosition;
    if (doPositions) {
        targetPosition +=
            engine::Vector3(distanceX.GetRandom(), distanceY.GetRandom(), distanceZ.GetRandom());
    }
    // The test comes before the step, so the last pass evaluates the curve past 1: from t = 0.9 a
    // step of 0.2 poses the object at 1.1, then the loop ends. At speed 2 a run takes about half a
    // second.
    while (t <= 1.0f) {
        t += engine::Time::deltaTime() * speed;
        const float e = curve.Evaluate(t);
        if (doPositions) {
            SetCurrentPosition(engine::Vector3::Lerp(spawnPosition, targetPosition, e));
        }
        if (doRotations) {
            transform().SetLocalEulerAngles(engine::Vector3::Lerp(spawnRotation, targetRotation, e));
        }
        if (doScaling) {
            transform().SetLocalScale(engine::Vector3::Lerp(spawnScale, targetScale, e));
        }
        co_await engine::NextFrame{};
    }
    if (TimedObjectsManager* manager = myManager.get()) {
        manager->Done(*this);
    }
    if (hideWhenDone) {
        UtilityExtensions::Hide(&gameObject());
    }
}

} // namespace vyr
