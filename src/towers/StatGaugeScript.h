#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace vyr {

// A three-part gauge: current, added and maximum fills between minimumFill and maximumFill.
class StatGaugeScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> currentFill;
    engine::Ref<engine::Image> addedFill;
    engine::Ref<engine::Image> maxFill;
    float minimumFill = 0.0f;
    float maximumFill = 1.0f;

    void SetValues(float currentValue, float addedValue, float maxValue);
};

} // namespace vyr
