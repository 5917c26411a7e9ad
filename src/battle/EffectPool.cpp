/*
 * Hands out pooled effects and takes them back. Both Handle overloads go through Prepare, which
 * places the effect, links it to this pool and may replace its time; then they show and animate
 * it. Release ends the cycle.
 */
#include "battle/EffectPool.h"

namespace vyr {

EffectPoolTimedObject* EffectPool::SpawnEffect(engine::Vector3 position) {
    EffectPoolTimedObject* effect = Activate();
    if (effect != nullptr) {
        effect->transform().SetPosition(position);
    }
    return effect;
}

EffectPoolTimedObject* EffectPool::Prepare(engine::Vector3 position) {
    EffectPoolTimedObject* effect = SpawnEffect(position);
    // When the pool has no effect to give, Handle shows nothing.
    if (effect == nullptr) {
        return nullptr;
    }
    effect->parent = *this;
    if (overrideTime) {
        effect->time = time;
    }
    return effect;
}

void EffectPool::Handle(engine::Vector3 position) {
    if (EffectPoolTimedObject* effect = Prepare(position)) {
        // Shown once it is in place, so it does not flash at its last position.
        effect->gameObject().SetActive(true);
        effect->Animate();
    }
}

void EffectPool::Handle(engine::Vector3 position, engine::Vector3 localRotation) {
    if (EffectPoolTimedObject* effect = Prepare(position)) {
        effect->transform().SetLocalEulerAngles(localRotation);
        effect->gameObject().SetActive(true);
        effect->Animate();
    }
}

void EffectPool::Release(EffectPoolTimedObject& effect) {
    Deactivate(effect, false);
    if (hideEffectWhenDone) {
        effect.gameObject().SetActive(false);
    }
}

} // namespace vyr
