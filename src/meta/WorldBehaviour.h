#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace vyr {

class AudioController;
class ISaveController;
class WorldMapController;

// Base of the world map's objects below its root: the parent hands its link to the map on, then the
// object's own initialisation runs.
class WorldBehaviour : public engine::MonoBehaviour {
public:
    engine::Ref<WorldMapController> worldMapController;

    virtual engine::Vector3 position() const;
    virtual void SetPosition(engine::Vector3 position);
    virtual void Initialize(WorldBehaviour& parent);
    void Initialize(WorldMapController& controller);
    // The application's sound facade and save game; none before the application controller exists.
    AudioController* audioController() const;
    ISaveController* secureSave() const;

protected:
    virtual void OnInitialize() = 0;
};

} // namespace vyr
