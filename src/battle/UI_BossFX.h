#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace vyr {

// The boss overlay of the in-game canvas: shown for a boss wave, hidden by its own animation after the
// boss wave ends.
class UI_BossFX : public GameBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    AnimatorParameter triggerHide{"Hide"};

    void OnBossStage();
    void OnBossDefeated() { Hide(); }
    void OnPlayerLost() { Hide(); }
    // An event of the hide animation.
    void AnimationEvent_Hide();

protected:
    void OnInitialize() override;

private:
    // Plays the hide animation while the overlay shows.
    void Hide();
    // Only while the overlay shows.
    void ResetHideTrigger();
};

} // namespace vyr
