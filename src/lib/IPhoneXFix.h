#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "lib/TypedEvents.h"

namespace vyr {

// On screens taller than the trigger (height over width), raises its event with the prepared position.
// Nothing is undone on other screens.
class IPhoneXFix : public engine::MonoBehaviour {
public:
    // Height divided by width, as last measured.
    float AR = 0.0f;
    float triggerAR = 2.15f;
    Vector3Event onARTrigger;
    engine::Vector3 setPosition;

protected:
    void OnEnable() override;
};

} // namespace vyr
