#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Image;
}

namespace vyr {

// A radial or bar fill that moves to a new progress at once or over time.
class RoundFill : public GameBehaviour {
public:
    float fillSpeed = 1.0f;
    engine::Ref<engine::Image> fillImage;
    float currentProgress = 0.0f;
    float startTime = 0.0f;
    float startFill = 0.0f;
    float endFill = 0.0f;
    bool isAnimating = false;

    void SetProgress(float progress, bool shouldAnimate);

protected:
    void OnInitialize() override {}
    void Update() override;
};

} // namespace vyr
