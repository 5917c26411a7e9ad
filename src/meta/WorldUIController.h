#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"

namespace engine {
class Transform;
}

namespace vyr {

class IslandPopUp;
class StageIndicator;
class WorldMapTutorialUIController;

// The world map's interface: the regular and the locked island pop-up, the tutorial pointer and the
// marker of the current stage.
class WorldUIController : public WorldBehaviour {
public:
    engine::Ref<IslandPopUp> islandPopUp;
    engine::Ref<IslandPopUp> islandLocked;
    engine::Ref<WorldMapTutorialUIController> worldMapTutorial;
    engine::Ref<StageIndicator> stageIndicator;

    void SetIndicatorTarget(engine::Transform* target);

protected:
    void OnInitialize() override;
};

} // namespace vyr
