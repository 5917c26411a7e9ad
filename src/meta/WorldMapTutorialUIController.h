#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class FocusScript;

// The world-map tutorial's pointer: a focus frame and a hand that follow an island on screen.
class WorldMapTutorialUIController : public WorldBehaviour {
public:
    engine::Ref<FocusScript> focus;
    engine::Ref<engine::GameObject> tutorialHand;
    engine::Ref<engine::Transform> currentTarget;

    void Open(engine::Transform* target);
    void Close();

protected:
    void OnInitialize() override {}
    void LateUpdate() override;

private:
    void FollowTarget();
};

} // namespace vyr
