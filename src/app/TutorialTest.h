#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace vyr {

// Shows a tutorial hand while it is enabled, to check the hand's look in a scene.
class TutorialTest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> testHand;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vyr
