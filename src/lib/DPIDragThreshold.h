#pragma once

#include "engine/EventSystem.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

// Scales the event system's drag threshold with the screen's density (160 dots per inch is 1).
class DPIDragThreshold : public engine::MonoBehaviour {
public:
    engine::Ref<engine::EventSystem> eventSystem;
    int baseDragThreshold = 5;
    float dpiScalar = 0.0f;

    void UpdateNow();

protected:
    void Start() override { UpdateNow(); }
};

} // namespace vyr
