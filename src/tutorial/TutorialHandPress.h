#pragma once

#include "tutorial/TutorialHand.h"

namespace vyr {

// A hand that presses at a fixed rate (onPress every pressDelay seconds while enabled).
class TutorialHandPress : public TutorialHand {
public:
    float pressDelay = 0.5f;
    float delayCurrent = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace vyr
