#pragma once

#include "battle/EffectPoolTimedObject.h"
#include "engine/Vector3.h"
#include "game/PrefabPool.h"

namespace vyr {

// The pool of short visual effects: an effect handed out is shown, animated, and comes back by itself
// after its time. Effects are made at the scene root. Designer hooks that carry a world position (a
// bullet's hit event) call Handle; the game's code does not.
class EffectPool : public RootSpawnPool<EffectPoolTimedObject> {
public:
    // Every effect handed out lives `time` seconds instead of its own time.
    bool overrideTime = false;
    float time = 3.0f;
    // Hide an effect when it comes back; otherwise it stays visible until handed out again.
    bool hideEffectWhenDone = true;

    EffectPoolTimedObject* SpawnEffect(engine::Vector3 position);
    virtual void Handle(engine::Vector3 position);
    // The same, with the local rotation (Euler angles) set before the effect shows.
    virtual void Handle(engine::Vector3 position, engine::Vector3 localRotation);
    void Release(EffectPoolTimedObject& effect);

private:
    EffectPoolTimedObject* Prepare(engine::Vector3 position);
};

} // namespace vyr
