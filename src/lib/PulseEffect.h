#pragma once

#include "engine/AnimationCurve.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"

namespace vyr {

// Pulses its object's scale along a curve: scale = 1 + curve(t) × animationScale, t from 0 to 1.
class PulseEffect : public engine::MonoBehaviour {
public:
    PulseEffect();

    float animationSpeed = 0.0f;
    engine::AnimationCurve pulseCurve;
    float animationScale = 1.0f;
    bool loop = false;
    bool isPulsing = false;

    // Starts a pulse on an active object unless one runs.
    void Pulse();

protected:
    void OnDisable() override;

private:
    engine::Routine PulseRoutine();
};

} // namespace vyr
