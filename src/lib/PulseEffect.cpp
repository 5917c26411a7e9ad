/*
 * Runs one scale pulse as a coroutine, with isPulsing barring a second one meanwhile. The scale is
 * set before the end test, so the frame where t reaches 1 is still shown.
 */
#include "lib/PulseEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace vyr {

PulseEffect::PulseEffect() {
    RegisterInvokable("Pulse", &PulseEffect::Pulse);
}

void PulseEffect::Pulse() {
    if (gameObject().activeInHierarchy() && !isPulsing) {
        StartCoroutine(PulseRoutine());
    }
}

void PulseEffect::OnDisable() {
    // Deactivation stopped the routine before its end: without this the flag would refuse every later pulse.
    if (!gameObject().activeInHierarchy()) {
        isPulsing = false;
    }
}

engine::Routine PulseEffect::PulseRoutine() {
    isPulsing = true;
    float t = 0.0f;
    while (true) {
        t += engine::Time::deltaTime() * animationSpeed;
        transform().SetLocalScale(engine::Vector3::one() * (pulseCurve.Evaluate(t) * animationScale + 1.0f));
        co_await engine::NextFrame{};
        if (t >= 1.0f) {
            break;
        }
    }
    // Must be cleared before the loop restart, because Pulse refuses to start while the flag is
    // set.
    isPulsing = false;
    if (loop) {
        Pulse();
    }
}

} // namespace vyr
