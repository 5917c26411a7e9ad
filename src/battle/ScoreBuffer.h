#pragma once

#include "engine/DesignerEvent.h"
#include "lib/Counter.h"

namespace vyr {

// A counter that reports its total once the values stop coming for a while, then starts again from 0.
class ScoreBuffer : public Counter {
public:
    float timeToRest = 2.6f;
    engine::DesignerEvent<int> onRest;
    // Engine time of the next report; below 0 when none is due.
    float timer = -1.0f;

    void Reset();

protected:
    void Awake() override { Reset(); }
    void Update() override;
    bool HandleValueCore(std::int32_t value, bool higher) override;
};

} // namespace vyr
