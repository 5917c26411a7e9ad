#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "lib/TypedEvents.h"

namespace vyr {

// Raises its event with a prepared position on tall screens.
class ScreenFix : public engine::MonoBehaviour {
public:
    float AR = 0.0f;
    float triggerAR = 2.15f;
    Vector3Event onARTrigger;
    engine::Vector3 setPosition;
    bool enableScreenShotMode = false;
    bool isInUse = false;

    void Check();

protected:
    void Awake() override { Check(); }
    void Update() override {
        if (enableScreenShotMode) {
            Check();
        }
    }
};

} // namespace vyr
