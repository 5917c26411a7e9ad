#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

class HapticController;

// Plays each kind of haptic feedback on request, to try them on a device.
class HapticTestMenu : public engine::MonoBehaviour {
public:
    engine::Ref<HapticController> controller;

    void HapticFeedback(int setting);

protected:
    void Awake() override;
};

} // namespace vyr
