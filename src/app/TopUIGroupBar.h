#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace vyr {

class TopUI;

// The animated strip that holds the wave icons.
class TopUIGroupBar : public GameBehaviour {
public:
    TopUIGroupBar();

    engine::Ref<TopUI> topUI;
    engine::Ref<engine::Animator> animator;
    AnimatorParameter groupProgressParameter{"Progress"};

    void AnimateWaveChange();
    // Called by the strip's "Progress" animation.
    void UpdateWaveNumbers();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
