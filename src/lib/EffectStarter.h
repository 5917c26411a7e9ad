#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace vyr {

// Places and starts an effect component E for burst requests of type T.
template <class E, class T>
class EffectStarter : public engine::MonoBehaviour {
public:
    engine::Ref<E> control;
    // Where the effect is placed; the effect's own transform when not set.
    engine::Ref<engine::Transform> effectTransform;

    virtual void Queue(T hitInfo) = 0;

protected:
    void Awake() override {
        if (control && !effectTransform) {
            effectTransform = &control->transform();
        }
    }
};

} // namespace vyr
