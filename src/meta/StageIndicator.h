#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"

namespace engine {
class Transform;
}

namespace vyr {

// The world map's marker of the current stage: it follows its target on screen and hides without one.
class StageIndicator : public WorldBehaviour {
public:
    engine::Ref<engine::Transform> currentTarget;

    // A target shows the marker again.
    void SetTarget(engine::Transform* target);

protected:
    void OnInitialize() override {}
    void LateUpdate() override;
};

} // namespace vyr
