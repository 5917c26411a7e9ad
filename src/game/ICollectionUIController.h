#pragma once

#include "engine/Ref.h"
#include "game/CardID.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace vyr {

class FocusScript;

// The collection page as the tutorial points on it: its hands and focus, and where the hand goes. The
// page of cards/ fills it.
class ICollectionUIController {
public:
    ICollectionUIController() = default;
    ICollectionUIController(const ICollectionUIController&) = delete;
    ICollectionUIController& operator=(const ICollectionUIController&) = delete;
    virtual ~ICollectionUIController() = default;

    engine::Ref<engine::Animator> tutorialHandExit;
    engine::Ref<FocusScript> focus;

    virtual void SetTutorialHardTarget(engine::Transform* target) = 0;
    virtual void SetTutorialHandTarget(CardID target) = 0;
    virtual void ResetTutorialHandTarget(bool hide) = 0;
};

} // namespace vyr
