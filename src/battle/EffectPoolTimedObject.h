#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace vyr {

class EffectPool;

// A short visual effect that returns itself to the pool that handed it out, `time` seconds of engine
// time after it was last animated.
class EffectPoolTimedObject : public engine::MonoBehaviour {
public:
    // Seconds the effect lives once animated.
    float time = 3.0f;
    // Set at every hand-out.
    engine::Ref<EffectPool> parent;

    virtual void Animate() { Animate(time); }
    // Restarts the countdown when one runs, so the effect is released once.
    virtual void Animate(float seconds);
    virtual void Release();
    bool IsAnimating() const { return static_cast<bool>(isAnimating); }

protected:
    virtual engine::Routine _ReleaseAfter(float seconds);

private:
    engine::Coroutine isAnimating;
};

} // namespace vyr
