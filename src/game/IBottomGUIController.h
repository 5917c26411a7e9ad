#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace vyr {

class FocusScript;
class UI_ShopButton;

// The bottom bar as the subsystems see it: the shop button, the currency particles' target, the
// tutorial's pointer and targets over the bar, and the collection's unlock. The bottom bar of app/ fills
// it.
class IBottomGUIController : public GameBehaviour {
public:
    engine::Ref<UI_ShopButton> shopButton;
    engine::Ref<engine::Transform> currencyParticlesTarget;
    engine::Ref<FocusScript> tutorialFocus;
    engine::Ref<engine::Animator> tutorialHand;
    engine::Ref<engine::Transform> tutorialTarget;
    engine::Ref<engine::Transform> tutorialShop;
    engine::Ref<engine::Transform> tutorialCollection;

    // Unlocks the collection button for good.
    virtual void EnableCardCollection() = 0;
    void SetTutorialTarget(engine::Transform* target) { tutorialTarget = target; }
    void RemoveTutorialTarget() { tutorialTarget.reset(); }
};

} // namespace vyr
