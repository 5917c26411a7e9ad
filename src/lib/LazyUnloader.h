#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "lib/ApiTimer.h"

#include <memory>

namespace engine {
class World;
}

namespace vyr {

// Asks the engine to unload unused assets when memory runs low, at most once per `memoryPurgeDelay`
// seconds and never that soon after a scene load.
class LazyUnloader : public engine::MonoBehaviour {
public:
    // Seconds on the level clock before which no purge starts.
    float lastPurge = 0.0f;
    float memoryPurgeDelay = 5.0f;
    engine::Coroutine _purging;
    std::unique_ptr<ApiTimer> timer;

    void ResetPurgeTimer();
    void StartPurging();
    bool IsPurging() const { return purging_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLowMemory();
    engine::Routine PurgeSequence();
    static float LevelTime();

    engine::World* world_ = nullptr;
    engine::ListenerId lowMemoryListener_ = 0;
    engine::ListenerId sceneLoadedListener_ = 0;
    bool purging_ = false;
};

} // namespace vyr
