#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace vyr {

// The overlay over the stage during a tower upgrade.
class UI_Overlay : public GameBehaviour {
public:
    engine::Ref<engine::Animator> mainAnimator;
    AnimatorParameter showParameter{"Show"};

    void SetVisible(bool visible);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
